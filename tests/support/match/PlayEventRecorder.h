#pragma once
// Play managers of the scene for tests. QuietPlayManager takes every input and does nothing; a test
// overrides what it watches. PlayEventRecorder records the play events it is given with their
// timeline object (none for an event without one). Made as components:
//     GameObject::Create("PlayManager")->AddComponent<PlayEventRecorder>()
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "foundation/BehaviourExt.h"
#include "match/physics/TBEObject.h"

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

class PlayEventRecorder : public engine::Cloneable<PlayEventRecorder, QuietPlayManager> {
public:
    struct Event {
        int32_t ePlayEvent;
        const TBEObject* object;
        bool operator==(const Event&) const = default;
    };

    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override {
        events.push_back({ePlayEvent, ObjectOf(tbeObj)});
    }

    std::vector<Event> events;
};

}  // namespace ballpark::test
