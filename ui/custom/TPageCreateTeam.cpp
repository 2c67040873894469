/*
 * Builds a row of face models for the equipped players and photographs them one after another.
 * BuildTeamModels fills the slots, and PhotographSlots then walks the same slots with the face
 * camera. Two parallel arrays tie the steps together, holding the model and the card of each slot.
 * DestroyPlayer empties both, and the destructor calls it too.
 */
#include "ui/custom/TPageCreateTeam.h"

#include <string>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/custom/TBAEUIPlayer.h"

namespace ballpark {

// Defined here, where TBAEUIPlayer is complete, because the header only forward-declares the type
// its unique_ptrs hold.
TPageCreateTeam::TPageCreateTeam() = default;

TPageCreateTeam::~TPageCreateTeam() { DestroyPlayer(); }

bool TPageCreateTeam::BuildPlayerFace(int index, const PlayerCard& card) {
    if (index < 0 || index >= kPlayerCount) return false;
    std::unique_ptr<TBAEUIPlayer>& slot = m_PlayerFaceList[static_cast<std::size_t>(index)];
    if (slot) slot->Destroy();
    // Slot 0 stands one spacing from the origin and slot 11 twelve, so at a spacing of 2 they are
    // at x = 2 and x = 24.
    const float x = CustomizeSystem::kModelSpacing * static_cast<float>(index + 1);
    slot = CustomizeSystem::MakeFaceModel(card, Vector3(x, 0.0f, 0.0f));
    // Only the address is kept, so the card has to live until the slot is refilled or
    // DestroyPlayer runs.
    m_PlayerCards[static_cast<std::size_t>(index)] = &card;
    return true;
}

TBAEUIPlayer* TPageCreateTeam::PLAYER(int index) const {
    if (index < 0 || index >= kPlayerCount) return nullptr;
    return m_PlayerFaceList[static_cast<std::size_t>(index)].get();
}

void TPageCreateTeam::BuildTeamModels() {
    const PlayerCardManager* manager = R27_GLOBAL::PLAYERCARD_MANAGER();
    if (!manager) return;
    int index = 0;
    bool overflowSaid = false;
    const auto build = [&](const PlayerCard* card) {
        // A null card takes no slot: with eight batters and one null entry, the pitchers start at
        // slot 8 instead of 9.
        if (!card) return;
        // The index goes on counting past the last slot, so each further card fails as well; the
        // flag keeps the warning to one.
        if (!BuildPlayerFace(index++, *card) && !overflowSaid) {
            LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, "TPageCreateTeam: more than " +
                                                                std::to_string(kPlayerCount) +
                                                                " players; the rest get no photo model");
            overflowSaid = true;
        }
    };
    for (const PlayerCard* batter : manager->GetEquipBatterCardList()) build(batter);
    for (int32_t i = 0; i < PlayerCardManager::kStartingPitchers; ++i) build(manager->GetEquipPitcherCard(i));
}

void TPageCreateTeam::PhotographSlots() {
    CustomizeSystem* customize = TINFO::CUST_SYSTEM();
    if (!customize) return;
    // One back-name render serves the whole loop, so it has to come before the first save.
    customize->ForceRender_Backname();
    // Counts from 1 because the camera index is slot + 1; the arrays are read at i - 1.
    for (int i = 1; i <= kPlayerCount; ++i) {
        const TBAEUIPlayer* model = m_PlayerFaceList[static_cast<std::size_t>(i - 1)].get();
        const PlayerCard* card = m_PlayerCards[static_cast<std::size_t>(i - 1)];
        if (!model || !card) continue;
        // The camera has to be aimed at this slot's model before its face image is saved.
        customize->SettingFaceCamera(i, *model);
        customize->SaveFaceImageData(*card, model->OBJECT());
        customize->SaveBacknameImageData(*card);
    }
}

Routine TPageCreateTeam::MakePlayerPhoto() {
    // Building and photographing run without a suspension between them, so no frame passes before
    // the photos are taken.
    BuildTeamModels();
    PhotographSlots();
    co_await WaitForFrame();
}

void TPageCreateTeam::DestroyPlayer() {
    for (std::size_t i = 0; i < m_PlayerFaceList.size(); ++i) {
        if (m_PlayerFaceList[i]) m_PlayerFaceList[i]->Destroy();
        m_PlayerFaceList[i].reset();
        // Cleared together with the model, so no pointer to a card outlives its slot.
        m_PlayerCards[i] = nullptr;
    }
}

}  // namespace ballpark
