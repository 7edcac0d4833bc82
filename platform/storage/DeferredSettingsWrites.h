#pragma once

namespace Platform::Storage {

// For a process that lives a few milliseconds: while one exists, the settings containers' writes
// are committed to their logs without a sync and not copied into their files one by one; when
// it goes, the log of every container this process wrote is on the disk (and copied into its
// file once it has grown long). Other processes see each write as soon as it is committed. Make it before the first
// settings call and let it go before the process exits; one at a time.
class DeferredSettingsWrites {
public:
    DeferredSettingsWrites();
    ~DeferredSettingsWrites();
    DeferredSettingsWrites(const DeferredSettingsWrites&) = delete;
    DeferredSettingsWrites& operator=(const DeferredSettingsWrites&) = delete;
};

} // namespace Platform::Storage
