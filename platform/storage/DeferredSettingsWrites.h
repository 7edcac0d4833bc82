#pragma once

namespace Platform::Storage {

// For a process that lives a few milliseconds: while one exists, the settings containers' writes
// are committed to their logs without a sync and not copied into their files one by one; when
// it goes, every container this process wrote is copied into its file and on the disk. Other
// processes see each write as soon as it is committed, as before. Make it before the first
// settings call and let it go before the process exits; one at a time.
class DeferredSettingsWrites {
public:
    DeferredSettingsWrites();
    ~DeferredSettingsWrites();
    DeferredSettingsWrites(const DeferredSettingsWrites&) = delete;
    DeferredSettingsWrites& operator=(const DeferredSettingsWrites&) = delete;
};

} // namespace Platform::Storage
