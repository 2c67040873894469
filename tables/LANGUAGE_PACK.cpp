/*
 * Turns escaped line breaks in text into real ones in a single pass.
 */
#include "tables/LANGUAGE_PACK.h"

namespace ballpark {

std::string ReplaceLineBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the end is copied unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace ballpark
