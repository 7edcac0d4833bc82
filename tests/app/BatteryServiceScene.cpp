/*
 * Sets up the surroundings of a BatteryService start and gives tests raw access to what it reads
 * and writes. Tests put settings and hand-off records in place, run Initialize on the scene's
 * dispatcher, then read the file and the database directly instead of through the service. Design
 * capacity serves as the record's identity throughout, from Record to StoredIds and Ids.
 */
#include "tests/app/BatteryServiceScene.h"

#include "platform/foundation/Object.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/power/BatteryReport.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"
#include "shared/handoff/HandoffFile.h"
#include "shared/handoff/HandoffRecordFormat.h"
#include "shared/models/BatteryReportItem.h"
#include "tests/framework/AsyncTestSupport.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <fstream>
#include <sstream>

namespace AppTests {

using Platform::Globalization::CultureInfo;
using Shared::StringsConstant;

// units_ is declared before unitFolder_, so its path exists when the variable is set. /bin/false
// does nothing and exits with a failure status.
BatteryServiceScene::BatteryServiceScene()
    : unitFolder_("ZANDRELL_SYSTEMD_USER_DIR", units_.Path().string()), systemctl_("ZANDRELL_SYSTEMCTL", "/bin/false")
{
    CultureInfo::SetCurrentCulture(CultureInfo::GetCulture("en-US"));
    ui.Start();
}

BatteryServiceScene::~BatteryServiceScene()
{
    // Stopped before the culture is reset, in reverse of the constructor.
    ui.Stop();
    CultureInfo::SetCurrentCulture(nullptr);
}

void BatteryServiceScene::MarkEarlierStart(const std::string& previousVersion)
{
    Shared::ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::DatabaseVersion,
                                                         Platform::Object(std::int32_t{7}));
    Shared::ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::PreviousVersion,
                                                         Platform::Object(previousVersion));
}

void BatteryServiceScene::MarkEarlierStartOfThisVersion()
{
    MarkEarlierStart(StringsConstant::GetAppVersion());
}

void BatteryServiceScene::Initialize(Zandrell::Services::BatteryService::BatteryService& service)
{
    // The calling thread blocks here while the dispatcher runs Initialize, so the call must come
    // from another thread than the dispatcher's.
    AsyncTests::GetWithin(AsyncTests::StartOn(ui, [&service] { return service.Initialize(); }));
}

std::string BatteryServiceScene::Record(std::int32_t id, const Platform::DateTime& localTime)
{
    // The other three figures are fixed, so records differ only in id and time. The text is only
    // composed here; Append puts it into the file, and several records may be joined into one
    // call.
    const Shared::Models::BatteryReportItem reading(
        Platform::Power::BatteryReport(Platform::Power::BatteryStatus::Charging, {id, 40'000, 30'000, 2'500}));
    return Shared::Handoff::HandoffRecordFormat::Compose(reading, localTime, CultureInfo::CurrentCulture());
}

void BatteryServiceScene::Append(const std::string& text)
{
    Shared::Handoff::HandoffFile::Append(StringsConstant::BGFileLocation(), text);
}

std::string BatteryServiceScene::FileText()
{
    // A missing file and an emptied one both give an empty string.
    std::ifstream in(StringsConstant::BGFileLocation(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::int32_t> BatteryServiceScene::StoredIds()
{
    // Waits up to 5,000 ms for a lock held by another connection, such as an import still storing.
    SQLite::Database database(StringsConstant::BattryDatabase(), SQLite::OPEN_READONLY, 5'000);
    SQLite::Statement query(database, "SELECT DesignCapacityInMilliwattHours FROM BatteryItem ORDER BY _id");
    std::vector<std::int32_t> ids;
    while (query.executeStep()) {
        ids.push_back(query.getColumn(0).getInt());
    }
    return ids;
}

std::vector<std::int32_t> BatteryServiceScene::Ids(const Zandrell::Models::Battery::BatteryItemList& items)
{
    std::vector<std::int32_t> ids;
    for (const auto& item : items) {
        ids.push_back(item->DesignCapacityInMilliwattHours());
    }
    return ids;
}

} // namespace AppTests
