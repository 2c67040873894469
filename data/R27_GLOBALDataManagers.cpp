// The registry's slots of the data layer's managers: made after the patch, handed out to the layers
// above as themselves and to the cards as the outlets they implement, and let go of as the client ends.
#include "data/AchievementManager.h"
#include "data/ItemManager.h"
#include "data/LeagueManager.h"
#include "data/MissionManager.h"
#include "data/ShopProductManager.h"
#include "engine/context/EngineContext.h"
#include "foundation/R27_GLOBAL.h"

namespace ballpark {

R27_GLOBAL::DataSlots& R27_GLOBAL::D() { return EngineContext::Current().Get<DataSlots>(); }

void R27_GLOBAL::InitializeDataManagers() {
    D().m_ItemManager = std::make_unique<ItemManager>();
    D().m_ItemManager->Initialize();
    D().m_MissionManager = std::make_unique<MissionManager>();
    D().m_MissionManager->Initialize();
    D().m_ShopManager = std::make_unique<ShopProductManager>();
    D().m_ShopManager->Initialize();
    D().m_LeagueManager = std::make_unique<LeagueManager>();
    D().m_LeagueManager->Initialize();
    D().m_AchievementManager = std::make_unique<AchievementManager>();
    D().m_AchievementManager->Initialize();
}

void R27_GLOBAL::ReleaseDataManagers() {
    D().m_AchievementManager.reset();
    D().m_LeagueManager.reset();
    D().m_ShopManager.reset();
    D().m_MissionManager.reset();
    D().m_ItemManager.reset();
}

ItemCountOutlet* R27_GLOBAL::ITEM_COUNTS() { return D().m_ItemManager.get(); }
PitcherRotationOutlet* R27_GLOBAL::PITCHER_ROTATION() { return D().m_LeagueManager.get(); }
void R27_GLOBAL::ITEM_MANAGER(std::unique_ptr<ItemManager> value) { D().m_ItemManager = std::move(value); }
void R27_GLOBAL::LEAGUE_MANAGER(std::unique_ptr<LeagueManager> value) { D().m_LeagueManager = std::move(value); }
void R27_GLOBAL::MISSION_MANAGER(std::unique_ptr<MissionManager> value) { D().m_MissionManager = std::move(value); }
void R27_GLOBAL::ACHIEVEMENT_MANAGER(std::unique_ptr<AchievementManager> value) {
    D().m_AchievementManager = std::move(value);
}

}  // namespace ballpark
