#pragma once
// A pitch in action mode on headless bodies: the fielding situation of FieldPlayFixture with action
// brains, the batting side's current batter at the plate with a body and an action brain (the
// pitcher, the catcher and the batter on recording bodies), a status
// recorder on the running match, a play manager that records the play events, the registry's pitch
// parameters, and round motion lengths. The fixed clock starts at 10 s and Step runs one fixed step
// of 0.04 s (the clock first, then every fielder's and the batter's step, as the play state does).
//
//     Pitcher().PitcherThrowStart(PMT::ePMT_P_THROW_1);
//     StepFor(1.2f);
//     Recorded();   // {"P eTBA_PIT_THROW_START@10", ...}
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/TBParameter.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/timeline/TBARecoder.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/PlayEventRecorder.h"
#include "support/match/RecordingBody.h"
#include "support/match/TestMatch.h"

namespace ballpark::test {

class ActionPitchFixture : public FieldPlayFixture {
protected:
    using PMT = PLAYER_MOTION_TYPE;
    using S = TBA_STATUS;

    static constexpr float kStep = 0.04f;

    void SetUp() override {
        FieldPlayFixture::SetUp();
        // The pitch parameters before the play: the match hands its play state the client's.
        R27_GLOBAL::TB_PARAM(std::make_unique<TBParameter>());
        NewPlay(false);
        Mode().recorder = &recorder;
        events = playManager;  // every new play's events
        R27_GLOBAL::PS_BALLMAMANAGER()->Initilaize();  // the ball objects
        R27_GLOBAL::SetFixedTime(10.0f);
        for (const auto& [motion, seconds] : kLengths) {
            MotionLength(motion, seconds);
            BatterMotionLength(motion, seconds);
        }
        PrepareBatter();
        pitcherBody = GiveActionRecordingBody(Pitcher());
        catcherBody = GiveActionRecordingBody(Catcher());
        batterBody = GiveActionRecordingBody(Batter());
    }
    void TearDown() override {
        if (TBAEPlayer* batter = Attack().CURR_BATTER()) batter->ClearData();
        recorder.ClearData();
        Mode().recorder = nullptr;
        TINFO::PMANAGER(nullptr);
        R27_GLOBAL::TB_PARAM(nullptr);
        R27_GLOBAL::SetFixedTime(0.0f);
        FieldPlayFixture::TearDown();
    }

    TestMatchPlayer& Mode() {
        return *static_cast<TestMatchPlayer*>(TINFO::TMATCH_MANAGER()->CURR_MATCH()->MATCH_PLAYER());
    }
    TBAEPlayer& Pitcher() { return F(SIPLAYER_ROLE::eSR_PITCHER); }
    TBAEPlayer& Catcher() { return F(SIPLAYER_ROLE::eSR_CATCHER); }
    TBAEPlayer& Batter() { return *Attack().CURR_BATTER(); }
    TBAE_BBPlayer& BrainOf(TBAEPlayer& p) { return *TBAE_BBPlayer::Of(&p); }
    static TBParameter& Pitch() { return *R27_GLOBAL::TB_PARAM(); }

    static float Clock() { return R27_GLOBAL::FIXED_TIME(); }
    // One fixed step: the clock moves on, then the fielders and the batter run their step.
    void Step() {
        R27_GLOBAL::SetFixedTime(Clock() + kStep);
        Defense().UpdateDefenceAction();
        Batter().FixedUpdatePlayer();
    }
    // The steps that cover that many seconds (rounded up to whole steps).
    void StepFor(float seconds) {
        const int steps = static_cast<int>(std::ceil(seconds / kStep - 1e-4f));
        for (int i = 0; i < steps; ++i) Step();
    }
    // Steps until the player's current status is that one.
    void StepUntil(TBAEPlayer& p, TBA_STATUS eStatus, int most = 500) {
        for (int i = 0; i < most && BrainOf(p).CURR_STATUS() != eStatus; ++i) Step();
        if (BrainOf(p).CURR_STATUS() != eStatus) ADD_FAILURE() << "the status never came";
    }
    // Steps until the player's brain is idle (a blank current status and nothing queued).
    void StepUntilIdle(TBAEPlayer& p, int most = 500) {
        for (int i = 0; i < most; ++i) {
            Step();
            const TBAE_BBPlayer& brain = BrainOf(p);
            if (brain.CURR_STATUS() == S::eTBA_NONE && brain.STATUS_LIST().empty()) return;
        }
        ADD_FAILURE() << "the brain never came to rest";
    }

    // The statuses the recorder holds, in recording order, as "who id@start" (start in seconds,
    // rounded to the step); who is P, C, B or the field role number.
    std::vector<std::string> Recorded() {
        recorder.PrepareRecorder();
        std::vector<std::string> out;
        for (const auto& s : recorder.FINAL_LIST()) {
            char start[32];
            std::snprintf(start, sizeof start, "%.2f", static_cast<double>(s->m_fStartTime));
            out.push_back(Who(s->m_PlayerKey) + " " + Enum<TBA_STATUS>::ToString(s->m_eStatus) + "@" + start);
        }
        return out;
    }
    // The recorded statuses of one id, in recording order.
    std::vector<const TBAStatus*> RecordedOf(S id) {
        recorder.PrepareRecorder();
        std::vector<const TBAStatus*> out;
        for (const auto& s : recorder.FINAL_LIST())
            if (s->m_eStatus == id) out.push_back(s.get());
        return out;
    }
    // The play events raised so far, by name.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& e : events->events) out.push_back(Enum<PLAY_EVENT>::ToString(static_cast<PLAY_EVENT>(e.ePlayEvent)));
        return out;
    }

    // The action-mode player's body becomes a recording body at the same place (his brain stays).
    static RecordingBody* GiveActionRecordingBody(TBAEPlayer& p) {
        p.Initialize(p.PLAYER_TEAM(), p.TBD_PLAYER(), true);  // a headless body from the pool
        RecordingBody& body = GiveRecordingBody(p);
        p.Initialize(p.PLAYER_TEAM(), p.TBD_PLAYER(), false);
        return &body;
    }

    TBARecoder recorder;
    PlayEventRecorder* events = nullptr;
    RecordingBody* pitcherBody = nullptr;
    RecordingBody* catcherBody = nullptr;
    RecordingBody* batterBody = nullptr;

    // Motion lengths of the pitch, in seconds; each lies between two steps, so that a status of one
    // of them ends in a step beyond doubt.
    static constexpr std::pair<PMT, float> kLengths[] = {
        {PMT::ePMT_P_THROW_1, 1.21f},           {PMT::ePMT_P_THROW_END, 0.81f},         {PMT::ePMT_P_RETURN, 1.01f},
        {PMT::ePMT_P_RETURN_1, 1.41f},          {PMT::ePMT_P_DODGE_HIGHBALL, 0.61f},    {PMT::ePMT_P_DODGE_LOWBALL, 0.51f},
        {PMT::ePMT_P_DODGE_HIGHBALL_END, 0.41f}, {PMT::ePMT_P_DODGE_LOWBALL_END, 0.41f}, {PMT::ePMT_C_SIGN_READY, 0.61f},
        {PMT::ePMT_C_CATCH_READY_5, 0.31f},     {PMT::ePMT_C_STAND, 0.51f},             {PMT::ePMT_C_BASEONBALL_L_READY, 0.71f},
        {PMT::ePMT_C_BASEONBALL_R_READY, 0.71f}, {PMT::ePMT_C_PITCHOUT_END, 0.41f},     {PMT::ePMT_C_STEEL_STAND, 0.91f},
        {PMT::ePMT_C_CATCH_11, 0.51f},          {PMT::ePMT_C_PITCHOUT_L_CATCH, 0.51f},  {PMT::ePMT_B_READY, 0.71f},
        {PMT::ePMT_C_CATCH_10, 0.51f},          {PMT::ePMT_C_PITCHOUT_R_CATCH, 0.51f},  {PMT::ePMT_C_BASEONBALL_L_CATCH, 0.61f},
        {PMT::ePMT_C_BASEONBALL_R_CATCH, 0.61f},
        {PMT::ePMT_B_BUNT_CANCEL, 0.31f},       {PMT::ePMT_B_SWING, 0.91f},             {PMT::ePMT_B_POWERSWING, 1.11f},
        {PMT::ePMT_B_BUNT_SWING, 0.61f},        {PMT::ePMT_B_FOULSWING_1, 0.81f},       {PMT::ePMT_B_FOULSWING_2, 0.85f},
        {PMT::ePMT_B_PRACTICESWING_01, 1.31f},  {PMT::ePMT_B_HIT, 0.21f},
    };
    // The seconds a motion lasts for a right-handed batter.
    void BatterMotionLength(PMT m, float seconds) {
        auto row = std::make_shared<SIAnimationNameData>();
        row->AnimID = MOTION_CONVERT::ATTACKER_R_MOTION(m);
        row->Length = seconds;
        animations.m_AnimID_TBL[row->AnimID] = row;
    }
    // The length of a motion for that player (a fielder's defence motions are scaled by his
    // defence motion ratio).
    static float Len(TBAEPlayer& p, PMT m) { return MOTION_CONVERT::GetMotionTime(&p, m); }
    // The length of one of those motions.
    static float Length(PMT motion) {
        for (const auto& [m, seconds] : kLengths)
            if (m == motion) return seconds;
        return 0.0f;
    }
    // What the player's brain was asked since the count given (the length of his log then).
    std::vector<std::string> NamesSince(TBAEPlayer& p, std::size_t count) {
        const std::vector<std::string> all = Names(p);
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end());
    }

private:
    // The batter at the plate: a body and an action brain.
    void PrepareBatter() {
        if (!Attack().CURR_BATTER()) Attack().NextBatter();  // the lead-off man comes up
        ASSERT_NE(Attack().CURR_BATTER(), nullptr);
        TBAEPlayer& b = Batter();
        TBDPlayer& data = *b.TBD_PLAYER();
        b.Initialize(&Attack(), &data, true);
        b.PLAY_CONTEXT(Attack().PLAY_CONTEXT());
        b.PLAYER_ROLE(SIPLAYER_ROLE::eSR_BATTER);
        b.BuildMotionList(true);
        b.CreateObject(PITCHER_HAND::ePH_RP_OVER);
        b.Initialize(&Attack(), &data, false);
        b.PLAY_CONTEXT(Attack().PLAY_CONTEXT());
        b.TBA_PLAYER(std::make_unique<TBAE_BBPlayer>());
        logs.Watch(b);
        b.SetPosition(Vector3(-0.8f, 0.0f, 0.0f));
    }
    std::string Who(uint64_t key) {
        if (key == Pitcher().PLAYER_KEY()) return "P";
        if (key == Catcher().PLAYER_KEY()) return "C";
        if (key == Batter().PLAYER_KEY()) return "B";
        for (int i = 0; i < 9; ++i)
            if (key == F(static_cast<SIPLAYER_ROLE>(i)).PLAYER_KEY()) return std::to_string(i);
        return "?";
    }
};

}  // namespace ballpark::test
