// TMatchDirector: the handlers of the engine-mode play events: the steal start, the contact, the
// judgement of the pitch, the turn end, the ball models and the batted ball's creation in playback.
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "foundation/TINFO.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/TMatchManager.h"
#include "match/framework/UmpireCrew.h"
#include "match/physics/AttackCommandParam.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBThrowBall.h"
#include "match/physics/TBParameter.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PLAYER_OUT_TYPE.h"
#include "match/players/PLAYER_STATUS.h"
#include "match/players/PlayerTables.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBEMessage.h"
#include "match/team/AIBATTER_RESULT.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "match/timeline/TBE_Recorder.h"
#include "match/timeline/TimelineTime.h"
#include "tables/GameCameraOutlet.h"

namespace ballpark {

// ---- steal start (31)

void TMatchDirector::NotifyStealBaseFromPitcher(int32_t tLine) {
    // ActiveStealBase runs first because its answer and the pick-off flag choose one of four
    // cases. No steal with a pick-off sends the runners back, no steal without one shuffles the
    // leads and prepares the defence, and a steal without a pick-off makes the defence answer it.
    // With both a steal and a pick-off, none of the branches adds anything here.
    TBAETeam* defense = m_PlayInfo->DEFENSE_TEAM();
    TBAETeam* attack = m_PlayInfo->ATTACK_TEAM();
    TBAERunnerManager* runners = attack->ATTACK_RUNNER();
    const bool bSteal = runners->ActiveStealBase(tLine);
    const bool bPickOff = defense->IsPickOff();
    if (!bSteal && bPickOff) {
        // The runners' action is set before BuildMessage is called for the same time; the other
        // branches keep this order of plan first, messages second.
        runners->RunnderLeadReturn();
        runners->BuildMessage(tLine);
    } else if (!bSteal) {
        runners->SimRunnderLeadShuffle();
        runners->BuildMessage(tLine);
        defense->DefencePrepareByPitcherThrowSim(tLine, attack);
    } else if (!bPickOff) {
        defense->BuildStealBaseAction(tLine);
        defense->BuildMessage(tLine);
    }
    // Only this bunt result starts the batter's bunt here; the two bunt-to-base results do not
    // pass this test.
    if (m_SIResult == SI_RESULT::eSI_HIT_BUNT) {
        BatterBuntStart();
        if (TBAEPlayer* batter = runners->GetPlayer(SIPLAYER_ROLE::eSR_BATTER))
            if (TBE_BBPlayer* brain = TBE_BBPlayer::Of(batter)) brain->BuildMessage(tLine);
    }
}

// ---- contact (32, 33)

void TMatchDirector::NotifyHitMsgFromPlayer(int32_t tLine, bool bBunt) {
    // The swing command can settle the result before any ball is built. A forced miss overwrites
    // m_SIResult, and the AI case asks for a verdict on this pitch. Any other command, a forced
    // hit included, keeps the result set earlier, for example through SendParameter.
    switch (TBAEPlayInfo::MATCH_PARAM(m_PlayInfo)->ATK_COMMAND_PARAM().SWING_RESULT()) {
        case CP_SWING_RESULT_TYPE::eCSRT_FORCE_MISS: m_SIResult = SI_RESULT::eSI_HUTSWING; break;
        case CP_SWING_RESULT_TYPE::eCSRT_AI:
            switch (PLAYER_AI::CalcBatterResultByBall(*m_PlayInfo, *m_HitBall, bBunt)) {
                case AIBATTER_RESULT::eABR_FOUL: m_SIResult = SI_RESULT::eSI_FOULBALL; break;
                // The same AI hit verdict becomes a different result for a bunt, and that result
                // later selects the bunt branch of PlayerHit.
                case AIBATTER_RESULT::eABR_HIT: m_SIResult = bBunt ? SI_RESULT::eSI_BUNT_1B_HIT : SI_RESULT::eSI_HIT; break;
                case AIBATTER_RESULT::eABR_HUT_SWING: m_SIResult = SI_RESULT::eSI_HUTSWING; break;
                default: break;
            }
            break;
        default: break;
    }

    // Only these two results push a batter action from here. A result that is already
    // eSI_HUTSWING_OUT skips this block, yet still reaches ThrowEnd below.
    if (m_SIResult == SI_RESULT::eSI_STEALBASE || m_SIResult == SI_RESULT::eSI_HUTSWING) {
        PLAYER_MOTION_TYPE eMotion = PLAYER_MOTION_TYPE::ePMT_B_SWINGOUT;
        if (m_SIResult == SI_RESULT::eSI_HUTSWING) {
            // The strike of this pitch is not counted yet.
            const TBAEPlayInfo* counts = m_PlayInfo;
            // A missed bunt has its own motion whatever the count. For a full swing, a count of 0
            // or 1 gives the plain miss, while a count of 2 keeps the swing-out motion, because
            // JudgeThrowBall will raise it to 3 and make it an out.
            if (bBunt)
                eMotion = PLAYER_MOTION_TYPE::ePMT_B_BUNT_SWINGMISS;
            else if (counts->STRIKE_COUNT() < 2)
                eMotion = PLAYER_MOTION_TYPE::ePMT_B_SWING_MISS;
        }
        std::unique_ptr<TBEMessage> msg = NewMessage(tLine, TBE_MSG::eTMSG_NOTIFY_BATTER_ACTION,
                                                     static_cast<int32_t>(SIPLAYER_ROLE::eSR_BATTER),
                                                     TBE_DATA_TYPE::eTDT_TARGET);
        // Only the target field is written: the rest of the payload is what the message carried.
        TBE_TARGET target = msg->D.Get<TBE_TARGET>();
        target.iTarget = static_cast<int32_t>(eMotion);
        msg->D.Set(target);
        Recorder().PushMessage(std::move(msg));
    }

    // Misses and steals let the pitch travel on to the catcher, while contact builds the batted
    // ball and the fielding play. The bunt flag for PlayerHit comes from the result and not from
    // bBunt, so a foul takes the normal-hit path even when the swing was a bunt.
    switch (m_SIResult) {
        case SI_RESULT::eSI_HUTSWING_OUT:
        case SI_RESULT::eSI_STEALBASE:
        case SI_RESULT::eSI_HUTSWING: ThrowEnd(); return;
        case SI_RESULT::eSI_HIT:
        case SI_RESULT::eSI_BUNT_SLASH_HIT:
        case SI_RESULT::eSI_FOULBALL: PlayerHit(tLine, false); return;
        case SI_RESULT::eSI_HIT_BUNT:
        case SI_RESULT::eSI_BUNT_1B_HIT:
        case SI_RESULT::eSI_BUNT_3B_HIT: PlayerHit(tLine, true); return;
        default: return;
    }
}

void TMatchDirector::ThrowEnd() {
    const TBParameter* pitch = TBAEPlayInfo::MATCH_PARAM(m_PlayInfo);
    // SPEED is used as a duration in seconds, the flight time of the pitch. A throw at 1200 ms
    // with a SPEED of 0.5 puts the throw end at 1700 ms.
    const int32_t tLine = pitch->THROW_TIME() + SecondsToTimeLine(pitch->SPEED());
    Recorder().PushMessage(NewMessage(tLine, TBE_MSG::eTMSG_PIT_THROW_END, static_cast<int32_t>(SIPLAYER_ROLE::eSR_CATCHER),
                                      TBE_DATA_TYPE::eTDT_NO_BODY));
}

// Turns contact into a complete play. The ball must be built first, since the choice of the
// catching player and the defence plan both read it. Both teams are then brought to their
// positions at tLine before any plan is made, and messages are built last, when the plans of both
// sides exist.
void TMatchDirector::PlayerHit(int32_t tLine, bool bBunt) {
    BuildHitBall();
    TBAETeam* defense = m_PlayInfo->DEFENSE_TEAM();
    TBAETeam* attack = m_PlayInfo->ATTACK_TEAM();
    TBAERunnerManager* runners = attack->ATTACK_RUNNER();
    if (TBAEPlayer* pitcher = defense->CURR_PITCHER()) {
        // The pitcher is still finishing his throw at contact, so the rest of that motion is
        // worked out in seconds. With a 1.5 s motion, a throw at 1200 ms and contact at 1700 ms,
        // the remainder is 1.5 + 1.2 - 1.7 = 1.0 s. The value passed is negative if the motion
        // ended before contact.
        const float fMotion = MOTION_CONVERT::GetMotionTime(pitcher, PLAYER_MOTION_TYPE::ePMT_P_THROW_END);
        pitcher->THROW_REMAIN(fMotion + static_cast<float>(TBAEPlayInfo::MATCH_PARAM(m_PlayInfo)->THROW_TIME()) * 0.001f -
                              static_cast<float>(tLine) * 0.001f);
    }
    defense->UpdateAllDefenceTBEUserPosition(tLine);
    runners->UpdateAllUserPosition(tLine);
    if (TBAEPlayer* batter = attack->CURR_BATTER())
        batter->SetAction(PROCESS_ROLE::ePR_TO_1B, bBunt ? PLAYER_STATUS::ePS_BUNT_WAIT : PLAYER_STATUS::ePS_HIT_WAIT);
    PitcherReposition();
    defense->BuildCatchPlayer(tLine, *m_HitBall);
    defense->BuildDefenceAction(*m_HitBall);
    // The runners plan from the defence's ball result, so this call has to stay after the
    // defence's own planning.
    runners->BuildAction(defense->BallResult());
    defense->BuildMessage(tLine);
    runners->BuildMessage(tLine);
}

void TMatchDirector::BuildHitBall() {
    TBParameter* param = TBAEPlayInfo::MATCH_PARAM(m_PlayInfo);
    const AttackCommandParam& command = param->ATK_COMMAND_PARAM();
    const Vector3 v3HitPos = param->HIT_POS();
    const Vector3 v3EForce = param->HIT_EFORCE();
    float fLH = param->HIT_LHVALUE();
    float fLR = param->HIT_LRVALUE();
    float fForce = param->HIT_POWER();
    // A forced hit replaces only the two angles and the force. The contact position and v3EForce
    // still come from the match parameters.
    if (command.SWING_RESULT() == CP_SWING_RESULT_TYPE::eCSRT_FORCE_HIT) {
        fLH = command.LHVALUE();
        fLR = command.LRVALUE();
        fForce = command.HIT_FORCE();
    }
    // The ball's creation time is the recorder's current time, not the tLine given to PlayerHit;
    // the impact messages below are offset from it.
    const int32_t tLine = Recorder().TIME_LINE();

    BBHitBall& ball = *m_HitBall;
    // Initialize comes before the setters, and BuildBall after all of them, as it works from these
    // inputs. The home-run and bounce queries further down need the built ball.
    ball.Initialize();
    ball.BSTATUS(BBALL_STATUS::eBBS_SIMUL_LIVEUSE);
    ball.BLHDegree(fLH);
    ball.BLRDegree(fLR);
    ball.BHitPos(v3HitPos);
    ball.BForce(fForce);
    ball.BEForce(v3EForce);
    ball.BuildBall(false);
    ball.CREATE_TIME_4SIMUL(tLine);

    std::unique_ptr<TBEMessage> msg = NewMessage(tLine, TBE_MSG::eTMSG_HITBALL_CREATE, TBEMessage::kNoSlot,
                                                 TBE_DATA_TYPE::eTDT_BALL);
    // The message carries the same angles, force and vectors that the simulated ball was built
    // from, so playback can create a matching ball.
    msg->D.Set(TBE_BALL(TMSG_BALL_TTYPE::eTBT_NORMAL, fLH, fLR, fForce, v3HitPos, v3EForce));
    Recorder().PushMessage(std::move(msg));

    // At most one impact message is pushed, and the home run has priority. A ball created at 1700
    // ms with a live time of 4.2 s gets its home-run impact at 5900 ms.
    if (ball.CheckHomeRun())
        Recorder().PushMessage(NewMessage(tLine + SecondsToTimeLine(ball.BLiveTime()), TBE_MSG::eTMSG_HITBALL_HOMERUN_IMPACT,
                                          TBEMessage::kNoSlot, TBE_DATA_TYPE::eTDT_NO_BODY));
    else if (ball.Check2BaseRun())
        Recorder().PushMessage(NewMessage(tLine + SecondsToTimeLine(ball.GetBoundItemLiveTime(1)),
                                          TBE_MSG::eTMSG_HITBALL_2BASE_IMPACT, TBEMessage::kNoSlot,
                                          TBE_DATA_TYPE::eTDT_NO_BODY));
}

void TMatchDirector::PitcherReposition() {
    TBAEPlayer* pitcher = m_PlayInfo->DEFENSE_TEAM()->CURR_PITCHER();
    if (!pitcher) return;
    // The turn is applied even when no reposition row is found afterwards; only the change of
    // place depends on the table.
    pitcher->LookAt(Vector3::zero(), false);
    // A pitcher whose throw-end motion has no row keeps the place he threw from.
    const SIRepositionTBL* table = PlayerTables::Reposition();
    const SIRepositionData* row = nullptr;
    if (!table || !table->FindFromTBL(pitcher->GetMotionData(PLAYER_MOTION_TYPE::ePMT_P_THROW_END), row) || !row) return;
    if (TBAEObject* body = pitcher->POBJECT()) body->ApplyReposition(row->v3EndPosition);
}

// ---- the judgement of the pitch (34)

void TMatchDirector::JudgeThrowBall() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAERunnerManager* runners = play.ATTACK_TEAM()->ATTACK_RUNNER();
    TBAEPlayer* batter = runners->GetPlayer(SIPLAYER_ROLE::eSR_BATTER);
    SI_RESULT eOutResult;
    // Results not listed here, such as hits, fouls and steals, leave the counts and the runners
    // untouched.
    switch (m_SIResult) {
        // A walk or dead ball decided beforehand moves the runners at once, without adding to the
        // ball count.
        case SI_RESULT::eSI_BASE_ON_BALLS:
        case SI_RESULT::eSI_DEAD_BALL: runners->UpdateRunnersFrom4Ball(); return;
        case SI_RESULT::eSI_HUTSWING:
            play.AddStrikeCount();
            eOutResult = SI_RESULT::eSI_HUTSWING_OUT;
            break;
        case SI_RESULT::eSI_LOOKING:
            // The zone test is strict: a pitch on the zone's edge is a ball.
            if (BBMath::CalcInSideStrikeZone(TBAEPlayInfo::MATCH_PARAM(m_PlayInfo)->FIN_POS())) {
                m_SIResult = SI_RESULT::eSI_STRIKE;
                play.AddStrikeCount();
                eOutResult = SI_RESULT::eSI_LOOKING_OUT;
                break;
            }
            m_SIResult = SI_RESULT::eSI_BALL;
            play.AddBallCount();
            // The count already includes this pitch: going from 2 to 3 is only called a ball,
            // while going from 3 to 4 becomes a walk and moves the runners.
            if (play.BALL_COUNT() < 4) {
                if (batter) batter->CallBall();
            } else {
                m_SIResult = SI_RESULT::eSI_BASE_ON_BALLS;
                runners->UpdateRunnersFrom4Ball();
            }
            return;
        default: return;
    }

    // The strike rule.
    if (play.STRIKE_COUNT() < 3) {
        // Reached by swinging and looking strikes alike, with the new strike already counted. A
        // count that went from 1 to 2 ends here, and one that went from 2 to 3 goes on to the out.
        if (batter) batter->CallStrike();
        return;
    }
    // The result is changed to its out form before ProcessOut, which receives it as an argument.
    m_SIResult = eOutResult;
    if (batter) batter->ProcessOut(PLAYER_OUT_TYPE::ePOT_BATTER, m_SIResult);
    // The outs are read after ProcessOut, so an out it records is included. At three, the runners
    // and the infielders are stopped because the half inning is over.
    if (play.OUT_COUNT() >= 3) {
        runners->MarkAllDead();
        runners->RunnerInningEnd();
        play.DEFENSE_TEAM()->DEFInfielerStop();
    }
}

// ---- turn end (35)

void TMatchDirector::CalcTurnEndMessage(TBAEPlayer* tPlayer) {
    const TBE_BBPlayer* brain = TBE_BBPlayer::Of(tPlayer);
    // The check comes before the push, so a throw leaves the recorder's play list as it was.
    if (!brain) throw std::invalid_argument("TMatchDirector: the player who ended the turn has no timeline brain");
    Recorder().PushMessage(NewMessage(Recorder().TIME_LINE(), TBE_MSG::eTMSG_TURN_END, brain->ROLE_INDEX(),
                                      TBE_DATA_TYPE::eTDT_NO_BODY));
}

// ---- the ball models (36, 37)

void TMatchDirector::CreateThrowBall() {
    // Creating the thrown ball only marks the existing model as in use; the object itself comes
    // from Initialize. CheckThrowBallExist reads this same status.
    if (m_ThrowBall) m_ThrowBall->BSTATUS(BBALL_STATUS::eBBS_SIMUL_LIVEUSE);
}

// Both models are marked unused but stay allocated, so pointers handed out by HIT_BALL and
// THROW_BALL remain valid.
void TMatchDirector::DestroyAllBall() {
    if (m_HitBall) m_HitBall->BSTATUS(BBALL_STATUS::eBBS_SIMUL_UNUSE);
    if (m_ThrowBall) m_ThrowBall->BSTATUS(BBALL_STATUS::eBBS_SIMUL_UNUSE);
}

bool TMatchDirector::CheckThrowBallExist() const {
    return m_ThrowBall && m_ThrowBall->BSTATUS() == BBALL_STATUS::eBBS_SIMUL_LIVEUSE;
}

// ---- the batted ball in playback (61)

bool TMatchDirector::CheckGoodHit() const {
    const TBAETeam* defense = m_PlayInfo ? m_PlayInfo->DEFENSE_TEAM() : nullptr;
    if (!defense || defense->IS_FOUL_RESULT()) return false;
    if (const TBAEPlayer* catcher = defense->CatchPlayer(); catcher && catcher->IS_INFIELDER()) return false;
    // This compares enum order: only commands placed after eAC_FLY_CATCH_RUN count as a good hit,
    // so reordering AI_COMMAND would change the camera choice. A play without a catching player is
    // also decided by this test.
    return static_cast<int32_t>(defense->AICOMMAND()) > static_cast<int32_t>(AI_COMMAND::eAC_FLY_CATCH_RUN);
}

void TMatchDirector::HitballCreate() {
    TBAEPlayInfo* play = m_PlayInfo;
    if (!play || !play->DEFENSE_TEAM() || !play->ATTACK_TEAM()) return;
    // Player and umpire reactions do not depend on the camera flag; only the camera part below is
    // skipped when it is off.
    play->DEFENSE_TEAM()->ActiveInfielderIK();
    play->ATTACK_TEAM()->ATTACK_RUNNER()->AllATKPlayerHitballIK();
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    if (UmpireCrew* umpires = matches ? matches->UP_MANAGER() : nullptr) umpires->ActiveUmpireRun(play->DEFENSE_TEAM());
    GameCameraOutlet* cameras = TINFO::CAMERA_OUTLET();
    if (!m_bActiveHitCamera || !cameras) return;
    // A good hit switches to the hit camera with the delay action and 0.5, while any other ball
    // switches with the instant action and 0.
    if (CheckGoodHit())
        cameras->ActiveCamera(E_CAMERA_TYPE::eCT_SIM_HIT_PLAY, CAMERA_ACTION::eCA_DELAY, 0.5f, -1);
    else
        cameras->ActiveCamera(E_CAMERA_TYPE::eCT_SIM_HIT_PLAY, CAMERA_ACTION::eCA_INSTANCE, 0.0f, -1);
}

}  // namespace ballpark
