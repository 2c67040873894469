#pragma once
// A running match as the timeline engine sees it, for the timeline tests: the registries hold an
// object cache, a match manager with a current match (so a play state is current) and the
// recorder service, linked to FakeTimelineMatch, which records the play events, the umpire steps
// and the messages routed to each slot, and lets a test react to a routed message as a brain would.
// FakeTimelineMatch also answers for the match's umpires and the balls a test gives it, the thrown
// ball's flight and the practice simulation a test sets, keeps the pitch result and the thrown ball's
// creation times it is given, and the camera shots it is asked for.
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatchManager.h"
#include "match/physics/PlayEventSink.h"
#include "match/players/TBAECache.h"
#include "match/players/TBEMessage.h"
#include "match/timeline/TBEMatchLink.h"
#include "match/timeline/TBE_Recorder.h"
#include "support/match/MatchObjectCache.h"
#include "support/match/TestMatch.h"

namespace ballpark::test {

// The match as the timeline engine reaches it: the recorder's link, and the sink of the play events its
// play state's objects raise (both recorded in one list, in order).
class FakeTimelineMatch : public TBEMatchLink, public PlayEventSink {
public:
    struct Event {
        int32_t ePlayEvent;
        TBEObject* object;
        bool operator==(const Event&) const = default;
    };
    // What reached a slot: the message's time line and kind, in routing order.
    struct Routed {
        int32_t slot;
        int32_t tLine;
        TBE_MSG eTMsg;
        bool operator==(const Routed&) const = default;
    };
    using Brain = std::function<void(TBEMessage&)>;

    void OnPlayEvent(int32_t ePlayEvent, TBEObject* tbeObj) override { events.push_back({ePlayEvent, tbeObj}); }
    void Post(int32_t ePlayEvent, std::any tbeObj) override { Send(ePlayEvent, tbeObj); }
    void Send(int32_t ePlayEvent, const std::any& tbeObj) override {
        OnPlayEvent(ePlayEvent, tbeObj.has_value() ? std::any_cast<TBEObject*>(tbeObj) : nullptr);
    }
    void ProcessDefenseMessage(TBEMessage* tMsg) override {
        if (tMsg->RoleIndex >= 0) Reach(*tMsg);
    }
    void ProcessAttackMessage(TBEMessage* tMsg) override {
        if (tMsg->RoleIndex >= 9 && tMsg->RoleIndex <= 12 && runnerPresent[tMsg->RoleIndex - 9]) Reach(*tMsg);
    }
    BBThrowBall* TBE_THROWBALL() override { return throwBall; }
    void UpdateUmpires(float fDeltaTime) override { umpireSteps.push_back(fDeltaTime); }
    BBHitBall* TBE_HITBALL() override { return hitBall; }
    bool TBE_THROWBALL_EXIST() override { return throwBallExist; }
    void TBE_THROWBALL_TIME(int32_t tLine) override { throwBallTimes.push_back(tLine); }
    SI_RESULT SIRESULT() override { return siResult; }
    void SIRESULT(SI_RESULT eResult) override { siResult = eResult; }
    int32_t PRACTICE_BATTING_SIMULATION() override { return practiceBatting; }
    IUmpireManager* UP_MANAGER() override { return umpires; }
    void ActiveCamera(E_CAMERA_TYPE eCType) override { cameras.push_back(eCType); }

    // Every slot 0-12 has a player unless a runner slot is cleared here.
    std::array<bool, 4> runnerPresent{true, true, true, true};
    std::array<Brain, TBEMessage::kSlotCount> brains{};
    std::vector<Event> events;
    std::vector<Routed> routed;
    std::vector<float> umpireSteps;
    BBThrowBall* throwBall = nullptr;
    BBHitBall* hitBall = nullptr;
    bool throwBallExist = false;
    std::vector<int32_t> throwBallTimes;
    SI_RESULT siResult = SI_RESULT::eSI_NONE;
    int32_t practiceBatting = 0;
    IUmpireManager* umpires = nullptr;
    std::vector<E_CAMERA_TYPE> cameras;

private:
    void Reach(TBEMessage& tMsg) {
        if (tMsg.RoleIndex >= TBEMessage::kSlotCount) return;
        routed.push_back({tMsg.RoleIndex, tMsg.tLine, tMsg.eTMsg});
        if (const Brain& brain = brains[static_cast<size_t>(tMsg.RoleIndex)]) brain(tMsg);
    }
};

// One processing pass of the registry's recorder in which `act` runs as the handling of a trigger
// message at time line t for slot 0, as a brain's work does while its message is processed; the
// processed messages, in order.
inline const TBEMessageList& RunPassAt(FakeTimelineMatch& link, int32_t t, const std::function<void()>& act) {
    TBE_Recorder& recorder = *TINFO::TBE_RECORDER();
    link.brains[0] = [act, t](TBEMessage& m) {
        if (m.tLine == t && m.eTMsg == TBE_MSG::eTMSG_NONE) act();
    };
    std::unique_ptr<TBEMessage> trigger = recorder.PopFromCache();
    trigger->tLine = t;
    trigger->eTMsg = TBE_MSG::eTMSG_NONE;
    trigger->RoleIndex = 0;
    trigger->eDType = TBE_DATA_TYPE::eTDT_NO_BODY;
    recorder.PushMessage(std::move(trigger));
    recorder.ProcessMessage();
    return recorder.QUEUE().FINAL_LIST();
}

class TimelineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        R27_GLOBAL::TBAE_CACHE(test::MakeTBAECache());
        TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
        StartTestMatch();
        TINFO::TBE_RECORDER(std::make_unique<TBE_Recorder>());
        Recorder().MATCH_LINK(&match);
    }
    void TearDown() override {
        TINFO::TBE_RECORDER(nullptr);
        TINFO::TMATCH_MANAGER(nullptr);
        R27_GLOBAL::TBAE_CACHE(nullptr);
    }

    static TBE_Recorder& Recorder() { return *TINFO::TBE_RECORDER(); }

    // A blank message from the pool with its header set.
    static std::unique_ptr<TBEMessage> Msg(int32_t tLine, TBE_MSG eTMsg, int32_t slot) {
        std::unique_ptr<TBEMessage> msg = Recorder().PopFromCache();
        msg->tLine = tLine;
        msg->eTMsg = eTMsg;
        msg->RoleIndex = slot;
        msg->eDType = TBE_DATA_TYPE::eTDT_NO_BODY;
        return msg;
    }
    static void Push(int32_t tLine, TBE_MSG eTMsg, int32_t slot) { Recorder().PushMessage(Msg(tLine, eTMsg, slot)); }

    // The (time line, kind) pairs of a list, in order.
    static std::vector<std::pair<int32_t, TBE_MSG>> Lines(const TBEMessageList& list) {
        std::vector<std::pair<int32_t, TBE_MSG>> lines;
        for (const auto& m : list) lines.emplace_back(m->tLine, m->eTMsg);
        return lines;
    }

    FakeTimelineMatch match;
};

}  // namespace ballpark::test
