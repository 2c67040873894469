#pragma once
// The timeline brains of a fielding situation at work: FieldPlayFixture's match in engine mode,
// linked to a FakeTimelineMatch that routes every due message by its slot to the play state's
// players, as the running match does (fielders through the fielding team, the batter and runners
// through the runner manager), and answers the balls a test gives it. The play events the play
// state's objects raise are recorded (scene) and then reach the fake match.
//
//     Brain(SR::eSR_SSMAN).DefenderBlendMove(0, target);
//     std::vector<TBEMessage> next = TakePending();     // what the brains scheduled, not processed
//     const TBEMessageList& done = Run();              // or: process everything due, in order
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "match/timeline/TBE_Recorder.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/PlayEventRecorder.h"
#include "support/match/TimelineFixture.h"

namespace ballpark::test {

class TimelineBrainFixture : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        scene = playManager;
        Link();
    }
    void TearDown() override {
        FieldPlayFixture::TearDown();
        engine::Scene::Reset();
    }

    // A fresh match (see FieldPlayFixture::NewPlay) in engine mode, linked as in SetUp, with an empty
    // recorder and nothing recorded by the fake match.
    void Fresh() {
        Recorder().Clear();
        TakePending();
        match.events.clear();
        match.routed.clear();
        scene->events.clear();
        NewPlay(true);
        Link();
    }
    // The recorder routes through the fake match, which hands each message to the player of its slot.
    void Link() {
        for (int32_t slot = 0; slot < TBEMessage::kSlotCount; ++slot)
            match.brains[static_cast<size_t>(slot)] = [this, slot](TBEMessage& m) {
                if (slot <= static_cast<int32_t>(SIPLAYER_ROLE::eSR_RFMAN))
                    Defense().ProcessMessage(&m);
                else
                    Runners().ProcessMessage(&m);
            };
        Recorder().MATCH_LINK(&match);
        // The play state's events are recorded, then reach the fake match.
        scene->Watch(Play());
        scene->next = &match;
    }

    // A batter or runner (see FieldPlayFixture::Runner) with the batting motions his brain times.
    TBAEPlayer& Runner(RUNNER_TYPE slot, RUNNER_STATE state, const Vector3& at, float pace = kRunnerPace) {
        TBAEPlayer& r = FieldPlayFixture::Runner(slot, state, at, pace);
        r.BuildMotionList(true);
        return r;
    }
    // The seconds a batting or running motion lasts for every hitter.
    void HitterMotionLength(PLAYER_MOTION_TYPE m, float seconds) {
        for (int32_t id : {MOTION_CONVERT::ATTACKER_L_MOTION(m), MOTION_CONVERT::ATTACKER_R_MOTION(m)}) {
            auto row = std::make_shared<SIAnimationNameData>();
            row->AnimID = id;
            row->Length = seconds;
            animations.m_AnimID_TBL[row->AnimID] = row;
        }
    }

    static TBE_Recorder& Recorder() { return *TINFO::TBE_RECORDER(); }
    TBE_BBPlayer& Brain(SIPLAYER_ROLE role) { return *TBE_BBPlayer::Of(&F(role)); }
    static TBE_BBPlayer& Brain(TBAEPlayer& p) { return *TBE_BBPlayer::Of(&p); }

    // Every pending message, in the order the recorder would take them, taken out unprocessed.
    static std::vector<TBEMessage> TakePending() {
        std::vector<TBEMessage> pending;
        auto& queue = const_cast<TBERecorder&>(Recorder().QUEUE());
        while (std::unique_ptr<TBEMessage> msg = queue.PopMessage(std::numeric_limits<int32_t>::max())) {
            pending.push_back(*msg);
            Recorder().PushToCache(std::move(msg));
        }
        return pending;
    }
    // Processes every pending message and what it leads to; the processed list in order.
    static const TBEMessageList& Run() {
        Recorder().ProcessMessage();
        return Recorder().QUEUE().FINAL_LIST();
    }
    // A message for a brain, as the recorder would hand it over.
    static TBEMessage Msg(int32_t tLine, TBE_MSG kind, int32_t slot, float fDur = 0.0f) {
        TBEMessage m;
        m.Blank();
        m.tLine = tLine;
        m.fDur = fDur;
        m.eTMsg = kind;
        m.RoleIndex = slot;
        m.eDType = TBE_DATA_TYPE::eTDT_NO_BODY;
        return m;
    }
    template <TBERecord R>
    static TBEMessage Msg(int32_t tLine, TBE_MSG kind, int32_t slot, float fDur, const R& payload) {
        TBEMessage m = Msg(tLine, kind, slot, fDur);
        m.eDType = TBEDataTypeOf<R>::value;
        m.D.Set(payload);
        return m;
    }
    // Enters a message on a brain (a copy, so the test keeps its own).
    static void Enter(TBE_BBPlayer& brain, TBEMessage m) { brain.ProcessMessage(&m); }
    // The first message of that kind, or none.
    template <class List>
    static const TBEMessage* Find(const List& list, TBE_MSG kind) {
        for (const auto& m : list)
            if (Ref(m).eTMsg == kind) return &Ref(m);
        return nullptr;
    }
    template <class List>
    static std::vector<TBE_MSG> Kinds(const List& list) {
        std::vector<TBE_MSG> kinds;
        for (const auto& m : list) kinds.push_back(Ref(m).eTMsg);
        return kinds;
    }

    FakeTimelineMatch match;
    PlayEventRecorder* scene = nullptr;

private:
    static const TBEMessage& Ref(const TBEMessage& m) { return m; }
    static const TBEMessage& Ref(const std::unique_ptr<TBEMessage>& m) { return *m; }
};

}  // namespace ballpark::test
