// The current match and the stack of earlier ones.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "foundation/DataReadManager.h"
#include "match/framework/MatchCheckManager.h"
#include "match/physics/LookIKOutlet.h"
#include "match/players/PlayerIK.h"
#include "match/team/TBAEPlayInfo.h"
#include "support/match/MatchFrameworkFixture.h"

namespace ballpark::test {
namespace {

using S = TMATCHPLAYER_STATE;
using T = TPMATCHPLAYER_TYPE;

// Drives the manager through adding, stacking, popping and destroying matches, and checks which
// match is current, what a stacked one keeps and what a destroyed one leaves behind. Validity is
// read through the mode, so the last but one test fills the mode in piece by piece.
class TMatchManagerTest : public MatchFrameworkFixture {};

TEST_F(TMatchManagerTest, ASecondMatchStacksTheFirstWhichComesBackUnchanged) {
    TMatch& first = AddMatch(T::eTPMT_QRB9_SIM_PLAY);
    first.Update();
    first.Update();
    // The state is queued on purpose without an Update, so the stack has a pending state to
    // preserve: the count of 1 and the final Update, which enters eTPS_QRB9_SIMPLAY_START, show
    // that it survived.
    first.PushState(S::eTPS_QRB9_SIMPLAY_START, true);  // queued, not yet entered
    const float timer = first.MD_STATE_TIME();
    EXPECT_EQ(Matches().STACKED_COUNT(), 0u);

    TMatch& second = AddMatch(T::eTPMT_QRB9_AITEAM_PLAY);
    EXPECT_EQ(Matches().CURR_MATCH(), &second);
    EXPECT_EQ(Matches().STACKED_COUNT(), 1u);
    second.Update();
    EXPECT_EQ(second.MD_STATE(), S::eTPS_QRB9_AIPLAY_PREPARE);

    Matches().DestoryCurrMatch();
    ASSERT_EQ(Matches().CURR_MATCH(), &first);
    EXPECT_EQ(Matches().STACKED_COUNT(), 0u);
    EXPECT_EQ(first.MD_STATE(), S::eTPS_QRB9_SIMPLAY_PREPARE);
    // Exact equality holds only while a stacked match is not updated; second.Update() above must
    // not advance the first match's timer.
    EXPECT_EQ(first.MD_STATE_TIME(), timer);
    EXPECT_EQ(first.PendingStateCount(), 1u);
    first.Update();
    EXPECT_EQ(first.MD_STATE(), S::eTPS_QRB9_SIMPLAY_START);
}

TEST_F(TMatchManagerTest, DestroyingWithNoCurrentMatchStillPopsAndClearsTheBattleFlag) {
    MatchCheckManager* watchdog = Watchdog();
    ASSERT_NE(watchdog, nullptr);
    TMatch& first = AddMatch();
    Matches().PushCurrMatch(std::unique_ptr<TMatch>());  // the current slot empty, the first stacked
    EXPECT_EQ(Matches().CURR_MATCH(), nullptr);
    // Raised by hand before each destruction, so the false read afterwards can only come from
    // DestoryCurrMatch, even when the current slot was already empty.
    watchdog->BattleState(true);
    Matches().DestoryCurrMatch();
    EXPECT_EQ(Matches().CURR_MATCH(), &first);
    EXPECT_FALSE(watchdog->BATTLE_STATE());
    watchdog->BattleState(true);
    Matches().DestoryCurrMatch();  // destroys the first; nothing stacked
    EXPECT_EQ(Matches().CURR_MATCH(), nullptr);
    EXPECT_FALSE(watchdog->BATTLE_STATE());
    Matches().DestoryCurrMatch();  // nothing at all: still harmless
    EXPECT_EQ(Matches().CURR_MATCH(), nullptr);
}

TEST_F(TMatchManagerTest, DestroyingAMatchEmptiesTheLookSlotsItsFiguresFilled) {
    LoadTables();
    LookIKOutlet* looks = R27_GLOBAL::LOOK_IK();
    ASSERT_NE(looks, nullptr);
    AddMatch();
    PlayerIK* fielder = GameObject::Create("Fielder")->AddComponent<PlayerIK>();
    fielder->SetPlayerHandIK(nullptr, true);
    looks->RegistLookIK(SIPLAYER_ROLE::eSR_SSMAN, fielder);
    Matches().DestoryCurrMatch();
    // A later ball reaches no figure of the ended match.
    GameObject* ball = GameObject::Create("Ball");
    // The look is set on the figure directly, giving it something to lose. If its slot were still
    // filled, the ApplyLookIK(nullptr) that follows would reach it and LOOL_IK would not stay
    // true.
    fielder->SetPlayerLookIK(ball->transform());
    looks->ApplyLookIK(nullptr);
    EXPECT_TRUE(fielder->LOOL_IK());
}

TEST_F(TMatchManagerTest, ValidityAndUmpiresGoThroughTheCurrentMatchsMode) {
    EXPECT_FALSE(Matches().IsCurrMatchValid());
    EXPECT_FALSE(Matches().IsCurrMartchValid_For_GameEnd_Clear());
    EXPECT_EQ(Matches().UP_MANAGER(), nullptr);
    // Added but not built: the mere presence of a match satisfies the game-end check, while
    // IsCurrMatchValid also wants the mode's play state and its replay player.
    TMatch* unbuilt = Matches().AddMatch(Request(T::eTPMT_QRB9_SIM_PLAY));
    EXPECT_TRUE(Matches().IsCurrMartchValid_For_GameEnd_Clear());
    EXPECT_FALSE(Matches().IsCurrMatchValid());
    unbuilt->BuildPlayer();
    TBAEPlayInfo play;
    Mode().play = &play;
    EXPECT_FALSE(Matches().IsCurrMatchValid());  // no status replay player yet
    Mode().replayPlayer = reinterpret_cast<TBAPlayer*>(&play);  // any non-null player will do: never used
    EXPECT_TRUE(Matches().IsCurrMatchValid());
    EXPECT_EQ(Matches().CURR_MATCH()->TPLAY_INFO(), &play);
}

TEST_F(TMatchManagerTest, PopWithAnEmptyStackKeepsTheCurrentMatch) {
    TMatch& only = AddMatch();
    // With nothing stacked, the pop must not replace the current match with an empty slot.
    Matches().PopCurrMatch();
    EXPECT_EQ(Matches().CURR_MATCH(), &only);
}

}  // namespace
}  // namespace ballpark::test
