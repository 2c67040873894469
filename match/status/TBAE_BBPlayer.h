#pragma once
// TBAE_BBPlayer: the action brain of a match player in action mode: timed action statuses applied
// each fixed step. (Least form: the step, the resets, the stored swing timing and lead step, and
// the record of the requests received; the action-status work fills it.)
#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/players/PLAYER_MOTION_TYPE.h"
#include "match/players/TBAECacheObject.h"

namespace ballpark {

// The runner's lead step off his base.
#define ENUM_TYPE RUNNER_LEAD_DIST
#define ENUM_BASE int32_t
#define ENUM_DEF "match/status/RUNNER_LEAD_DIST.def"
#include "engine/enum/EnumDefine.inc"

class TBAE_BBPlayer : public TBAECacheObject {
public:
    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }

    // Applies the due statuses and runs the current one's step.
    void UpdateAction() { ++m_UpdateCount; }
    // Drops every queued status, forgets player and team and resets the lead step.
    void Destroy() {
        m_eRunnerLead = RUNNER_LEAD_DIST::eRLD_B_NONE;
        m_Requests.clear();
    }
    // Drops every queued status and resets the lead step.
    void ClearPreData() { m_eRunnerLead = RUNNER_LEAD_DIST::eRLD_B_NONE; }
    // Drops every queued status.
    void DefenderClearAllMsg() { Note("DefenderClearAllMsg"); }

    // Fixed steps run so far.
    int UPDATE_COUNT() const { return m_UpdateCount; }

    // The batter's swing time, as the batting timing sets it.
    float BATTER_HIT_TIMMING() const { return m_fBatterHitTimming; }
    void BATTER_HIT_TIMMING(float value) { m_fBatterHitTimming = value; }
    float GetHitTimming() const { return m_fBatterHitTimming; }
    // The practice batter's wait (with or without the bunt stance); the last request is kept.
    void DBY_BatterHitWait(bool bBunt) {
        m_bDBYBunt = bBunt;
        ++m_DBYWaitCount;
    }
    bool DBY_BUNT() const { return m_bDBYBunt; }
    int DBY_WAIT_COUNT() const { return m_DBYWaitCount; }

    // ---- status list and replay
    void ForceClearStatus() { Note("ForceClearStatus"); }
    void PlayerMotionStatus(PLAYER_MOTION_TYPE ePMotion, bool bUseForce) { Note("PlayerMotionStatus", ePMotion, bUseForce); }
    void PlayerMotionStatus(PLAYER_MOTION_TYPE ePMotion, bool bUseMotionTime, bool bUseForce) {
        Note("PlayerMotionStatus", ePMotion, bUseMotionTime, bUseForce);
    }
    void DefencePrepare4Replay() { Note("DefencePrepare4Replay"); }
    void RunnerPrepare4Replay() { Note("RunnerPrepare4Replay"); }
    void DefenceClearReplay() { Note("DefenceClearReplay"); }
    void RunnerClearReplay() { Note("RunnerClearReplay"); }

    // ---- defence
    void DEFMoveStop() { Note("DEFMoveStop"); }
    void DefenderRunnerSlowRun(const Vector3& v3TargetPos, float fDist) { Note("DefenderRunnerSlowRun", v3TargetPos, fDist); }
    void DefenderSlowRun(const Vector3& v3TargetPos) { Note("DefenderSlowRun", v3TargetPos); }
    void DefenderWalk(const Vector3& v3TargetPos) { Note("DefenderWalk", v3TargetPos); }
    void DEFFBManDefencePosition_Wait() { Note("DEFFBManDefencePosition_Wait"); }
    void DEFFBManDefencePosition() { Note("DEFFBManDefencePosition"); }

    // ---- batter
    void BatterWait() { Note("BatterWait"); }
    void BatterReady(float fBallTime) { Note("BatterReady", fBallTime); }
    void Batter4BallThrowReady() { Note("Batter4BallThrowReady"); }
    void BatterSwingStart(const Vector3& v3ContactPos) { Note("BatterSwingStart", v3ContactPos); }
    void BatterSlashSwingStart(const Vector3& v3ContactPos) { Note("BatterSlashSwingStart", v3ContactPos); }
    void BatterBuntStart() { Note("BatterBuntStart"); }
    void BatterBuntCancel() { Note("BatterBuntCancel"); }
    void BatterBuntCancelWait(float fDur) { Note("BatterBuntCancelWait", fDur); }
    void BuntCancel() { Note("BuntCancel"); }
    void BuntModeCancel() { Note("BuntModeCancel"); }
    void BatterBuntHit() { Note("BatterBuntHit"); }

    // ---- pitcher
    void PitcherThrowStart(PLAYER_MOTION_TYPE ePMType) { Note("PitcherThrowStart", ePMType); }
    void PitcherThrow() { Note("PitcherThrow"); }
    void PitcherThrowEnd() { Note("PitcherThrowEnd"); }
    void PitcherPracticeThrowWait(float fWaitTime, PLAYER_MOTION_TYPE ePMType) {
        Note("PitcherPracticeThrowWait", fWaitTime, ePMType);
    }
    void PitcherPracticeThrowStart(PLAYER_MOTION_TYPE ePMType) { Note("PitcherPracticeThrowStart", ePMType); }
    void PitcherPracticeThrow() { Note("PitcherPracticeThrow"); }

    // ---- catcher
    void CatcherPracticeCatchEnd(float fDur) { Note("CatcherPracticeCatchEnd", fDur); }
    void CatcherSighReady() { Note("CatcherSighReady"); }
    void CatcherCatchMotionSatus(PLAYER_MOTION_TYPE ePMotion) { Note("CatcherCatchMotionSatus", ePMotion); }
    void CatcherCatchBlendSatus(const Vector2& v2Pos, bool bActive) { Note("CatcherCatchBlendSatus", v2Pos, bActive); }
    void CatcherCatchWait(float fThrowTime) { Note("CatcherCatchWait", fThrowTime); }
    void Catcher4BallWait(bool bLeft, float fThrowTime) { Note("Catcher4BallWait", bLeft, fThrowTime); }

    // ---- runner
    // The runner's lead step.
    RUNNER_LEAD_DIST RUNNER_LEAD_TYPE() const { return m_eRunnerLead; }
    // One lead step further out or back; true when the lead moved.
    bool RunnerLeadAdjust() {
        Note("RunnerLeadAdjust");
        return false;
    }
    bool RunnerLeadAddSub(bool bAdd) {
        Note("RunnerLeadAddSub", bAdd);
        return false;
    }
    // Places the runner at a lead step.
    void SetRunnerLead(RUNNER_LEAD_DIST eDist) {
        Note("SetRunnerLead", eDist);
        m_eRunnerLead = eDist;
    }
    void RunnerLeadResetPosition() { Note("RunnerLeadResetPosition"); }
    void RunnerSetPosition(const Vector3& v3Pos, PLAYER_MOTION_TYPE epMotion) { Note("RunnerSetPosition", v3Pos, epMotion); }
    void RunnerLeadShuffle() { Note("RunnerLeadShuffle"); }
    void DirectorRunnerLeadShuffle() { Note("DirectorRunnerLeadShuffle"); }
    void RunnerHomeReach() { Note("RunnerHomeReach"); }
    void RunnerSlowRun(const Vector3& v3TargetPos) { Note("RunnerSlowRun", v3TargetPos); }
    void LeadSlowReturnStart() { Note("LeadSlowReturnStart"); }
    // Starts the armed steal; true when it started.
    bool ActiveStealBase(int tLine) {
        Note("ActiveStealBase", tLine);
        return false;
    }

    // The requests received since the brain was last destroyed, oldest first, each as
    // "Name(arguments)".
    const std::vector<std::string>& REQUESTS() const { return m_Requests; }

private:
    static void Put(std::ostream& os, bool b) { os << (b ? "true" : "false"); }
    static void Put(std::ostream& os, int v) { os << v; }
    static void Put(std::ostream& os, float v) { os << v; }
    static void Put(std::ostream& os, const Vector3& v) { os << '(' << v.x << ',' << v.y << ',' << v.z << ')'; }
    static void Put(std::ostream& os, const Vector2& v) { os << '(' << v.x << ',' << v.y << ')'; }
    template <typename E>
        requires std::is_enum_v<E>
    static void Put(std::ostream& os, E e) {
        os << Enum<E>::ToString(e);
    }
    void Note(const char* name) { m_Requests.push_back(std::string(name) + "()"); }
    template <typename First, typename... Rest>
    void Note(const char* name, const First& first, const Rest&... rest) {
        std::ostringstream os;
        os << name << '(';
        Put(os, first);
        ((os << ',', Put(os, rest)), ...);
        os << ')';
        m_Requests.push_back(os.str());
    }

    int m_UpdateCount = 0;
    float m_fBatterHitTimming = 0.0f;
    bool m_bDBYBunt = false;
    int m_DBYWaitCount = 0;
    RUNNER_LEAD_DIST m_eRunnerLead = RUNNER_LEAD_DIST::eRLD_B_NONE;
    std::vector<std::string> m_Requests;
};

}  // namespace ballpark
