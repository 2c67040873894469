#pragma once
// Fonts for text metrics. A font answers how far a character advances and how tall a line is, at a
// size in pixels; layout (engine/ui/Text.h) needs nothing else, so it runs with no renderer.
//
//     auto font = engine::Font::Default();                        // the fixed-advance font
//     auto dejavu = engine::FreeTypeFont::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
//     float w = dejavu->Advance(U'A', 24);
//
// - FixedAdvanceFont: every character advances half the size and a line is the size tall. It is the
//   default font, so headless layout does not depend on any installed font file.
// - FreeTypeFont: the horizontal advances and line height of a font file read through FreeType
//   (hinting off, so advances scale linearly with the size). A file that is missing or is not a
//   font is a std::runtime_error naming it.
// A font's glyphs are drawn from a glyph atlas, the main texture of the font's material(); a window
// fills it, headless it holds no glyphs (0 x 0). The metrics do not change once made and may be
// shared between threads; the material, like every asset, is changed on the main thread only.

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

class Material;

class Font {
public:
    explicit Font(std::string name) : m_name(std::move(name)) {}
    virtual ~Font() = default;
    const std::string& name() const { return m_name; }

    // Horizontal advance of the character at a size in pixels.
    virtual float Advance(char32_t c, float size) const = 0;
    // Distance between the baselines of two lines at a size in pixels.
    virtual float LineHeight(float size) const = 0;

    // The material the glyphs are drawn with (made on first use); its main texture is the atlas.
    std::shared_ptr<Material> material() const;

    // The shared fixed-advance font.
    static std::shared_ptr<Font> Default();

private:
    std::string m_name;
    mutable std::mutex m_materialMutex;
    mutable std::shared_ptr<Material> m_material;
};

class FixedAdvanceFont : public Font {
public:
    FixedAdvanceFont() : Font("FixedAdvance") {}
    float Advance(char32_t c, float size) const override;
    float LineHeight(float size) const override { return size; }
};

class FreeTypeFont : public Font {
public:
    static std::shared_ptr<FreeTypeFont> Load(const std::string& path);
    ~FreeTypeFont() override;

    float Advance(char32_t c, float size) const override;
    float LineHeight(float size) const override { return size * m_lineHeightPerEm; }

private:
    struct Face;
    FreeTypeFont(std::string name, std::unique_ptr<Face> face, float lineHeightPerEm);
    std::unique_ptr<Face> m_face;
    float m_lineHeightPerEm;
    mutable std::mutex m_mutex;
    mutable std::map<char32_t, float> m_advancePerEm;  // cache
};

}  // namespace engine
