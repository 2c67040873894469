// TMatchPlayQRB9AIPlay: the user's input (buttons, value controls, sticks and other parameters),
// the parameter queries, the strategy camera and the commentary facts of a hit.
#include "cards/PlayerCard.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/OptionManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "foundation/UI_EVENT.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/TMatchReplayer.h"
#include "match/framework/UmpireCrew.h"
#include "match/modes/ActionPlayStrategy.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/modes/MatchAnalyticsOutlet.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "tables/GameCameraOutlet.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using B = BTC_TYPE;
using PMT = PLAYER_MOTION_TYPE;

namespace {

// Added to the vertical stick value before a marker is placed on the pitch overlay: a stick y of 0
// lands at 0.75 and -0.25 lands at 0.5. The hit stick, the pitch stick and the bunt position share
// it, so all three work on one height scale.
constexpr float kStickOriginY = 0.75f;

// Both ends are included and the test relies on the numeric order of the enumerators. Callers
// subtract the first id to get an index, so the ids of a range must stay consecutive and in the
// order of the table or states they index.
bool Between(int32_t id, B first, B last) { return id >= static_cast<int32_t>(first) && id <= static_cast<int32_t>(last); }

}  // namespace

// ---------------------------------------------------------------- decisions

int32_t TMatchPlayQRB9AIPlay::CalcReleaseGrade(float fAimRate) {
    // The tests go from the worst grade down and are strict, so a rate exactly on a bound takes
    // the better grade: 0.7 is nice, 0.4 is good and 0.2 is perfect.
    if (fAimRate > 0.7f) return static_cast<int32_t>(PITCHER_RELEASE::ePR_BAD);
    if (fAimRate > 0.4f) return static_cast<int32_t>(PITCHER_RELEASE::ePR_NICE);
    if (fAimRate > 0.2f) return static_cast<int32_t>(PITCHER_RELEASE::ePR_GOOD);
    return static_cast<int32_t>(PITCHER_RELEASE::ePR_PERFECT);
}

// The power test comes first, so a weak hit is class 0 whatever the ball's force: power 140 with
// force 400 gives 0, while power 160 with force 260 gives 2. A force of 350 or more gives 4.
int32_t TMatchPlayQRB9AIPlay::CommentaryForceClass(float fHitPower, float fBaseForce) {
    if (fHitPower < 150.0f) return 0;
    if (fBaseForce < 220.0f) return 1;
    if (fBaseForce < 270.0f) return 2;
    if (fBaseForce < 350.0f) return 3;
    return 4;
}

// The result is the index of the first bound above the angle, which makes seven sectors that
// include their lower bound: -45 gives 1, 0 gives the middle sector 3, and 45 or more gives 6.
int32_t TMatchPlayQRB9AIPlay::CommentaryDirectionClass(float fLRDegree) {
    static constexpr float kBounds[6] = {-45.0f, -27.0f, -9.0f, 9.0f, 27.0f, 45.0f};
    for (int32_t i = 0; i < 6; ++i)
        if (fLRDegree < kBounds[i]) return i;
    return 6;
}

// Classes run from 1 to 5, not from 0, because the index is raised by one: 8 degrees gives 1,
// exactly 25 gives 3, and 60 or more gives 5.
int32_t TMatchPlayQRB9AIPlay::CommentaryHeightClass(float fLHDegree) {
    static constexpr float kBounds[4] = {10.0f, 25.0f, 45.0f, 60.0f};
    for (int32_t i = 0; i < 4; ++i)
        if (fLHDegree < kBounds[i]) return i + 1;
    return 5;
}

// ---------------------------------------------------------------- buttons

void TMatchPlayQRB9AIPlay::OnClick(int32_t iButton) {
    TBAEPlayInfo* play = m_PlayInfo.get();
    TBParameter* param = PARAM();
    const S state = State();
    auto is = [&](B id) { return iButton == static_cast<int32_t>(id); };

    // The replay, quit and skip buttons come before the team check further down, so they still
    // work when there is no play info or a team is missing.
    if (is(B::eBTC_QRB9_REPLAY_PLAY)) {
        PushState(S::eTPS_QRB9_REPLAY_PLAY);
        return;
    }
    if (is(B::eBTC_QRB9_REPLAY_CLEAR)) {
        if (m_Replayer) m_Replayer->Clear();
        ReleasePlay();
        return;
    }
    if (is(B::eBTC_ACTION_GAME_QUIT) || is(B::eBTC_COMMON_GAMEEND_CONFIRM)) {
        // Both buttons end the match through the same UI event. The analytics call below belongs
        // to the quit button alone, so confirming a finished game reports no lost match here.
        if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->PushUIEvent(UI_EVENT::eUE_AIPLAY_GAME_COMPLETE, 0);
        // Quitting the match is reported to the analytics as a match that was not won.
        if (is(B::eBTC_ACTION_GAME_QUIT))
            if (MatchAnalyticsOutlet* analytics = TINFO::MATCH_ANALYTICS_OUTLET()) analytics->MatchGameEnd(0);
        return;
    }
    if (is(B::eBTC_SKIP_STATE)) {
        // Skipping pushes no state; it only sets the match's state time length to zero.
        if (m_Match) m_Match->MD_STATE_TIME_LENGTH(0.0f);
        return;
    }
    // Every branch from here on reads the play or one of its teams, so a click that arrives
    // without them is dropped.
    if (!play || !play->ATTACK_TEAM() || !play->DEFENSE_TEAM()) return;
    TBAETeam* attack = play->ATTACK_TEAM();
    TBAETeam* defense = play->DEFENSE_TEAM();
    TBAEPlayer* batter = attack->CURR_BATTER();
    // A missing batter or card counts as right-handed.
    const bool batterLeft = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();

    if (is(B::eBTC_ACTION_STB_READY) || is(B::eBTC_ACTION_PITCHER_THROW)) {
        // Both buttons go through StartPitchOrPickOff instead of pushing the state directly,
        // because a computer defence may answer with a pick-off in place of the pitch.
        StartPitchOrPickOff(S::eTPS_ACTION_THROW_START);
    } else if (Between(iButton, B::eBTC_ACTION_RUNNER_LAED_0, B::eBTC_ACTION_RUNNER_LAED_3)) {
        const int32_t lead = iButton - static_cast<int32_t>(B::eBTC_ACTION_RUNNER_LAED_0);
        // The offset from the first lead button, 0 to 3, is cast straight to the lead distance, so
        // the buttons must keep the order of that enum.
        attack->ATTACK_RUNNER()->SetRunnerAllLeadDist(static_cast<RUNNER_LEAD_DIST>(lead));
        // The command status is built from the play, so this has to follow the change of lead or
        // it would describe the old one.
        param->ATK_COMMAND_PARAM().BuildCommandStatus(*play);
    } else if (Between(iButton, B::eBTC_ACTION_APICKOFF_1B, B::eBTC_ACTION_APICKOFF_3B)) {
        // The base is carried over as an offset: the second-base button is one past the first, so
        // it leads to eTPS_ACTION_PICKOFF_1B + 1. The three pick-off states must therefore follow
        // each other in base order. When no pick-off is possible the click does nothing.
        if (play->PickOffPossible())
            PushState(static_cast<S>(static_cast<int32_t>(S::eTPS_ACTION_PICKOFF_1B) + iButton -
                                     static_cast<int32_t>(B::eBTC_ACTION_APICKOFF_1B)));
    } else if (is(B::eBTC_ACTION_APITCH_OUT)) {
        PushState(S::eTPS_ACTION_POUT_THROW_START);
    } else if (is(B::eBTC_ACTION_AITN_4BALL)) {
        PushState(S::eTPS_ACTION_4BALL_THROW_START);
    } else if (is(B::eBTC_ACTION_AHIT_BY_PITCH)) {
        PushState(S::eTPS_ACTION_DEADBALL_THROW_START);
    } else if (Between(iButton, B::eBTC_ACTION_DTHROW_1B, B::eBTC_ACTION_DTHROW_RELAY)) {
        // Indexed by the button's offset from eBTC_ACTION_DTHROW_1B, so the rows must keep the
        // order of the button ids, with the relay as the fifth.
        static constexpr DEFENCE_THROW_EVENT kThrows[5] = {
            DEFENCE_THROW_EVENT::eDTE_THROW_1B, DEFENCE_THROW_EVENT::eDTE_THROW_2B, DEFENCE_THROW_EVENT::eDTE_THROW_3B,
            DEFENCE_THROW_EVENT::eDTE_THROW_HOME, DEFENCE_THROW_EVENT::eDTE_THROW_RELAY};
        // Throw orders count only while the play waits for the user and the user's team is in the
        // field. Other clicks of this range end here and do not reach the developer branch.
        if (state == S::eTPS_USER_CONTROL_WAIT)
            if (!MyTeamAttack()) defense->OnDefenceActionEVent(kThrows[iButton - static_cast<int32_t>(B::eBTC_ACTION_DTHROW_1B)]);
    } else if (Between(iButton, B::eBTC_ACTION_RUN_TO_ALL, B::eBTC_ACTION_BACK_TO_3B)) {
        // Rows follow the button ids: both orders to all runners first, then the three advances,
        // then the three returns. A new button inside the range needs its row at the same offset.
        static constexpr ATTACK_RUNNER_EVENT kRuns[8] = {
            ATTACK_RUNNER_EVENT::eARE_RUN_TO_ALL,  ATTACK_RUNNER_EVENT::eARE_BACK_TO_ALL, ATTACK_RUNNER_EVENT::eARE_RUN_TO_2B,
            ATTACK_RUNNER_EVENT::eARE_RUN_TO_3B,   ATTACK_RUNNER_EVENT::eARE_RUN_TO_HOME, ATTACK_RUNNER_EVENT::eARE_BACK_TO_1B,
            ATTACK_RUNNER_EVENT::eARE_BACK_TO_2B, ATTACK_RUNNER_EVENT::eARE_BACK_TO_3B};
        // Runner orders are accepted in one more state than throw orders: the user's runners can
        // already be sent while the hit is being played.
        if (state == S::eTPS_ACTION_HIT_PLAY || state == S::eTPS_USER_CONTROL_WAIT)
            if (MyTeamAttack()) attack->OnAttackActionEVent(kRuns[iButton - static_cast<int32_t>(B::eBTC_ACTION_RUN_TO_ALL)]);
    } else if (is(B::eBTC_ACTION_BUNT_MODE)) {
        // The swing mode is set before ApplyBattercontact, which takes the mode as an argument; in
        // the other order the contact objects would be set up for the mode just left.
        play->BSWING_MODE(BATTER_SWING_MODE::eBST_BUNT_SWING);
        if (batter) batter->CrossFade(PMT::ePMT_B_BUNT_START, 0.1f, 0.0f);
        Camera(E_CAMERA_TYPE::eCT_BATTER_BUNT);
        if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER(); objects && batter && batter->PLAYER_CARD())
            objects->ApplyBattercontact(true, *batter->PLAYER_CARD(), play->BSWING_MODE(), true);
        PushState(S::eTPS_ACTION_BUNT_THROW_START);
    } else if (is(B::eBTC_ACTION_BUNT_CANCEL)) {
        InputBuntCancel(batter);
        // The bunt branch moved the camera to the bunt view, so cancelling has to bring back the
        // view for the batter's own side.
        Camera(batterLeft ? E_CAMERA_TYPE::eCT_BATTER_L : E_CAMERA_TYPE::eCT_BATTER_R);
    } else if (is(B::eBTC_ACTION_SUDDEN_BUNT)) {
        InputSuddenBunt(batter);
    } else if (Between(iButton, B::eBTC_ACTION_BALLTYPE_1, B::eBTC_ACTION_BALLTYPE_8)) {
        // The button's offset, 0 to 7, selects the pitch to prepare for the current pitcher. This
        // is done before the aiming state is pushed, so the choice is already in the parameters
        // there.
        if (TBAEPlayer* pitcher = defense->CURR_PITCHER())
            param->BuildDefaultBallType(*pitcher, iButton - static_cast<int32_t>(B::eBTC_ACTION_BALLTYPE_1));
        PushState(IsTutorialType() ? S::eTPS_QRB9_TUT_PITCHING_THROW_POS : S::eTPS_ACTION_PTHROW_POS);
    } else if (is(B::eBTC_ACTION_RETURN_BALLTYPE)) {
        // Leads back to the prepare state that comes before a ball type is chosen.
        PushState(S::eTPS_ACTION_TURN_PREPARE);
    } else if (DeveloperButtonsOn()) {
        // Reached only by an id that matched no regular button, and only when DeveloperButtonsOn
        // allows it. OnDeveloperClick relies on the play and team checks already made above.
        OnDeveloperClick(iButton);
    }
}

// In a whole local match where the user bats, the computer's defence is asked for its order at the
// moment the pitch would start. A pick-off order replaces the pitch; for any other order eStart is
// pushed as given. The question is put only in the turn-prepare state.
void TMatchPlayQRB9AIPlay::StartPitchOrPickOff(TMATCHPLAYER_STATE eStart) {
    TBAEPlayInfo* play = m_PlayInfo.get();
    if (play && IsWholeLocalMatch() && MyTeamAttack() && InState(State(), S::eTPS_ACTION_TURN_PREPARE)) {
        const B order = ActionPlayStrategy::PlanDefence(*play, ActionPlayStrategy::ComputerPlays());
        if (Between(static_cast<int32_t>(order), B::eBTC_ACTION_APICKOFF_1B, B::eBTC_ACTION_APICKOFF_3B)) {
            // Same offset rule as for the user's pick-off buttons: an order for third base is two
            // past the first and gives eTPS_ACTION_PICKOFF_1B + 2.
            PushState(static_cast<S>(static_cast<int32_t>(S::eTPS_ACTION_PICKOFF_1B) + static_cast<int32_t>(order) -
                                     static_cast<int32_t>(B::eBTC_ACTION_APICKOFF_1B)));
            return;
        }
    }
    PushState(eStart);
}

// The option must be on, and the match must not be one of the four RTPLAY types listed. A match
// type added to the enum gets the panel by default, so one that must not have it needs its own
// case here.
bool TMatchPlayQRB9AIPlay::DeveloperButtonsOn() const {
    const OptionManager* options = R27_GLOBAL::OPTION_MANAGER();
    if (!options || !options->CHEET_MENU_ON()) return false;
    const MATCH_INFO* info = m_Match ? m_Match->MINFO() : nullptr;
    // Without match info there is no type to rule the panel out, so the option alone decides.
    if (!info) return true;
    switch (info->m_eMatchPlayerType) {
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY:
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_EVENT:
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_AI:
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_EVENT_AI: return false;
        default: return true;
    }
}

// The in-game developer panel: it changes the play state directly, in any state.
void TMatchPlayQRB9AIPlay::OnDeveloperClick(int32_t iButton) {
    // Precondition: the play info and both teams exist. The caller, OnClick, has checked them, and
    // they are used here without another test.
    TBAEPlayInfo* play = m_PlayInfo.get();
    TBParameter* param = PARAM();
    TBAETeam* attack = play->ATTACK_TEAM();
    TBAETeam* defense = play->DEFENSE_TEAM();
    TBAEPlayer* batter = attack->CURR_BATTER();
    auto is = [&](B id) { return iButton == static_cast<int32_t>(id); };
    if (is(B::eBTC_CHEET_INNING_PLUS) || is(B::eBTC_CHEET_INNING_MINUS)) {
        if (is(B::eBTC_CHEET_INNING_PLUS))
            play->AddInningCount();
        else
            play->DecInningCount();
        UIRefresh();
    } else if (is(B::eBTC_CHEET_AWAY_PLUSPOINT) || is(B::eBTC_CHEET_HOME_PLUSPOINT)) {
        play->AddScore(is(B::eBTC_CHEET_AWAY_PLUSPOINT) ? TEAM_TYPE::eTM_AWAY : TEAM_TYPE::eTM_HOME, 1);
        UIRefresh();
    } else if (is(B::eBTC_CHEET_FULL_COUNT) || is(B::eBTC_CHEET_CLEAR_COUNT)) {
        // The arguments are strikes first, then balls, so a full count is 2 and 3.
        if (is(B::eBTC_CHEET_FULL_COUNT))
            play->SetBallCount(2, 3);
        else
            play->SetBallCount(0, 0);
        UIRefresh();
    } else if (is(B::eBTC_CHEET_TWO_OUT) || is(B::eBTC_CHEET_ONE_OUT) || is(B::eBTC_CHEET_CLEAR_OUT)) {
        play->SetOutCount(is(B::eBTC_CHEET_TWO_OUT) ? 2 : is(B::eBTC_CHEET_ONE_OUT) ? 1 : 0);
        UIRefresh();
    } else if (is(B::eBTC_CHEET_1B_RUNNER_ADD) || is(B::eBTC_CHEET_2B_RUNNER_ADD) || is(B::eBTC_CHEET_3B_RUNNER_ADD)) {
        const RUNNER_TYPE base = is(B::eBTC_CHEET_1B_RUNNER_ADD)   ? RUNNER_TYPE::eRT_1ST_BASE
                                 : is(B::eBTC_CHEET_2B_RUNNER_ADD) ? RUNNER_TYPE::eRT_2ST_BASE
                                                                   : RUNNER_TYPE::eRT_3ST_BASE;
        attack->CreateAndAddRunnerToggle(base, true);
    } else if (is(B::eBTC_CHEET_BATTER_WAIT) || is(B::eBTC_CHEET_BATTER_NORMAL_SWING) ||
               is(B::eBTC_CHEET_BATTER_POWER_SWING)) {
        // The choice is only stored in the attack command; DecideComputerBatter and OnEnterThrow
        // read the swing type from there when a pitch is thrown.
        param->ATK_COMMAND_PARAM().SWING_TYPE(is(B::eBTC_CHEET_BATTER_WAIT)           ? CP_SWING_TYPE::eCST_LOOKING
                                              : is(B::eBTC_CHEET_BATTER_NORMAL_SWING) ? CP_SWING_TYPE::eCST_NORMAL_SWING
                                                                                       : CP_SWING_TYPE::eCST_POWER_SWING);
    } else if (is(B::eBTC_CHEET_BATTER_BUNT)) {
        param->ATK_COMMAND_PARAM().SWING_TYPE(CP_SWING_TYPE::eCST_BUNT_3B_SWING);
        play->BSWING_MODE(BATTER_SWING_MODE::eBST_BUNT_SWING);
        if (batter) batter->BatterBuntStart();
    } else if (is(B::eBTC_CHEET_BATTER_BUNT_SLASH)) {
        // The batter shows the bunt now, and the type is resolved at the pitch:
        // DecideComputerBatter turns it into a normal swing and has the bat drawn back during the
        // pitcher's motion.
        param->ATK_COMMAND_PARAM().SWING_TYPE(CP_SWING_TYPE::eCST_FAKE_BUNT_SWING);
        if (batter) batter->BatterBuntStart();
    } else if (is(B::eBTC_CHEET_BATTER_BUNT_SUDDEN)) {
        // Unlike the other two bunt buttons, this one starts no bunt motion: a sudden bunt is
        // first shown when DecideComputerBatter runs at the start of the pitch.
        param->ATK_COMMAND_PARAM().SWING_TYPE(CP_SWING_TYPE::eCST_SUDDEN_BUNT_SWING);
    } else if (is(B::eBTC_CHEET_PITCHER_STRENGTH_FULL) || is(B::eBTC_CHEET_PITCHER_STRENGTH_EMPTY)) {
        if (PlayerCard* card = defense->CURR_PITCHER() ? defense->CURR_PITCHER()->PLAYER_CARD() : nullptr) {
            if (is(B::eBTC_CHEET_PITCHER_STRENGTH_FULL))
                card->ResetStrengthFull();
            else
                card->SetSaveStrength(0);
        }
    } else if (is(B::eBTC_MAKE_2O2S)) {
        // Strikes come first, so this is two strikes and no balls, with two outs set on the next
        // line.
        play->SetBallCount(2, 0);
        play->SetOutCount(2);
    }
}

// The developer buttons write scores and counts straight into the play, so the UI has to be told
// to read them again.
void TMatchPlayQRB9AIPlay::UIRefresh() { ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_TBA_FROCE_UPDATE)); }

// ---------------------------------------------------------------- value controls

void TMatchPlayQRB9AIPlay::OnValueChange(int32_t iControl, int32_t iValue) {
    TBAEPlayInfo* play = m_PlayInfo.get();
    // The branches below, ApplyBatterCamera included, use both teams without testing them again.
    if (!play || !play->ATTACK_TEAM() || !play->DEFENSE_TEAM()) return;
    auto is = [&](B id) { return iControl == static_cast<int32_t>(id); };
    if (Between(iControl, B::eBTC_ACTION_STB_1B, B::eBTC_ACTION_STB_3B)) {
        static constexpr RUNNER_TYPE kBases[3] = {RUNNER_TYPE::eRT_1ST_BASE, RUNNER_TYPE::eRT_2ST_BASE,
                                                  RUNNER_TYPE::eRT_3ST_BASE};
        // Only the value 1 turns the steal on; any other value turns it off for that base.
        play->ATTACK_TEAM()->ATTACK_RUNNER()->SetStealBaseOnOff(
            kBases[iControl - static_cast<int32_t>(B::eBTC_ACTION_STB_1B)], iValue == 1);
    } else if (is(B::eBTC_ACTION_RUNNER_LAED_TOGGLE)) {
        // Here the lead comes from the control's value and not from a button offset, so its range
        // is checked before the cast. A value such as 4 is ignored and the old lead stays.
        if (iValue >= 0 && iValue <= 3)
            play->ATTACK_TEAM()->ATTACK_RUNNER()->SetRunnerAllLeadDist(static_cast<RUNNER_LEAD_DIST>(iValue));
    } else if (is(B::eBTC_ACTION_FORMATION)) {
        ToUI(static_cast<int32_t>(iValue == 1 ? PLAY_EVENT::ePE_FORMATION_SETTING : PLAY_EVENT::ePE_FORMATION_SETTING_CLOSE));
    } else if (Between(iControl, B::eBTC_ACTION_FORMATION_0, B::eBTC_ACTION_FORMATION_4)) {
        // Only a control being switched on chooses a formation. Without this test, a control
        // reporting that it was switched off would set its own formation too.
        if (iValue != 1) return;
        // The number is kNormalFormation plus the control's offset, so the third control gives
        // kNormalFormation + 2. The same number goes to the defence command and to the team, which
        // keeps the two in step, and the UI hears of it last.
        const uint32_t formation = kNormalFormation + static_cast<uint32_t>(iControl - static_cast<int32_t>(B::eBTC_ACTION_FORMATION_0));
        PARAM()->DFS_COMMAND_PARAM().FORMATION(static_cast<E_DFORMATION>(formation));
        play->DEFENSE_TEAM()->ChangeFormation(formation, play->ATTACK_TEAM(), true);
        ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_FORMATION_CHANGE));
        // In the tutorial this one formation sends a further event, on top of the change event
        // above.
        if (is(B::eBTC_ACTION_FORMATION_1) && IsTutorialType())
            ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_TUT_FORMATION_FORWARD));
    } else if (is(B::eBTC_ACTION_CAMERA)) {
        ApplyBatterCamera(iValue);
    } else if (is(B::eBTC_ACTION_TOGGLE_DEFENCE)) {
        if (IsTutorialType()) ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_TUT_DEFECE_2_FORMATION));
    }
}

// Any value but 0 selects the batter camera. Either way the choice is stored in the game options
// and saved at once, since ApplyStrategyCamera, the pitch aim and UpdatePitStick all read it from
// there. The caller must have checked the play info and both teams.
void TMatchPlayQRB9AIPlay::ApplyBatterCamera(int32_t iValue) {
    PitchTrack* track = TINFO::PITCH_TRACK();
    if (track) {
        // These two marks are set the same way for both cameras, so it is done before the branch.
        track->SetActive(E_SZONE_OBJECT::StrikeZone, true);
        track->SetActive(E_SZONE_OBJECT::PitcherBallPos, false);
    }
    const TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
    const bool left = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
    if (iValue != 0) {
        // The catcher and the main umpire are hidden for the batter view and shown again for the
        // pitcher view. Each branch must set this, or they would keep the visibility of the other
        // view.
        ShowCatcherAndMainUmpire(false);
        GAME_OPTION_MANAGER::USE_BATTER_CAMERA(true);
        GAME_OPTION_MANAGER::SaveGameOptionData();
        Camera(left ? E_CAMERA_TYPE::eCT_BATTER_L : E_CAMERA_TYPE::eCT_BATTER_R);
        return;
    }
    ShowCatcherAndMainUmpire(true);
    // On coming back into view, the catcher and the umpire are put into their waiting poses, so
    // they do not reappear in whatever pose they last had.
    if (TBAEPlayer* catcher = m_PlayInfo->DEFENSE_TEAM()->CURR_CATHER())
        catcher->LastSampleAnimation(PMT::ePMT_C_CATCH_WAIT_5);
    if (m_UmpireManager) m_UmpireManager->MainUmpireLastSample(kU_wait);
    GAME_OPTION_MANAGER::USE_BATTER_CAMERA(false);
    GAME_OPTION_MANAGER::SaveGameOptionData();
    Camera(E_CAMERA_TYPE::eCT_PITCHER);
}

// ---------------------------------------------------------------- parameters

void TMatchPlayQRB9AIPlay::SendParameter(IPARAM_TYPE eParamType, int32_t iValue) {
    switch (eParamType) {
        case IPARAM_TYPE::eIPT_SIRESULT:
        case IPARAM_TYPE::eIPT_TBE_THROWBALL_TIME:
            // The value is passed on to the match director; with no director it is dropped.
            if (m_MatchDirector) m_MatchDirector->SendParameter(eParamType, iValue);
            return;
        case IPARAM_TYPE::eIPT_ATTACH_CAMERA_2_PITCHBALL:
            // The camera is attached only while a pitched ball exists, and it is given the pitch's
            // final position. Without a ball the request has no effect.
            if (GameCameraOutlet* cameras = TINFO::CAMERA_OUTLET();
                cameras && BALLS() && BALLS()->PTHROW_BALL())
                cameras->AttachCameraToPitchedBall(PARAM()->FIN_POS());
            return;
        default: return;
    }
}

void TMatchPlayQRB9AIPlay::SendParameter(IPARAM_TYPE eParamType, const Vector3& v3Value) {
    // The stick handlers below reach the teams through the play info, so nothing is handled
    // without it.
    if (!m_PlayInfo) return;
    switch (eParamType) {
        case IPARAM_TYPE::eIPT_ACTION_HIT_STICK:
        case IPARAM_TYPE::eIPT_ACTION_CONTACT_POS:
        // Three kinds of input move the same contact mark, so they share one handler.
        case IPARAM_TYPE::eIPT_ACTION_HIT_CONTACT_POS: UpdateHitStick(v3Value); return;
        // Letting go of the hit stick is the swing itself; the value sent with it is not used.
        case IPARAM_TYPE::eIPT_ACTION_HIT_STICK_UP: SwingByAction(); return;
        case IPARAM_TYPE::eIPT_ACTION_PIT_STICK: UpdatePitStick(v3Value); return;
        case IPARAM_TYPE::eIPT_ACTION_PIT_STICK_UP:
            // The release grade is written to the parameters before the throw state is pushed, so
            // it is already there when that state computes the pitch from the same object.
            ReleasePitStick();
            PushState(S::eTPS_ACTION_THROW_START);
            return;
        case IPARAM_TYPE::eIPT_ACTION_BUNT_POS:
            if (PitchTrack* track = TINFO::PITCH_TRACK()) {
                // The mark's position is read first to keep its depth, as the stick gives only x
                // and y. Unlike UpdateHitStick, this moves the mark without turning the bat.
                const Vector3 at = track->GetObjectPosition(E_SZONE_OBJECT::BContact);
                track->SetObjectPosition(E_SZONE_OBJECT::BContact, Vector3(v3Value.x, kStickOriginY + v3Value.y, at.z));
            }
            return;
        // This also goes through StartPitchOrPickOff, so a computer defence can pick off a runner
        // here as well. Letting go of the pitch stick, above, pushes the throw start directly.
        case IPARAM_TYPE::eIPT_ACTION_CONTACT_UP: StartPitchOrPickOff(S::eTPS_ACTION_THROW_START); return;
        default: return;
    }
}

// Stopping the aim yields the rate that CalcReleaseGrade turns into a grade: a stop at 0.3 is
// good, one at 0.15 is perfect and plays the sound. With no in-game UI the middle rate stands in,
// so a grade is still set.
void TMatchPlayQRB9AIPlay::ReleasePitStick() {
    InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET();
    const int32_t grade = CalcReleaseGrade(ui ? ui->StopAim() : InGameUIOutlet::kMiddleAimRate);
    if (grade == static_cast<int32_t>(PITCHER_RELEASE::ePR_PERFECT)) Sound(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_release_perfect);
    PARAM()->PITCH_RELEASE(static_cast<PITCHER_RELEASE>(grade));
}

// Moves the contact mark in x and y at its present depth, then turns the bat to that point for the
// batter's side. A stick at (0.1, -0.15) puts the mark at x 0.1 and y 0.6.
void TMatchPlayQRB9AIPlay::UpdateHitStick(const Vector3& v3Value) {
    PitchTrack* track = TINFO::PITCH_TRACK();
    if (!track) return;
    const Vector3 at = track->GetObjectPosition(E_SZONE_OBJECT::BContact);
    const Vector3 point(v3Value.x, kStickOriginY + v3Value.y, at.z);
    track->SetObjectPosition(E_SZONE_OBJECT::BContact, point);
    const TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
    const bool left = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
    // It gets the same point as the mark, so the bat and the mark cannot drift apart.
    track->ApplyBatRotate(point, left);
}

// Moves the aim mark, the picker object and the catcher's glove to one point.
// OnEnterCommonThrowStart later reads the mark back as the target of the pitch, so this position
// decides where the ball is aimed.
void TMatchPlayQRB9AIPlay::UpdatePitStick(const Vector3& v3Value) {
    PitchTrack* track = TINFO::PITCH_TRACK();
    if (!track) return;
    // The batter camera looks from the other side, so left and right are swapped: a stick x of 0.3
    // becomes -0.3.
    const float x = GAME_OPTION_MANAGER::USE_BATTER_CAMERA() ? -v3Value.x : v3Value.x;
    const Vector3 at = track->GetObjectPosition(E_SZONE_OBJECT::PitcherBallPos);
    const Vector3 point(x, kStickOriginY + v3Value.y, at.z);
    track->SetObjectPosition(E_SZONE_OBJECT::PitcherBallPos, point);
    // The picker takes the mark's x and y but has a depth of its own. OnEnterThrow and UpdateThrow
    // guide the catcher by the picker, so it must move whenever the mark does.
    if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER())
        objects->SetObjectPosition(GOB::IKPicker, Vector3(point.x, point.y, GObjectManager::kPickerDepth));
    if (TBAEPlayer* catcher = m_PlayInfo->DEFENSE_TEAM()->CURR_CATHER())
        catcher->CatcherIKMotionChange(Vector2(point.x, point.y), false);
}

// ---------------------------------------------------------------- queries

int32_t TMatchPlayQRB9AIPlay::RetriveParameter(IPARAM_TYPE eParamType) {
    switch (eParamType) {
        case IPARAM_TYPE::eIPT_SIRESULT:
        case IPARAM_TYPE::eIPT_TBE_THROWBALL_EXIST:
            // Without a director both queries answer 0, the same as for an unknown parameter.
            return m_MatchDirector ? m_MatchDirector->RetriveParameter(eParamType) : 0;
        // The computer batter's decision, written by DecideComputerBatter when the pitch starts.
        case IPARAM_TYPE::eIPT_ACTION_AIBATTTER_RESULT: return static_cast<int32_t>(m_eAIBatterResult);
        default: return 0;
    }
}

TBEObject* TMatchPlayQRB9AIPlay::RetriveParameterObject(IPARAM_TYPE eParamType) {
    switch (eParamType) {
        case IPARAM_TYPE::eIPT_TBE_HITBALL:
        case IPARAM_TYPE::eIPT_TBE_THROWBALL:
        case IPARAM_TYPE::eIPT_DIRECTOR_PLAYER:
            // The balls and the director's player are looked up on each call; the answer is null
            // when there is no director.
            return m_MatchDirector ? m_MatchDirector->RetriveParameterObject(eParamType) : nullptr;
        case IPARAM_TYPE::eIPT_LASTPLAYER: {
            TBAEPlayInfo* play = TPLAY_INFO();
            return play ? play->GetLastPlayer() : nullptr;
        }
        default: return nullptr;
    }
}

// Looks up a player by role: iKind is cast to SIPLAYER_ROLE without a range check, so callers must
// pass a value of that enum.
TBEObject* TMatchPlayQRB9AIPlay::RetriveParameterObject(IPARAM_TYPE eParamType, int32_t iKind) {
    if (eParamType != IPARAM_TYPE::eIPT_TBAEPLAYER) return nullptr;
    TBAEPlayInfo* play = TPLAY_INFO();
    return play ? play->GetPlayer(static_cast<SIPLAYER_ROLE>(iKind)) : nullptr;
}

// ---------------------------------------------------------------- camera and commentary

void TMatchPlayQRB9AIPlay::ApplyStrategyCamera() {
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->SetActive(E_SZONE_OBJECT::StrikeZone, true);
    const bool batterCamera = GAME_OPTION_MANAGER::USE_BATTER_CAMERA();
    // The camera option matters only while the user's team fields. With the option off, fielding
    // uses the pitcher view and ends here; with it on, the catcher and umpire are hidden and the
    // batter view below is used. A batting user gets the batter view whatever the option says.
    if (!MyTeamAttack()) {
        if (!batterCamera) {
            Camera(E_CAMERA_TYPE::eCT_PITCHER);
            return;
        }
        ShowCatcherAndMainUmpire(false);
    }
    const TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
    const bool left = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
    Camera(left ? E_CAMERA_TYPE::eCT_BATTER_L : E_CAMERA_TYPE::eCT_BATTER_R);
}

// Reports the hit by its measured angle and with running catches left out, so of the outfield
// commands only a ground trace leads to a judgement. Does nothing when no ball has been hit.
void TMatchPlayQRB9AIPlay::UpdateCommentary() {
    const BBHitBallObject* hit = BALLS()->HIT_BALL();
    if (!hit) return;
    HitFactsCommentary(CommentaryDirectionClass(hit->BLRDegree()), false);
}

// A ground trace counts for every caller; the two running catches count only when bRunningCatches
// is set.
bool TMatchPlayQRB9AIPlay::JudgedFieldingCommand(AI_COMMAND eCommand, bool bRunningCatches) {
    if (eCommand == AI_COMMAND::eAC_GROUND_TRACE) return true;
    return bRunningCatches &&
           (eCommand == AI_COMMAND::eAC_MID_FLY_CATCH_RUN || eCommand == AI_COMMAND::eAC_MID_GROUND_CATCH_RUN);
}

// Fills the numbered commentary values, plays the hit line, then may reserve a judgement line for
// later. The direction class comes from the caller, while force, height, command and fielder are
// read here.
void TMatchPlayQRB9AIPlay::HitFactsCommentary(int32_t directionClass, bool bRunningCatches) {
    const TBParameter* param = PARAM();
    const BBHitBallObject* hit = BALLS()->HIT_BALL();
    const TBAETeam* defense = m_PlayInfo->DEFENSE_TEAM();
    if (!hit) return;
    const TBAEPlayer* fielder = defense->CatchPlayer();
    Commentary(0, CommentaryForceClass(param->HIT_POWER(), hit->BOForce()));
    Commentary(1, directionClass);
    Commentary(2, CommentaryHeightClass(hit->BLHDegree()));
    Commentary(3, static_cast<int32_t>(defense->AICOMMAND()));
    // With no catching player the value is -1, which keeps it apart from a role number.
    Commentary(4, fielder ? static_cast<int32_t>(fielder->PLAYER_ROLE()) : -1);
    PlayCommentary(COMMENTARY_TYPE::E_HIT);
    const bool homeRun = hit->BBall()->CheckHomeRun();
    if (!homeRun && fielder && !fielder->IS_INFIELDER()) {
        // Value 0 is written again for the judgement, so this must stay after PlayCommentary,
        // which needs the force class in that place.
        if (JudgedFieldingCommand(defense->AICOMMAND(), bRunningCatches)) {
            Commentary(0, 1);
            // A ball landing less than 30 from the origin gets a fixed delay of 2; a longer one
            // waits until its first impact. A ball landing at 80 after 3.5 is thus judged at 3.5.
            const bool near = hit->GetFirstImpactPosition().magnitude() < 30.0f;
            ReserveCommentary(COMMENTARY_TYPE::E_HIT_JUDGMENT, near ? 2.0f : hit->GetFirstImpactTime());
        }
    } else if (defense->IS_FOUL_RESULT()) {
        Commentary(0, 5);
        ReserveCommentary(COMMENTARY_TYPE::E_HIT_JUDGMENT, 2.0f);
    }
}

// The mode changes first because ApplyBattercontact is given it. The UI event is sent even without
// a batter, so the controls still switch from bunt to hit.
void TMatchPlayQRB9AIPlay::InputBuntCancel(TBAEPlayer* tBatter) {
    m_PlayInfo->BSWING_MODE(BATTER_SWING_MODE::eBST_BUNT_RETURN_SWING);
    if (tBatter) tBatter->BatterBuntCancel();
    if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER(); objects && tBatter && tBatter->PLAYER_CARD())
        objects->ApplyBattercontact(true, *tBatter->PLAYER_CARD(), m_PlayInfo->BSWING_MODE(), true);
    ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_UPDATE_UI_BUNT_TO_HIT));
}

// The mirror of InputBuntCancel: mode first, then the batter, the contact objects and the UI.
void TMatchPlayQRB9AIPlay::InputSuddenBunt(TBAEPlayer* tBatter) {
    m_PlayInfo->BSWING_MODE(BATTER_SWING_MODE::eBST_BUNT_SUDDEN_SWING);
    if (tBatter) {
        tBatter->BatterBuntStart();
        // The hit timing is computed here because PrepareBatterForPitch leaves it out for the
        // user's batter.
        tBatter->CalcBatterHitTimming(PARAM());
    }
    if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER(); objects && tBatter && tBatter->PLAYER_CARD())
        objects->ApplyBattercontact(true, *tBatter->PLAYER_CARD(), m_PlayInfo->BSWING_MODE(), true);
    ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_UPDATE_UI_HIT_TO_BUNT));
}

}  // namespace ballpark
