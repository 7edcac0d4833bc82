#pragma once

#include "shared/helpers/EnumNames.h"

namespace Zandrell::Models {

// The device family the application runs on.
enum class CurrentDeviceFamily { Desktop = 0, Mobile = 1 };

} // namespace Zandrell::Models

template <>
struct Shared::Helpers::EnumNames<Zandrell::Models::CurrentDeviceFamily> {
    static constexpr std::array<std::string_view, 2> Names{"Desktop", "Mobile"};
};
