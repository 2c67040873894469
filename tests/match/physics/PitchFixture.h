#pragma once
// A loaded registry and a match with one pitcher (slot 0: pitch 1010001 of value 80, slot 1: 1010002 of value 60)
// and one batter on the field, the ball data of both pitches (140-150 km/h, a straight path along
// the pitch with a small drop), a strike zone 0.6 x 0.9 m from 0.5 m, the standard spline weights
// and a course row that always gives the centre.
#include <memory>
#include <string>
#include <vector>

#include "cards/CardFixture.h"
#include "match/framework/TMatch.h"
#include "match/physics/TBParameter.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "tables/TBLText.h"
#include "tools/lib/SplineWeights.h"

namespace ballpark::test {

class PitchFixture : public CardFixture {
public:
    static constexpr uint32_t kPitcherID = 901;
    static constexpr uint32_t kBatterID = 902;
    static constexpr int kFastball = 1010001;
    static constexpr int kSlider = 1010002;

    void SetUp() override {
        CardFixture::SetUp();
        ruleDefine[31] = 0.6f;  // zone width
        ruleDefine[32] = 0.9f;  // zone height
        ruleDefine[33] = 0.5f;  // zone lower edge
        ruleDefine[0] = 80.0f;  // strength gauge 1
        ruleDefine[1] = 40.0f;  // strength gauge 2
        ballMix = {Join({"1", "1", "1", "1", "1", "1", "1", "1", "0"})};  // fastballs only
        cards = {Pitcher(kPitcherID, 70, {{0, 80}, {1, 60}}), Batter(kBatterID, 2, 70)};
    }

    // Loads the tables (after any rule values a test set) and puts the pitcher and batter on the field.
    // The batter leads off the away side and the pitcher starts for the home side, in the top of the
    // first; both play copies of the fixture's cards. The away side is the user's with awayIsMine.
    void StartPitch(float endRate = 1.0f, float centerRate = 0.9f) {
        AddMatchSides(kBatterID, kPitcherID);
        Start();
        files.Put("TBL/SISplineDataTBL", SplineWeights::Image());
        files.Text("TBL/SIBallDataTBL", {BallRow(kFastball, centerRate, endRate), BallRow(kSlider, centerRate, endRate)});
        std::vector<std::string> adjust(20, "0");
        adjust[1] = "1";
        files.Text("TBL/SIAdjustRuleTBL", adjust);
        std::vector<std::string> course;
        for (int slot = 0; slot < 8; ++slot)
            course.push_back(Join({std::to_string(100 + slot * 100), "0", "0", "0", "0", "100", "0", "0", "0", "0"}));
        files.Text("TBL/SIBallCourseTBL", course);
        TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
        ASSERT_TRUE(tables->ReloadTBL(TBL::eTBL_SPLINE_DATA));
        ASSERT_TRUE(tables->ReloadTBL(TBL::eTBL_BALLDTA_TBL));
        ASSERT_TRUE(tables->ReloadTBL(TBL::eTBL_SIADJUST_RULE_TBL));
        ASSERT_TRUE(tables->ReloadTBL(TBL::eTBL_SIBALLCOURSE_RATE_TBL));

        info = &StartMatch(9, awayIsMine);
        ASSERT_NE(info->AWAY_TEAM(), nullptr);
        SetUpHalfInning(*info, 0);
        info->ATTACK_TEAM()->BATTING_ORDER(0);
        pitcher = info->DEFENSE_TEAM()->CURR_PITCHER();
        batter = info->ATTACK_TEAM()->CURR_BATTER();
        ASSERT_NE(pitcher, nullptr);
        ASSERT_NE(batter, nullptr);
        pitcherData = pitcher->TBD_PLAYER();
        batterData = batter->TBD_PLAYER();
        pitcherCard = pitcherData->PLAYER_CARD();
        batterCard = batterData->PLAYER_CARD();
        pitcherCard->CopyTo(*MakeCard(1, kPitcherID, 1));
        batterCard->CopyTo(*MakeCard(2, kBatterID, 2));
    }

    static TBParameter& Param() { return *R27_GLOBAL::TB_PARAM(); }

    PlayerCard* pitcherCard = nullptr;  // the match players' own cards
    PlayerCard* batterCard = nullptr;
    // The home side's pitcher and the away side's lead-off batter, their match data and cards.
    TBDPlayer* pitcherData = nullptr;
    TBDPlayer* batterData = nullptr;
    TBAEPlayer* pitcher = nullptr;
    TBAEPlayer* batter = nullptr;
    TBAEPlayInfo* info = nullptr;
    bool awayIsMine = false;

    // Seven points from the release (0, 0, 0) down the pitch to 18.44 m ahead, dropping 0.6 m; list 1
    // bends 0.2 m to one side.
    static std::string BallRow(int uid, float centerRate, float endRate) {
        std::vector<std::string> f = {std::to_string(uid), "ball", "0", "desc", "150", "140",
                                      std::to_string(centerRate), std::to_string(endRate)};
        for (int k = 0; k < 7; ++k) {
            const float t = static_cast<float>(k) / 6.0f;
            const float z = 18.44f * t;
            const float y = -0.6f * t * t;
            for (float v : {0.2f * t * t, y, z}) f.push_back(std::to_string(v));
            for (float v : {0.0f, y, z}) f.push_back(std::to_string(v));
        }
        return Join(f);
    }

private:
    static std::unique_ptr<PlayerCard> MakeCard(uint32_t uid, uint32_t tblID, int position) {
        auto card = std::make_unique<PlayerCard>();
        EXPECT_TRUE(card->InitializePlayerCard(
            Info(uid, tblID, PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER, position, 0, 1)));
        card->ApplyLevelStat();
        return card;
    }
    static std::string Join(const std::vector<std::string>& fields) {
        std::string row;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i) row += TBL_FIELD_SEPARATOR;
            row += fields[i];
        }
        return row;
    }
};

}  // namespace ballpark::test
