#pragma once
// PlayerMotionSet: the players' keyframed motion clips, shipped as the template
// "Player/Motions/PlayerMotions". PlayerBones picks a clip by the motion's name and samples it.
//
//     std::shared_ptr<const PlayerMotionSet> set = PlayerMotionSet::Shipped();   // throws when it is not shipped
//     PlayerBones::BonePose pose = PlayerMotionSet::Sample(*set->Find("swing"), 0.4f);
//
// A key holds a normalised time (0 the clip's start, 1 its end), how far the body sinks and moves
// forward, and the turn of each bone it names (the others stand straight). Between keys the turns
// are slerped and the sink and the move eased linearly; before the first key and after the last the clip holds. A looping clip
// repeats each whole unit of time.
//
// A clip may name its events, the moments the match times its play by: "release" (the ball leaves
// the throwing hand), "contact" (the bat meets the ball), "catch" (the ball reaches the glove).
//
// The template type "PlayerMotionSet" reads {"motions": [{"name": N, "loop": bool, "events":
// [{"name": E, "time": t}], "keys": [{"time": t, "drop": metres, "forward": metres, "bones": {"Hips": [x, y, z],
// ...}}]}]}, turns in Euler degrees: at least one clip, names unique, at least one key, key times
// rising within 0..1, a drop within 0..1, a forward move within -2..2, and only the skeleton's bone names; events optional, each
// named once per clip, at a time within 0..1.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "presentation/animation/PlayerBones.h"

namespace ballpark {

struct PlayerMotionKey {
    float fTime = 0.0f;
    PlayerBones::BonePose pose;
};

struct PlayerMotionEvent {
    std::string name;
    float fTime = 0.0f;  // normalised within the clip
};

struct PlayerMotion {
    std::string name;
    bool bLoops = false;
    std::vector<PlayerMotionEvent> events;
    std::vector<PlayerMotionKey> keys;

    // The event of that name, or nullptr.
    const PlayerMotionEvent* Event(const std::string& eventName) const;
};

class PlayerMotionSet : public Cloneable<PlayerMotionSet> {
public:
    static constexpr const char* kTemplatePath = "Player/Motions/PlayerMotions";

    // Registers the template type (idempotent).
    static void RegisterTemplateType();
    // The shipped set, looked up through the resource cache; the pointer keeps its template alive
    // (a caller that poses bodies every frame looks it up once and keeps it). Throws
    // std::runtime_error naming the template when it is missing or broken.
    static std::shared_ptr<const PlayerMotionSet> Shipped();

    // The clip of that name, or nullptr.
    const PlayerMotion* Find(const std::string& name) const;
    const std::vector<PlayerMotion>& Motions() const;

    // The clip's pose at normalised time t.
    static PlayerBones::BonePose Sample(const PlayerMotion& motion, float t);

    std::shared_ptr<const std::vector<PlayerMotion>> m_Motions;
};

}  // namespace ballpark
