// The animation and body bridge of TBAEPlayer: motions, ball check, defence speed, facing,
// placement and reposition.
#include <stdexcept>

#include "engine/enum/Enum.h"
#include "engine/math/Mathf.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/PlayerTypes.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PlayerTables.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

// Turns a motion request into body playback while keeping the held ball in step. The play and
// cross-fade calls that take a motion first run the ball check, then pass the motion to the body
// object, some with a speed scaled by the defence stat; the AI, by-name and sampling calls skip
// the check. The two tables here decide which motions attach a ball and which motion follows the
// last one. The turn, placement and reposition methods work on the same body object, and most fall
// back to doing nothing or to a neutral value when it is null.
constexpr int kThrowMotions[] = {90,  99,  100, 102, 103, 124, 130, 131, 153, 155, 171, 176, 180, 184, 207,
                                 209, 211, 237, 238, 239, 243, 244, 245, 249, 257, 260, 263, 266, 273, 276,
                                 277, 280, 299, 301, 302, 306, 311, 314, 317, 320, 323, 328, 331, 334, 337};

// Run-catch families whose ready motion is followed by its end and the end by the run stop:
// (ready, end) pairs.
constexpr int kRunCatchFamilies[][2] = {
    {236, 235}, {242, 241}, {248, 247}, {259, 258}, {265, 264}, {270, 269}, {275, 274}, {279, 278},
    {282, 281}, {305, 304}, {310, 309}, {313, 312}, {316, 315}, {319, 318}, {322, 321}, {327, 326},
    {330, 329}, {333, 332}, {336, 335},
};

// Pairs of (last motion, next motion). Chains arise by looking up again after each motion: 123
// gives 191, then 191 gives 161, which has no entry and ends the chain. Each left number appears
// once, so the order of rows does not matter; a second row with the same left number would never
// be reached.
constexpr int kSuccessors[][2] = {
    {43, 78},   {113, 115}, {114, 116}, {123, 191}, {127, 126}, {126, 180}, {132, 131}, {134, 133},
    {136, 135}, {135, 161}, {138, 137}, {140, 139}, {146, 145}, {150, 149}, {158, 157}, {154, 152},
    {152, 195}, {166, 161}, {192, 191}, {191, 161}, {254, 253}, {253, 161}, {256, 255}, {255, 161},
    {197, 194}, {214, 213}, {216, 215}, {199, 201}, {202, 204}, {206, 205}, {225, 223}, {220, 219},
    {222, 221}, {228, 226}, {226, 227}, {348, 349}, {357, 358},
};

// A distance read from a motion's reposition row when the row is missing: 0, and a warning line,
// since every motion whose distance is read is meant to have a row.
float MissingRepositionDistance(PLAYER_MOTION_TYPE ePMType) {
    // The warning names the motion the caller asked for, not the swapped one that FindReposition
    // may have looked up for a left-handed defender.
    LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, "TBAEPlayer: motion " + Enum<PLAYER_MOTION_TYPE>::ToString(ePMType) +
                                                        " has no reposition row; its distance is taken as 0");
    return 0.0f;
}

}  // namespace

// A throw motion that is not in the table still plays, but CheckAttachBall then puts no ball in
// the hand for it.
bool TBAEPlayer::IsThrowMotion(PLAYER_MOTION_TYPE ePMotionType) {
    const int n = static_cast<int>(ePMotionType);
    for (int m : kThrowMotions)
        if (m == n) return true;
    return false;
}

// Gives one step, not the whole chain. A run-catch ready motion leads to its end and the end to
// the run stop, so 236 gives 235 and 235 gives ePMT_DC_RUNSTOP. A motion in neither table gives
// ePMT_NONE, which callers must take as no follow-up.
PLAYER_MOTION_TYPE TBAEPlayer::NextMotionOf(PLAYER_MOTION_TYPE eLast) {
    const int n = static_cast<int>(eLast);
    for (const auto& f : kRunCatchFamilies) {
        if (n == f[0]) return static_cast<PLAYER_MOTION_TYPE>(f[1]);
        if (n == f[1]) return PLAYER_MOTION_TYPE::ePMT_DC_RUNSTOP;
    }
    for (const auto& s : kSuccessors)
        if (n == s[0]) return static_cast<PLAYER_MOTION_TYPE>(s[1]);
    return PLAYER_MOTION_TYPE::ePMT_NONE;
}

// The argument is not read; the result depends on the last motion alone, as in the overload
// without parameters.
PLAYER_MOTION_TYPE TBAEPlayer::CalcNextMotion(PLAYER_MOTION_TYPE) const { return CalcNextMotion(); }

PLAYER_MOTION_TYPE TBAEPlayer::CalcNextMotion() const { return NextMotionOf(LAST_MOTION()); }

// Must run for the motion about to play. Throw motions attach the ball in throw mode and the
// pitcher's first appearance motion in normal mode; for other motions the ball is left as it is.
void TBAEPlayer::CheckAttachBall(PLAYER_MOTION_TYPE ePMotionType) {
    // Outside a match scene there is no ball manager and nothing to hold.
    BBBallManager* balls = MatchContext::BALLS(PLAY_CONTEXT());
    if (!balls) return;
    if (IsThrowMotion(ePMotionType)) {
        balls->DestroyAndAttachBall(this, E_ATTACH_TYPE::eAT_THROW);
    } else if (ePMotionType == PLAYER_MOTION_TYPE::ePMT_P_APPEARANCE_01) {
        balls->DestroyAndAttachBall(this, E_ATTACH_TYPE::eAT_NORMAL);
    }
}

// Falls from 1.0 to 0.7 as the defence rate rises from 0 to 1, so a rate of 0.5 gives 0.85. A
// player without a card counts as rate 0 and gets 1.0.
float TBAEPlayer::CalcDEFMotionRatio() const {
    const PlayerCard* card = PLAYER_CARD();
    const float r = card ? card->GetPhysicsStatRate(NMPLAYER_STAT::E_DEFENSE) : 0.0f;
    return Mathf::Lerp(1.0f, 0.7f, r);
}

// A lower ratio means a faster motion. Ratio 1.0 gives speed 1.0; ratio 0.85 gives 0.15 / 0.7 =
// 0.21 and a speed of about 1.06; ratio 0.7 gives 0.43 and about 1.13.
float TBAEPlayer::CalcDEFMotionSpeed() const {
    return Mathf::Lerp(1.0f, 1.3f, (1.0f - CalcDEFMotionRatio()) / 0.7f);
}

void TBAEPlayer::PlayAnimation(PLAYER_MOTION_TYPE ePMotionType, float fStartRate) {
    // Comes before the body test, so the ball is attached even for a player who has no body to
    // animate.
    CheckAttachBall(ePMotionType);
    if (!m_PlayerObject) return;
    // Only motions that MOTION_CONVERT marks as depending on the defence stat are sped up; others
    // run at 1.0.
    const float speed = MOTION_CONVERT::CHECK_D_STAT_MOTION(ePMotionType) ? CalcDEFMotionSpeed() : 1.0f;
    m_PlayerObject->PlayAnimation(ePMotionType, speed, fStartRate);
}

void TBAEPlayer::PlayAnimationForce(PLAYER_MOTION_TYPE ePMotionType, float fStartRate) {
    CheckAttachBall(ePMotionType);
    if (!m_PlayerObject) return;
    const float speed = MOTION_CONVERT::CHECK_D_STAT_MOTION(ePMotionType) ? CalcDEFMotionSpeed() : 1.0f;
    m_PlayerObject->PlayAnimationForce(ePMotionType, speed, fStartRate);
}

// The caller's rate replaces the defence speed, which is not applied on top of it.
void TBAEPlayer::PlayAnimationRate(PLAYER_MOTION_TYPE ePMotionType, float fRate, float fStartRate) {
    CheckAttachBall(ePMotionType);
    if (m_PlayerObject) m_PlayerObject->PlayAnimationRate(ePMotionType, fRate, fStartRate);
}

void TBAEPlayer::PlayAnimationForceRandom(PLAYER_MOTION_TYPE ePMotionType) {
    CheckAttachBall(ePMotionType);
    if (m_PlayerObject) m_PlayerObject->PlayAnimationForceRandom(ePMotionType);
}

// Skips both the ball check and the defence speed, so a throw motion played this way attaches no
// ball.
void TBAEPlayer::PlayAnimationAI(PLAYER_MOTION_TYPE ePMotionType, float fStartRate) {
    if (m_PlayerObject) m_PlayerObject->PlayAnimation(ePMotionType, 1.0f, fStartRate);
}

void TBAEPlayer::PlayAnimation(const std::string& animName) {
    if (m_PlayerObject) m_PlayerObject->PlayAnimation(animName);
}

void TBAEPlayer::CrossFade(PLAYER_MOTION_TYPE ePMotionType, float fCrossDelta, float fStartRate) {
    // Leaves before the ball check, so repeating the current motion neither restarts the fade nor
    // attaches a new ball.
    if (ePMotionType == LAST_MOTION()) return;
    CheckAttachBall(ePMotionType);
    if (m_PlayerObject) m_PlayerObject->CrossFade(ePMotionType, fCrossDelta, fStartRate);
}

void TBAEPlayer::LastSampleAnimation(PLAYER_MOTION_TYPE ePMType) {
    if (m_PlayerObject) m_PlayerObject->LastSample(ePMType);
}

void TBAEPlayer::ForceAnimationUpdate(float fDelta) {
    if (m_PlayerObject) m_PlayerObject->ForceAnimationUpdate(fDelta);
}

void TBAEPlayer::SetPosition(const Vector3& v3Pos) {
    if (m_PlayerObject) m_PlayerObject->SetPosition(v3Pos);
}

// Without a body the player faces along +z, which keeps the result a unit vector for callers that
// scale it.
Vector3 TBAEPlayer::GetForward() { return m_PlayerObject ? m_PlayerObject->GetForward() : Vector3(0.0f, 0.0f, 1.0f); }

// Only computes the point fDist ahead of the player, or behind him for a negative value; it does
// not move him.
Vector3 TBAEPlayer::SetAdjustPosition(float fDist) { return GetPosition() + GetForward() * fDist; }

void TBAEPlayer::LookAt(const Vector3& v3Pos, bool bSmooth) {
    if (m_PlayerObject) m_PlayerObject->LookAt(v3Pos, bSmooth);
}

void TBAEPlayer::LookAtBack(const Vector3& v3Pos, bool bSmooth) {
    if (m_PlayerObject) m_PlayerObject->LookAtBack(v3Pos, bSmooth);
}

void TBAEPlayer::LookAtTurn(const Vector3& v3Pos, float fDur, bool bLeft) {
    if (m_PlayerObject) m_PlayerObject->LookAt(v3Pos, fDur, bLeft);
}

// Returns true when a turn was started and false when the target already lies in front, in which
// case nothing changes. Callers can use the result to decide whether to wait for the turn.
bool TBAEPlayer::LookTurnToward(const Vector3& v3Target) {
    if (!m_PlayerObject) throw std::logic_error("TBAEPlayer::LookBall/LookPlayer: the player has no body");
    const Vector3 dir = (v3Target - GetPosition()).normalized();
    const TARGET_POS_TYPE side = BBMath::CalcRelativePositionFBLR(GetForward(), dir);
    if (side == TARGET_POS_TYPE::eTPT_FORWARD) return false;
    // Every side other than forward and left, a target behind him included, uses the right turn.
    const PLAYER_MOTION_TYPE turn =
        side == TARGET_POS_TYPE::eTPT_LEFT ? PLAYER_MOTION_TYPE::ePMT_DC_TURN_L : PLAYER_MOTION_TYPE::ePMT_DC_TURN_R;
    // The rotation lasts as long as the turn motion, so body and clip finish together.
    LookAtTurn(v3Target, MOTION_CONVERT::GetMotionTime(this, turn), true);
    PlayAnimation(turn, 0.0f);
    return true;
}

bool TBAEPlayer::LookBall() {
    TBAEPlayInfo* play = PLAY_INFO();
    TBAETeam* defense = play ? play->DEFENSE_TEAM() : nullptr;
    if (!defense) throw std::logic_error("TBAEPlayer::LookBall: no running match with a defending team");
    return LookTurnToward(defense->CatchPosition());
}

bool TBAEPlayer::LookPlayer(TBAEPlayer* tPlayer) {
    if (!tPlayer) throw std::invalid_argument("TBAEPlayer::LookPlayer: no player to look at");
    return LookTurnToward(tPlayer->GetPosition());
}

// A missing batting side counts as no runners. The batter is left out of the count, so
// ePMT_P_WAIT_1 needs at least one other runner.
void TBAEPlayer::PicherThrowAnimation(TBAEPlayInfo* TPLAY_INFO) {
    if (!TPLAY_INFO) throw std::invalid_argument("TBAEPlayer::PicherThrowAnimation: no play state");
    const TBAETeam* attack = TPLAY_INFO->ATTACK_TEAM();
    const bool bNoRunner = !attack || attack->CalcRunnerCountExceptBatter() < 1;
    PlayAnimationForce(bNoRunner ? PLAYER_MOTION_TYPE::ePMT_P_WAIT_2 : PLAYER_MOTION_TYPE::ePMT_P_WAIT_1, 0.0f);
}

void TBAEPlayer::AttachToHand(GameObject* ball, DUMMY_TYPE point) {
    if (TBAEObject* body = POBJECT()) body->AttachObject(body->GetDummyName(point, IsLeftDefender()), ball);
}

// A player without a card is treated as right-handed, which decides both the hand points and the
// reposition rows.
bool TBAEPlayer::IsLeftDefender() const {
    const PlayerCard* card = PLAYER_CARD();
    return card && card->IS_LEFT_DEFENDER();
}

Vector3 TBAEPlayer::GetThrowHandPosition() {
    return m_PlayerObject ? m_PlayerObject->GetDummyPosition(DUMMY_TYPE::eDT_THROW, IsLeftDefender()) : GetPosition();
}

Vector3 TBAEPlayer::GetFootStepPosition() {
    return m_PlayerObject ? m_PlayerObject->GetDummyPosition(DUMMY_TYPE::eDT_FOOTSTEP, IsLeftDefender())
                          : GetPosition();
}

// Returns the zero vector and leaves the body alone when the spline is missing or not initialised,
// so a zero result does not prove that he was moved there.
Vector3 TBAEPlayer::ApplyBezierPos(float fRate) {
    if (!m_B4Spline || !m_B4Spline->Initialized()) return Vector3::zero();
    const Vector3 p = m_B4Spline->GetPoint(fRate);
    const Vector3 d = m_B4Spline->GetDirection(fRate);
    LookAt(p + d, false);
    SetPosition(p);
    return p;
}

// Left-handed defenders are looked up under the swapped motion, so callers pass the plain motion
// and must not swap it themselves. The result is null when the table or the row is missing.
const SIRepositionData* TBAEPlayer::FindReposition(PLAYER_MOTION_TYPE ePMType) const {
    const PLAYER_MOTION_TYPE type = IsLeftDefender() ? MOTION_CONVERT::CheckSWAPMotion(ePMType) : ePMType;
    const SIRepositionTBL* table = PlayerTables::Reposition();
    const SIRepositionData* row = nullptr;
    if (!table || !table->FindFromTBL(GetMotionData(type), row)) return nullptr;
    return row;
}

void TBAEPlayer::ApplyAnimationReposition(PLAYER_MOTION_TYPE ePMType) {
    const SIRepositionData* row = FindReposition(ePMType);
    if (row && m_PlayerObject) m_PlayerObject->ApplyReposition(row->v3EndPosition);
}

// Gives zero both without a row and without a body. Unlike the distance readers below, it logs no
// warning.
Vector3 TBAEPlayer::GetAnimationReposition(PLAYER_MOTION_TYPE ePMType) {
    const SIRepositionData* row = FindReposition(ePMType);
    if (!row || !m_PlayerObject) return Vector3::zero();
    return m_PlayerObject->GetReposition(row->v3EndPosition);
}

// Needs only the row, so it also works for a player without a body.
float TBAEPlayer::GetAnimationRepositionStartDist(PLAYER_MOTION_TYPE ePMType) const {
    const SIRepositionData* row = FindReposition(ePMType);
    return row ? row->GetStartDist() : MissingRepositionDistance(ePMType);
}

float TBAEPlayer::GetAnimationRepositionEndDist(PLAYER_MOTION_TYPE ePMType) const {
    const SIRepositionData* row = FindReposition(ePMType);
    return row ? row->GetEndDist() : MissingRepositionDistance(ePMType);
}

// Returns the row's end offset as stored, without passing it through the body as
// GetAnimationReposition does.
Vector3 TBAEPlayer::GetRepositionData(PLAYER_MOTION_TYPE ePMType) const {
    const SIRepositionData* row = FindReposition(ePMType);
    return row ? row->v3EndPosition : Vector3::zero();
}

}  // namespace ballpark
