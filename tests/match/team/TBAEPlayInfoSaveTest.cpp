// The replay snapshot: its fixed byte record, a round trip through a second play state of the same
// match, and the refusals of a snapshot that is cut, damaged or from another match.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/io/Stream.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAEPlayInfoSave.h"
#include "match/team/TBDGameInfo.h"
#include "support/match/FieldPlayFixture.h"

namespace ballpark::test {
namespace {

using B = SD_BASE_INFO_TYPE;
using RT = RUNNER_TYPE;
using SR = SIPLAYER_ROLE;

int32_t Int32At(const std::vector<uint8_t>& bytes, std::size_t offset) {
    int32_t v = 0;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

class TBAEPlayInfoSaveTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        NewPlay(false);
    }
    void TearDown() override {
        other.Destroy();
        FieldPlayFixture::TearDown();
    }
    // The batter of the current order steps in (the order moves on).
    TBAEPlayer& Up() {
        TBAETeam& attack = *Play().ATTACK_TEAM();
        attack.CreateBatter(Play().DEFENSE_TEAM());
        return *attack.CURR_BATTER();
    }
    std::vector<uint8_t> Snapshot(const TBAEPlayInfo& play) {
        TBAEPlayInfoSave save;
        save.BuildSaveData(play);
        MemoryStream stream;
        save.BuildBinary(stream);
        return stream.ToArray();
    }
    // A second play state of the running match, both teams fresh from the match's team data.
    TBAEPlayInfo& Other() {
        TMatch* match = TINFO::TMATCH_MANAGER()->CURR_MATCH();
        other.Destroy();
        other.Initialize(false);
        other.SetMatchInfo(match->MINFO());
        other.CreateTeam(*match->GINFO());
        return other;
    }
    // The bottom of the fourth, 3-2 for the away side, one out, one ball two strikes; the fifth
    // batter up with the two before him on first and third.
    void Situation() {
        TBAEPlayInfo& play = Play();
        play.AWAY_TEAM()->AddScore(0, 2);
        play.AWAY_TEAM()->AddScore(3, 1);
        play.AWAY_TEAM()->TOTAL_SCORE(3);
        play.HOME_TEAM()->AddScore(2, 2);
        play.HOME_TEAM()->TOTAL_SCORE(2);
        play.AWAY_TEAM()->BATTING_ORDER(6);
        SetUpHalfInning(play, 7);
        play.HOME_TEAM()->BATTING_ORDER(3);
        Up();
        play.HOME_TEAM()->CreateAndAddRunner(SR::eSR_1ST_RUNNER);
        play.HOME_TEAM()->CreateAndAddRunner(SR::eSR_3ST_RUNNER);
        play.SetOutCount(1);
        play.SetBallCount(2, 1);
    }

    TBAEPlayInfo other;
};

TEST_F(TBAEPlayInfoSaveTest, TheFirstPitchOfTheMatchIsItsFixedRecord) {
    const TBAEPlayer& batter = Up();
    const std::vector<uint8_t> bytes = Snapshot(Play());
    ASSERT_EQ(bytes.size(), 715u);
    EXPECT_EQ(Int32At(bytes, 0), 0);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 7), (std::vector<uint8_t>{0x5A, 0x52, 0x58}));
    EXPECT_EQ(Int32At(bytes, 7), 0);                                         // the counter
    EXPECT_EQ(Int32At(bytes, 7 + 4 * 5), int32_t(batter.PLAYER_CARD()->TBL_CARD_ID()));  // the batter
    uint64_t batterKey = 0;
    std::memcpy(&batterKey, bytes.data() + 139 + 8 * 9, 8);
    EXPECT_EQ(batterKey, batter.PLAYER_KEY());
    // The home team's part first, from offset 243; each part's line-up 48 bytes in.
    const TBAETeam& home = *Play().HOME_TEAM();
    const TBAETeam& away = *Play().AWAY_TEAM();
    EXPECT_EQ(Int32At(bytes, 243 + 48), int32_t(home.GetBatterLineup(0)->PLAYER_CARD()->TBL_CARD_ID()));
    EXPECT_EQ(Int32At(bytes, 479 + 48 + 4 * 9), int32_t(away.CURR_PITCHER()->PLAYER_CARD()->TBL_CARD_ID()));
}

TEST_F(TBAEPlayInfoSaveTest, ASituationComesBackInASecondPlayState) {
    Situation();
    const std::vector<uint8_t> bytes = Snapshot(Play());
    EXPECT_EQ(Int32At(bytes, 7 + 4 * 4), 1);  // the home side bats
    // The home part's inning scores stop at the fourth inning (index 3).
    EXPECT_EQ(Int32At(bytes, 243 + 4 * 2), 2);
    EXPECT_EQ(Int32At(bytes, 479 + 4 * 3), 1);
    EXPECT_EQ(Int32At(bytes, 479 + 4 * 4), 0);

    TBAEPlayInfo& copy = Other();
    MemoryStream stream(bytes);
    copy.LoadFromBinary(stream);
    copy.InitializeInning();
    EXPECT_EQ(copy.CURR_INNING(), 7);
    EXPECT_EQ(copy.ATTACK_TEAM(), copy.HOME_TEAM());
    EXPECT_EQ(std::tuple(copy.STRIKE_COUNT(), copy.BALL_COUNT(), copy.OUT_COUNT()), std::tuple(2, 1, 1));
    EXPECT_EQ(std::tuple(copy.AWAY_TEAM()->TOTAL_SCORE(), copy.HOME_TEAM()->TOTAL_SCORE()), std::tuple(3, 2));
    EXPECT_EQ(copy.AWAY_TEAM()->TEAM_DATA()->GetInningScore(3), 1);
    const TBAERunnerManager& runners = *copy.HOME_TEAM()->ATTACK_RUNNER();
    EXPECT_EQ(runners.GetRunner(RT::eRT_BATTER)->PLAYER_CARD()->TBL_CARD_ID(),
              Play().HOME_TEAM()->CURR_BATTER()->PLAYER_CARD()->TBL_CARD_ID());
    EXPECT_NE(runners.GetRunner(RT::eRT_1ST_BASE), nullptr);
    EXPECT_EQ(runners.GetRunner(RT::eRT_2ST_BASE), nullptr);
    EXPECT_NE(runners.GetRunner(RT::eRT_3ST_BASE), nullptr);
    EXPECT_EQ(copy.GetPlayInfoSave().PLAYER_KEYS()[9], Play().HOME_TEAM()->CURR_BATTER()->PLAYER_KEY());
    // Built again from the copy, the snapshot reads the same.
    EXPECT_EQ(Snapshot(copy), bytes);
}

TEST_F(TBAEPlayInfoSaveTest, ABadSnapshotIsRefusedBeforeAnythingChanges) {
    Up();
    const std::vector<uint8_t> good = Snapshot(Play());
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    auto with = [&](std::size_t offset, int32_t value) {
        std::vector<uint8_t> b = good;
        std::memcpy(b.data() + offset, &value, 4);
        return b;
    };
    std::vector<uint8_t> cut(good.begin(), good.end() - 1);
    std::vector<uint8_t> header = good;
    header[5] = 'Q';
    const Case cases[] = {{"cut by a byte", cut},
                          {"a damaged header", header},
                          {"outs 7", with(7 + 4 * 3, 7)},
                          {"half-inning 30", with(7, 30)},
                          {"batting order 9", with(7 + 4 * 13, 9)},
                          {"a batter of another team", with(7 + 4 * 5, 999999)},
                          {"a line-up card of another team", with(243 + 48 + 4 * 2, 999998)},
                          {"a substitute of another team", with(479 + 168, 999997)},
                          {"the batter on first base as well", with(7 + 4 * 6, Int32At(good, 7 + 4 * 5))}};
    for (const Case& c : cases) {
        TBAEPlayInfo& copy = Other();
        copy.SetCurrInning(4);
        MemoryStream stream(c.bytes);
        EXPECT_THROW(copy.LoadFromBinary(stream), InvalidDataError) << c.what;
        EXPECT_EQ(copy.CURR_INNING(), 4) << c.what;
        EXPECT_EQ(copy.HOME_TEAM()->ATTACK_RUNNER()->GetRunner(RT::eRT_BATTER), nullptr) << c.what;
        EXPECT_EQ(copy.GetPlayInfoSave().GetBaseInfoData(B::E_RUNNER0), 0) << c.what;
    }
}

TEST_F(TBAEPlayInfoSaveTest, RunnersComeBackByTheirStoredCards) {
    Situation();
    std::vector<uint8_t> bytes = Snapshot(Play());
    // The runner on first is stored as the home side's lead-off man, who is not the batter the
    // batting order would give.
    const uint32_t leadOff = Play().HOME_TEAM()->GetBatterLineup(0)->PLAYER_CARD()->TBL_CARD_ID();
    ASSERT_NE(Play().HOME_TEAM()->GetRunnerInfo(RT::eRT_1ST_BASE)->TBL_CARD_ID(), leadOff);
    const int32_t id = static_cast<int32_t>(leadOff);
    std::memcpy(bytes.data() + 7 + 4 * 6, &id, 4);

    TBAEPlayInfo& copy = Other();
    MemoryStream stream(bytes);
    copy.LoadFromBinary(stream);
    const TBAERunnerManager& runners = *copy.HOME_TEAM()->ATTACK_RUNNER();
    ASSERT_NE(runners.GetRunner(RT::eRT_1ST_BASE), nullptr);
    EXPECT_EQ(runners.GetRunner(RT::eRT_1ST_BASE)->PLAYER_CARD()->TBL_CARD_ID(), leadOff);
    EXPECT_EQ(runners.GetRunner(RT::eRT_1ST_BASE)->PLAYER_ROLE(), SR::eSR_1ST_RUNNER);
    EXPECT_EQ(runners.GetRunner(RT::eRT_3ST_BASE)->PLAYER_CARD()->TBL_CARD_ID(),
              Play().HOME_TEAM()->GetRunnerInfo(RT::eRT_3ST_BASE)->TBL_CARD_ID());
}

TEST_F(TBAEPlayInfoSaveTest, TheTextFormHasALinePerArrayInTheBinaryOrder) {
    Situation();
    TBAEPlayInfoSave save;
    save.BuildSaveData(Play());
    const std::string text = save.BuildText();
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    ASSERT_EQ(lines.size(), 18u);
    const std::string sep = "\xE3\x86\x8D";
    EXPECT_EQ(lines[0].substr(0, 1 + sep.size() + 1), "7" + sep + "2");  // the counter, then the strikes
    EXPECT_EQ(lines[3].substr(0, lines[3].find(sep)), std::to_string(save.PLAYER_KEYS()[0]));
    EXPECT_EQ(lines[4], "0" + sep + "0" + sep + "2" + sep + "0" + sep + "0" + sep + "0" + sep + "0" + sep + "0" + sep +
                            "0" + sep + "0" + sep + "0" + sep + "0");  // the home side's innings first
    std::size_t separators = 0;
    for (std::size_t at = lines[0].find(sep); at != std::string::npos; at = lines[0].find(sep, at + 1)) ++separators;
    EXPECT_EQ(separators, 14u);  // fifteen values, none after the last
}

}  // namespace
}  // namespace ballpark::test
