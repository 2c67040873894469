#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

#include "engine/render/Material.h"

namespace engine {

std::shared_ptr<Material> Font::material() const {
    std::lock_guard<std::mutex> lock(m_materialMutex);
    if (!m_material) {
        m_material = std::make_shared<Material>(nullptr);
        m_material->name(m_name);
        m_material->mainTexture(std::make_shared<Texture2D>(m_name + " Atlas", 0, 0));
    }
    return m_material;
}

std::shared_ptr<Font> Font::Default() {
    static const std::shared_ptr<Font> font = std::make_shared<FixedAdvanceFont>();
    return font;
}

float FixedAdvanceFont::Advance(char32_t c, float size) const {
    // Line breaks and zero-width characters take no room.
    if (c == U'\n' || c == U'\r' || c == 0x200B || c == 0xFEFF) return 0.0f;
    return size * 0.5f;
}

struct FreeTypeFont::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

FreeTypeFont::FreeTypeFont(std::string name, std::unique_ptr<Face> face, float lineHeightPerEm)
    : Font(std::move(name)), m_face(std::move(face)), m_lineHeightPerEm(lineHeightPerEm) {}

FreeTypeFont::~FreeTypeFont() = default;

std::shared_ptr<FreeTypeFont> FreeTypeFont::Load(const std::string& path) {
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0) throw std::runtime_error("Font: FreeType does not start");
    if (FT_New_Face(face->library, path.c_str(), 0, &face->face) != 0 || !face->face->units_per_EM)
        throw std::runtime_error("Font: '" + path + "' is not a readable scalable font");
    float perEm = static_cast<float>(face->face->height) / static_cast<float>(face->face->units_per_EM);
    return std::shared_ptr<FreeTypeFont>(new FreeTypeFont(path, std::move(face), perEm));
}

float FreeTypeFont::Advance(char32_t c, float size) const {
    if (c == U'\n' || c == U'\r') return 0.0f;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_advancePerEm.find(c);
    if (it == m_advancePerEm.end()) {
        float perEm = 0.0f;
        FT_Face f = m_face->face;
        FT_UInt glyph = FT_Get_Char_Index(f, static_cast<FT_ULong>(c));
        if (FT_Load_Glyph(f, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
            perEm = static_cast<float>(f->glyph->advance.x) / static_cast<float>(f->units_per_EM);
        it = m_advancePerEm.emplace(c, perEm).first;
    }
    return it->second * size;
}

}  // namespace engine
