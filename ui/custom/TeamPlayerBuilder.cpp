/*
 * Fills team records with random starting values and builds player cards and costume looks. An
 * account is changed only when its country, region and item rows were all drawn, while a league
 * team is still produced with zeros in place of a missing row. The first-player path runs from the
 * loader's record through CreatePlayerCard to RandomLook, which also dresses the separate costume
 * data; LineUpLooks takes its looks from table rows instead. The class keeps no state of its own:
 * results go back as owned objects or into the account passed in.
 */
#include "ui/custom/TeamPlayerBuilder.h"

#include "engine/random/Random.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/NMCreateTeamItemTBL.h"
#include "tables/NMCreateTeamTBL.h"
#include "tables/NMPlayerBaseTBL.h"
#include "tables/NMPlayerLookTBL.h"
#include "tables/SICountryTBL.h"
#include "tables/SIRandomTeamNameTBL.h"
#include "tables/SIRegionNameTBL.h"
#include "tables/TBLManager.h"
#include "ui/custom/MakePlayerLoader.h"

namespace ballpark {

namespace {

// Both record builders call this, so a new team starts with the customizing flag off, no emblem
// name and a zeroed data list.
void ClearLettering(CompactTeamCustomizingData& data) {
    data.m_UsedCustomizing = false;
    data.m_TeamEmblemName.clear();
    data.m_TCDataList.fill(0);
}

}  // namespace

bool TeamPlayerBuilder::CreateAccountInfo(SD_GAME_ACCOUNT_INFO& account) {
    const SI_COUNTRY_INFO* country = SICountryTBL::GetRandomNation();
    const SI_REGION_NAME_INFO* region = SIRegionNameTBL::GetRandomRegionInfo();
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const auto* itemSets = tables ? tables->GetTable<NMCreateTeamItemTBL>(TBL::eTBL_NMCREATE_TEAMITEM_TBL) : nullptr;
    const NM_CREATE_TEAM_ITEM* items = itemSets ? itemSets->GetRandomTeamItems() : nullptr;
    if (!country || !region || !items) return false;
    account.m_TeamDBKey = static_cast<std::uint32_t>(engine::Random::Range(10000, 99999));
    account.m_TeamIndex = kFirstTeamIndex;
    account.m_TeamName = SIRandomTeamNameTBL::GetRandomTeamName(country->m_language);
    account.m_TeamLevel = 1;
    account.m_TeamExp = 0;
    account.m_CountryCode = region->m_UID;
    account.m_EmblemNo = items->m_TeamNo;
    account.m_EmblemItemID = items->m_Emblem;
    ClearLettering(account.m_TCData);
    return true;
}

// Unlike CreateAccountInfo this does not give up on a missing table row: language 0 or region 0 is
// used and a record is still returned.
std::unique_ptr<SD_USER_TEAM_BASE_INFO> TeamPlayerBuilder::CreateUerLeagueTeamBaseInfo() {
    auto team = std::make_unique<SD_USER_TEAM_BASE_INFO>();
    team->m_TeamDBKey = static_cast<std::uint32_t>(engine::Random::Range(500000, 590000));
    team->m_TeamIndex = static_cast<std::uint32_t>(engine::Random::Range(10000001, 10000021));
    const SI_COUNTRY_INFO* country = SICountryTBL::GetRandomNation();
    team->m_TeamName = SIRandomTeamNameTBL::GetRandomTeamName(country ? country->m_language : 0);
    team->m_TeamLevel = 1;
    team->m_AceCardUID = 0;
    const SI_REGION_NAME_INFO* region = SIRegionNameTBL::GetRandomRegionInfo();
    team->m_RegionUID = region ? region->m_UID : 0;
    // The index was drawn from 10000001 to 10000020, so the difference is 0 to 19 and fits the
    // byte; index 10000008 gives emblem number 7.
    team->m_TeamEmblemNo = static_cast<std::uint8_t>(team->m_TeamIndex - kFirstTeamIndex);
    team->m_TeamEquipList.fill(0);
    team->m_TeamEquipTBLIDList.fill(0);
    team->m_TCData = CompactTeamCustomizingData();
    ClearLettering(team->m_TCData);
    return team;
}

// Moves index, emblem item and emblem number together so that they name the same cell; value 3
// gives 10000004, 40000267 and 3. The value is not range-checked here.
void TeamPlayerBuilder::UpdateAccountTeamIndex(SD_GAME_ACCOUNT_INFO& account, int32_t value) {
    account.m_TeamIndex = static_cast<std::uint32_t>(value) + kFirstTeamIndex;
    account.m_EmblemItemID = static_cast<std::uint32_t>(value) + kFirstEmblemItemID;
    account.m_EmblemNo = static_cast<std::uint8_t>(value);
}

std::unique_ptr<PlayerCard> TeamPlayerBuilder::CreatePlayerCard(const MAKE_PLAYERCARD_INFO& info) {
    auto card = std::make_unique<PlayerCard>();
    // A failed initialisation drops the half-built card, so callers get either a card with
    // refreshed data or null.
    if (!card->InitializePlayerCard(info)) return nullptr;
    card->RefreshPlayerData();
    return card;
}

std::unique_ptr<PlayerCard> TeamPlayerBuilder::CreateTeamPlayerCard(const SD_GAME_ACCOUNT_INFO& account) {
    MakePlayerLoader loader;
    if (!loader.Open()) return nullptr;
    std::optional<MAKE_PLAYERCARD_INFO> info = loader.ReadData();
    loader.Close();
    if (!info) return nullptr;
    // The team key goes into the record before the card is built, because the card is initialised
    // from that record.
    info->m_TeamDBKey = account.m_TeamDBKey;
    std::unique_ptr<PlayerCard> card = CreatePlayerCard(*info);
    if (card) RandomLook(*card->COSTUME_INFO());
    return card;
}

std::unique_ptr<PlayerCostumeData> TeamPlayerBuilder::CreatePlayerCostumeData() {
    auto look = std::make_unique<PlayerCostumeData>();
    RandomLook(*look);
    return look;
}

std::vector<PlayerCostumeData> TeamPlayerBuilder::LineUpLooks() {
    std::vector<PlayerCostumeData> looks;
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    if (!tables) return looks;
    auto* lineUps = tables->GetTable<NMCreateTeamTBL>(TBL::eTBL_NMTEAM_CREATE_TBL);
    const auto* bases = tables->GetTable<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL);
    const auto* lookRows = tables->GetTable<NMPlayerLookTBL>(TBL::eTBL_NMPLAYER_LOOK_TBL);
    const NM_TEAM_CREATE* lineUp = lineUps ? lineUps->GetTeamCreateLineup(1) : nullptr;
    if (!lineUp || !bases || !lookRows) return looks;
    // Batters come before pitchers, and the returned looks keep that order.
    std::vector<std::uint32_t> ids(lineUp->m_BatterList.begin(), lineUp->m_BatterList.end());
    ids.insert(ids.end(), lineUp->m_PitcherList.begin(), lineUp->m_PitcherList.end());
    for (const std::uint32_t id : ids) {
        const NM_PLAYER_CARD_BASE* base = nullptr;
        const NM_PLAYER_LOOK* lookRow = nullptr;
        // An id missing from either table adds nothing, so later looks move up and an index in the
        // result need not match a line-up position.
        if (bases->FindFromTBL(id, base) && base && lookRows->FindFromTBL(id, lookRow) && lookRow)
            looks.emplace_back().DefaultSetting(*base, *lookRow);
    }
    return looks;
}

void TeamPlayerBuilder::RandomLook(PlayerCostumeData& look) {
    // The reset comes first; after it the random setters fill the look, and the names and back
    // number are set last.
    look.Initilaize();
    look.SetRandomCostumeData();
    look.SetRandomEquip();
    look.SetRandomStyle();
    look.m_PlayerName.clear();
    look.m_BackName.clear();
    look.m_BackNo = static_cast<std::uint8_t>(engine::Random::Range(0, 99));
}

}  // namespace ballpark
