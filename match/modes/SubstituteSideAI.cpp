/*
 * Carries the computer's side of a pitch as a small tactic machine: the strategy turn picks a bunt
 * kind or none, the throw start and the throw move that tactic on, and the flight updates turn it
 * into a bunt, a pull-back or a swing. The tactic member and the play state's swing mode together
 * hold the choice between calls, so the calls must follow the order of the pitch. The fielding
 * turn does not touch the tactic; it leaves a pick-off order or a filled pitch. A missing team or
 * batter throws std::logic_error, while absent outlets and tracks are skipped.
 */
#include "match/modes/SubstituteSideAI.h"

#include <stdexcept>

#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/OnlineMatchOutlet.h"
#include "match/modes/ActionPlayStrategy.h"
#include "match/physics/BBMath.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/IActionBrain.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/QRB9_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "tables/SIQRB9AttackActionAITBL.h"

namespace ballpark {

namespace {

using AT = QRB9_ATATCK_AI_TYPE;
using BSM = BATTER_SWING_MODE;
using PMT = PLAYER_MOTION_TYPE;
using T = AIBATTER_TACTIC;

TBAETeam& Attack(const TBAEPlayInfo& playInfo) {
    TBAETeam* team = playInfo.ATTACK_TEAM();
    if (!team) throw std::logic_error("SubstituteSideAI: no team bats");
    return *team;
}
TBAETeam& Defense(const TBAEPlayInfo& playInfo) {
    TBAETeam* team = playInfo.DEFENSE_TEAM();
    if (!team) throw std::logic_error("SubstituteSideAI: no team fields");
    return *team;
}
// Goes through Attack, so a play state without a batting team is reported as that and not as a
// missing batter.
TBAEPlayer& Batter(const TBAEPlayInfo& playInfo) {
    TBAEPlayer* batter = Attack(playInfo).CURR_BATTER();
    if (!batter) throw std::logic_error("SubstituteSideAI: no batter is at bat");
    return *batter;
}
RUNNER_EXIST_TYPE Situation(const TBAEPlayInfo& playInfo) { return Attack(playInfo).ATTACK_RUNNER()->CalcRunnerExistType(); }

}  // namespace

// The aim correction in CalcAIDefenceStrategyTurn and the build in CalcAIDefenceThrowPos both take
// the motion from here. They have to agree, because the break allowed for in the aim is worked out
// for the motion the pitch is then built with.
PLAYER_MOTION_TYPE SubstituteSideAI::PitchMotion(const TBAEPlayInfo& playInfo) {
    return Situation(playInfo) != RUNNER_EXIST_TYPE::eRET_NONE ? PMT::ePMT_P_THROW_2 : PMT::ePMT_P_THROW_1;
}

// ---------------------------------------------------------------- strategy turns

bool SubstituteSideAI::CalcAIAttackStrategyTurn(TBAEPlayInfo& playInfo, TBParameter& param) {
    // Cleared first because the switch below leaves the tactic alone when no bunt is picked; a
    // value from the last pitch would otherwise be matched again during the throw.
    m_eAIBatterTatic = T::eABT_NONE;
    RUNNER_LEAD_DIST eLead = RUNNER_LEAD_DIST::eRLD_B_NONE;
    const bool bLead = QRB9_AI::BuildAIRunnerLead(m_AILevel, playInfo, eLead);
    if (bLead) {
        // Written only when a lead was built. A built lead of eRLD_B_NONE is still written, and
        // switches the lead state off.
        if (OnlineMatchOutlet* match = TINFO::ONLINE_MATCH_OUTLET())
            match->SetRunnerLead(eLead != RUNNER_LEAD_DIST::eRLD_B_NONE, static_cast<int32_t>(eLead));
    }

    const SIQRB9AttackActionAIData* row = nullptr;
    const AT eBunt = QRB9_AI::BuildBuntAI(m_AILevel, playInfo, row);
    TBAEPlayer& batter = Batter(playInfo);
    switch (eBunt) {
        // A sudden bunt takes no stance here, unlike the two cases below: BatterBuntStart waits
        // until the pitcher starts, so the intention does not show during the strategy turn.
        case AT::eQAAT_SUDDEN_BUNT:
            param.ATK_COMMAND_PARAM().SWING_TYPE(CP_SWING_TYPE::eCST_SUDDEN_BUNT_SWING);
            playInfo.BSWING_MODE(BSM::eBST_BUNT_SUDDEN_SWING);
            m_eAIBatterTatic = T::eABT_SUDDEN_BUNT_PREPARE;
            break;
        case AT::eQAAT_SACRIFICE_BUNT:
        // Both kinds are handled alike from here on. The throw start and the throw match neither
        // this mode nor this tactic, so eABT_BUNT_PREPARE stands until the flight brings the ball
        // under kBuntDecisionZ.
        case AT::eQAAT_SQUEEZ_BUNT:
            param.ATK_COMMAND_PARAM().SWING_TYPE(CP_SWING_TYPE::eCST_BUNT_3B_SWING);
            playInfo.BSWING_MODE(BSM::eBST_BUNT_SWING);
            m_eAIBatterTatic = T::eABT_BUNT_PREPARE;
            batter.BatterBuntStart();
            break;
        case AT::eQAAT_FAKE_BUNT:
            param.ATK_COMMAND_PARAM().SWING_TYPE(CP_SWING_TYPE::eCST_FAKE_BUNT_SWING);
            playInfo.BSWING_MODE(BSM::eBST_BUNT_RETURN_SWING);
            m_eAIBatterTatic = T::eABT_FAKE_BUNT_PREPARE;
            batter.BatterBuntStart();
            break;
        default: break;
    }
    // A fake bunt is left out because it never reaches the bunt hit, so it needs no direction. In
    // that case m_eAIBuntDirection keeps its earlier value.
    if (row && (eBunt == AT::eQAAT_SUDDEN_BUNT || eBunt == AT::eQAAT_SACRIFICE_BUNT || eBunt == AT::eQAAT_SQUEEZ_BUNT))
        m_eAIBuntDirection = ActionPlayStrategy::BuntDirection(playInfo, *row);

    const AT eSteal = QRB9_AI::CalcAIStealBase(m_AILevel, playInfo, row);
    if (eSteal == AT::eQAAT_HIT_N_RUN || eSteal == AT::eQAAT_DOUBLE_STEAL) {
        TBAERunnerManager& runners = *Attack(playInfo).ATTACK_RUNNER();
        // Empty slots are skipped: with runners on first and third, those two get the steal flag
        // and second is passed over.
        for (RUNNER_TYPE slot : {RUNNER_TYPE::eRT_1ST_BASE, RUNNER_TYPE::eRT_2ST_BASE, RUNNER_TYPE::eRT_3ST_BASE})
            if (runners.IsExistRunner(slot)) runners.SetStealBaseOnOff(slot, true);
    }
    return bLead;
}

void SubstituteSideAI::CalcAIDefenceStrategyTurn(TBAEPlayInfo& playInfo, TBParameter& param, bool bRunnerLead,
                                                 int32_t iLeadValue) {
    m_eDefenceOrder = QRB9_AI::CalcAIPickOff(playInfo, bRunnerLead, iLeadValue);
    // Any other order is a pick-off throw, and then no pitch is chosen: the pitch fields of param
    // stay as they were and only the formation below is set.
    if (m_eDefenceOrder == BTC_TYPE::eBTC_ACTION_PITCHING) {
        param.BuildAIThrowParam(m_AILevel, playInfo);
        // The online pitch follows its path from the aim without allowing for the break, so the aim
        // is moved against the break the chosen pitch puts on it, as a computer pitcher's corner pitch
        // allows for it: the pitch then crosses the plate where the table's band put it, not at the
        // batter.
        if (TBAEPlayer* pitcher = Defense(playInfo).CURR_PITCHER())
            param.ADJ_PITCH_POS(param.CalcAimForBreak(*pitcher, param.PITCH_RELEASE(), PitchMotion(playInfo), param.ADJ_PITCH_POS()));
    }
    param.DFS_COMMAND_PARAM().FORMATION(static_cast<E_DFORMATION>(kNormalFormation));
}

// ---------------------------------------------------------------- the pitch

void SubstituteSideAI::CalcAIDefenceThrowPos(TBAEPlayInfo& playInfo, TBParameter& param) {
    TBAEPlayer* pitcher = Defense(playInfo).CURR_PITCHER();
    if (!pitcher) throw std::logic_error("SubstituteSideAI: the fielding side has no pitcher");
    pitcher->CalcPitcherThrowPos(false);
    param.CalcThrowRTPlayBuild(playInfo, PitchMotion(playInfo), CALC_THROW_METHOD::eCTM_AUTO);
    if (PitchTrack* track = TINFO::PITCH_TRACK()) {
        // Only x and y come from the pitch's end point; the marker keeps its own depth. An end
        // point of x 0.2, y 0.9 moves a marker at depth 5 to (0.2, 0.9, 5).
        const Vector3 at = track->GetObjectPosition(E_SZONE_OBJECT::PitcherBallPos);
        track->SetObjectPosition(E_SZONE_OBJECT::PitcherBallPos, Vector3(param.FIN_POS().x, param.FIN_POS().y, at.z));
    }
}

void SubstituteSideAI::CalcAIAttackStrategyByThrowStart(TBAEPlayInfo& playInfo) {
    const BSM eMode = playInfo.BSWING_MODE();
    // Mode and tactic are both tested, and each branch moves the tactic off its prepare value, so
    // a second call for the same pitch does nothing.
    if (eMode == BSM::eBST_BUNT_SUDDEN_SWING && m_eAIBatterTatic == T::eABT_SUDDEN_BUNT_PREPARE) {
        m_eAIBatterTatic = T::eABT_SUDDEN_BUNT_READY;
        Batter(playInfo).BatterBuntStart();
    } else if (eMode == BSM::eBST_BUNT_RETURN_SWING && m_eAIBatterTatic == T::eABT_FAKE_BUNT_PREPARE) {
        m_eAIBatterTatic = T::eABT_FAKE_BUNT_CANCEL;
        playInfo.BSWING_MODE(BSM::eBST_BUNT_RETURN_SWING);
        Batter(playInfo).BatterBuntCancel();
    }
}

bool SubstituteSideAI::DecideSwing(TBAEPlayInfo& playInfo, TBParameter& param, TBAEPlayer& batter) {
    // A take returns before the timing step, so a swing timing is worked out only for a pitch he
    // goes after.
    if (!QRB9_AI::CalcAIBatterSwing(m_LeagueLevel, playInfo, param)) return false;
    QRB9_AI::CalcAIBatterSwingTiming(m_AILevel, batter, param);
    return true;
}

void SubstituteSideAI::CalcAIAttackStrategyByThrow(TBAEPlayInfo& playInfo, TBParameter& param) {
    TBAEPlayer& batter = Batter(playInfo);
    const BSM eMode = playInfo.BSWING_MODE();
    // Predicted for every swing mode and stored first, since OnPthrowUpdate starts the swing at
    // this position when there is no pitch track.
    m_v2PredictPos = QRB9_AI::CalcAIHitPredictPosition(m_AILevel, batter, param, eMode, m_eAIBuntDirection);
    if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER()) objects->SetBatterPredictPosition(m_v2PredictPos.x, m_v2PredictPos.y);

    if (eMode == BSM::eBST_NORMAL_SWING || eMode == BSM::eBST_PREDICT_SWING) {
        m_eAIBatterTatic = DecideSwing(playInfo, param, batter) ? T::eABT_NORMAL_SWING_EXECUTION : T::eABT_NORMAL_LOOKING_EXECUTION;
        batter.BatterReady(param.SPEED());
    } else if (eMode == BSM::eBST_BUNT_SUDDEN_SWING && m_eAIBatterTatic == T::eABT_SUDDEN_BUNT_PREPARE) {
        m_eAIBatterTatic = T::eABT_SUDDEN_BUNT_READY;
        batter.BatterBuntStart();
    } else if (eMode == BSM::eBST_BUNT_RETURN_SWING && m_eAIBatterTatic == T::eABT_FAKE_BUNT_CANCEL) {
        // Set to complete first and overwritten only if he swings. A fake bunt thus runs prepare,
        // cancel at the throw start, then slash execute or cancel complete here; with the latter,
        // the swing test in OnPthrowUpdate fails and he lets the ball pass.
        m_eAIBatterTatic = T::eABT_FAKE_BUNT_CANCEL_COMPLETE;
        if (DecideSwing(playInfo, param, batter)) m_eAIBatterTatic = T::eABT_FAKE_BUNT_SLASH_EXECUTE;
        batter.BatterReady(param.SPEED());
    }
}

// ---------------------------------------------------------------- the flight

void SubstituteSideAI::UpdateBunt(TBAEPlayInfo& playInfo, const TBParameter& param, TBAEPlayer& batter, float fBallZ,
                                  AIBATTER_TACTIC ePrepare, AIBATTER_TACTIC eExecute, AIBATTER_TACTIC eCancel,
                                  AIBATTER_TACTIC eCancelComplete) {
    // The else-if chain allows one step per update, so a decision is acted on in the next update
    // at the earliest. With the ball at 9.5 the tactic becomes execute or cancel; at 8.8 a cancel
    // pulls back and becomes complete, while an execute waits until the ball is at 1.0 or nearer.
    if (m_eAIBatterTatic == eCancel) {
        batter.BatterBuntCancel();
        m_eAIBatterTatic = eCancelComplete;
    } else if (m_eAIBatterTatic == eExecute) {
        const PMT eLast = batter.LAST_MOTION();
        // The hit starts only out of the two stance motions. The tactic stays at execute, so this
        // test is what stops later updates from starting the hit again once another motion has
        // taken over.
        if ((eLast == PMT::ePMT_B_BUNT_WAIT || eLast == PMT::ePMT_B_BUNT_START) && fBallZ <= kBuntHitZ) {
            playInfo.BSWING_TYPE(BATTER_SWING_TYPE::eBST_BUNT_SWING);
            batter.BatterBuntHit();
        }
    } else if (m_eAIBatterTatic == ePrepare && fBallZ < kBuntDecisionZ) {
        // Judged by where the pitch will end, not by where the ball is now: he offers at a pitch
        // ending inside the strike zone and pulls back from one ending outside.
        m_eAIBatterTatic = BBMath::CalcInSideStrikeZone(param.FIN_POS()) ? eExecute : eCancel;
    }
}

void SubstituteSideAI::OnPthrowUpdate(TBAEPlayInfo& playInfo, const TBParameter& param, float fBallZ, float fFlightTime) {
    TBAEPlayer& batter = Batter(playInfo);
    const BSM eMode = playInfo.BSWING_MODE();
    if (eMode == BSM::eBST_BUNT_SWING) {
        UpdateBunt(playInfo, param, batter, fBallZ, T::eABT_BUNT_PREPARE, T::eABT_BUNT_EXECUTE, T::eABT_BUNT_CANCEL,
                   T::eABT_BUNT_CANCEL_COMPLETE);
        return;
    }
    if (eMode == BSM::eBST_BUNT_SUDDEN_SWING) {
        UpdateBunt(playInfo, param, batter, fBallZ, T::eABT_SUDDEN_BUNT_READY, T::eABT_SUDDEN_BUNT_EXECUTE,
                   T::eABT_SUDDEN_BUNT_CANCEL, T::eABT_SUDDEN_BUNT_CANCEL_COMPLETE);
        return;
    }
    const bool swings = ((eMode == BSM::eBST_NORMAL_SWING || eMode == BSM::eBST_PREDICT_SWING) &&
                         m_eAIBatterTatic == T::eABT_NORMAL_SWING_EXECUTION) ||
                        (eMode == BSM::eBST_BUNT_RETURN_SWING && m_eAIBatterTatic == T::eABT_FAKE_BUNT_SLASH_EXECUTE);
    const IActionBrain* brain = batter.TBA_PLAYER();
    // The swing starts in the first update past the timing. With a timing of 0.42, an update at
    // 0.40 leaves 0.02 and waits, and one at 0.43 gives -0.01 and goes on; an exact match still
    // waits.
    if (!swings || !brain || brain->BATTER_HIT_TIMMING() - fFlightTime >= 0.0f) return;
    const PMT eLast = batter.LAST_MOTION();
    // The tactic is not changed when the swing starts, so these motions mark a swing already under
    // way or finished and keep later updates from restarting it.
    if (eLast == PMT::ePMT_B_SWING_MISS || eLast == PMT::ePMT_B_SWINGOUT || eLast == PMT::ePMT_B_HIT_BLEND ||
        eLast == PMT::ePMT_B_SWING_BLEND)
        return;
    playInfo.BSWING_TYPE(BATTER_SWING_TYPE::eBST_SWING);
    const PitchTrack* track = TINFO::PITCH_TRACK();
    batter.BatterSwingStart(track ? track->GetObjectPosition(E_SZONE_OBJECT::BContact)
                                  : Vector3(m_v2PredictPos.x, m_v2PredictPos.y, 0.0f));
}

}  // namespace ballpark
