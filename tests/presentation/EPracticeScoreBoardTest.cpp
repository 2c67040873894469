// The practice score board's holder: the shipped canvas under the scoreboard anchor with the board
// bound to it, the results forwarded to the board, the canvas gone after Destory, and a missing
// template that leaves the holder without a board.
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"
#include "presentation/EPracticeScoreBoard.h"
#include "ui/framework/UITemplateComponents.h"

namespace ballpark::test {
namespace {

class EPracticeScoreBoardTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        RegisterUITemplateComponents();
        GameObject::Create("DataReadManager")->AddComponent<DataReadManager>();
        anchor = GameObject::Create("ScoreBoardObj");
    }
    void TearDown() override {
        TINFO::Release();
        engine::Scene::Reset();
        engine::Resources::Reset();
    }

    GameObject* anchor = nullptr;
    EPracticeScoreBoard holder;
};

TEST_F(EPracticeScoreBoardTest, TheCanvasHangsUnderTheAnchorAndTheResultsGoToItsBoard) {
    holder.PREFAB_NAME("PreFabs/Canvas_PracticeScore");
    ASSERT_TRUE(holder.Initialize(anchor));
    GameObject* canvas = holder.CANVAS()->gameObject();
    EXPECT_EQ(canvas->name(), "Canvas_PracticeScore");
    EXPECT_EQ(canvas->transform()->parent(), anchor->transform());
    const TPU_PracticeScoreBoard* board = holder.GetPracticeScoreBoard();
    ASSERT_NE(board, nullptr);
    holder.FillData(1, 1010001, SI_RESULT::eSI_STRIKE, 0.0f);
    ASSERT_EQ(board->GetPracticeData().size(), 1u);
    EXPECT_EQ(board->ROW(0).HitResult()->text(), "217");
    holder.ClearPracticeData();
    EXPECT_TRUE(board->GetPracticeData().empty());

    holder.Destory();
    EXPECT_EQ(holder.CANVAS(), nullptr);
    EXPECT_EQ(holder.GetPracticeScoreBoard(), nullptr);
    EXPECT_EQ(anchor->transform()->childCount(), 0);
    holder.FillData(2, 1010001, SI_RESULT::eSI_STRIKE, 0.0f);  // changes nothing
}

TEST_F(EPracticeScoreBoardTest, AMissingTemplateLeavesTheHolderWithoutABoard) {
    holder.PREFAB_NAME("PreFabs/NoSuchCanvas");
    EXPECT_FALSE(holder.Initialize(anchor));
    EXPECT_EQ(holder.GetPracticeScoreBoard(), nullptr);
    EXPECT_EQ(anchor->transform()->childCount(), 0);
    holder.FillData(1, 1010001, SI_RESULT::eSI_HIT, 3.0f);
    holder.ClearPracticeData();
}

}  // namespace
}  // namespace ballpark::test
