/*
 * Letters team and player names into a render texture that can be shown live or saved as a PNG.
 * Selecting a font takes a style row from the font table, which sets font, position and spacing;
 * setting the text then derives the displayed form and its size from that style, so the font has
 * to come first. A render takes a snapshot of all inputs, draws it into the target and keeps it,
 * and the per-frame update compares against it to skip needless drawing. The emblem makers at the
 * end run this sequence for the small logo, the cap and the uniform.
 */
#include "ui/custom/NameSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/lettering/Lettering.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTargetTexture.h"
#include "engine/text/StringUtil.h"
#include "engine/text/Utf.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/SICustomizingFontTBL.h"
#include "tables/SITeamColorTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

// File names are appended directly, so the closing slash is needed.
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";
// Hangul and whatever else the display font lacks.
constexpr const char* kHangulFont = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";

struct FontFileRow {
    const char* resource;
    const char* file;
};

// Each display font's Debian stand-in.
constexpr FontFileRow kFontFiles[] = {
    {"Font/JungleFeverNF", "DejaVuSans-Bold.ttf"},
    {"Font/BOMBARD", "DejaVuSerif-Bold.ttf"},
    {"Font/TeamSpiritNF", "DejaVuSans-BoldOblique.ttf"},
    {"Font/KoolBean", "DejaVuSansCondensed-Bold.ttf"},
    {"Font/CRACKMAN", "DejaVuSansMono-Bold.ttf"},
    {"Font/Infinite", "DejaVuSerifCondensed-Bold.ttf"},
    {"Font/rm_albion", "DejaVuSerif-BoldItalic.ttf"},
    {"Font/BebasNeue", "DejaVuSansCondensed.ttf"},
};

// The third display font shows a name as its first character, the rest in lower case, then ")".
constexpr std::int32_t kParenthesisFont = static_cast<std::int32_t>(EMBLEM_FONT::eEF_FONT3);

// "TIGERS" becomes "Tigers)" and a lone "T" becomes "T)". The split is made on whole code points,
// because cutting the UTF-8 bytes could break a character such as a Hangul syllable, which takes
// three. Empty text stays empty and gets no bracket.
std::string ParenthesisForm(const std::string& text) {
    if (text.empty()) return text;
    const std::u32string chars = Utf8ToUtf32(text);
    std::string first;
    AppendUtf8(first, chars.front());
    return first + ToLowerInvariant(Utf32ToUtf8(std::u32string_view(chars).substr(1))) + ")";
}

// Up to four UTF-16 units give m_SizeMin, eight or more give m_SizeMax, and the lengths between
// move in quarter steps. With a minimum of 40 and a maximum of 20, six units give t = 0.5 and a
// size of 30. Fractions are cut off.
std::int32_t SizeFor(const CustomizingFontInfo& row, const std::string& text) {
    const std::size_t n = Utf16Length(text);
    if (n <= 4) return row.m_SizeMin;
    const float t = std::min(static_cast<float>(n - 4) * 0.25f, 1.0f);
    return static_cast<std::int32_t>(static_cast<float>(row.m_SizeMin) +
                                     static_cast<float>(row.m_SizeMax - row.m_SizeMin) * t);
}

std::string FirstCharacter(const std::string& text) {
    // The decoded text must have a front character, so empty text returns early.
    if (text.empty()) return text;
    std::string first;
    AppendUtf8(first, Utf8ToUtf32(text).front());
    return first;
}

}  // namespace

// The position here is the font index: a style row's m_Font is used directly to look up the slot
// filled from this list, so reordering kFontFiles changes which font each style gets.
const std::array<const char*, CustomTextMaker::kFontCount> CustomTextMaker::kFontResources = {
    kFontFiles[0].resource, kFontFiles[1].resource, kFontFiles[2].resource, kFontFiles[3].resource,
    kFontFiles[4].resource, kFontFiles[5].resource, kFontFiles[6].resource, kFontFiles[7].resource};

// An unknown resource gives an empty path, which AddFont reports as a font that cannot be loaded.
std::string CustomTextMaker::FontFile(const std::string& resource) {
    for (const FontFileRow& row : kFontFiles) {
        if (resource == row.resource) return std::string(kDejaVu) + row.file;
    }
    return {};
}

// The copy gets a target of its own, of the same size, so the two never draw over each other.
// m_Drawn and m_LiveTexture are deliberately not carried over: the first describes pixels the new
// target does not hold, and the second shows the other maker's target.
CustomTextMaker::CustomTextMaker(const CustomTextMaker& other)
    : Behaviour(other),
      ICustomSystem(other),
      m_CameraActive(other.m_CameraActive),
      m_Target(std::make_shared<RenderTexture>(other.m_Target->width(), other.m_Target->height())),
      m_FontList(other.m_FontList),
      m_CurrentFontfInfo(other.m_CurrentFontfInfo),
      m_OriginalText(other.m_OriginalText),
      m_FontTBL(other.m_FontTBL),
      m_Started(other.m_Started),
      m_DisplayText(other.m_DisplayText),
      m_FontIndex(other.m_FontIndex),
      m_FontSize(other.m_FontSize),
      m_TextPosY(other.m_TextPosY),
      m_LetterSpace(other.m_LetterSpace),
      m_RotationZ(other.m_RotationZ),
      m_RoundOn(other.m_RoundOn),
      m_RoundValue(other.m_RoundValue),
      m_OutLineOn(other.m_OutLineOn),
      m_OutLineColor(other.m_OutLineColor),
      m_TextColor(other.m_TextColor) {}

// SelectFont and ForceRender call this on first use, so a maker works before any explicit start.
// It also switches the camera off, so the camera has to be turned on afterwards.
void CustomTextMaker::StartUp() {
    for (std::int32_t i = 0; i < kFontCount; ++i) AddFont(i, kFontResources[static_cast<std::size_t>(i)]);
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    m_FontTBL = tables ? tables->GetTable<SICustomizingFontTBL>(TBL::eTBL_SICUSTOMIZING_FONT_TBL) : nullptr;
    m_CameraActive = false;
    m_Started = true;
}

// An empty m_Drawn counts as a change, so the first frame with the camera on draws.
void CustomTextMaker::LateUpdate() {
    // The camera follows the lettering: a frame draws only when something it shows has changed.
    if (m_CameraActive && !(m_Drawn && *m_Drawn == CurrentLettering())) ForceRender();
}

void CustomTextMaker::AddFont(std::int32_t index, const std::string& path) {
    if (index < 0 || index >= kFontCount) return;
    CustomFont& slot = m_FontList[static_cast<std::size_t>(index)];
    // Cleared first, so a failed load leaves an empty slot and not the previous font; GetFont
    // returns null for such a slot.
    slot = CustomFont{};
    const std::string file = FontFile(path);
    if (file.empty() || !Lettering::IsFont(file)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "font '" + path + "' cannot be loaded" +
                                                       (file.empty() ? std::string() : " (" + file + ")"));
        return;
    }
    slot = CustomFont{path, file};
}

const CustomFont* CustomTextMaker::GetFont(std::int32_t index) const {
    if (index < 0 || index >= kFontCount) return nullptr;
    const CustomFont& slot = m_FontList[static_cast<std::size_t>(index)];
    return slot.file.empty() ? nullptr : &slot;
}

void CustomTextMaker::ApplyFont(std::int32_t index) { m_FontIndex = index; }

void CustomTextMaker::SelectFont(FONT_TARGET_TYPE target, std::int32_t index) {
    if (!m_Started) StartUp();
    // The third font's display text is already altered. Going back to the original keeps SetText
    // below from taking "Tigers)" for the name and adding a second bracket.
    if (m_CurrentFontfInfo && static_cast<std::int32_t>(m_CurrentFontfInfo->m_Font) == kParenthesisFont) {
        m_DisplayText = m_OriginalText;
    }
    const CustomizingFontInfo* row = m_FontTBL ? m_FontTBL->GetFontInfo(target, index) : nullptr;
    if (!row) {
        // Without a style row the text shows as given, while the font index, size, position and
        // spacing stay as they were.
        m_CurrentFontfInfo.reset();
        return;
    }
    m_CurrentFontfInfo = *row;
    ApplyFont(static_cast<std::int32_t>(row->m_Font));
    // Sets the same text again, because its form and size depend on the style just chosen.
    SetText(m_DisplayText);
    ApplyTextPosY(static_cast<float>(row->m_YPos));
    ApplyLetterSpace(static_cast<float>(row->m_Space));
}

void CustomTextMaker::SetText(const std::string& text) {
    m_OriginalText = text;
    if (!m_CurrentFontfInfo) {
        // Without a style the text shows as given, at the size it has.
        m_DisplayText = text;
        return;
    }
    const bool parenthesis = static_cast<std::int32_t>(m_CurrentFontfInfo->m_Font) == kParenthesisFont;
    m_DisplayText = parenthesis ? ParenthesisForm(text) : text;
    // Measures the original, so the added bracket does not count: "Lions)" is sized as five units.
    // The parameter must not be used here, since SelectFont passes m_DisplayText itself, which the
    // line above has just rewritten.
    ApplyFontSize(static_cast<float>(SizeFor(*m_CurrentFontfInfo, m_OriginalText)));
}

// 0 is straight, 1 is tilted and 2 is curved; each case sets both fields so that nothing of the
// previous choice remains. Any other index keeps the current shape.
void CustomTextMaker::SelectCurve(std::int32_t index) {
    switch (index) {
        case 0:
            m_RoundOn = false;
            m_RotationZ = 0.0f;
            break;
        case 1:
            m_RoundOn = false;
            m_RotationZ = 8.0f;
            break;
        case 2:
            m_RotationZ = 0.0f;
            m_RoundOn = true;
            break;
        default:
            break;
    }
}

// Decides whether LateUpdate redraws, so a field added to the style must be compared here as well
// or its changes will not show. The background is compared as an object, not by its pixels.
bool CustomTextMaker::LetteringInputs::operator==(const LetteringInputs& other) const {
    const auto same = [](const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    const LetteringStyle& a = style;
    const LetteringStyle& b = other.style;
    return text == other.text && background == other.background && a.fonts == b.fonts && a.size == b.size &&
           same(a.color, b.color) && a.outline == b.outline && same(a.outlineColor, b.outlineColor) &&
           a.outlineWidth == b.outlineWidth && a.letterSpacing == b.letterSpacing && a.yPos == b.yPos &&
           a.rotation == b.rotation && a.curved == b.curved && a.curvature == b.curvature;
}

CustomTextMaker::LetteringInputs CustomTextMaker::CurrentLettering() const {
    LetteringInputs lettering;
    lettering.text = m_DisplayText;
    LetteringStyle& style = lettering.style;
    // The Hangul font comes second, for characters the chosen one lacks. When the slot is empty
    // the style keeps its default font list.
    if (const CustomFont* font = GetFont(m_FontIndex)) style.fonts = {font->file, kHangulFont};
    // A size of zero or less is raised to 1.
    style.size = static_cast<float>(std::max(1, m_FontSize));
    style.color = m_TextColor;
    style.outline = m_OutLineOn;
    style.outlineColor = m_OutLineColor;
    style.letterSpacing = m_LetterSpace;
    style.yPos = m_TextPosY;
    style.rotation = m_RotationZ;
    style.curved = m_RoundOn;
    style.curvature = m_RoundValue;
    lettering.background = Background();
    return lettering;
}

void CustomTextMaker::ForceRender() {
    if (!m_Started) StartUp();
    // Taken after the start-up, which fills the font slots this reads.
    LetteringInputs lettering = CurrentLettering();
    std::vector<std::uint8_t> background;
    int bgWidth = 0, bgHeight = 0;
    if (const std::shared_ptr<Texture>& texture = lettering.background) {
        if (auto* picture = dynamic_cast<Texture2D*>(texture.get())) {
            // A picture that still holds its encoded bytes is decoded as a PNG; otherwise its
            // pixels are used directly. If decoding fails, or the texture is not a Texture2D, the
            // lettering is drawn with an empty background.
            if (!picture->encoded().empty()) {
                ImageConversion::Image image;
                if (ImageConversion::DecodePNG(picture->encoded(), image)) {
                    background = std::move(image.pixels);
                    bgWidth = image.width;
                    bgHeight = image.height;
                } else {
                    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "background '" + picture->name() + "' does not decode");
                }
            } else {
                background = picture->GetPixels32();
                bgWidth = picture->width();
                bgHeight = picture->height();
            }
        }
    }
    // Filled in place, so a live texture already handed out keeps showing this target.
    std::vector<std::uint8_t>& pixels = m_Target->pixels();
    pixels = Lettering::Draw(lettering.text, lettering.style, m_Target->width(), m_Target->height(), background, bgWidth,
                             bgHeight);
    // Stored last and from the same snapshot that was drawn, so the comparison in LateUpdate
    // matches what the target holds.
    m_Drawn = std::move(lettering);
}

std::shared_ptr<Texture> CustomTextMaker::LIVE_TEXTURE() {
    // Made once over m_Target, so later calls return the same object and renders need no new
    // texture.
    if (!m_LiveTexture) m_LiveTexture = std::make_shared<RenderTargetTexture>(name() + " (live)", m_Target);
    return m_LiveTexture;
}

// Saves what the target holds and draws nothing itself, so changed lettering needs a ForceRender
// first.
bool CustomTextMaker::SaveToFile(const std::string& path) {
    RenderTexture* previous = RenderTexture::active();
    // ReadPixels reads from the active render texture, so the target is made active for the copy
    // and the previous one is put back afterwards.
    RenderTexture::active(m_Target.get());
    Texture2D picture(m_Target->width(), m_Target->height(), TextureFormat::RGBA32, false);
    picture.ReadPixels(Rect(0, 0, static_cast<float>(m_Target->width()), static_cast<float>(m_Target->height())), 0, 0);
    picture.Apply();
    RenderTexture::active(previous);
    return WriteAllBytes(path, ImageConversion::EncodeToPNG(picture.width(), picture.height(), picture.GetPixels32()));
}

bool CustomTextMaker::WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    // An existing file is never overwritten; the caller gets false, the same as for a path that
    // cannot be opened.
    if (std::filesystem::exists(path, error)) return false;
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

Color CustomTextMaker::TeamColor(std::uint32_t colorID) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SITeamColorTBL* colors = tables ? tables->GetTable<SITeamColorTBL>(TBL::eTBL_SITEAM_COLOR) : nullptr;
    // White stands in when the colour table is not loaded.
    return colors ? colors->GetColor(colorID) : Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void NameSystem::ApplySmallEmblemMaker(const CompactTeamCustomizingData& teamCustomizing, std::uint32_t colorID) {
    // The font comes first because SetText takes the size and the bracket form from its style.
    SelectFont(FONT_TARGET_TYPE::E_SMALL_LOGO, 0);
    SetText(FirstCharacter(teamCustomizing.m_TeamEmblemName));
    const Color color = TeamColor(colorID);
    SetTextColor(color.r, color.g, color.b, color.a);
    ForceRender();
}

void NameSystem::ApplyCapEmblemMaker(const CompactTeamCustomizingData& teamCustomizing) {
    SelectFont(FONT_TARGET_TYPE::E_CAP, teamCustomizing.GetTCData(TEAM_CUSTOMIZING_VALUE::E_CAP_FONT));
    // Only the first character goes on the cap; with the third font it shows with a bracket, as in
    // "T)". Colour and curve stay as last set.
    SetText(FirstCharacter(teamCustomizing.m_TeamEmblemName));
    ForceRender();
}

void NameSystem::ApplyUniformEmblemMaker(const CompactTeamCustomizingData& teamCustomizing) {
    SelectFont(FONT_TARGET_TYPE::E_BODY, teamCustomizing.GetTCData(TEAM_CUSTOMIZING_VALUE::E_UNIFORM_FONT));
    SetText(teamCustomizing.m_TeamEmblemName);
    // The curve only changes fields, so it has to be chosen before the render to appear in this
    // picture.
    SelectCurve(teamCustomizing.GetTCData(TEAM_CUSTOMIZING_VALUE::E_UNIFORM_CURVE));
    ForceRender();
}

}  // namespace ballpark
