#pragma once

#include <cstdint>

namespace Platform::Detail {

// A tick count since 0001-01-01 (proleptic Gregorian) broken into calendar fields, and back.
struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int dayOfYear = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0; // ticks within the second

    static CivilTime FromTicks(std::int64_t ticks);
    // Ticks of midnight of a date already known to be valid.
    static std::int64_t MidnightTicks(int year, int month, int day);
    // Of a year and month already known to be valid.
    static int DaysInMonth(int year, int month);
};

} // namespace Platform::Detail
