#pragma once
// A stick handler for tests: the recording play manager, which also keeps every stick event with
// its kind and its value or press, in order.
#include <vector>

#include "engine/math/Vector2.h"
#include "support/match/RecordingHost.h"

namespace ballpark::test {

class StickRecorder : public engine::Cloneable<StickRecorder, RecordingHost> {
public:
    struct Event {
        ZONESTICK_TYPE kind;
        bool change;      // OnStickChange (else OnStickDownUPChange)
        Vector2 value;    // of a change
        bool down;        // of a press or release
    };

    void OnStickChange(ZONESTICK_TYPE eStickType, const Vector2& v2Pos) override {
        events.push_back({eStickType, true, v2Pos, false});
    }
    void OnStickDownUPChange(ZONESTICK_TYPE eStickType, bool bDown) override {
        events.push_back({eStickType, false, Vector2(0.0f, 0.0f), bDown});
    }

    // The values of the OnStickChange events, in order.
    std::vector<Vector2> Changes() const {
        std::vector<Vector2> out;
        for (const Event& e : events)
            if (e.change) out.push_back(e.value);
        return out;
    }

    std::vector<Event> events;
};

}  // namespace ballpark::test
