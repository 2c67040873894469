#pragma once
// The texts the social popups build from the downloaded string tables: a string id formatted with
// values. The strings are data, so a format the values do not fit (a wrong placeholder, a stray
// brace) shows the string as it stands instead of failing.
#include <cstdint>
#include <string>

#include "engine/text/Format.h"
#include "tables/NMStringTBL.h"

namespace ballpark::socialtext {

template <class... Args>
std::string FormatString(std::uint32_t stringID, const Args&... args) {
    const std::string format = NMStringTBL::GetString(stringID);
    std::string text;
    return TryFormat(text, format, args...) ? text : format;
}

}  // namespace ballpark::socialtext
