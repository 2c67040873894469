/*
 * Turns the source string into coloured runs and measured lines, with no drawing of its own. Runs
 * is the one place that reads markup; shownText joins its runs, Wrap cuts that string into lines
 * by the font's advances, and the size and line queries all build on Wrap. Nothing is kept between
 * calls, so each query parses and measures again from the current settings.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/text/Utf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    // Packed as 0xRRGGBB with no alpha; ParseColor makes every named colour opaque.
    std::uint32_t rgb;
};
// Names are compared exactly, so "Red" is not found and its tag shows as plain text.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"gray", 0x808080},      {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},    {"olive", 0x808000},
    {"orange", 0xffa500}, {"purple", 0x800080},    {"red", 0xff0000},     {"silver", 0xc0c0c0},
    {"teal", 0x008080},   {"white", 0xffffff},     {"yellow", 0xffff00},
};

// Takes the part after "color=", with or without one pair of double quotes. Returns nothing for a
// value it cannot read in full, which makes ReadTag reject the whole tag.
std::optional<Color> ParseColor(std::string_view v) {
    if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') {
        std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::uint32_t x = 0;
        auto [p, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), x, 16);
        // from_chars stops at the first character that is no hex digit, so the end pointer must be
        // checked too: "12G456" would otherwise pass as 0x12.
        if (ec != std::errc() || p != hex.data() + hex.size()) return std::nullopt;
        // Six digits gain an opaque alpha byte, so ff0000 becomes ff0000ff and both lengths unpack
        // with the same shifts.
        if (hex.size() == 6) x = (x << 8) | 0xff;
        return Color(((x >> 24) & 0xff) / 255.0f, ((x >> 16) & 0xff) / 255.0f, ((x >> 8) & 0xff) / 255.0f,
                     (x & 0xff) / 255.0f);
    }
    for (const NamedColor& n : kNamedColors)
        if (n.name == v)
            return Color(((n.rgb >> 16) & 0xff) / 255.0f, ((n.rgb >> 8) & 0xff) / 255.0f, (n.rgb & 0xff) / 255.0f, 1.0f);
    return std::nullopt;
}

// A recognised tag at the start of s: its kind ("color", "b", "i", "size"), whether it closes, its
// length and, for a colour, the colour.
struct Tag {
    // A view into the parsed string or a literal, so a Tag must not outlive the text it was read
    // from.
    std::string_view kind;
    bool closing = false;
    std::size_t length = 0;
    std::optional<Color> color;
};

std::optional<Tag> ReadTag(std::string_view s) {
    std::size_t end = s.find('>');
    if (s.empty() || s[0] != '<' || end == std::string_view::npos) return std::nullopt;
    std::string_view body = s.substr(1, end - 1);
    Tag tag;
    // Counts both angle brackets: for "<b>" end is 2 and the length 3.
    tag.length = end + 1;
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
        if (body == "color" || body == "b" || body == "i" || body == "size") {
            tag.kind = body;
            return tag;
        }
        return std::nullopt;
    }
    if (body == "b" || body == "i") {
        tag.kind = body;
        return tag;
    }
    if (body.starts_with("color=")) {
        tag.color = ParseColor(body.substr(6));
        if (!tag.color) return std::nullopt;
        tag.kind = "color";
        return tag;
    }
    if (body.starts_with("size=")) {
        std::string_view n = body.substr(5);
        // The number is only checked, not kept, so a size tag leaves the measuring at one size for
        // the whole text. Zero passes; a negative number or trailing characters reject the tag.
        int size = 0;
        auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), size);
        if (n.empty() || ec != std::errc() || p != n.data() + n.size() || size < 0) return std::nullopt;
        tag.kind = "size";
        return tag;
    }
    return std::nullopt;
}

// Extends the last run when the colour is the same, so Runs can add one byte at a time and still
// return one run per stretch. Text without a colour never merges with coloured text, even if they
// would look alike.
void Append(std::vector<Text::Run>& runs, std::string_view s, const std::optional<Color>& color) {
    if (s.empty()) return;
    if (!runs.empty()) {
        const auto& last = runs.back().color;
        bool same = last.has_value() == color.has_value() &&
                    (!last || (last->r == color->r && last->g == color->g && last->b == color->b && last->a == color->a));
        if (same) {
            runs.back().text += s;
            return;
        }
    }
    runs.push_back({std::string(s), color});
}

bool IsBreakable(char32_t c) { return c >= 0x2E80; }  // CJK and Hangul may break between characters

}  // namespace

// Works in one pass over the input, so the ampersands it writes are not escaped a second time.
std::string Text::EscapeMarkup(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

std::vector<Text::Run> Text::Runs() const {
    std::vector<Run> runs;
    if (!m_supportRichText) {
        Append(runs, m_text, std::nullopt);
        return runs;
    }
    struct Open {
        std::string_view kind;
        std::optional<Color> color;
    };
    // The tags open at this point, innermost last. Tags without a colour are stacked too, because
    // a closing tag is matched against the innermost one only; current skips them to find the
    // nearest colour.
    std::vector<Open> open;
    auto current = [&]() -> std::optional<Color> {
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (it->kind == "color") return it->color;
        return std::nullopt;
    };
    std::string_view s = m_text;
    std::size_t i = 0;
    while (i < s.size()) {
        std::string_view rest = s.substr(i);
        if (rest[0] == '<') {
            if (std::optional<Tag> tag = ReadTag(rest)) {
                if (!tag->closing) {
                    open.push_back({tag->kind, tag->color});
                    i += tag->length;
                    continue;
                }
                // Tags must nest strictly: in "<b><i>x</b>" the innermost open tag is i, so "</b>"
                // falls through and is shown character by character.
                if (!open.empty() && open.back().kind == tag->kind) {
                    open.pop_back();
                    i += tag->length;
                    continue;
                }
            }
        } else if (rest[0] == '&') {
            static constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
                {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
            bool done = false;
            for (const auto& [entity, shown] : kEntities)
                if (rest.starts_with(entity)) {
                    // The decoded character goes straight to the output and is not scanned again,
                    // so an escaped '<' cannot start a tag.
                    Append(runs, shown, current());
                    i += entity.size();
                    done = true;
                    break;
                }
            if (done) continue;
        }
        // One byte, not one character. The later bytes of a UTF-8 sequence are never '<' or '&',
        // so no tag can come between them and they land in the same run.
        Append(runs, rest.substr(0, 1), current());
        ++i;
    }
    return runs;
}

std::string Text::shownText() const {
    std::string out;
    for (const Run& r : Runs()) out += r.text;
    return out;
}

// A width of 0 or less turns wrapping off, leaving only the breaks at '\n'. There is always at
// least one line: empty text gives one empty line, and "a\n" gives two lines.
std::vector<std::u32string> Text::Wrap(float size, float width) const {
    // Code points rather than bytes, so a break cannot split a UTF-8 sequence.
    std::u32string all = Utf8ToUtf32(shownText());
    const Font& f = *font();
    std::vector<std::u32string> lines;
    bool wrap = m_horizontalOverflow == HorizontalWrapMode::Wrap && width > 0.0f;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = all.find(U'\n', start);
        std::u32string para = all.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        if (!wrap) {
            lines.push_back(para);
        } else {
            std::u32string line;
            float lineWidth = 0.0f;
            std::size_t lastBreak = std::u32string::npos;  // index in line after which it may break
            for (char32_t c : para) {
                float adv = f.Advance(c, size);
                // A space may hang past the edge instead of starting a new line, and a line takes
                // at least one character even when that alone is too wide. With advances of 10 and
                // a width of 50, "ab cdef" overflows at e: lastBreak is 3, "cd" is carried over,
                // and the lines are "ab" and "cdef".
                if (lineWidth + adv > width && !line.empty() && c != U' ') {
                    std::u32string carry;
                    // Without an earlier break the word itself is cut here. When the break is at
                    // the very end of the line there is nothing to carry.
                    if (lastBreak != std::u32string::npos && lastBreak < line.size()) {
                        carry = line.substr(lastBreak);
                        line.erase(lastBreak);
                    }
                    while (!line.empty() && line.back() == U' ') line.pop_back();
                    lines.push_back(line);
                    line = carry;
                    lineWidth = 0.0f;
                    for (char32_t k : line) lineWidth += f.Advance(k, size);
                    // The carried part began after the last break, so it holds none itself.
                    lastBreak = std::u32string::npos;
                }
                line += c;
                lineWidth += adv;
                if (c == U' ' || IsBreakable(c)) lastBreak = line.size();
            }
            // Pushed even when empty, so a blank line keeps its height.
            lines.push_back(line);
        }
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Without a RectTransform there is nothing to exceed, so any size fits.
bool Text::Fits(float size) const {
    RectTransform* rt = rectTransform();
    if (!rt) return true;
    Rect r = rt->rect();
    std::vector<std::u32string> lines = Wrap(size, r.width);
    const Font& f = *font();
    for (const std::u32string& line : lines) {
        // Wrapping does not ensure the width: lines stay whole under Overflow, and a single
        // character can be wider than the rectangle.
        float w = 0.0f;
        for (char32_t c : line) w += f.Advance(c, size);
        if (w > r.width) return false;
    }
    return static_cast<float>(lines.size()) * f.LineHeight(size) * m_lineSpacing <= r.height;
}

// Tries sizes from the largest down, wrapping the text anew for each; the default 40 to 10 takes
// up to 30 tries. The minimum is returned untested, also when it is not below the maximum.
int Text::bestFitSize() const {
    if (!m_bestFit) return m_fontSize;
    for (int size = m_maxSize; size > m_minSize; --size)
        if (Fits(static_cast<float>(size))) return size;
    return m_minSize;
}

float Text::preferredWidth() const {
    const Font& f = *font();
    float widest = 0.0f;
    // Width 0 switches wrapping off. The size is fontSize even when best fit is on.
    for (const std::u32string& line : Wrap(static_cast<float>(m_fontSize), 0.0f)) {
        float w = 0.0f;
        for (char32_t c : line) w += f.Advance(c, static_cast<float>(m_fontSize));
        widest = std::max(widest, w);
    }
    return widest;
}

// Without a RectTransform the lines are counted unwrapped. Empty text still has the height of one
// line.
float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    float width = rt ? rt->rect().width : 0.0f;
    auto lines = Wrap(static_cast<float>(m_fontSize), width);
    return static_cast<float>(lines.size()) * font()->LineHeight(static_cast<float>(m_fontSize)) * m_lineSpacing;
}

std::vector<std::string> Text::Lines() const {
    RectTransform* rt = rectTransform();
    float width = rt ? rt->rect().width : 0.0f;
    std::vector<std::string> out;
    // Uses the drawn size and the same width as Fits, so the lines match those the best fit was
    // judged on.
    for (const std::u32string& line : Wrap(static_cast<float>(bestFitSize()), width)) out.push_back(Utf32ToUtf8(line));
    return out;
}

}  // namespace engine
