// The batter and pitcher cards and the next batters on their shipped templates, from the cards of
// a running match: the season record from the list of the card's side (zeros without an entry
// there, even when the other list has one), pitch slots without a value hidden, the appearance
// sounds, and the next three batters of the fielding side wrapping from the ninth to the first.
#include <gtest/gtest.h>

#include <string>

#include "cards/PlayerCard.h"
#include "cards/RecordManager.h"
#include "support/RecordingSound.h"
#include "support/ui/IGWidgetFixture.h"
#include "ui/ingame/TPU_IGPlayerInfo.h"

namespace ballpark {
namespace {

constexpr auto kHits = static_cast<int32_t>(BATTER_RECORD_TYPE::E_HIT1);
constexpr auto kBats = static_cast<int32_t>(BATTER_RECORD_TYPE::E_BATS);
constexpr auto kRuns = static_cast<int32_t>(BATTER_RECORD_TYPE::E_RUNS);

class TPU_IGPlayerInfoTest : public test::IGWidgetFixture {
protected:
    void SetUp() override {
        IGWidgetFixture::SetUp();
        TINFO::SOUND(&sound);
    }
    void TearDown() override {
        TINFO::SOUND(nullptr);
        IGWidgetFixture::TearDown();
    }
    static void Record(RECORD_DATA_TYPE list, const PlayerCard& card, int32_t type, int32_t value) {
        R27_GLOBAL::RECORD_MANAGER()->AddRecord(list, card.UNIQUE_ID(), type, value);
    }
    test::RecordingSound sound;
};

TEST_F(TPU_IGPlayerInfoTest, BatterShowsTheSeasonRecordOfHisSide) {
    TPU_IGPlayerInfo info;
    info.SetUIObject(ShowTemplate("IGPlayerInfo"));
    PlayerCard& own = *Attack().GetBatterLineup(0)->PLAYER_CARD();
    PlayerCard& other = *Attack().GetBatterLineup(1)->PLAYER_CARD();
    own.UNIQUE_ID(71);
    own.TEAM_DBKEY(kMyTeam);
    other.UNIQUE_ID(72);
    other.TEAM_DBKEY(kMyTeam + 1);
    Record(RECORD_DATA_TYPE::E_SEASON_BATTER, own, kBats, 10);
    Record(RECORD_DATA_TYPE::E_SEASON_BATTER, own, kHits, 3);
    Record(RECORD_DATA_TYPE::E_VSTEAM_SEASON_BATTER, own, kHits, 9);    // not his list
    Record(RECORD_DATA_TYPE::E_SEASON_BATTER, other, kHits, 7);         // not his list either

    info.FillBatter(0, 1, &own);
    const BATTER_INFO& b = info.BatterInfo();
    EXPECT_EQ(b.m_AVG_Record->text(), "0.300");
    EXPECT_EQ(b.m_Hit_Record->text(), "3");
    EXPECT_EQ(b.m_Speed->text(), std::to_string(own.GetStat(NMPLAYER_STAT::E_SPEED)));
    EXPECT_EQ(b.m_Level->text(), std::to_string(own.CUR_LEVEL()));

    info.FillBatter(0, 1, &other);
    EXPECT_EQ(b.m_AVG_Record->text(), "0.000");
    EXPECT_EQ(b.m_Hit_Record->text(), "0");
    EXPECT_EQ(b.m_Steal_Record->text(), "0");
    EXPECT_EQ(b.m_HR_Record->text(), "0");

    info.ActiveInfoTypeBatter();
    EXPECT_TRUE(b.m_Root->gameObject()->activeSelf());
    EXPECT_FALSE(info.PitcherInfo().m_Root->gameObject()->activeSelf());
    info.ActiveInfoTypePitcher();
    EXPECT_FALSE(b.m_Root->gameObject()->activeSelf());
    ASSERT_EQ(sound.played.size(), 2u);
    EXPECT_EQ(sound.played[0].eClip, AUDIO_CLIP::eff_appear_batter);
    EXPECT_EQ(sound.played[1].eClip, AUDIO_CLIP::eff_appear_pitcher);
    EXPECT_EQ(sound.played[1].eType, SOUND_TYPE::eST_EFX);
}

TEST_F(TPU_IGPlayerInfoTest, PitcherShowsOnlyThePitchSlotsWithAValue) {
    TPU_IGPlayerInfo info;
    info.SetUIObject(ShowTemplate("IGPlayerInfo"));
    const PlayerCard& pitcher = *Defense().CURR_PITCHER()->PLAYER_CARD();
    info.FillPitcher(0, &pitcher);
    for (int slot = 0; slot < 8; ++slot) {
        const int32_t value = pitcher.GetPitchingStat(slot);
        const engine::Text* text = info.PitcherInfo().m_arrStat[static_cast<size_t>(slot)].get();
        ASSERT_NE(text, nullptr) << slot;
        EXPECT_EQ(text->transform()->parent()->gameObject()->activeSelf(), value > 0) << slot;
        if (value > 0) {
            EXPECT_EQ(text->text(), std::to_string(value)) << slot;
        }
    }
    EXPECT_GT(pitcher.GetPitchingStat(0), 0);
    EXPECT_EQ(pitcher.GetPitchingStat(1), 0);
    EXPECT_EQ(info.PitcherInfo().m_Def_Record->text(), "0.000");  // no season record
    EXPECT_EQ(info.PitcherInfo().m_K_Record->text(), "0");
}

TEST_F(TPU_IGPlayerInfoTest, NextBattersOfTheFieldingSideWrapFromTheNinth) {
    TPU_IGNextBatter next;
    next.SetUIObject(ShowTemplate("IGNextBatter"));
    TBAETeam& upNext = Defense();
    upNext.BATTING_ORDER(7);  // the eighth batter batted last: the ninth, the first, the second follow
    upNext.SetBattingOrderSattus(BATTING_ORDER_STATUS::eBOS_NEXT_BATTER);
    PlayerCard& ninth = *upNext.GetBatterLineup(8)->PLAYER_CARD();
    ninth.UNIQUE_ID(73);
    Record(RECORD_DATA_TYPE::E_VSTEAM_SEASON_BATTER, ninth, kRuns, 4);
    next.FillData();
    EXPECT_EQ(next.ENTRY(0).m_Name->text(), ninth.GetPlayerName());
    EXPECT_EQ(next.ENTRY(0).m_IP->text(), "4");
    EXPECT_EQ(next.ENTRY(0).m_HitRate->text(), "0.000");
    EXPECT_EQ(next.ENTRY(1).m_Name->text(), upNext.GetBatterLineup(0)->PLAYER_CARD()->GetPlayerName());
    EXPECT_EQ(next.ENTRY(2).m_Name->text(), upNext.GetBatterLineup(1)->PLAYER_CARD()->GetPlayerName());
    EXPECT_EQ(next.ENTRY(1).m_BattingOrder->sprite()->name(), "num_1");
}

}  // namespace
}  // namespace ballpark
