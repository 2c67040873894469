#pragma once
// Play managers of the scene for tests. QuietPlayManager takes every input and does nothing; a test
// overrides what it watches. PlayEventRecorder records the play events it is given with their
// timeline object (none for an event without one), as the scene's play manager or as the sink of a
// play state's events (posted or sent, recorded as they are raised), which it passes on to the sink
// it replaced. Made as components:
//     GameObject::Create("PlayManager")->AddComponent<PlayEventRecorder>()
//     recorder->Watch(play);          // the play state's events come here first
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "foundation/BehaviourExt.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/MatchContext.h"
#include "match/physics/PlayEventSink.h"
#include "match/physics/TBEObject.h"
#include "match/team/TBAEPlayInfo.h"

namespace ballpark::test {

class QuietPlayManager : public BehaviourExt {
public:
    void OnClick(int32_t) override {}
    void OnClick(int32_t, int32_t) override {}
    void OnValueChange(int32_t, bool) override {}
    void OnValueChange(int32_t, int32_t) override {}
    void OnValueChange(int32_t, float) override {}
    void OnValueChange(int32_t, const std::string&) override {}
    void OnEnterModule(int32_t) override {}
    void OnPlayEvent(int32_t, const std::any&) override {}
    void OnStickChange(ZONESTICK_TYPE, const Vector2&) override {}
    void OnStickDownUPChange(ZONESTICK_TYPE, bool) override {}

    // The timeline object an event carried, or none.
    static const TBEObject* ObjectOf(const std::any& tbeObj) {
        return tbeObj.has_value() ? std::any_cast<TBEObject*>(tbeObj) : nullptr;
    }
};

class PlayEventRecorder : public engine::Cloneable<PlayEventRecorder, QuietPlayManager>, public PlayEventSink {
public:
    struct Event {
        int32_t ePlayEvent;
        const TBEObject* object;
        bool operator==(const Event&) const = default;
    };

    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override {
        events.push_back({ePlayEvent, ObjectOf(tbeObj)});
    }
    void Post(int32_t ePlayEvent, std::any tbeObj) override {
        OnPlayEvent(ePlayEvent, tbeObj);
        if (next) next->Post(ePlayEvent, std::move(tbeObj));
    }
    void Send(int32_t ePlayEvent, const std::any& tbeObj) override {
        OnPlayEvent(ePlayEvent, tbeObj);
        if (next) next->Send(ePlayEvent, tbeObj);
    }

    // The play state's events (and the balls', when they fly for it) come here first, then go on to
    // where they went before.
    void Watch(TBAEPlayInfo& play) {
        MatchContext context = play.CONTEXT();
        if (context.events != this) next = context.events;
        context.events = this;
        play.CONTEXT(context);
        if (BBBallManager* balls = R27_GLOBAL::PS_BALLMAMANAGER()) balls->PLAY_CONTEXT(&play.CONTEXT());
    }

    std::vector<Event> events;
    PlayEventSink* next = nullptr;
};

}  // namespace ballpark::test
