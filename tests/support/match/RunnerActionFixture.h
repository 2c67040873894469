#pragma once
// The batting side's runners in action mode: FieldPlayFixture's action-mode play (top of the first,
// the home side fielding) with runners whose action brains build real statuses, the runner motions'
// lengths and reposition rows a test gives, the batter rule's steal and pick-off waits, a play
// manager that records the play events, and the fixed clock at 10 s.
//
// The fielders' own actions are another subsystem's: a test stands in for them with FieldBall (who
// fields the ball, where, when, and whether he holds it), and the fielders' brains stay idle.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/timeline/TBARecoder.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/OwnCard.h"
#include "support/match/PlayEventRecorder.h"
#include "tables/TBLManager.h"

namespace ballpark::test {

// Short names of the enumerations the runner tests speak in.
namespace runner_names {
using S = TBA_STATUS;
using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;
using BR = BASE_ROLE;
using SR = SIPLAYER_ROLE;
using PMT = PLAYER_MOTION_TYPE;
using NC = NOTIFY_COMMAND;
using RAT = RUNNER_ADVANCE_TYPE;
using PS = PLAYER_STATUS;
using LD = RUNNER_LEAD_DIST;
}  // namespace runner_names

// One status a play's brains ended: whose (a name the test gives), which, and when.
struct TraceRow {
    std::string who;
    TBA_STATUS status;
    float start, end;
    bool operator==(const TraceRow&) const = default;
};

class RunnerActionFixture : public FieldPlayFixture {
protected:
    // The batter rule's waits: a steal waits 0.2 s (slowest) to 0.6 s (fastest), a pick-off return
    // 0.1 s to 0.5 s beyond the pitcher's motion.
    static constexpr float kStealWaitMin = 0.2f;
    static constexpr float kStealWaitMax = 0.6f;
    static constexpr float kPickOffWaitMin = 0.1f;
    static constexpr float kPickOffWaitMax = 0.5f;
    static constexpr float kStart = 10.0f;

    void SetUp() override {
        FieldPlayFixture::SetUp();
        std::vector<std::string> rule(24, "0");
        rule[15] = std::to_string(kStealWaitMin);
        rule[16] = std::to_string(kStealWaitMax);
        rule[17] = std::to_string(kPickOffWaitMin);
        rule[18] = std::to_string(kPickOffWaitMax);
        files.Text("TBL/SIBatterRuleTBL", rule);
        ASSERT_TRUE(R27_GLOBAL::TBL_MANAGER()->ReloadTBL(TBL::eTBL_SIBATTER_RULE_TBL));
        NewPlay(false);
        events = playManager;  // every new play's events
        R27_GLOBAL::SetFixedTime(kStart);
    }
    void TearDown() override {
        TINFO::PMANAGER(nullptr);
        R27_GLOBAL::SetFixedTime(0.0f);
        FieldPlayFixture::TearDown();
    }

    // A runner of the batting side with an action brain and the runner motions, in a slot and state,
    // standing at a point, waiting at his base (ePS_RUNNER_BASE_WAIT); his card's speed stat (60
    // slowest, 100 fastest) when given.
    TBAEPlayer& ActionRunner(RUNNER_TYPE slot, RUNNER_STATE state, const Vector3& at, float pace = kRunnerPace,
                             int speed = 0) {
        // A runner put into a slot again takes its base over from the one before.
        Runners().ClearBaseRunner(nullptr, slot);
        TBAEPlayer& r = Runner(slot, state, at, pace);
        if (speed > 0) {
            TBDPlayer& data = *r.TBD_PLAYER();
            OwnCard(data).SetPositionStat(NMPLAYER_STAT::E_SPEED, speed);
            data.AI_STAT().SetAIStat(SI_PLAYER_AI_STAT::E_MOVESPEED_TIME, pace);  // the card set them anew
        }
        r.BuildMotionList(true);
        r.PSTATUS(PLAYER_STATUS::ePS_RUNNER_BASE_WAIT);
        return r;
    }
    // Gives the runner a card of that team key, and so a player key of his own (the one his
    // statuses carry).
    void GiveKey(TBAEPlayer& r, uint32_t teamKey) {
        TBDPlayer& data = *r.TBD_PLAYER();
        const float pace = data.AI_STAT().GetAIStat(SI_PLAYER_AI_STAT::E_MOVESPEED_TIME);
        OwnCard(data).TEAM_DBKEY(teamKey);
        data.AI_STAT().SetAIStat(SI_PLAYER_AI_STAT::E_MOVESPEED_TIME, pace);
        r.Initialize(&Attack(), &data, false);
        r.PLAY_CONTEXT(Attack().PLAY_CONTEXT());
    }
    TBAEPlayer& OnBase(RUNNER_TYPE slot) {
        const RUNNER_STATE state[] = {RUNNER_STATE::eRRE_BATTER, RUNNER_STATE::eRRE_1B, RUNNER_STATE::eRRE_2B,
                                      RUNNER_STATE::eRRE_3B};
        const BASE_ROLE base[] = {BASE_ROLE::eBR_HOME_BASE, BASE_ROLE::eBR_1BASE, BASE_ROLE::eBR_2BASE,
                                  BASE_ROLE::eBR_3BASE};
        const int i = static_cast<int>(slot);
        return ActionRunner(slot, state[i], BasePos(base[i]));
    }

    // The seconds a runner motion lasts and the distances its reposition row carries the body from
    // and to.
    void RunnerMotion(PLAYER_MOTION_TYPE m, float seconds, float startDist = 0.0f, float endDist = 0.0f) {
        auto row = std::make_shared<SIAnimationNameData>();
        row->AnimID = MOTION_CONVERT::ATTACKER_R_MOTION(m);
        row->Length = seconds;
        animations.m_AnimID_TBL[row->AnimID] = row;
        SIRepositionData rep;
        rep.AnimID = row->AnimID;
        rep.v3StartPosition = Vector3(0, 0, startDist);
        rep.v3EndPosition = Vector3(0, 0, endDist);
        repositions.m_RepositionList[rep.AnimID] = rep;
    }

    // Stands in for the fielding side's catch search and fielding: the fielder who fields the ball,
    // where and when (seconds from now), the kind of ball, and whether he holds it now.
    void FieldBall(SIPLAYER_ROLE role, const Vector3& at, float inSeconds, BALL_RESULT result, bool holds = false) {
        TBAEPlayer& f = F(role);
        Defense().CatchPlayer(&f);
        Defense().CatchPosition(at);
        Defense().SetBallCatchPos(at);
        Defense().AICOMMAND(AI_COMMAND::eAC_NONE);
        Defense().PLAYER_REACHTIME(R27_GLOBAL::FIXED_TIME() + inSeconds);
        Defense().BallResult(result);
        f.SetPosition(at);
        f.IsBallAttached(holds);
    }

    static TBAE_BBPlayer& Brain(TBAEPlayer& p) { return *TBAE_BBPlayer::Of(&p); }
    static float Clock() { return R27_GLOBAL::FIXED_TIME(); }
    static void Tick(float seconds) { R27_GLOBAL::SetFixedTime(Clock() + seconds); }
    // The statuses queued on the brain, head first.
    static std::vector<TBA_STATUS> Queued(TBAEPlayer& p) {
        std::vector<TBA_STATUS> ids;
        for (const auto& s : Brain(p).STATUS_LIST()) ids.push_back(s->m_eStatus);
        return ids;
    }
    // The last status queued (the one a builder has just made).
    static const TBAStatus& Last(TBAEPlayer& p) { return *Brain(p).STATUS_LIST().back(); }
    // The status-list head made current, as the brain's next step does.
    static const TBAStatus& Current(TBAEPlayer& p) {
        Brain(p).UpdateStatusList();
        return *Brain(p).CURR_TBA_STATUS();
    }
    static float Duration(const TBAStatus& s) { return s.m_fTargetTime - s.m_fStartTime; }

    // The batter's side of the contact, which the batter actions build: he is bound for first and
    // ends a half-second swing.
    void SwingToFirst(TBAEPlayer& batter, const Vector3& from) {
        std::unique_ptr<TBAStatus> swing = PopStatusFromCache();
        swing->m_eStatus = TBA_STATUS::eTBA_HIT_SWING;
        swing->m_fStartTime = Clock();
        swing->SetDuration(0.5f);
        swing->m_PlayerKey = batter.PLAYER_KEY();
        swing->m_ApplyType = TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL;
        swing->eDType = TBE_DATA_TYPE::eTDT_MOVE;
        swing->D.Set(TBE_MOVE(from, from + Vector3(0.2f, 0, 0.4f), PROCESS_ROLE::ePR_NONE));
        Brain(batter).PushStatus(std::move(swing));
        batter.RUN_STATE(RUNNER_STATE::eRRE_TO_1B);
    }
    // The statuses the recorder holds, in the order they ended, each named by its player's key
    // ("other" for a key not named).
    static std::vector<TraceRow> Trace(TBARecoder& recorder, const std::map<uint64_t, std::string>& names) {
        recorder.PrepareRecorder();
        std::vector<TraceRow> trace;
        for (const auto& s : recorder.FINAL_LIST()) {
            const auto it = names.find(s->m_PlayerKey);
            trace.push_back({it == names.end() ? "other" : it->second, s->m_eStatus, s->m_fStartTime, s->m_fTargetTime});
        }
        return trace;
    }

    // The play events raised, in order.
    std::vector<int32_t> EventIds() const {
        std::vector<int32_t> ids;
        for (const auto& e : events->events) ids.push_back(e.ePlayEvent);
        return ids;
    }

    PlayEventRecorder* events = nullptr;
};

}  // namespace ballpark::test
