/*
 * Checks the lettering maker that draws a name into a render texture, and the emblem maker that is
 * driven by the same calls over a background picture. A small font table written by the fixture
 * fixes the sizes and offsets, so expected values can be worked out by hand. Tests choose a font
 * row, set text and style, then either read the derived state directly or draw and inspect the
 * RGBA bytes. Drawing happens through a forced render or through the late update while the camera
 * is on.
 */
#include "ui/custom/NameSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "support/net/SampleTables.h"
#include "tables/TBLManager.h"
#include "ui/custom/EmblemSystem.h"

namespace ballpark {
namespace {

CustomizingFontInfo Row(EMBLEM_FONT font, FONT_TARGET_TYPE target, int sizeMin, int sizeMax, int space = 0, int y = 0) {
    CustomizingFontInfo row;
    row.m_Font = font;
    row.m_Target = target;
    row.m_SizeMin = sizeMin;
    row.m_SizeMax = sizeMax;
    row.m_Space = space;
    row.m_YPos = y;
    return row;
}

// Four bytes a pixel, alpha last. On the 128 by 64 picture, (127, 63) gives (63 * 128 + 127) * 4 +
// 3 = 32767, the final byte. The cast comes first so the whole product is computed in size_t.
int Alpha(const RenderTexture& rt, int x, int y) { return rt.pixels()[(static_cast<size_t>(y) * rt.width() + x) * 4 + 3]; }

class NameSystemTest : public test::SampleTablesFixture {
public:
    void SetUp() override {
        SampleTablesFixture::SetUp();
        // The base SetUp has to run first, since the table manager is fetched from the registry
        // here.
        auto* fonts = R27_GLOBAL::TBL_MANAGER()->GetTable<SICustomizingFontTBL>(TBL::eTBL_SICUSTOMIZING_FONT_TBL);
        ASSERT_NE(fonts, nullptr);
        // Replaces the table's rows. The tests pick the three back-name rows as 0, 1 and 2. Row 1
        // has its minimum above its maximum, so its letters shrink as the name grows.
        fonts->m_CustomizingFontTBL = {
            Row(EMBLEM_FONT::eEF_FONT1, FONT_TARGET_TYPE::E_BACKNAME, 30, 45, 1, 3),
            Row(EMBLEM_FONT::eEF_FONT2, FONT_TARGET_TYPE::E_BACKNAME, 60, 40, 2, -4),
            Row(EMBLEM_FONT::eEF_FONT3, FONT_TARGET_TYPE::E_BACKNAME, 20, 20),
            Row(EMBLEM_FONT::eEF_FONT1, FONT_TARGET_TYPE::E_SMALL_LOGO, 24, 24),
        };
        maker = engine::GameObject::Create("BacknameMaker")->AddComponent<NameSystem>(128, 64);
    }
    NameSystem* maker = nullptr;
};

TEST_F(NameSystemTest, SizeFollowsTheTextLengthInUtf16Units) {
    struct Case {
        int row;
        const char* text;
        int size;
    };
    // Up to four units give the minimum size and eight or more the maximum, with a straight line
    // between, cut to a whole number. Five units on row 0 give 30 + 15 * 1 / 4 = 33.75, so 33; on
    // row 1 they give 60 - 20 / 4 = 55. The emoji is a surrogate pair, so with "ABC" it counts as
    // five units, not four characters.
    const Case cases[] = {{0, "ABCD", 30}, {0, "ABCDE", 33}, {0, "ABCDEF", 37}, {0, "ABCDEFG", 41},
                          {0, "ABCDEFGH", 45}, {0, "ABCDEFGHIJ", 45}, {1, "ABCD", 60}, {1, "ABCDE", 55},
                          {1, "ABCDEFG", 45}, {1, "ABCDEFGH", 40}, {0, "\xF0\x9F\x98\x80" "ABC", 33}};
    for (const Case& c : cases) {
        maker->SelectFont(FONT_TARGET_TYPE::E_BACKNAME, c.row);
        maker->SetText(c.text);
        EXPECT_EQ(maker->FontSize(), c.size) << c.row << " " << c.text;
    }
    // The last case used row 0, so these are that row's vertical offset and letter space.
    EXPECT_EQ(maker->TextPosY(), 3.0f);
    EXPECT_EQ(maker->LetterSpace(), 1.0f);
}

TEST_F(NameSystemTest, TheThirdFontShowsAParenthesisFormAndAnotherRowUndoesIt) {
    maker->SelectFont(FONT_TARGET_TYPE::E_BACKNAME, 2);
    maker->SetText("ABCDEF");
    // The third font keeps the first capital, lowers the rest and adds a closing parenthesis. Only
    // the displayed text changes; the original is kept so that another row can restore it.
    EXPECT_EQ(maker->DisplayedText(), "Abcdef)");
    EXPECT_EQ(maker->OriginalText(), "ABCDEF");
    maker->SelectFont(FONT_TARGET_TYPE::E_BACKNAME, 1);
    EXPECT_EQ(maker->DisplayedText(), "ABCDEF");
    // Size is worked out again for the new row from six letters: 60 - 20 * 2 / 4 = 50.
    EXPECT_EQ(maker->FontSize(), 50);
    EXPECT_EQ(maker->FontIndex(), 1);

    // A missing row keeps the font, the size and the restored text.
    maker->SelectFont(FONT_TARGET_TYPE::E_BACKNAME, 2);
    // The old row's parenthesis form is undone even though row 9 does not exist, while the index
    // stays 2 and the size stays 20. Callers must expect a null font info after this.
    maker->SelectFont(FONT_TARGET_TYPE::E_BACKNAME, 9);
    EXPECT_EQ(maker->CurrentFontInfo(), nullptr);
    EXPECT_EQ(maker->FontIndex(), 2);
    EXPECT_EQ(maker->FontSize(), 20);
    EXPECT_EQ(maker->DisplayedText(), "ABCDEF");
}

TEST_F(NameSystemTest, CurveOutlineAndRoundChangeOnlyWhatTheyName) {
    maker->SelectCurve(1);
    EXPECT_EQ(maker->Rotation(), 8.0f);
    EXPECT_FALSE(maker->RoundOn());
    maker->SelectCurve(2);
    EXPECT_EQ(maker->Rotation(), 0.0f);
    EXPECT_TRUE(maker->RoundOn());
    // An unknown curve number leaves the earlier choice standing.
    maker->SelectCurve(7);
    EXPECT_TRUE(maker->RoundOn());

    maker->ApplyOutLine(true);
    maker->ApplyOutLineColor(1, 0, 0, 1);
    maker->ApplyOutLine(false);
    // A colour given while the outline is off is ignored, so turning the outline on again brings
    // back red, not green.
    maker->ApplyOutLineColor(0, 1, 0, 1);
    maker->ApplyOutLine(true);
    EXPECT_EQ(maker->OutLineColor(), Color(1, 0, 0, 1));
}

TEST_F(NameSystemTest, LettersWhiteTextInsideItsBoxWithTransparentCorners) {
    maker->SelectFont(FONT_TARGET_TYPE::E_BACKNAME, 0);
    maker->SetText("KIM");
    maker->ForceRender();
    const RenderTexture& rt = *maker->RTEXTURE();
    ASSERT_EQ(rt.width(), 128);
    ASSERT_EQ(rt.height(), 64);
    EXPECT_EQ(Alpha(rt, 0, 0), 0);
    EXPECT_EQ(Alpha(rt, 127, 63), 0);
    int opaque = 0;
    for (size_t i = 0; i < rt.pixels().size(); i += 4) {
        if (rt.pixels()[i + 3] == 255) {
            ++opaque;
            // Fully covered pixels must be pure white in the red channel; partly covered edge
            // pixels are left out of the check.
            EXPECT_EQ(rt.pixels()[i], 255);
        }
    }
    EXPECT_GT(opaque, 100);

    // Hangul letters through the fallback font.
    maker->SetText("\xEA\xB9\x80");  // 김
    maker->ForceRender();
    int covered = 0;
    for (size_t i = 3; i < rt.pixels().size(); i += 4) covered += rt.pixels()[i] > 0;
    EXPECT_GT(covered, 50);
}

// With the camera on, a frame's late update draws the lettering once after each change and leaves
// the picture alone while nothing it shows changes (a mark put into the picture stays).
TEST_F(NameSystemTest, TheLiveCameraDrawsOncePerChange) {
    maker->SelectFont(FONT_TARGET_TYPE::E_BACKNAME, 0);
    maker->SetText("KIM");
    maker->LateUpdate();
    // The reference is held through the whole test, so it relies on every draw writing into the
    // same texture's buffer.
    std::vector<std::uint8_t>& pixels = maker->RTEXTURE()->pixels();
    for (std::size_t i = 3; i < pixels.size(); i += 4) ASSERT_EQ(pixels[i], 0) << "the camera is off: nothing drawn";
    maker->SetActiveCamera(true);
    // Compares the live picture with a forced render of the same state. The forced render
    // overwrites the buffer, which is why the live bytes are copied first.
    const auto drawnAsForced = [&] {
        const std::vector<std::uint8_t> live = pixels;
        maker->ForceRender();
        return live == pixels;
    };
    // The mark sits in the alpha of the corner pixel, which the lettering leaves transparent, so a
    // redraw wipes the 77.
    const auto marked = [&] { return pixels[3] == 77; };
    maker->LateUpdate();
    EXPECT_TRUE(drawnAsForced());
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"text", [&] { maker->SetText("LEE"); }},
        {"colour", [&] { maker->SetTextColor(1.0f, 0.5f, 0.0f, 1.0f); }},
        {"outline", [&] { maker->ApplyOutLine(true); }},
        {"curve", [&] { maker->SelectCurve(1); }},
        {"font row", [&] { maker->SelectFont(FONT_TARGET_TYPE::E_BACKNAME, 1); }},
    };
    for (const Change& change : changes) {
        pixels[3] = 77;
        maker->LateUpdate();
        // A second update shows that the frame after a draw is quiet as well.
        maker->LateUpdate();
        EXPECT_TRUE(marked()) << "no change before " << change.what << ": no drawing";
        change.apply();
        maker->LateUpdate();
        EXPECT_FALSE(marked()) << change.what;
        EXPECT_TRUE(drawnAsForced()) << change.what;
    }
    maker->SetText("LEE");  // the same text again changes nothing shown
    pixels[3] = 77;
    maker->LateUpdate();
    EXPECT_TRUE(marked());
}

TEST_F(NameSystemTest, SmallEmblemOfAnEmptyNameIsEmpty) {
    CompactTeamCustomizingData team;
    maker->ApplySmallEmblemMaker(team, 0);
    EXPECT_EQ(maker->DisplayedText(), "");
    for (size_t i = 3; i < maker->RTEXTURE()->pixels().size(); i += 4) ASSERT_EQ(maker->RTEXTURE()->pixels()[i], 0);
}

TEST_F(NameSystemTest, BigEmblemLettersOverItsBackground) {
    auto* big = engine::GameObject::Create("BigEmblemMaker")->AddComponent<EmblemSystem>(256, 256);
    auto background = std::make_shared<Texture2D>(8, 8, TextureFormat::RGBA32, false);
    std::vector<std::uint8_t> blue(8 * 8 * 4);
    for (size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
    engine::RenderTexture source(8, 8);
    source.pixels() = blue;
    // ReadPixels copies from the active render texture, so the blue source is made active for the
    // copy and then released before the local object goes out of scope.
    engine::RenderTexture::active(&source);
    background->ReadPixels(Rect(0, 0, 8, 8), 0, 0);
    engine::RenderTexture::active(nullptr);
    big->SetImage(background);
    big->SelectFont(FONT_TARGET_TYPE::E_BACKNAME, 0);
    big->SetText("BEARS");
    big->ApplyOutLine(true);
    big->ApplyOutLineColor(1, 1, 0, 1);
    big->ForceRender();
    const RenderTexture& rt = *big->RTEXTURE();
    ASSERT_EQ(rt.width(), 256);
    EXPECT_EQ(Alpha(rt, 0, 0), 255);
    EXPECT_EQ(rt.pixels()[2], 255);  // the background's blue in the corner
    bool outline = false;
    // Full red with almost no blue can only be the yellow outline here: the background has no red
    // and the white letters have full blue.
    for (size_t i = 0; i < rt.pixels().size(); i += 4) outline |= rt.pixels()[i] == 255 && rt.pixels()[i + 2] < 10;
    EXPECT_TRUE(outline);
}

TEST_F(NameSystemTest, AMissingFontResourceLeavesItsSlotEmpty) {
    maker->AddFont(3, "Font/NoSuchFont");
    EXPECT_EQ(maker->GetFont(3), nullptr);
    maker->AddFont(3, "Font/KoolBean");
    ASSERT_NE(maker->GetFont(3), nullptr);
    EXPECT_NE(maker->GetFont(3)->file.find("DejaVu"), std::string::npos);
}

}  // namespace
}  // namespace ballpark
