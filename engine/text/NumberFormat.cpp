// Standard and custom numeric formats (en-US), on exact decimal digits.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/text/Format.h"

namespace engine {

namespace {

// value = 0.d1 d2 d3 ... x 10^scale; digits hold no leading or trailing zeros; zero has no digits.
struct Number {
    std::string digits;
    int scale = 0;
    bool negative = false;
    bool isFloat = false;

    bool zero() const { return digits.empty(); }
    char Digit(long index) const {
        return index >= 0 && index < static_cast<long>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
    }
};

void Normalize(Number& n) {
    std::size_t lead = 0;
    while (lead < n.digits.size() && n.digits[lead] == '0') ++lead;
    n.digits.erase(0, lead);
    n.scale -= static_cast<int>(lead);
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) n.scale = 0;
}

Number FromInteger(std::uint64_t magnitude, bool negative) {
    Number n;
    if (magnitude == 0) return n;
    n.digits = std::to_string(magnitude);
    n.scale = static_cast<int>(n.digits.size());
    n.negative = negative;
    Normalize(n);
    return n;
}

// The exact decimal value of a finite double.
Number FromDoubleExact(double v) {
    Number n;
    n.isFloat = true;
    n.negative = std::signbit(v);
    double a = std::fabs(v);
    if (a == 0) return n;
    int e2 = 0;
    double m = std::frexp(a, &e2);
    auto mant = static_cast<std::uint64_t>(std::ldexp(m, 53));
    int exp2 = e2 - 53;
    while ((mant & 1) == 0) {
        mant >>= 1;
        ++exp2;
    }
    int fractionDigits = exp2 < 0 ? -exp2 : 0;  // m / 2^q has exactly q decimal places
    char buf[1700];
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, fractionDigits);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    std::size_t dot = text.find('.');
    std::string_view intPart = text.substr(0, dot);
    n.digits.assign(intPart);
    if (dot != std::string_view::npos) n.digits.append(text.substr(dot + 1));
    n.scale = static_cast<int>(intPart.size());
    Normalize(n);
    return n;
}

// The shortest digits that read back as the same value (float32 or double).
template <class F>
Number FromShortest(F v) {
    Number n;
    n.isFloat = true;
    n.negative = std::signbit(v);
    F a = std::fabs(v);
    if (a == 0) return n;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    std::size_t e = text.find('e');
    std::string_view mant = text.substr(0, e);
    int exp10 = std::atoi(std::string(text.substr(e + 1)).c_str());
    for (char c : mant)
        if (c != '.') n.digits.push_back(c);
    n.scale = exp10 + 1;
    Normalize(n);
    return n;
}

// Keeps `pos` digits, rounding half away from zero on the digit after them.
void RoundNumber(Number& n, int pos) {
    int len = static_cast<int>(n.digits.size());
    int i = std::min(std::max(pos, 0), len);
    if (i == pos && i < len && n.digits[static_cast<std::size_t>(i)] >= '5') {
        while (i > 0 && n.digits[static_cast<std::size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            n.digits[static_cast<std::size_t>(i - 1)]++;
        } else {
            n.scale++;
            n.digits = "1";
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[static_cast<std::size_t>(i - 1)] == '0') --i;
    }
    n.digits.resize(static_cast<std::size_t>(i));
    if (i == 0) {
        n.scale = 0;
        if (!n.isFloat) n.negative = false;  // integers have no negative zero
    }
}

[[noreturn]] void BadSpecifier(std::string_view format, const char* what) {
    throw FormatError("Format specifier '" + std::string(format) + "' is not valid" + (what[0] ? std::string(" ") + what : ""));
}

struct Spec {
    char letter = 0;     // 0: custom format
    int precision = -1;  // -1: none given
};

Spec ParseSpec(std::string_view format) {
    Spec s;
    if (format.empty()) {
        s.letter = 'G';
        return s;
    }
    char c = format[0];
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter) return s;
    std::size_t i = 1;
    long value = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        if (value < 1000) value = value * 10 + (format[i] - '0');
        ++i;
    }
    if (i != format.size()) return s;  // a letter followed by other text: custom
    if (value > 99) BadSpecifier(format, "(precision above 99)");
    s.letter = c;
    s.precision = format.size() > 1 ? static_cast<int>(value) : -1;
    return s;
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    std::string d = std::to_string(value);
    if (static_cast<int>(d.size()) < minDigits) out.append(static_cast<std::size_t>(minDigits) - d.size(), '0');
    out += d;
}

// Integer part (with en-US groups of three when asked) then `decimals` places.
void AppendFixed(std::string& out, const Number& n, int decimals, bool group) {
    if (n.scale > 0) {
        for (int p = n.scale; p > 0; --p) {
            out += n.Digit(n.scale - p);
            if (group && p > 1 && (p - 1) % 3 == 0) out += ',';
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        for (int k = 0; k < decimals; ++k) out += n.Digit(static_cast<long>(n.scale) + k);
    }
}

void AppendGeneral(std::string& out, const Number& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    std::size_t di = 0;
    if (digPos > 0) {
        do {
            out += di < n.digits.size() ? n.digits[di++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    if (di < n.digits.size() || digPos < 0) {
        out += '.';
        while (digPos < 0) {
            out += '0';
            ++digPos;
        }
        while (di < n.digits.size()) out += n.digits[di++];
    }
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

void AppendScientific(std::string& out, const Number& n, int decimals, char expChar) {
    out += n.zero() ? '0' : n.digits[0];
    if (decimals > 0) {
        out += '.';
        for (int k = 1; k <= decimals; ++k) out += n.Digit(k);
    }
    AppendExponent(out, n.zero() ? 0 : n.scale - 1, expChar, 3, true);
}

// C E F N P and G-with-precision on a number whose digits are exact.
std::string FormatStandard(Number n, char letter, int precision) {
    std::string out;
    char up = Upper(letter);
    switch (up) {
        case 'C': {
            int p = precision < 0 ? 2 : precision;
            RoundNumber(n, n.scale + p);
            if (n.negative) out += '-';
            out += '$';
            AppendFixed(out, n, p, true);
            return out;
        }
        case 'E': {
            int p = precision < 0 ? 6 : precision;
            RoundNumber(n, p + 1);
            if (n.negative) out += '-';
            AppendScientific(out, n, p, letter);
            return out;
        }
        case 'F':
        case 'N': {
            int p = precision < 0 ? 2 : precision;
            RoundNumber(n, n.scale + p);
            if (n.negative) out += '-';
            AppendFixed(out, n, p, up == 'N');
            return out;
        }
        case 'P': {
            int p = precision < 0 ? 2 : precision;
            if (!n.zero()) n.scale += 2;
            RoundNumber(n, n.scale + p);
            if (n.negative) out += '-';
            AppendFixed(out, n, p, true);
            out += " %";
            return out;
        }
        case 'G': {
            RoundNumber(n, precision);
            if (n.negative) out += '-';
            AppendGeneral(out, n, precision, letter == 'g' ? 'e' : 'E');
            return out;
        }
    }
    throw FormatError("Format specifier was invalid");
}

// ---- custom formats -----------------------------------------------------------------------------

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

bool IsPerMille(std::string_view f, std::size_t i) { return f.substr(i, 3) == kPerMille; }

std::size_t FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    std::size_t src = 0;
    while (src < f.size()) {
        char ch = f[src++];
        if (ch == '\'' || ch == '"') {
            while (src < f.size() && f[src++] != ch) {
            }
        } else if (ch == '\\') {
            if (src < f.size()) ++src;
        } else if (ch == ';') {
            if (--section != 0) continue;
            if (src < f.size() && f[src] != ';') return src;
            return 0;
        }
    }
    return 0;
}

std::string FormatCustom(Number n, std::string_view f) {
    std::size_t section = FindSection(f, n.zero() ? 2 : n.negative ? 1 : 0);
    int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount, scaleAdjust;
    bool scientific, thousandSeps;
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandCount = 0;
        thousandSeps = false;
        scaleAdjust = 0;
        std::size_t src = section;
        while (src < f.size() && f[src] != ';') {
            char ch = f[src++];
            switch (ch) {
                case '#': ++digitCount; break;
                case '0':
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%': scaleAdjust += 2; break;
                case '\'':
                case '"':
                    while (src < f.size() && f[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < f.size()) ++src;
                    break;
                case 'E':
                case 'e':
                    if ((src < f.size() && f[src] == '0') ||
                        (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
                        while (++src < f.size() && f[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    if (IsPerMille(f, src - 1)) {
                        scaleAdjust += 3;
                        src += 2;
                    }
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;  // commas right before the point divide by 1000 each
            else
                thousandSeps = true;
        }
        if (!n.zero()) {
            n.scale += scaleAdjust;
            int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
            RoundNumber(n, pos);
            if (n.zero()) {
                std::size_t zeroSection = FindSection(f, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!n.isFloat) n.negative = false;
            n.scale = 0;
        }
        break;
    }

    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        digPos = std::max(n.scale, decimalPos);
        adjust = n.scale - decimalPos;
    }

    std::string out;
    std::size_t di = 0;
    auto more = [&] { return di < n.digits.size(); };
    auto separator = [&] {
        if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0) out += ',';
    };
    bool decimalWritten = false;
    std::size_t src = section;
    while (src < f.size() && f[src] != ';') {
        char ch = f[src++];
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                out += more() ? n.digits[di++] : '0';
                separator();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c = 0;
                if (adjust < 0) {
                    ++adjust;
                    c = digPos <= firstDigit ? '0' : 0;
                } else {
                    c = more() ? n.digits[di++] : (digPos > lastDigit ? '0' : 0);
                }
                if (c) {
                    out += c;
                    separator();
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                if (lastDigit < 0 || (decimalPos < digitCount && more())) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%': out += '%'; break;
            case ',': break;
            case '\'':
            case '"':
                while (src < f.size() && f[src] != ch) out += f[src++];
                if (src < f.size()) ++src;
                break;
            case '\\':
                if (src < f.size()) out += f[src++];
                break;
            case 'E':
            case 'e': {
                if (scientific) {
                    bool positiveSign = false;
                    std::size_t at = src;
                    if (at < f.size() && f[at] == '0') {
                    } else if (at + 1 < f.size() && f[at] == '+' && f[at + 1] == '0') {
                        positiveSign = true;
                        ++at;
                    } else if (at + 1 < f.size() && f[at] == '-' && f[at + 1] == '0') {
                        ++at;
                    } else {
                        out += ch;
                        break;
                    }
                    int zeros = 0;
                    while (at < f.size() && f[at] == '0') {
                        ++zeros;
                        ++at;
                    }
                    src = at;
                    if (zeros > 10) zeros = 10;
                    int exp = n.zero() ? 0 : n.scale - decimalPos;
                    AppendExponent(out, exp, ch, zeros, positiveSign);
                    scientific = false;
                } else {
                    out += ch;
                    if (src < f.size() && (f[src] == '+' || f[src] == '-')) out += f[src++];
                    while (src < f.size() && f[src] == '0') out += f[src++];
                }
                break;
            }
            default:
                if (IsPerMille(f, src - 1)) {
                    out += kPerMille;
                    src += 2;
                } else {
                    out += ch;
                }
                break;
        }
    }
    if (n.negative && section == 0 && !out.empty()) out.insert(out.begin(), '-');
    return out;
}

std::string FormatFloating(double v, bool single, std::string_view format) {
    Spec spec = ParseSpec(format);
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (spec.letter == 0) {
        Number n = FromDoubleExact(v);
        RoundNumber(n, single ? 7 : 15);
        return FormatCustom(n, format);
    }
    char up = Upper(spec.letter);
    if (up == 'R' || (up == 'G' && spec.precision <= 0)) {
        Number n = single ? FromShortest(static_cast<float>(v)) : FromShortest(v);
        int maxDigits = std::max(static_cast<int>(n.digits.size()), single ? 9 : 17);
        std::string out = n.negative ? "-" : "";
        AppendGeneral(out, n, maxDigits, spec.letter == 'g' || spec.letter == 'r' ? 'e' : 'E');
        return out;
    }
    if (up == 'C' || up == 'E' || up == 'F' || up == 'N' || up == 'P' || up == 'G')
        return FormatStandard(FromDoubleExact(v), spec.letter, spec.precision);
    if (up == 'D' || up == 'X') BadSpecifier(format, "for a floating-point value");
    BadSpecifier(format, "");
}

std::string FormatInteger(bool negative, std::uint64_t magnitude, std::uint64_t bits, unsigned bytes,
                          std::string_view format) {
    Spec spec = ParseSpec(format);
    if (spec.letter == 0) return FormatCustom(FromInteger(magnitude, negative), format);
    char up = Upper(spec.letter);
    if ((up == 'G' && spec.precision < 1) || up == 'D') {
        std::string digits = std::to_string(magnitude);
        if (up == 'D' && static_cast<int>(digits.size()) < spec.precision)
            digits.insert(0, static_cast<std::size_t>(spec.precision) - digits.size(), '0');
        return (negative ? "-" : "") + digits;
    }
    if (up == 'X') {
        std::uint64_t mask = bytes >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (bytes * 8)) - 1;
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, bits & mask, 16);
        std::string hex(buf, res.ptr);
        if (spec.letter == 'X')
            for (char& c : hex) c = Upper(c);
        if (static_cast<int>(hex.size()) < spec.precision)
            hex.insert(0, static_cast<std::size_t>(spec.precision) - hex.size(), '0');
        return hex;
    }
    if (up == 'C' || up == 'E' || up == 'F' || up == 'N' || up == 'P' || up == 'G')
        return FormatStandard(FromInteger(magnitude, negative), spec.letter, spec.precision);
    if (up == 'R') BadSpecifier(format, "for an integer");
    BadSpecifier(format, "");
}

}  // namespace

std::string FormatNumber(std::int64_t value, std::string_view format, unsigned bytes) {
    std::uint64_t magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return FormatInteger(value < 0, magnitude, static_cast<std::uint64_t>(value), bytes, format);
}

std::string FormatNumber(std::uint64_t value, std::string_view format, unsigned bytes) {
    return FormatInteger(false, value, value, bytes, format);
}

std::string FormatNumber(float value, std::string_view format) { return FormatFloating(value, true, format); }

std::string FormatNumber(double value, std::string_view format) { return FormatFloating(value, false, format); }

}  // namespace engine
