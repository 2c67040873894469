#pragma once
// TBAPlayer: the replay of a recorded plate appearance on the field: one replay body (TBA_BOPlayer)
// per player slot, the same bodies by the 64-bit player key under which their statuses were
// recorded, the umpires the replay shows, the replay clock in seconds and the active flag.
//
// Slots are the SIPLAYER_ROLE values 0-12: the nine fielders, the batter 9 and the runners on first
// to third 10-12. The plate-appearance replayer registers the players, sets the clock and the
// umpires, and each frame hands every due status to ShowMessage (in start order) and then calls
// UpdatePlayer. A status of key 100 is the umpires'; a status of a key nobody was registered under
// is dropped. Without umpires, umpire statuses and the umpires' frame step are skipped.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "foundation/Engine.h"

namespace ballpark {

class IUmpireManager;
class TBAETeam;
class TBAEPlayer;
class TBA_BOPlayer;
class TBAStatus;

class TBAPlayer {
public:
    static constexpr int kSlotCount = 13;

    TBAPlayer();
    ~TBAPlayer();
    TBAPlayer(const TBAPlayer&) = delete;
    TBAPlayer& operator=(const TBAPlayer&) = delete;

    bool IsActive() const { return m_bActive; }
    void IsActive(bool value) { m_bActive = value; }
    float ActionTime() const { return m_fActionTIme; }
    void ActionTime(float value) { m_fActionTIme = value; }
    IUmpireManager* UP_MANAGER() const { return m_UmpireManager; }
    void UP_MANAGER(IUmpireManager* value) { m_UmpireManager = value; }

    // No keys, every body back to the pool, clock 0, inactive.
    void Initialize();
    // No keys, every body back to the pool; clock and flag stay.
    void ClearPlayer();
    // Forgets the umpires, then ClearPlayer.
    void Destroy();

    // A body for the player at the slot, found by his own key. Nothing for no player, a slot outside
    // 0-12, or a player whose own key is registered already.
    void RegistPlayer(TBAEPlayer* tPlayer, int32_t slot);
    // The same, found by the given key (the key saved with a stored replay); the test for an earlier
    // registration still uses the player's own key.
    void RegistPlayer(TBAEPlayer* tPlayer, int32_t slot, uint64_t ulPlayerKey);
    // The defence line-up's fielders at slots 0-8.
    void RegistDefenceTeam(TBAETeam* tTeam);
    // The same under saved keys 0-8 of a list of 13 (a shorter list leaves the rest unregistered).
    void RegistDefenceTeam(TBAETeam* tTeam, std::span<const uint64_t> keys);
    // The batter and the runners on first to third at slots 9-12; missing runners are skipped.
    void RegistAttackTeam(TBAETeam* tTeam);
    // The same under saved keys 9-12.
    void RegistAttackTeam(TBAETeam* tTeam, std::span<const uint64_t> keys);
    // Shows the scene body of the slot-0 player.
    void ActivePlayer();

    // The body of a slot; none for a slot outside 0-12 or an empty slot.
    TBA_BOPlayer* GetPlayer(int32_t slot) const;
    // The body registered under a key; none for an unknown key.
    TBA_BOPlayer* GetPlayer(uint64_t ulPlayerKey) const;

    // Key 100 to the umpires; any other to the body registered under it.
    void ShowMessage(const TBAStatus& tStatus);
    // Every body to the clock in slot order, then its detail level; then the umpires.
    void UpdatePlayer();

private:
    void ReturnBody(int32_t slot);

    std::array<std::unique_ptr<TBA_BOPlayer>, kSlotCount> m_PlayerList;
    std::map<uint64_t, TBA_BOPlayer*> m_PlayerDicList;
    IUmpireManager* m_UmpireManager = nullptr;
    float m_fActionTIme = 0.0f;
    bool m_bActive = false;
};

}  // namespace ballpark
