/*
 * Compares markers in the raw settings with the running version and renews them when they differ.
 * Because the renewal happens within the question itself, the answer is given once: the caller
 * must keep it and act on it, since asking again normally reports no change.
 */
#include "app/utility/Numbers.h"

#include "platform/foundation/DebugLog.h"
#include "platform/foundation/Object.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"

#include <exception>
#include <string>

namespace Zandrell::Utility {

using Shared::ApplicationSettingsHelper;
using Shared::StringsConstant;

// A failure to read the marker counts as a change; only a failure to store it reaches the caller.
Numbers::SchemaVersion Numbers::ReadSchemaVersion()
{
    // Stays in force when the marker is absent or of another kind, so those cases need no branch
    // of their own.
    SchemaVersion answer = SchemaVersion::Unreadable;
    try {
        if (ApplicationSettingsHelper::Contains(StringsConstant::DatabaseVersion, true)) {
            const Platform::Object stored =
                ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::DatabaseVersion);
            // Another kind (text, 64-bit integer, double) is no version at all.
            if (stored.Is<std::int32_t>()) {
                answer = stored.As<std::int32_t>() == DbVersion ? SchemaVersion::Current : SchemaVersion::Other;
            }
        }
    } catch (const std::exception&) {
        Platform::DebugLog::Swallowed("settings");
        answer = SchemaVersion::Unreadable;
    }
    // With a stored 6, the answer is Other and the marker becomes 7, so the next call returns
    // Current even if the table has not been laid out yet.
    if (answer != SchemaVersion::Current) {
        ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::DatabaseVersion, DbVersion);
    }
    return answer;
}

bool Numbers::NeedsToDrop()
{
    return ReadSchemaVersion() != SchemaVersion::Current;
}

bool Numbers::NeedsToRestartBGService()
{
    try {
        // No marker means a first start: the version is recorded and the answer is true.
        if (!ApplicationSettingsHelper::Contains(StringsConstant::PreviousVersion, true)) {
            ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::PreviousVersion,
                                                         StringsConstant::GetAppVersion());
            return true;
        }
        const std::string current = StringsConstant::GetAppVersion();
        const Platform::Object stored = ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::PreviousVersion);
        if (stored.IsEmpty()) {
            return false;
        }
        // Only a text can be empty or equal a version's text; any other kind differs.
        const bool isText = stored.Is<std::string>();
        if (isText && stored.As<std::string>().empty()) {
            return false;
        }
        // The kind is tested first so that As<std::string>() is reached only for a text.
        if (!isText || stored.As<std::string>() != current) {
            ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::PreviousVersion, current);
            return true;
        }
        return false;
    } catch (const std::exception&) {
        // Also entered when one of the saves above throws, in which case the save below is a
        // second try. It lies outside the try block, so its own failure goes to the caller.
        Platform::DebugLog::Swallowed("settings");
        ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::PreviousVersion,
                                                     StringsConstant::GetAppVersion());
        return true;
    }
}

} // namespace Zandrell::Utility
