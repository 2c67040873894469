#pragma once
// DateTime: a local calendar date and time of day, to the second, as the runtime's date-time value.
//
//     engine::DateTime now = engine::DateTime::Now();         // the device's local time
//     std::int64_t s = (now - earlier);                       // whole seconds between the two
//     engine::DateTime::SetNowSource([] { return engine::DateTime{2019, 12, 31, 23, 59, 58}; });
//
// Now() reads the source set on the current engine context, else the device clock in its local time
// zone. Differences count seconds on the proleptic Gregorian calendar, so they need no time zone.
// MinValue() is 0001-01-01 00:00:00, the value of a date-time that was never set.
#include <compare>
#include <cstdint>
#include <functional>

namespace engine {

struct DateTime {
    int year = 1;
    int month = 1;   // 1 to 12
    int day = 1;     // 1 to 31
    int hour = 0;    // 0 to 23
    int minute = 0;  // 0 to 59
    int second = 0;  // 0 to 59

    static DateTime MinValue() { return DateTime{}; }
    static DateTime Now();
    // Replaces the clock of the current context; an empty function restores the device clock.
    static void SetNowSource(std::function<DateTime()> source);

    // Seconds since MinValue().
    std::int64_t TotalSeconds() const;
    // The value that many seconds later (earlier when negative).
    DateTime AddSeconds(std::int64_t seconds) const;
    std::int64_t operator-(const DateTime& other) const { return TotalSeconds() - other.TotalSeconds(); }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
