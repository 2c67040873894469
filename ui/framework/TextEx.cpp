/*
 * Appends integers to a string the caller owns and hands the result to a text widget.
 */
#include "ui/framework/TextEx.h"

#include <charconv>

#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace ballpark {

void TextEx::SetZString(engine::Text* text, const std::string& buffer) {
    if (text != nullptr) text->text(buffer);
}

std::string& TextEx::Append(std::string& buffer, std::int64_t value) {
    // The longest value takes 20 characters, a sign and 19 digits, so to_chars fits.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    buffer.append(digits, end);
    return buffer;
}

std::string& TextEx::Append(std::string& buffer, std::int64_t value, std::string_view format) {
    buffer += engine::FormatNumber(value, format);
    return buffer;
}

}  // namespace ballpark
