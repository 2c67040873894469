// The spotlight overlay on its shipped template: a table row places the seven rectangles and turns
// the arrow, ids 1000 to 1002 also write their message and any other keeps it, an id without a row
// changes nothing; a row with fewer than 29 values is a table error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardFixture.h"
#include "engine/resources/Resources.h"
#include "support/ui/ShippedWidgetOnCanvas.h"
#include "tables/TBLManager.h"
#include "ui/ingame/TPU_IGTutorial.h"

namespace ballpark {
namespace {

using U = E_TUT_UI_DATA;

// A row whose value k is base + k.
std::vector<std::string> PlacementRow(uint32_t id, int base, int count = 29) {
    std::vector<std::string> row{std::to_string(id)};
    for (int k = 0; k < count; ++k) row.push_back(std::to_string(base + k));
    return row;
}

class TPU_IGTutorialTest : public test::CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        Start();
        files.Text("TBL/SITutorialUITBL", {Row(PlacementRow(1000, 100)), Row(PlacementRow(1003, 200))});
        ASSERT_TRUE(R27_GLOBAL::TBL_MANAGER()->ReloadTBL(TBL::eTBL_SITUTORIAL_UI_TBL));
        GameObject* root = test::ShippedWidgetOnCanvas(TPU_IGTutorial::kTemplatePath);
        ASSERT_NE(root, nullptr);
        m_spot.SetUIObject(root->transform());
    }
    void TearDown() override {
        engine::Resources::Reset();
        CardFixture::TearDown();
    }
    TPU_IGTutorial m_spot;
};

TEST_F(TPU_IGTutorialTest, ARowPlacesTheSevenRectanglesAndTurnsTheArrow) {
    m_spot.UpdatePosition(U::eTUP_PITCHING_BALLTYPE);
    const char* frames[] = {"Top", "Left", "Right", "Bottom", "Center", "MessageBox", "Arrow"};
    for (int k = 0; k < 7; ++k) {
        const engine::RectTransform* rect = m_spot.PANEL(frames[k]);
        const float v = 100.0f + 4.0f * static_cast<float>(k);
        EXPECT_EQ(rect->anchoredPosition(), Vector2(v, v + 1)) << frames[k];
        EXPECT_EQ(rect->sizeDelta(), Vector2(v + 2, v + 3)) << frames[k];
    }
    EXPECT_NEAR(m_spot.PANEL("Arrow")->transform()->localEulerAngles().z, 128.0f, 1e-3f);
    EXPECT_EQ(m_spot.MESSAGE()->text(), "구종을 선택해 주세요.");
}

TEST_F(TPU_IGTutorialTest, AnIdWithoutAMessageKeepsTheMessageAndOneWithoutARowChangesNothing) {
    m_spot.UpdatePosition(U::eTUP_PITCHING_BALLTYPE);
    m_spot.UpdatePosition(U::eTUP_FORMATION_FORWARD);
    EXPECT_EQ(m_spot.PANEL("Top")->anchoredPosition(), Vector2(200, 201));
    EXPECT_EQ(m_spot.MESSAGE()->text(), "구종을 선택해 주세요.");
    m_spot.UpdatePosition(U::eTUP_LEAD_BUTTON);
    EXPECT_EQ(m_spot.PANEL("Top")->anchoredPosition(), Vector2(200, 201));
}

TEST_F(TPU_IGTutorialTest, ARowWithFewerThan29ValuesIsATableError) {
    files.Text("TBL/SITutorialUITBL", {Row(PlacementRow(1000, 100, 28))});
    EXPECT_ANY_THROW(R27_GLOBAL::TBL_MANAGER()->ReloadTBL(TBL::eTBL_SITUTORIAL_UI_TBL));
}

}  // namespace
}  // namespace ballpark
