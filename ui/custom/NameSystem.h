#pragma once
// The lettering makers: a maker letters one text with one of eight display fonts and draws it into
// its own render texture (engine/lettering: FreeType, HarfBuzz, cairo), RGBA8 at the size its
// template gives. NameSystem letters alone (small emblem, cap logo, uniform chest lettering, back
// names); EmblemSystem (EmblemSystem.h) letters over a background picture (the big emblem). Every
// style comes from the customising font table (a row per target and index) and the team's
// customising record; colours from the team colour table.
//
// The eight EMBLEM_FONT slots load from the resource paths "Font/..." below, each of which is a
// Debian font file (DejaVu; NanumGothic Bold lettering the Hangul the display font lacks). A path
// that is no font leaves its slot empty and logs an error naming it; an empty slot letters nothing.
//
//     NameSystem* maker = go->AddComponent<NameSystem>(128, 64);
//     maker->SelectFont(FONT_TARGET_TYPE::E_BACKNAME, 0);
//     maker->SetText("KIM");
//     maker->ForceRender();                 // maker->RTEXTURE() holds the picture
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lettering/Lettering.h"
#include "engine/math/Color.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "tables/SICustomizingFontTBL.h"

namespace ballpark {

class CompactTeamCustomizingData;
class SICustomizingFontTBL;

// What the customisation system's four emblem makers share, so that they sit in one array.
class ICustomSystem {
public:
    virtual ~ICustomSystem() = default;
};

// A font slot: the resource it was loaded from and the font file that resource is.
struct CustomFont {
    std::string resource;
    std::string file;
};

// The state and operations both makers share.
class CustomTextMaker : public Behaviour, public ICustomSystem {
public:
    static constexpr int kFontCount = 8;
    // The resource of each EMBLEM_FONT slot.
    static const std::array<const char*, kFontCount> kFontResources;
    // The font file a "Font/..." resource is (empty for another path).
    static std::string FontFile(const std::string& resource);

    CustomTextMaker(int width, int height) : m_Target(std::make_shared<RenderTexture>(width, height)) {}
    CustomTextMaker(const CustomTextMaker& other);
    CustomTextMaker& operator=(const CustomTextMaker&) = delete;

    void Start() override { StartUp(); }
    void LateUpdate() override;

    void AddFont(std::int32_t index, const std::string& path);
    const CustomFont* GetFont(std::int32_t index) const;

    void SelectFont(FONT_TARGET_TYPE target, std::int32_t index);
    void SetText(const std::string& text);
    void ApplyText(const std::string& text) { m_DisplayText = text; }
    void ApplyFont(std::int32_t index);
    void ApplyFontSize(float size) { m_FontSize = static_cast<std::int32_t>(size); }
    void ApplyTextPosY(float y) { m_TextPosY = y; }
    void ApplyLetterSpace(float v) { m_LetterSpace = v; }
    void SelectCurve(std::int32_t index);
    void ApplyRound(bool on) { m_RoundOn = on; }
    void ApplyRoundValue(float v) {
        if (m_RoundOn) m_RoundValue = v;
    }
    void ApplyOutLine(bool on) { m_OutLineOn = on; }
    void ApplyOutLineColor(float r, float g, float b, float a) {
        if (m_OutLineOn) m_OutLineColor = Color(r, g, b, a);
    }
    void SetTextColor(float r, float g, float b, float a) { m_TextColor = Color(r, g, b, a); }

    RenderTexture* RTEXTURE() const { return m_Target.get(); }
    // A texture that follows the render texture (engine::RenderTargetTexture), for a live preview on
    // a 3D model: while the camera is on it shows each change of the lettering. The same texture
    // at every call; a copy of the maker has its own.
    std::shared_ptr<Texture> LIVE_TEXTURE();
    // Draws the current lettering into the render texture.
    void ForceRender();
    // The render texture as a new PNG file at the path (false when the file exists or cannot be
    // written); the previously active render target is restored.
    bool SaveToFile(const std::string& path);
    static bool WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

    // What the maker shows, for the screens and the tests.
    const std::string& DisplayedText() const { return m_DisplayText; }
    const std::string& OriginalText() const { return m_OriginalText; }
    std::int32_t FontSize() const { return m_FontSize; }
    std::int32_t FontIndex() const { return m_FontIndex; }
    float TextPosY() const { return m_TextPosY; }
    float LetterSpace() const { return m_LetterSpace; }
    float Rotation() const { return m_RotationZ; }
    bool RoundOn() const { return m_RoundOn; }
    float RoundValue() const { return m_RoundValue; }
    bool OutLineOn() const { return m_OutLineOn; }
    const Color& OutLineColor() const { return m_OutLineColor; }
    const Color& TextColor() const { return m_TextColor; }
    const CustomizingFontInfo* CurrentFontInfo() const { return m_CurrentFontfInfo ? &*m_CurrentFontfInfo : nullptr; }
    bool CameraActive() const { return m_CameraActive; }

protected:
    // Loads the fonts and binds the font table; the camera is off.
    void StartUp();
    // The picture behind the lettering (none for a NameSystem).
    virtual std::shared_ptr<Texture> Background() const { return nullptr; }
    static Color TeamColor(std::uint32_t colorID);

    bool m_CameraActive = false;

private:
    // What a drawing of the lettering shows: the text, its style and the picture behind it.
    struct LetteringInputs {
        std::string text;
        LetteringStyle style;
        std::shared_ptr<Texture> background;
        // Every value the same, colours exactly.
        bool operator==(const LetteringInputs& other) const;
    };
    LetteringInputs CurrentLettering() const;

    std::shared_ptr<RenderTexture> m_Target;
    // What the render texture shows since the last drawing (none before the first, and in a copy,
    // whose texture is new).
    std::optional<LetteringInputs> m_Drawn;
    std::shared_ptr<Texture> m_LiveTexture;  // made on first use
    std::array<CustomFont, kFontCount> m_FontList{};
    std::optional<CustomizingFontInfo> m_CurrentFontfInfo;
    std::string m_OriginalText;
    const SICustomizingFontTBL* m_FontTBL = nullptr;
    bool m_Started = false;

    std::string m_DisplayText;
    std::int32_t m_FontIndex = -1;
    std::int32_t m_FontSize = 32;
    float m_TextPosY = 0.0f;
    float m_LetterSpace = 0.0f;
    float m_RotationZ = 0.0f;
    bool m_RoundOn = false;
    float m_RoundValue = 20.0f;
    bool m_OutLineOn = false;
    Color m_OutLineColor{0.0f, 0.0f, 0.0f, 1.0f};
    Color m_TextColor{1.0f, 1.0f, 1.0f, 1.0f};
};

class NameSystem : public Cloneable<NameSystem, CustomTextMaker> {
public:
    NameSystem(int width, int height) : Cloneable(width, height) {}

    // On: the render texture follows every change, drawn in the frame's late update when the
    // lettering differs from what it shows; off: only ForceRender draws.
    void SetActiveCamera(bool on) { m_CameraActive = on; }

    void ApplySmallEmblemMaker(const CompactTeamCustomizingData& teamCustomizing, std::uint32_t colorID);
    void ApplyCapEmblemMaker(const CompactTeamCustomizingData& teamCustomizing);
    void ApplyUniformEmblemMaker(const CompactTeamCustomizingData& teamCustomizing);
};

}  // namespace ballpark
