#pragma once

#include "platform/foundation/Object.h"

#include <map>
#include <string>

namespace Framework::Navigation {

// A page's state: kept by the navigation service for each visit in its history, so that going
// back finds what the page stored there.
using StateDictionary = std::map<std::string, Platform::Object>;

} // namespace Framework::Navigation
