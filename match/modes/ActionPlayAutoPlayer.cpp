#include "match/modes/ActionPlayAutoPlayer.h"

#include "cards/PlayerCard.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/modes/ActionPlayStrategy.h"
#include "match/modes/SubstituteSideAI.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/modes/TMatchPlayQRB9TUTPlay.h"
#include "match/modes/TMatchPlayQRB9PracticePlay.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/physics/ZoneStick.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/QRB9_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;

namespace {

// The sticks report offsets from the middle of the zone, 0.75 m above the plate.
constexpr float kStickOriginY = 0.75f;

}  // namespace

void ActionPlayAutoPlayer::Update(BehaviourExt& host, TMatch& match) {
    auto* mode = dynamic_cast<TMatchPlayQRB9AIPlay*>(match.MATCH_PLAYER());
    if (!mode || mode->PLAYER_MODE() != E_MATCHPLAYER_MODE::eMM_NATIVE) return;
    TBAEPlayInfo* play = mode->TPLAY_INFO();
    if (!play || !play->MY_TEAM() || !play->ATTACK_TEAM() || !play->DEFENSE_TEAM()) return;
    // The user acts on the first frame of a state, once the state is not already leaving.
    const S state = mode->UserStep(match.MD_STATE());
    const bool fresh = match.MD_STATE() != m_eLastState;
    m_eLastState = match.MD_STATE();
    // A swing decided for the pitch in flight carries into the throw's end, where a late one is made.
    if (fresh && state != S::eTPS_ACTION_THROW_END) m_Swing = 0;
    if (match.PendingStateCount() > 0) return;
    if (auto* tutorial = dynamic_cast<TMatchPlayQRB9TUTPlay*>(mode); tutorial && Tutorial(host, *tutorial, state, fresh))
        return;
    if (auto* practice = dynamic_cast<TMatchPlayQRB9PracticePlay*>(mode)) {
        Practice(host, *practice, state, fresh);
        return;
    }
    if (state == S::eTPS_USER_CONTROL_WAIT) {
        if (fresh) UserControl(host, *play);
        return;
    }
    uint8_t aiLevel = 0, leagueLevel = 0;
    if (mode->SubstituteLevels(aiLevel, leagueLevel)) {
        if (!play->IsMyTeamAttack()) {
            if (fresh || state == S::eTPS_ACTION_PTHROW_POS) FieldAsSubstitute(host, *play, state, aiLevel, fresh);
        } else if (state == S::eTPS_ACTION_TURN_PREPARE) {
            if (fresh) Click(host, static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_STB_READY));
        } else if (state == S::eTPS_ACTION_THROW || (state == S::eTPS_ACTION_THROW_END && m_Swing == 2)) {
            SwingAtPitch(host, *play, &aiLevel, &leagueLevel);
        }
        return;
    }
    if (play->IsMyTeamAttack())
        Bat(host, *mode, state, fresh);
    else if (fresh || state == S::eTPS_ACTION_PTHROW_POS)
        Field(host, *mode, state, fresh);
}

void ActionPlayAutoPlayer::FieldAsSubstitute(BehaviourExt& host, TBAEPlayInfo& play, TMATCHPLAYER_STATE eState, uint8_t aiLevel,
                                             bool bFresh) {
    TBAEPlayer* pitcher = play.DEFENSE_TEAM()->CURR_PITCHER();
    if (!pitcher || !pitcher->PLAYER_CARD()) return;
    if (eState == S::eTPS_ACTION_TURN_PREPARE) {
        if (!bFresh) return;
        int slot = 0, typeID = 0;
        QRB9_AI::CalcAIPitchingBallType(aiLevel, *pitcher, slot, typeID);
        ClickPitchType(host, *pitcher->PLAYER_CARD(), slot);
        return;
    }
    if (eState != S::eTPS_ACTION_PTHROW_POS) return;
    // The substitute's aim and release grade, the grade timed on the ring; the aim allows for the
    // break as the substitute's own does.
    if (bFresh) {
        const PITCHER_RELEASE grade = QRB9_AI::CalcAIPitherRelease(aiLevel);
        const Vector2 aim = QRB9_AI::CalcAIPitchingPosition(aiLevel, play);
        const TBParameter* param = TBAEPlayInfo::MATCH_PARAM(&play);
        HoldPitch(param ? param->CalcAimForBreak(*pitcher, grade, SubstituteSideAI::PitchMotion(play), aim) : aim, grade);
    }
    ReleaseHeldPitch(host);
}

void ActionPlayAutoPlayer::HoldPitch(const Vector2& v2Aim, PITCHER_RELEASE eGrade) {
    m_bPitchHeld = true;
    m_v2PitchAim = v2Aim;
    m_ePitchRelease = eGrade;
    m_PitchHeldFrames = 0;
}

void ActionPlayAutoPlayer::ReleaseHeldPitch(BehaviourExt& host) {
    if (!m_bPitchHeld) return;
    // The ring shrinks from 1 to 0 over its cycle while the pitch is aimed; the release grades by
    // its scale at that moment. A ring that does not run (no overlay, a lesson that shows none)
    // times nothing: the stick is released at once.
    const PitchTrack* track = TINFO::PITCH_TRACK();
    const AimController* ring = track ? track->AIM_CONTROL() : nullptr;
    constexpr int32_t kMaxHeldFrames = 100;  // two cycles of the ring at the fixed step
    const bool timed = ring && ring->TIMER_ACTIVE() && m_PitchHeldFrames < kMaxHeldFrames;
    if (timed && TMatchPlayQRB9AIPlay::CalcReleaseGrade(track->GetAimRate()) != static_cast<int32_t>(m_ePitchRelease)) {
        ++m_PitchHeldFrames;
        return;
    }
    m_bPitchHeld = false;
    Stick(host, static_cast<int32_t>(ZONESTICK_TYPE::eZST_ACTION_THROW_POS), m_v2PitchAim.x, m_v2PitchAim.y);
}

void ActionPlayAutoPlayer::Stick(BehaviourExt& host, int32_t eStick, float x, float y) {
    m_LastStick = eStick;
    const auto kind = static_cast<ZONESTICK_TYPE>(eStick);
    const Vector2 value(x, y - kStickOriginY);
    // The screen's stick takes the touch as a finger's and tells the host itself.
    if (ScreenStick* stick = ScreenStick::Shown(kind)) {
        if (stick->Touch(value)) return;
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "ActionPlayAutoPlayer: the stick " + stick->gameObject()->name() +
                                                       " is shown but does not take a touch; its events are sent for it");
    }
    // No screen shows the stick (a match played without its in-game screen): what it would send.
    host.OnStickChange(kind, value);
    host.OnStickDownUPChange(kind, false);
}

void ActionPlayAutoPlayer::Field(BehaviourExt& host, TMatchPlayQRB9AIPlay& mode, TMATCHPLAYER_STATE eState, bool bFresh) {
    TBAEPlayInfo& play = *mode.TPLAY_INFO();
    TBParameter* param = TBAEPlayInfo::MATCH_PARAM(&play);
    if (eState == S::eTPS_ACTION_TURN_PREPARE) {
        if (!bFresh) return;
        // The pick-off panel of the pitch choice first: a throw to a base by the runners' lead.
        const BTC_TYPE order = mode.IsWholeLocalMatch() ? ActionPlayStrategy::PlanDefence(play, ActionPlayStrategy::Plays(play))
                                                    : BTC_TYPE::eBTC_ACTION_PITCHING;
        if (order != BTC_TYPE::eBTC_ACTION_PITCHING) {
            Click(host, static_cast<int32_t>(order));
            return;
        }
        int typeID = 0;
        param->RTPlayAICalcThrowBallType(play, m_BallSlot, typeID);
        if (const TBAEPlayer* pitcher = play.DEFENSE_TEAM()->CURR_PITCHER(); pitcher && pitcher->PLAYER_CARD())
            ClickPitchType(host, *pitcher->PLAYER_CARD(), m_BallSlot);
        return;
    }
    if (eState != S::eTPS_ACTION_PTHROW_POS) return;
    if (bFresh) {
        TBAEPlayer* pitcher = play.DEFENSE_TEAM()->CURR_PITCHER();
        const PITCHER_RELEASE release = pitcher && pitcher->PLAYER_CARD() ? pitcher->PLAYER_CARD()->CalcPitcherRandomRelease()
                                                                          : PITCHER_RELEASE::ePR_NICE;
        // The course's point without its miss, placed by the grade drawn for this pitch as the
        // computer's corner is (not by the last pitch's grade, or none at a batter's first): the
        // throw scatters the stick's aim by the release once, as it does every pitch.
        param->PITCH_RELEASE(release);
        param->RTPlayAICalcThrowPos(play, m_BallSlot, release);
        // The stick aims where the pitch's break brings it to the course's point, as the computer's
        // pitches are aimed, and is released when the ring shows the grade the card drew, as the
        // computer's pitcher releases with the grade his card draws.
        const Vector2 target = pitcher ? param->CalcAimForBreak(*pitcher, release,
                                                                TMatchPlayQRB9AIPlay::PitchMotion(
                                                                    play.ATTACK_TEAM()->CalcRunnerCountExceptBatter()),
                                                                param->PITCH_POS())
                                       : param->PITCH_POS();
        HoldPitch(target, release);
    }
    ReleaseHeldPitch(host);
}

void ActionPlayAutoPlayer::Bat(BehaviourExt& host, TMatchPlayQRB9AIPlay& mode, TMATCHPLAYER_STATE eState, bool bFresh) {
    TBAEPlayInfo& play = *mode.TPLAY_INFO();
    if (eState == S::eTPS_ACTION_TURN_PREPARE) {
        if (!bFresh) return;
        if (mode.IsWholeLocalMatch())
            BatStrategy(host, play);
        else
            Click(host, static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_STB_READY));
        return;
    }
    if (eState == S::eTPS_ACTION_THROW_END) {
        // The pitch reached the catcher within the step the swing was timed in: the batter who meant
        // to swing swings now, late, as the computer's batter does.
        if (m_Swing == 2) SwingAtPitch(host, play);
        return;
    }
    if (eState != S::eTPS_ACTION_THROW) return;
    if (!BuntAtPitch(host, play, bFresh)) SwingAtPitch(host, play);
}

void ActionPlayAutoPlayer::BatStrategy(BehaviourExt& host, TBAEPlayInfo& play) {
    using AT = QRB9_ATATCK_AI_TYPE;
    const ActionPlayAttackPlan plan = ActionPlayStrategy::PlanAttack(play, ActionPlayStrategy::Plays(play));
    // The steal group of the strategy turn: the lead buttons, a steal toggle for each runner.
    if (plan.bLeads) Click(host, static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_RUNNER_LAED_0) + static_cast<int32_t>(plan.eLead));
    if (plan.bSteal) {
        const TBAERunnerManager& runners = *play.ATTACK_TEAM()->ATTACK_RUNNER();
        static constexpr RUNNER_TYPE kBases[3] = {RUNNER_TYPE::eRT_1ST_BASE, RUNNER_TYPE::eRT_2ST_BASE, RUNNER_TYPE::eRT_3ST_BASE};
        for (int32_t i = 0; i < 3; ++i)
            if (runners.IsExistRunner(kBases[i])) host.OnValueChange(static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_STB_1B) + i, 1);
    }
    // The bunt-mode button starts the pitch itself; a sudden bunt is squared before the ready button.
    m_Bunt = plan.eBunt;
    switch (plan.eBunt) {
        case AT::eQAAT_SACRIFICE_BUNT:
        case AT::eQAAT_SQUEEZ_BUNT:
        case AT::eQAAT_FAKE_BUNT: Click(host, static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_BUNT_MODE)); return;
        case AT::eQAAT_SUDDEN_BUNT: Click(host, static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_SUDDEN_BUNT)); break;
        default: break;
    }
    Click(host, static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_STB_READY));
}

bool ActionPlayAutoPlayer::BuntAtPitch(BehaviourExt& host, TBAEPlayInfo& play, bool bFresh) {
    const BATTER_SWING_MODE eMode = play.BSWING_MODE();
    if (eMode != BATTER_SWING_MODE::eBST_BUNT_SWING && eMode != BATTER_SWING_MODE::eBST_BUNT_SUDDEN_SWING) return false;
    // The fake bunt pulls back as the ball leaves the hand and swings as at any pitch.
    if (m_Bunt == QRB9_ATATCK_AI_TYPE::eQAAT_FAKE_BUNT) {
        if (bFresh) Click(host, static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_BUNT_CANCEL));
        return true;
    }
    // A squared bunter bunts at a strike (the mode meets the ball near the plate) and pulls back from
    // a ball, as the computer's bunter does, once the pitch is near enough to judge.
    BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(&play);
    const BBPithcerThrowBall* ball = balls ? balls->PTHROW_BALL() : nullptr;
    const TBParameter* param = TBAEPlayInfo::MATCH_PARAM(&play);
    if (!ball || !param || ball->GetPosition(ball->CUR_TIME()).z >= SubstituteSideAI::kBuntDecisionZ) return true;
    if (!BBMath::CalcInSideStrikeZone(param->FIN_POS())) {
        m_Swing = 1;  // the pitch is taken
        Click(host, static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_BUNT_CANCEL));
    }
    return true;
}

void ActionPlayAutoPlayer::SwingAtPitch(BehaviourExt& host, TBAEPlayInfo& play, const uint8_t* aiLevel, const uint8_t* leagueLevel) {
    TBParameter* param = TBAEPlayInfo::MATCH_PARAM(&play);
    TBAEPlayer* batter = play.ATTACK_TEAM()->CURR_BATTER();
    BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(&play);
    const BBPithcerThrowBall* ball = balls ? balls->PTHROW_BALL() : nullptr;
    if (!batter) return;
    const bool substitute = aiLevel && leagueLevel;
    if (m_Swing == 0) {
        if (!ball) return;
        // Swing or take, and the swing's moment, drawn as the computer batter's are (the
        // substitute's by its rules at its levels).
        bool swing = false;
        if (substitute) {
            swing = QRB9_AI::CalcAIBatterSwing(*leagueLevel, play, *param);
            if (swing) QRB9_AI::CalcAIBatterSwingTiming(*aiLevel, *batter, *param);
        } else {
            swing = PLAYER_AI::BuildBatterResult(1, play, *param, CP_SWING_TYPE::eCST_NORMAL_SWING) == AIBATTER_CALC_RESULT::eABCR_SWING;
            if (swing) batter->CalcBatterHitTimming(param);
        }
        m_Swing = swing ? 2 : 1;
    }
    // A pitch that has arrived (or is already in the glove) is past every swing time. Against the
    // substitute the moment is held against the flight time after the coming step, as the
    // substitute's own batter holds his: both swings then meet the ball where that step leaves it.
    const bool arrived = !ball || !ball->BACTIVE();
    const float flight = arrived ? 0.0f : ball->CUR_TIME() + (substitute ? R27_GLOBAL::UPDATE_TIME() : 0.0f);
    if (m_Swing != 2 || (!arrived && batter->GetHitTiming() - flight >= 0.0f)) return;
    m_Swing = 3;
    const Vector2 contact = substitute ? QRB9_AI::CalcAIHitPredictPosition(*aiLevel, *batter, *param, play.BSWING_MODE(),
                                                                           AIBATTER_BUNT_DIRECTION::eABD_1B)
                                       : batter->CalcAIHitPredictPosition(param);
    Stick(host, static_cast<int32_t>(ZONESTICK_TYPE::eZST_ACTION_BAT_POS), contact.x, contact.y);
}

void ActionPlayAutoPlayer::UserControl(BehaviourExt& host, TBAEPlayInfo& play) {
    using RS = RUNNER_STATE;
    const TBAETeam* attack = play.ATTACK_TEAM();
    // The runner nearest home among those still running forward.
    RS lead = RS::eRRE_NONE;
    bool running = false;
    for (const TBAEPlayer* runner : attack->ATTACK_RUNNER()->RUNNER_LIST()) {
        if (!runner) continue;
        const RS state = runner->RUN_STATE();
        if (state == RS::eRRE_TO_1B || state == RS::eRRE_TO_2B || state == RS::eRRE_TO_3B || state == RS::eRRE_TO_HOME) {
            running = true;
            if (static_cast<int>(state) > static_cast<int>(lead)) lead = state;
        }
    }
    if (!running) return;
    if (play.IsMyTeamAttack()) {
        Click(host, static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_BACK_TO_ALL));
        return;
    }
    BTC_TYPE button = BTC_TYPE::eBTC_ACTION_DTHROW_1B;
    switch (lead) {
        case RS::eRRE_TO_2B: button = BTC_TYPE::eBTC_ACTION_DTHROW_2B; break;
        case RS::eRRE_TO_3B: button = BTC_TYPE::eBTC_ACTION_DTHROW_3B; break;
        case RS::eRRE_TO_HOME: button = BTC_TYPE::eBTC_ACTION_DTHROW_HOME; break;
        default: break;
    }
    Click(host, static_cast<int32_t>(button));
}

void ActionPlayAutoPlayer::ClickPitchType(BehaviourExt& host, const PlayerCard& pitcher, int32_t slot) {
    // The buttons choose by the order of the pitcher's style: the n-th pitch he holds.
    const NM_PITCHING_STYLE& style = pitcher.PITCHING_STYLE();
    int32_t order = 0;
    for (int32_t i = 0; i < 8; ++i)
        if (style.GetPitchByOrder(i) == slot) {
            order = i;
            break;
        }
    Click(host, static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_BALLTYPE_1) + order);
}

void ActionPlayAutoPlayer::Click(BehaviourExt& host, int32_t iButton) {
    m_LastButton = iButton;
    host.OnClick(iButton);
}

}  // namespace ballpark
