#pragma once

#include "platform/globalization/CultureInfo.h"

// The three cultures whose texts the tests compare character for character.
class TestCultures {
public:
    using CultureInfo = Platform::Globalization::CultureInfo;

    static const CultureInfo& Invariant() { return CultureInfo::InvariantCulture(); }
    static const CultureInfo& EnUs() { return *CultureInfo::GetCulture("en-US"); }
    static const CultureInfo& DeDe() { return *CultureInfo::GetCulture("de-DE"); }
};
