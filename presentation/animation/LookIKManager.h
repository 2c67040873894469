#pragma once
// LookIKManager: the IKs of the players and umpires that currently look at the ball, one slot per
// field role (catcher 0 through the third-base umpire 18), reached as R27_GLOBAL::IKLOOK(). Each new
// ball becomes the look target of every registered IK that has any IK on, so the heads turn to it at
// once; when all balls are gone their head look goes off. It does not own the IKs: a slot is a
// handle that reads as empty once the figure is destroyed, and the match framework empties every
// slot when a match ends, so no slot outlives the bodies of its match.
#include <array>

#include "engine/scene/Object.h"
#include "foundation/Engine.h"
#include "match/physics/LookIKOutlet.h"
#include "match/players/PlayerIK.h"

namespace ballpark {

class LookIKManager : public LookIKOutlet {
public:
    static constexpr int kLookSlotCount = 19;

    LookIKManager() = default;

    void RegistLookIK(SIPLAYER_ROLE eRole, PlayerIK* tPlayerIK) override;
    void UnRegistLookIK(SIPLAYER_ROLE eRole) override;
    void Clear() override;
    void ApplyLookIK(BObject* tBall) override;

    // The IK in the role's slot; none for an empty slot, a destroyed figure or a role out of range.
    PlayerIK* LookIK(SIPLAYER_ROLE eRole) const;

    std::array<Ref<PlayerIK>, kLookSlotCount> m_LookIKList{};

private:
    static bool InRange(SIPLAYER_ROLE eRole);
};

}  // namespace ballpark
