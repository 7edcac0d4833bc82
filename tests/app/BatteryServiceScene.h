#pragma once

#include "app/models/Battery/BatteryItemList.h"
#include "app/services/BatteryService/BatteryService.h"
#include "platform/foundation/DateTime.h"
#include "testing/framework/TestDispatcher.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"

#include <cstdint>
#include <string>
#include <vector>

namespace AppTests {

// What an application start needs around BatteryService: a fresh package root, a user-interface
// thread, the en-US culture, and a systemctl that answers nobody, so task registrations stay in
// the package root and nothing reaches the machine's systemd.
class BatteryServiceScene {
public:
    BatteryServiceScene();
    ~BatteryServiceScene();
    BatteryServiceScene(const BatteryServiceScene&) = delete;
    BatteryServiceScene& operator=(const BatteryServiceScene&) = delete;

    // The raw markers an earlier start leaves: schema version 7 and the given package version.
    static void MarkEarlierStart(const std::string& previousVersion);
    static void MarkEarlierStartOfThisVersion();

    // Runs the service's Initialize on the user-interface thread, as the start-up does, and
    // returns once it has completed (the import job may still run).
    void Initialize(Zandrell::Services::BatteryService::BatteryService& service);

    // One record as a background run writes it at that local time; `id` is its design capacity.
    static std::string Record(std::int32_t id, const Platform::DateTime& localTime);
    static void Append(const std::string& text);
    static std::string FileText();

    // The design capacities of the stored rows, in insertion order, and of a list, in its order.
    static std::vector<std::int32_t> StoredIds();
    static std::vector<std::int32_t> Ids(const Zandrell::Models::Battery::BatteryItemList& items);

    const std::filesystem::path& Home() const { return home_.Path(); }

private:
    TestSupport::TempHome home_;
    TestSupport::TempFolder units_;
    TestSupport::ScopedEnvironment unitFolder_;
    TestSupport::ScopedEnvironment systemctl_;

public:
    Framework::TestDispatcher ui;
};

} // namespace AppTests
