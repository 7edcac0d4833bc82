/*
 * Ties the process-wide deferral of container writes to an object's lifetime: construction starts
 * it, destruction flushes the logs and ends it.
 */
#include "platform/storage/DeferredSettingsWrites.h"

#include "platform/storage/ContainerConnection.h"

namespace Platform::Storage {

DeferredSettingsWrites::DeferredSettingsWrites()
{
    Detail::ContainerConnection::DeferWrites();
}

DeferredSettingsWrites::~DeferredSettingsWrites()
{
    Detail::ContainerConnection::FlushDeferred();
}

} // namespace Platform::Storage
