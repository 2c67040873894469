// TBAERunnerManager: the runners' part of a real-time match's turn result. Both clients simulate
// every play; after each turn they compare who holds the four runner slots and who left play, by
// card unique id (0 for nobody), and the fielding client takes over the batting client's lists where
// they differ.
#include <array>
#include <cstdint>

#include "cards/PlayerCard.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAERunnerManager.h"

namespace ballpark {

namespace {

using RS = RUNNER_STATE;
using SR = SIPLAYER_ROLE;

// A player without a card also gives 0, so an id alone can't tell him from an empty slot.
uint32_t UniqueID(const TBAEPlayer* p) {
    const PlayerCard* card = p ? p->PLAYER_CARD() : nullptr;
    return card ? card->UNIQUE_ID() : 0;
}

}  // namespace

void TBAERunnerManager::MakeRunner(std::array<uint32_t, kSlotCount>& runnerUID) const {
    for (std::size_t slot = 0; slot < m_RunnerList.size(); ++slot) runnerUID[slot] = UniqueID(m_RunnerList[slot]);
}

// Entries past the end of m_DeadPlayerList are not written, so the caller passes the array in
// zeroed. Players beyond kSlotCount are left out.
void TBAERunnerManager::MakeDeadPlayer(std::array<uint32_t, kSlotCount>& playerUID) const {
    for (std::size_t i = 0; i < m_DeadPlayerList.size() && i < playerUID.size(); ++i)
        playerUID[i] = UniqueID(m_DeadPlayerList[i]);
}

// The position counts: {7, 0, 9, 0} matches only with card 7 in slot 0, card 9 in slot 2 and null
// pointers in the other two. A player without a card in a slot expected to be empty is a mismatch.
bool TBAERunnerManager::CompareRunner(const std::array<uint32_t, kSlotCount>& runnerUID) const {
    for (std::size_t slot = 0; slot < m_RunnerList.size(); ++slot) {
        const TBAEPlayer* p = m_RunnerList[slot];
        if (runnerUID[slot] != 0 ? !p || UniqueID(p) != runnerUID[slot] : p != nullptr) return false;
    }
    return true;
}

// Only membership is checked, so the order of the ids plays no part.
bool TBAERunnerManager::CompareDeadPlayer(const std::array<uint32_t, kSlotCount>& deadPlayerUID) const {
    for (uint32_t id : deadPlayerUID)
        if (id != 0 && !FindPlayerFromDeadPlayer(id)) return false;
    return true;
}

bool TBAERunnerManager::FindPlayerFromDeadPlayer(uint32_t deadUID) const {
    for (const TBAEPlayer* p : m_DeadPlayerList)
        if (UniqueID(p) == deadUID) return true;
    return false;
}

void TBAERunnerManager::AdjustRunner(const std::array<uint32_t, kSlotCount>& deadPlayerUID,
                                     const std::array<uint32_t, kSlotCount>& runnerUID) {
    static constexpr SR kRoles[kSlotCount] = {SR::eSR_BATTER, SR::eSR_1ST_RUNNER, SR::eSR_2ST_RUNNER, SR::eSR_3ST_RUNNER};
    static constexpr RS kStates[kSlotCount] = {RS::eRRE_BATTER, RS::eRRE_1B, RS::eRRE_2B, RS::eRRE_3B};
    // The dead go first: a player named in both arrays ends with the role of his slot, because the
    // loop below sets it later.
    for (uint32_t id : deadPlayerUID) {
        if (id == 0) continue;
        if (TBAEPlayer* p = FindBasePlayerByUID(id)) {
            p->PLAYER_ROLE(SR::eSR_OUTER);
            m_DeadPlayerList.push_back(p);
        }
    }
    ClearCalcRunner();
    // m_RunnerList stays unchanged until every lookup is done, then takes all slots at once. A
    // slot whose id is 0 or finds nobody stays as ClearCalcRunner left it.
    for (std::size_t slot = 0; slot < m_CalcList.size(); ++slot) {
        if (runnerUID[slot] == 0) continue;
        TBAEPlayer* p = FindBasePlayerByUID(runnerUID[slot]);
        if (!p) continue;
        m_CalcList[slot] = p;
        p->PLAYER_ROLE(kRoles[slot]);
        p->RUN_STATE(kStates[slot]);
    }
    m_RunnerList = m_CalcList;
    ClearCalcRunner();
}

}  // namespace ballpark
