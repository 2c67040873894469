// Composite formatting: "{index[,alignment][:format]}" items over an argument list.
#include "engine/text/Format.h"

#include <charconv>

#include "engine/text/Utf.h"

namespace engine {

namespace {

constexpr long kLimit = 1000000;  // largest index and alignment accepted, as the runtime
// Largest output accepted, in bytes: alignment is bounded per item, and this bounds the items
// together, so a downloaded format that repeats a wide item cannot make the text grow without end.
constexpr std::size_t kMaxOutput = std::size_t{1} << 20;

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

[[noreturn]] void Fail(std::string_view format, std::size_t pos, const std::string& what) {
    throw FormatError("Input string was not in a correct format: " + what + " at position " + std::to_string(pos) +
                      " in \"" + std::string(format) + "\"");
}

}  // namespace

std::string FormatArg::ToText(std::string_view format) const {
    switch (m_kind) {
        case Kind::Signed: return FormatNumber(m_int, format, m_bytes);
        case Kind::Unsigned: return FormatNumber(m_uint, format, m_bytes);
        case Kind::Single: return FormatNumber(static_cast<float>(m_double), format);
        case Kind::Double: return FormatNumber(m_double, format);
        case Kind::Bool: return m_uint ? "True" : "False";
        case Kind::Text: return std::string(m_text);
        case Kind::Enum: {
            if (format.empty()) return std::string(m_text);
            if (format.size() == 1) {
                char up = Upper(format[0]);
                if (up == 'G' || up == 'F') return std::string(m_text);
                if (up == 'D') return m_signed ? FormatNumber(m_int, "D", m_bytes) : FormatNumber(m_uint, "D", m_bytes);
                if (up == 'X') {
                    std::string precision = "X" + std::to_string(m_bytes * 2);
                    return m_signed ? FormatNumber(m_int, precision, m_bytes) : FormatNumber(m_uint, precision, m_bytes);
                }
            }
            throw FormatError("Format specifier '" + std::string(format) + "' is not valid for an enumeration");
        }
    }
    return {};
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t i = 0;
    const std::size_t len = format.size();
    while (i < len) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < len && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Fail(format, i, "unexpected '}' (write '}}' for a brace)");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < len && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        std::size_t start = i++;
        // Index.
        if (i >= len) Fail(format, start, "unclosed '{'");
        if (format[i] < '0' || format[i] > '9') Fail(format, i, "expected an argument index after '{'");
        long index = 0;
        while (i < len && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + (format[i] - '0');
            if (index >= kLimit) Fail(format, start, "argument index too large");
            ++i;
        }
        while (i < len && format[i] == ' ') ++i;
        // Alignment.
        long width = 0;
        bool left = false;
        if (i < len && format[i] == ',') {
            ++i;
            while (i < len && format[i] == ' ') ++i;
            if (i < len && format[i] == '-') {
                left = true;
                ++i;
            }
            if (i >= len || format[i] < '0' || format[i] > '9') Fail(format, i, "expected an alignment after ','");
            while (i < len && format[i] >= '0' && format[i] <= '9') {
                width = width * 10 + (format[i] - '0');
                if (width >= kLimit) Fail(format, start, "alignment too large");
                ++i;
            }
            while (i < len && format[i] == ' ') ++i;
        }
        // Format string: up to the closing brace; doubled braces stand for one.
        std::string spec;
        if (i < len && format[i] == ':') {
            ++i;
            while (true) {
                if (i >= len) Fail(format, start, "unclosed '{'");
                char ch = format[i];
                if (ch == '{') {
                    if (i + 1 < len && format[i + 1] == '{') {
                        spec += '{';
                        i += 2;
                        continue;
                    }
                    Fail(format, i, "'{' inside a format item");
                }
                if (ch == '}') {
                    if (i + 1 < len && format[i + 1] == '}') {
                        spec += '}';
                        i += 2;
                        continue;
                    }
                    break;
                }
                spec += ch;
                ++i;
            }
        }
        if (i >= len) Fail(format, start, "unclosed '{'");
        if (format[i] != '}') Fail(format, i, "expected '}'");
        ++i;
        if (static_cast<std::size_t>(index) >= args.size())
            Fail(format, start,
                 "index " + std::to_string(index) + " is out of range (" + std::to_string(args.size()) + " argument" +
                     (args.size() == 1 ? "" : "s") + ")");
        std::string text;
        try {
            text = args[static_cast<std::size_t>(index)].ToText(spec);
        } catch (const FormatError& e) {
            Fail(format, start, e.what());
        }
        std::size_t units = width > 0 ? Utf16Length(text) : 0;
        std::size_t pad = units < static_cast<std::size_t>(width) ? static_cast<std::size_t>(width) - units : 0;
        if (out.size() + pad + text.size() > kMaxOutput)
            Fail(format, start, "the formatted text would exceed " + std::to_string(kMaxOutput) + " bytes");
        if (pad > 0 && !left) out.append(pad, ' ');
        out += text;
        if (pad > 0 && left) out.append(pad, ' ');
    }
    return out;
}

bool TryFormatList(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    try {
        out = FormatList(format, args);
        return true;
    } catch (const FormatError&) {
        out.clear();
        return false;
    }
}

}  // namespace engine
