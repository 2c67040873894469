/*
 * Turns the text of a sprite atlas into Sprite objects and later gives them their picture. Parse
 * cuts the text into lines and fields, checks the values and makes sprites without a texture;
 * AttachTexture, called once the picture is at hand, checks the rectangles against its size before
 * it sets the texture. The first bad line ends the parse with an exception, so a half-read atlas
 * is not returned.
 */
#include "engine/resources/SpriteAtlas.h"

#include <set>

namespace engine {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The fields are views into the line and are not empty, which lets Parse read fields[0][0]. A
// carriage return counts as blank, so CRLF line ends leave nothing on the last field.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// Bytes outside ASCII fail whether char is signed (they fall below the space) or unsigned (above
// '~').
bool IsName(std::string_view name) {
    for (char c : name)
        if (c <= ' ' || c > '~') return false;
    return !name.empty();
}

// The limit of five digits keeps the value at or below 99999, so it can't overflow before the
// 65535 check: "00064" gives 64, "65536" and "-1" are refused. On failure out is left as it was.
bool ParseNumber(std::string_view text, int& out) {
    if (text.empty() || text.size() > 5) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value > 65535) return false;
    out = value;
    return true;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& name, std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::set<std::string, std::less<>> names;
    int lineNumber = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        std::vector<std::string_view> fields = Fields(line);
        if (fields.empty() || fields[0][0] == '#') continue;
        auto fail = [&](const std::string& why) {
            throw AssetFormatError("Sprite atlas '" + name + "' line " + std::to_string(lineNumber) + ": " + why);
        };
        if (fields.size() != 5 && fields.size() != 9) fail("expected name x y width height [left top right bottom]");
        if (!IsName(fields[0])) fail("the sprite name is not printable ASCII");
        // Zeroed, so that a line of five fields gets borders of 0.
        int v[8] = {};
        for (std::size_t k = 1; k < fields.size(); ++k)
            if (!ParseNumber(fields[k], v[k - 1])) fail("'" + std::string(fields[k]) + "' is not a whole number 0 to 65535");
        if (v[2] == 0 || v[3] == 0) fail("a sprite needs a width and a height");
        const SpriteBorder border{v[4], v[5], v[6], v[7]};
        if (border.left + border.right > v[2] || border.top + border.bottom > v[3])
            fail("the borders of '" + std::string(fields[0]) + "' are larger than the sprite");
        if (!names.emplace(fields[0]).second) fail("the sprite '" + std::string(fields[0]) + "' is given twice");
        sprites.push_back(std::make_shared<Sprite>(std::string(fields[0]), name,
                                                   Rect(static_cast<float>(v[0]), static_cast<float>(v[1]),
                                                        static_cast<float>(v[2]), static_cast<float>(v[3])),
                                                   nullptr, border));
    }
    return std::make_shared<SpriteAtlas>(name, std::move(sprites));
}

// Checks all the sprites before touching one, so a failure leaves the textures as they were. An
// edge may touch the picture's: x 128 and width 64 fit a picture 192 wide. A clone shares the
// Sprite objects, so it gets the picture too.
void SpriteAtlas::AttachTexture(const std::shared_ptr<Texture>& picture) {
    if (!picture) return;
    for (const std::shared_ptr<Sprite>& sprite : m_sprites) {
        const Rect r = sprite->rect();
        if (r.x + r.width > static_cast<float>(picture->width()) || r.y + r.height > static_cast<float>(picture->height()))
            throw AssetFormatError("Sprite atlas '" + name() + "': the sprite '" + sprite->name() + "' lies outside its " +
                                   std::to_string(picture->width()) + "x" + std::to_string(picture->height()) + " picture");
    }
    for (const std::shared_ptr<Sprite>& sprite : m_sprites) sprite->texture(picture);
}

}  // namespace engine
