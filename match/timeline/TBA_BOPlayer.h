#pragma once
// TBA_BOPlayer: the replay body of one recorded player: it turns the recorded action statuses of its
// player back into placement, facing, motions and ball handling, and once per frame moves him along
// the path of its current status.
//
// Each status first runs the leave step of the body's current status (a status's end actions happen
// when the next status of the same player arrives, not at its target time), then becomes the
// current status (a copy), then runs its enter step. A status kind without a replay action writes the
// debug line " 리플레이 핸들링 안됨 STATUS = " ("no replay handling") with its name and still becomes
// the current status.
//
// Steps that reach another recorded player look him up by slot in the replay player the body
// belongs to. Pooled as eCT_TBA_BOPLAYER; back in the pool a body has status none, no player and
// start role none.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "foundation/TBAECacheObject.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/TBAStatus.h"

namespace ballpark {

class TBAEPlayer;
class TBAPlayer;

class TBA_BOPlayer : public TBAECacheObject {
public:
    // The pitcher's plate point, which the batter faces.
    static constexpr Vector3 kPitcherPlate{0.0f, 0.0f, 18.44f};

    TBA_BOPlayer() = default;

    // ---- pooled object
    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }

    // Binds the player under the slot he was registered at (and the replay player the body belongs
    // to); the current status becomes none.
    void Initialize(TBAEPlayer* tPlayer, SIPLAYER_ROLE eStartRole, TBAPlayer* tOwner = nullptr);
    // Status none, no player, start role none.
    void Destroy();

    void ShowMessage(const TBAStatus& tStatus);
    // Moves the player along the current status to the replay clock (seconds).
    void Update(float fActionTime);
    void UpdateLOD();
    void SetPosition(const Vector3& v3Pos);

    TBAEPlayer* PLAYER() const { return m_tPlayer; }
    SIPLAYER_ROLE START_ROLE() const { return m_eStartRole; }
    const TBAStatus& NOW_STATUS() const { return m_TBAStatus; }

private:
    void OnLeaveStatus(const TBAStatus& tStatus);
    // The enter steps by group; each answers false when the kind is not of its group.
    bool EnterFielder(const TBAStatus& tStatus);
    bool EnterBatterPitcherCatcher(const TBAStatus& tStatus);
    bool EnterRunner(const TBAStatus& tStatus);
    // The player of another slot of the same replay; none without one.
    TBAEPlayer* SlotPlayer(int32_t slot) const;
    // The progress of the current status at the clock, clamped to 0..1; a status of no span is at
    // its end once it has started.
    float Progress(float fActionTime) const;

    TBAEPlayer* m_tPlayer = nullptr;
    TBAPlayer* m_Owner = nullptr;
    TBAStatus m_TBAStatus;
    SIPLAYER_ROLE m_eStartRole = SIPLAYER_ROLE::eSR_NONE;
};

}  // namespace ballpark
