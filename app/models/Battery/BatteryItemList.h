#pragma once

#include "app/models/Battery/BatteryItem.h"

#include <memory>
#include <vector>

namespace Zandrell::Models::Battery {

// Samples are shared between the lists of the service, the pages and the jobs; a list is a
// cheap copy of pointers, newest first unless a caller says otherwise.
using BatteryItemPtr = std::shared_ptr<BatteryItem>;
using BatteryItemList = std::vector<BatteryItemPtr>;

} // namespace Zandrell::Models::Battery
