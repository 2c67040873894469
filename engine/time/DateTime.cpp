/*
 * Turns calendar dates into a day count and back, and builds arithmetic in seconds on that pair.
 * TotalSeconds goes from date to number, and AddSeconds adds to that number and converts the
 * result back. Now asks the context's source first and falls back to the device clock.
 */
#include "engine/time/DateTime.h"

#include <ctime>
#include <utility>

#include "engine/context/EngineContext.h"

namespace engine {
namespace {

struct DateTimeState {
    std::function<DateTime()> source;
};

DateTimeState& S() { return EngineContext::Current().Get<DateTimeState>(); }

// 1970-01-01 counted from 0001-01-01, and from the algorithms' base 0000-03-01.
constexpr std::int64_t kDaysTo1970 = 719162;
constexpr std::int64_t kDaysTo1970FromBase = 719468;

// Days from 0001-01-01 to the date (Howard Hinnant's days-from-civil, moved to year 1).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last, so
    // the day-of-year formula needs no leap test.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first: year -1 gives era -1
    // and year-of-era 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 0001-01-01 becomes year 0 with day 306 of the March-based year, and 306 - 719468 + 719162 =
    // 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - kDaysTo1970FromBase + kDaysTo1970;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += kDaysTo1970FromBase - kDaysTo1970;  // to days since the algorithm's 0000-03-01 base
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days, so the last day of a leap year stays in it: day 1460
    // gives 1459 / 365 = 3, not 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

DateTime DeviceNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace

DateTime DateTime::Now() { return S().source ? S().source() : DeviceNow(); }

void DateTime::SetNowSource(std::function<DateTime()> source) { S().source = std::move(source); }

std::int64_t DateTime::TotalSeconds() const {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return ((days * 24 + hour) * 60 + minute) * 60 + second;
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    std::int64_t total = TotalSeconds() + seconds;
    std::int64_t days = total / 86400;
    std::int64_t rest = total % 86400;
    // The remainder takes the sign of the total, so it is moved into 0 to 86399 by borrowing a
    // day: one second before MinValue gives day -1 and 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    DateTime out;
    CivilFromDays(days, out.year, out.month, out.day);
    out.hour = static_cast<int>(rest / 3600);
    out.minute = static_cast<int>(rest / 60 % 60);
    out.second = static_cast<int>(rest % 60);
    return out;
}

}  // namespace engine
