// The practice score board on its shipped canvas template: the first three pitches of a set fill
// the rows in turn and later ones scroll the rows up, each row animates as it takes a result, the
// list keeps every result, a clear empties list and rows, and a pitch number of 0 has no row.
// Without a string table a string reads as its id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/GameUtil.h"
#include "ui/framework/UITemplateComponents.h"
#include "ui/ingame/TPU_PracticeScoreBoard.h"

namespace ballpark {
namespace {

constexpr uint32_t kPitch = 1010003;

class TPU_PracticeScoreBoardTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        RegisterUITemplateComponents();
        auto asset = engine::Resources::Load<engine::TemplateAsset>("PreFabs/Canvas_PracticeScore");
        ASSERT_NE(asset, nullptr);
        canvas = asset->Instantiate();
        board.SetUIObject(canvas->transform());
    }
    void TearDown() override {
        engine::Scene::Reset();
        engine::Resources::Reset();
    }

    // A row's four texts joined by "|".
    std::string Row(int row) const {
        const ScoreBoardData& data = board.ROW(row);
        for (const engine::Text* text : {data.ThrowCount(), data.BallType(), data.HitResult(), data.FlyDist()})
            if (text == nullptr) return "<unbound>";
        return data.ThrowCount()->text() + "|" + data.BallType()->text() + "|" + data.HitResult()->text() + "|" +
               data.FlyDist()->text();
    }
    std::vector<std::string> Rows() const { return {Row(0), Row(1), Row(2)}; }
    // The state a row's animator plays once a frame has applied what it was asked to play.
    std::string Animated(int row) const {
        auto* animator = canvas->transform()
                                   ->Find("ResultGroup/PracticeResult_" + std::to_string(row))
                                   ->gameObject()
                                   ->GetComponent<engine::Animator>();
        if (animator == nullptr) return "<none>";
        animator->Update(0.0f);
        return animator->GetCurrentAnimatorStateInfo(0).IsName("Result") ? "Result" : "-";
    }

    GameObject* canvas = nullptr;
    TPU_PracticeScoreBoard board;
};

TEST_F(TPU_PracticeScoreBoardTest, TheFirstThreePitchesFillTheRowsAndLaterOnesScrollThemUp) {
    const std::string pitch = GameUtil::GetPitchTypeEngNameByUID(kPitch);
    EXPECT_EQ(board.GetUIType(), TPUI_TYPE::eTUIT_EPRACTICE_SCORE_BOARD);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"|||", "|||", "|||"}));

    board.FillData(1, kPitch, SI_RESULT::eSI_HIT, 33.24f);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|" + pitch + "|216|33.2m", "|||", "|||"}));
    EXPECT_EQ(Animated(0), "Result");
    EXPECT_EQ(Animated(1), "-");
    board.FillData(2, kPitch, SI_RESULT::eSI_STRIKE, 0.0f);
    board.FillData(3, kPitch, SI_RESULT::eSI_BALL, 0.0f);  // no text of its own; the other three show
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|" + pitch + "|216|33.2m", "2|" + pitch + "|217|0.0m",
                                                "3|" + pitch + "||0.0m"}));
    EXPECT_EQ(Animated(2), "Result");

    board.FillData(4, kPitch, SI_RESULT::eSIH_HOMERUN, 121.96f);
    board.FillData(5, kPitch, SI_RESULT::eSI_FOULBALL, 12.345f);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"3|" + pitch + "||0.0m", "4|" + pitch + "|1100055|122.0m",
                                                "5|" + pitch + "|215|12.3m"}));
    ASSERT_EQ(board.GetPracticeData().size(), 5u);
    EXPECT_EQ(board.GetPracticeData().front().ThrowCount(), "1");
    EXPECT_EQ(board.GetPracticeData().back().HitResult(), "215");
}

TEST_F(TPU_PracticeScoreBoardTest, AClearEmptiesListAndRowsAndTheNextSetStartsInTheFirstRow) {
    for (uint8_t n = 1; n <= 4; ++n) board.FillData(n, kPitch, SI_RESULT::eSI_STRIKE, 0.0f);
    board.ClearPracticeData();
    EXPECT_TRUE(board.GetPracticeData().empty());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"|||", "|||", "|||"}));
    board.FillData(1, kPitch, SI_RESULT::eSI_STRIKE, 0.0f);
    EXPECT_EQ(Row(0).substr(0, 2), "1|");
    EXPECT_EQ(Row(1), "|||");
}

TEST_F(TPU_PracticeScoreBoardTest, APitchNumberOfZeroIsOnlyKeptInTheList) {
    board.FillData(0, kPitch, SI_RESULT::eSI_HIT, 10.0f);
    EXPECT_EQ(board.GetPracticeData().size(), 1u);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"|||", "|||", "|||"}));
}

TEST_F(TPU_PracticeScoreBoardTest, ACanvasWithoutRowsTakesResultsIntoTheListOnly) {
    TPU_PracticeScoreBoard bare;
    bare.SetUIObject(GameObject::Create("Empty")->transform());
    bare.FillData(1, kPitch, SI_RESULT::eSI_HIT, 10.0f);
    bare.ClearPracticeData();
    bare.FillData(2, kPitch, SI_RESULT::eSI_HIT, 10.0f);
    EXPECT_EQ(bare.GetPracticeData().size(), 1u);
    EXPECT_EQ(bare.ROW(0).ThrowCount(), nullptr);
}

}  // namespace
}  // namespace ballpark
