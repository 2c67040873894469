#pragma once
// A small fielding situation of a running match in the top of the first: the nine fielders of the
// home side (the fixture line-up of MatchSideTables) at their usual spots (each with the brain of the
// chosen mode), the away side's runners in their slots, the base positions, motion lengths and
// reposition rows of a few motions, and a ball manager for throw flights. Tests move players,
// register cover men and read what each brain was asked.
//
// Action-mode fielders keep a headless body (the rendered one has no position of its own), so the
// distances the decisions read are real in both modes.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cards/CardFixture.h"
#include "engine/scene/Scene.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatchManager.h"
#include "match/physics/BBBallManager.h"
#include "match/players/DefenseMath.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/PlayerTables.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "match/timeline/TBE_Recorder.h"
#include "support/match/BrainRequestLog.h"
#include "support/match/MatchObjectCache.h"
#include "support/match/PlayEventRecorder.h"
#include "support/match/TestMatch.h"
#include "tables/SIAnimationNameTBL.h"
#include "tables/SIDefenseRuleTBL.h"
#include "tables/SIOBJPositionTBL.h"
#include "tables/SIRepositionTBL.h"

namespace ballpark::test {

class FieldPlayFixture : public CardFixture {
protected:
    // Bases: a 27.4 m diamond with home plate at the origin.
    static Vector3 BasePos(BASE_ROLE b) {
        switch (b) {
            case BASE_ROLE::eBR_1BASE: return {19.4f, 0.0f, 19.4f};
            case BASE_ROLE::eBR_2BASE: return {0.0f, 0.0f, 38.8f};
            case BASE_ROLE::eBR_3BASE: return {-19.4f, 0.0f, 19.4f};
            default: return Vector3::zero();
        }
    }
    // The usual spot of each fielder before the pitch.
    static Vector3 Spot(SIPLAYER_ROLE role) {
        static const std::array<Vector3, 9> spots = {Vector3(0, 0, -1),  Vector3(0, 0, 18.44f), Vector3(20, 0, 24),
                                                     Vector3(8, 0, 36),  Vector3(-20, 0, 24),   Vector3(-8, 0, 36),
                                                     Vector3(-30, 0, 70), Vector3(0, 0, 80),     Vector3(30, 0, 70)};
        return spots.at(static_cast<size_t>(role));
    }

    // Seconds per 100 m of every fielder, and of a runner unless a test gives one.
    static constexpr float kFielderPace = 14.0f;
    static constexpr float kRunnerPace = 15.0f;
    // A runner this slow never arrives in time: every out test against him passes.
    static constexpr float kCrawlPace = 10000.0f;

    void SetUp() override {
        CardFixture::SetUp();
        AddMatchSides();
        Start();
        R27_GLOBAL::TBAE_CACHE(test::MakeTBAECache());
        positions.m_PositionList[0] = BasePos(BASE_ROLE::eBR_1BASE);
        positions.m_PositionList[1] = BasePos(BASE_ROLE::eBR_2BASE);
        positions.m_PositionList[2] = BasePos(BASE_ROLE::eBR_3BASE);
        positions.m_PositionList[7] = BasePos(BASE_ROLE::eBR_HOME_BASE);
        rules.m_DefenseRuleValue[20] = 0.5f;
        DefenseMath::UseTables(&rules, &positions);
        MOTION_CONVERT::UseAnimationTable(&animations);
        PlayerTables::UseTables(nullptr, &repositions);
        R27_GLOBAL::PS_BALLMAMANAGER(std::make_unique<BBBallManager>());
        TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
        TINFO::TBE_RECORDER(std::make_unique<TBE_Recorder>());
        playManager = GameObject::Create("PlayManager")->AddComponent<PlayEventRecorder>();
        TINFO::PMANAGER(playManager);
        NewPlay(true);
    }

    void TearDown() override {
        ClearPlayers();
        if (TINFO::PMANAGER() == playManager) TINFO::PMANAGER(nullptr);
        TINFO::TBE_RECORDER(nullptr);
        TINFO::TMATCH_MANAGER(nullptr);
        R27_GLOBAL::PS_BALLMAMANAGER(nullptr);
        PlayerTables::UseTables(nullptr, nullptr);
        MOTION_CONVERT::UseAnimationTable(nullptr);
        DefenseMath::UseTables(nullptr, nullptr);
        R27_GLOBAL::TBAE_CACHE(nullptr);
        CardFixture::TearDown();
        engine::Scene::Reset();
    }

    TBAEPlayInfo& Play() { return *TINFO::TMATCH_MANAGER()->CURR_MATCH()->TPLAY_INFO(); }
    // The umpires every new play's match has (none unless a test sets them).
    UmpireCrew* matchUmpires = nullptr;
    TBAETeam& Defense() { return *Play().DEFENSE_TEAM(); }
    TBAETeam& Attack() { return *Play().ATTACK_TEAM(); }
    TBAERunnerManager& Runners() { return *Attack().ATTACK_RUNNER(); }
    TBAEBasePlayerManager& Bases() { return *Defense().BASE_MANAGER(); }

    // A fresh match (no outs, no runners, no cover men) with the nine fielders of the fielding side
    // at their spots, in engine (timeline brains) or action mode. An infielder's arm carries about
    // 55 m, an outfielder's about 90 m.
    void NewPlay(bool engine, float ifArm = 260.0f, float ofArm = 300.0f) {
        ClearPlayers();
        TestMatchPlayer& mode = StartTestMatch(GAME_MODE::eGM_QRB9_AIPLAY, 9, engine);
        mode.umpires = matchUmpires;
        matchMode = &mode;
        playManager->events.clear();
        playManager->Watch(mode.play);
        ASSERT_NE(mode.play.HOME_TEAM(), nullptr);
        SetUpHalfInning(mode.play, 0);
        TINFO::TBE_RECORDER()->Initialize();
        this->engine = engine;
        for (int i = 0; i < 9; ++i) {
            const auto role = static_cast<SIPLAYER_ROLE>(i);
            TBAEPlayer& p = F(role);
            TBDPlayer& data = *p.TBD_PLAYER();
            data.AI_STAT().SetAIStat(SI_PLAYER_AI_STAT::E_MOVESPEED_TIME, kFielderPace);
            data.AI_STAT().SetAIStat(SI_PLAYER_AI_STAT::E_IF_THROW_POWER, ifArm);
            data.AI_STAT().SetAIStat(SI_PLAYER_AI_STAT::E_OF_THROW_POWER, ofArm);
            p.Initialize(&Defense(), &data, true);
            p.PLAY_CONTEXT(Defense().PLAY_CONTEXT());
            p.PLAYER_ROLE(role);
            p.BuildMotionList(false);
            p.CreateObject(PITCHER_HAND::ePH_RP_OVER);
            p.Initialize(&Defense(), &data, engine);  // keeps the headless body in action mode too
            p.PLAY_CONTEXT(Defense().PLAY_CONTEXT());
            if (engine)
                p.TBE_PLAYER(std::make_unique<TBE_BBPlayer>());
            else
                p.TBA_PLAYER(std::make_unique<TBAE_BBPlayer>());
            logs.Watch(p);
            p.UpdateRoleIndex();
            p.PR_ROLE(PROCESS_ROLE::ePR_NONE);
            p.LOCKSTATE(LOCK_SATTE::eLS_NONE);
            p.SetPosition(Spot(role));
        }
    }
    // The ends of a play reported since the play began: to the match in engine mode, to the play
    // manager in action mode.
    int TurnEnds() const {
        int n = 0;
        for (int32_t e : matchMode->playEvents) n += e == static_cast<int32_t>(PLAY_EVENT::ePE_TBE_CALC_TURNEND);
        for (const auto& e : playManager->events) n += e.ePlayEvent == static_cast<int32_t>(PLAY_EVENT::ePE_TBA_TURN_END);
        return n;
    }

    // The home side's fielder of a role.
    TBAEPlayer& F(SIPLAYER_ROLE role) { return *Defense().GetDefenceLineup(role); }

    // Makes a fielder the cover man of a base; standing on it (notification eNC_DEF_BASE_REACHED)
    // or still running to it with the given remaining move time. In action mode he stays where he is
    // and the time is his move's; in engine mode the timeline brain times his run to the base, so he
    // stands that many seconds of running away from it, on the line toward his usual spot.
    TBAEPlayer& Cover(BASE_ROLE base, SIPLAYER_ROLE role, bool onBase, float moveRemain = 0.0f) {
        TBAEPlayer& p = F(role);
        Bases().RegistBasePlayer(base, &p);
        p.PR_ROLE(TBAEPlayer::BaseProcessRole(base));
        if (onBase) {
            p.SetPosition(BasePos(base));
            p.NCommand(NOTIFY_COMMAND::eNC_DEF_BASE_REACHED);
        } else {
            p.NCommand(NOTIFY_COMMAND::eNC_NONE);
            if (engine) p.SetPosition(BasePos(base) + (Spot(role) - BasePos(base)).normalized() * (moveRemain * 100.0f / kFielderPace));
        }
        p.MoveRemain(moveRemain);
        return p;
    }

    // A runner in a slot and state, standing at a point, running at a pace.
    TBAEPlayer& Runner(RUNNER_TYPE slot, RUNNER_STATE state, const Vector3& at, float pace = kRunnerPace) {
        runnerData.emplace_back();
        runnerPlayers.emplace_back();
        TBDPlayer& data = runnerData.back();
        data.AI_STAT().SetAIStat(SI_PLAYER_AI_STAT::E_MOVESPEED_TIME, pace);
        TBAEPlayer& r = runnerPlayers.back();
        r.Initialize(&Attack(), &data, true);
        r.PLAY_CONTEXT(Attack().PLAY_CONTEXT());
        r.PLAYER_ROLE(static_cast<SIPLAYER_ROLE>(9 + static_cast<int>(slot)));
        r.CreateObject(PITCHER_HAND::ePH_RP_OVER);
        r.Initialize(&Attack(), &data, engine);
        r.PLAY_CONTEXT(Attack().PLAY_CONTEXT());
        Runners().AddRunner(slot, &r, engine);
        logs.Watch(r);
        r.RUN_STATE(state);
        r.SetPosition(at);
        return r;
    }
    // The batting side's entity of a batting place put into a runner slot in a run state.
    TBAEPlayer& PutBatter(int place, RUNNER_TYPE slot, RUNNER_STATE state) {
        TBAEPlayer& p = *Attack().GetBatterLineup(place);
        p.PLAYER_ROLE(static_cast<SIPLAYER_ROLE>(9 + static_cast<int>(slot)));
        Runners().AddRunner(slot, &p, engine);
        p.RUN_STATE(state);
        return p;
    }
    // A runner bound for a base: far away and crawling (any throw beats him) or already there.
    TBAEPlayer& Bound(RUNNER_TYPE slot, RUNNER_STATE state, bool beatable) {
        const BASE_ROLE base = TBAERunnerManager::TargetBaseOf(state);
        const Vector3 target = BasePos(base);
        const Vector3 from = beatable ? target + Vector3(0, 0, -5) : target;
        return Runner(slot, state, from, beatable ? kCrawlPace : kRunnerPace);
    }

    // The seconds a fielder motion lasts (for every fielder) and its start distance before the target.
    void MotionLength(PLAYER_MOTION_TYPE m, float seconds) {
        auto row = std::make_shared<SIAnimationNameData>();
        row->AnimID = MOTION_CONVERT::DEFENDER_MOTION(m);
        row->Length = seconds;
        animations.m_AnimID_TBL[row->AnimID] = row;
    }
    void MotionStartDist(PLAYER_MOTION_TYPE m, float metres) {
        SIRepositionData row;
        row.AnimID = MOTION_CONVERT::DEFENDER_MOTION(m);
        row.v3StartPosition = Vector3(0, 0, metres);
        repositions.m_RepositionList[row.AnimID] = row;
    }

    // What the brain of the mode was asked, oldest first.
    const std::vector<std::string>& Calls(TBAEPlayer& p) { return logs.Of(p); }
    // The first request of that name ("" when none).
    std::string Call(TBAEPlayer& p, const std::string& name) {
        for (const std::string& c : Calls(p))
            if (c.compare(0, name.size() + 1, name + "(") == 0) return c;
        return "";
    }
    // The requests as names only.
    std::vector<std::string> Names(TBAEPlayer& p) {
        std::vector<std::string> names;
        for (const std::string& c : Calls(p)) names.push_back(c.substr(0, c.find('(')));
        return names;
    }

    void ClearPlayers() {
        TMatchManager* matches = TINFO::TMATCH_MANAGER();
        TBAEPlayInfo* play = matches && matches->CURR_MATCH() ? matches->CURR_MATCH()->TPLAY_INFO() : nullptr;
        if (play && play->ATTACK_TEAM()) Runners().ClearRunnerList();
        for (auto& r : runnerPlayers) r.ClearData();
        runnerPlayers.clear();
        runnerData.clear();
        logs.Clear();
    }

    bool engine = true;
    TestMatchPlayer* matchMode = nullptr;
    PlayEventRecorder* playManager = nullptr;
    SIOBJPositionTBL positions;
    SIDefenseRuleTBL rules;
    SIAnimationNameTBL animations;
    SIRepositionTBL repositions;
    std::deque<TBDPlayer> runnerData;
    std::deque<TBAEPlayer> runnerPlayers;
    BrainRequestLogs logs;
};

// The arguments of a recorded request, split at the top-level commas.
inline std::vector<std::string> Args(const std::string& call) {
    std::vector<std::string> args;
    const size_t open = call.find('(');
    if (open == std::string::npos) return args;
    std::string cur;
    int depth = 0;
    for (size_t i = open + 1; i + 1 < call.size(); ++i) {
        const char c = call[i];
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth == 0) {
            args.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty() || !args.empty()) args.push_back(cur);
    return args;
}

// A position as the brains record it.
inline std::string V(const Vector3& v) {
    std::ostringstream os;
    os << '(' << v.x << ',' << v.y << ',' << v.z << ')';
    return os.str();
}

}  // namespace ballpark::test
