#pragma once
// TBEPlayer: the playback of a computed play on the field: one playback body (TBE_BOPlayer) per
// timeline slot, the playback clock in seconds, the active flag and the catch point of the play.
// The recorder service advances the clock and hands it each message that falls due.
//
// The playback bodies are not built yet: the slots stay empty, so a message for a player is not
// shown on any body and the batted ball is not rebuilt from the hit-ball message. The clock, the
// active flag and the catch point work.
#include <array>
#include <cstdint>

#include "engine/math/Vector3.h"
#include "foundation/Engine.h"

namespace ballpark {

class TBAEPlayInfo;
class TBE_BOPlayer;
class TBEMessage;

class TBEPlayer {
public:
    static constexpr int kSlotCount = 13;

    bool IsActive() const { return m_bActive; }
    void IsActive(bool value) { m_bActive = value; }
    float ActionTime() const { return m_fActionTIme; }
    void ActionTime(float value) { m_fActionTIme = value; }
    // The catch point of the play, taken from the last catch-information message shown.
    const Vector3& CATCH_POS() const { return v3CatchPos; }

    // Empty slots, clock 0, inactive.
    void Initialize();
    // Binds the bodies to the players of a play state (no bodies yet: the slots stay empty).
    void InitializePlayerData(TBAEPlayInfo* tPlayInfo);
    // The body of a slot; none for -1, a slot outside 0-12 or an empty slot.
    TBE_BOPlayer* GetPlayer(int32_t eRole) const;
    // Animation speed 0 / 1 on every body's player (no bodies yet: nothing to stop).
    void PauseAllPlayer() {}
    void ResumeAllPlayer() {}
    // The fielders' defence start and end motions (no bodies yet: nothing plays).
    void DefenseStart() {}
    void DefenseEnd() {}
    // Shows one due message: the catch-information message stores its catch point; the others
    // are for bodies and the batted ball, which are not built yet.
    void ShowMessage(const TBEMessage& tMsg);
    // Moves every body along its current message (no bodies yet).
    void UpdatePlayer() {}

private:
    float m_fActionTIme = 0.0f;
    bool m_bActive = false;
    std::array<TBE_BOPlayer*, kSlotCount> m_PlayerList{};
    Vector3 v3CatchPos = Vector3::zero();
};

}  // namespace ballpark
