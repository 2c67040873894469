#pragma once
// PlayerCardManager: every card the signed-in user owns and the line-up built from them, reached
// as R27_GLOBAL::PLAYERCARD_MANAGER(). The map owns the cards; the views hold references to them:
// the equipped pitchers (entries 0-2 the rotation starters), the equipped batters (entries 0-8
// the starters, from 9 on the substitutes) and the inventory, in arrival order. A card's
// CARD_TYPE names its view and SLOT_INDEX its index there; the operations change both together.
// Every "in the order the cards were added" is the map's order (a freed place is reused by the
// next card, as the runtime's dictionary does).
//
// Its contents come from the server only: the account snapshot clears it and adds every card
// again; pack, shop and reward answers add cards; the team screens apply the server's answers to
// swap and change requests. On top of the collection: the automatic line-up proposal, the team
// values, the team limits and the daily card draw. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/collections/OrderedMap.h"
#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"
#include "foundation/DailyCardSource.h"
#include "foundation/Engine.h"
#include "foundation/INVEN_SORT_TYPE.h"
#include "tables/SIItemTBL.h"

namespace ballpark {

class SIPlayerBaseTBL;

// The kinds of a line-up change.
#define ENUM_TYPE PLAYERCARD_SWAP_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/PLAYERCARD_SWAP_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The card lists of the team screens.
#define ENUM_TYPE LIST_CARD_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/LIST_CARD_TYPE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE LIST_CARD_STATE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/LIST_CARD_STATE.def"
#include "engine/enum/EnumDefine.inc"

// One entry of the team screens' card lists (no behaviour of its own).
struct Teaminfo_CardData {
    LIST_CARD_TYPE m_eCardType = LIST_CARD_TYPE::E_EQUIP_BATTER;
    LIST_CARD_STATE m_eCardState = LIST_CARD_STATE::E_NONE;
    PlayerCard* m_PlayerCard = nullptr;  // not owned
    GameObject* m_GOPos = nullptr;       // the scene anchor of the entry's slot
};

// One proposed change of the automatic line-up: the inventory card Second_Card replaces the
// starter First_Card and takes Change_Position.
struct AUTO_SWAP_CARD_INFO {
    PlayerCard* First_Card = nullptr;
    PLAYERCARD_SLOT_TYPE First_Card_Slot = PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER;
    PlayerCard* Second_Card = nullptr;
    PLAYERCARD_SLOT_TYPE Second_Card_Slot = PLAYERCARD_SLOT_TYPE::ePCT_INVEN;
    PLAYERCARD_SWAP_TYPE Change_Type = PLAYERCARD_SWAP_TYPE::ePST_CHANGE_CARD;
    DEF_POSITION Change_Position = DEF_POSITION::ePDP_DH;
};

class PlayerCardManager : public DailyCardSource {
public:
    using CardList = std::vector<PlayerCard*>;

    static constexpr int kStartingPitchers = 3;
    static constexpr int kStartingBatters = 9;
    // The fixed divisor of the growth rate.
    static constexpr float kGrowRateDivisor = 708.0f;

    PlayerCardManager() = default;
    ~PlayerCardManager() override = default;
    PlayerCardManager(const PlayerCardManager&) = delete;
    PlayerCardManager& operator=(const PlayerCardManager&) = delete;

    // ---- building and removing ----
    // Creates the map, the five views and the proposal list, all empty.
    void Initialize();
    bool IsInitialized() const { return m_bInitialized; }
    // Drops every card's table references, then empties the map, the views and the proposals; the
    // ace card id and the loaded flag stay.
    void Clear();
    // Adds a card (a held unique id only gets the new count); none when its table rows are missing.
    PlayerCard* AddPlayerCard(const MAKE_PLAYERCARD_INFO& makeCardInfo);
    // A bought card straight into the inventory (a held unique id gives that card unchanged).
    PlayerCard* CreateBuyPlayerCard(const MAKE_PLAYERCARD_INFO& makeCardInfo);
    // Removes an inventory card; an equipped card is refused with a log line.
    void DeletePlayerCard(uint32_t cardUID);
    void ResetPlayerCardData();
    void ResetPick() override;
    void RefreshInvenSlotIndex();

    // ---- lookups and views (new lists of references in view order; none for a missing card) ----
    PlayerCard* GetPlayerCard(uint32_t cardUID) const;
    PlayerCard* GetPlayerCard(PLAYERCARD_SLOT_TYPE type, int32_t slotIndex) const;
    // One running index over the batter view, then the pitcher view, then the inventory.
    PlayerCard* GetPlayerCard(int32_t index) const;
    PlayerCard* GetPlayerCardByTBL(uint32_t cardTblID) const;
    std::vector<uint32_t> GetPlayerCardIDList() const;
    CardList GetAllCardList() const;
    PlayerCard* ACE_PLAYERCARD() const { return GetPlayerCard(m_AcePlayerCardUID); }
    const std::vector<AUTO_SWAP_CARD_INFO>& AUTO_SWAP_CARD_LIST() const { return m_AutoSwapCardList; }
    bool IS_LOAD_DATA() const { return m_IsLoadData; }
    int32_t INVEN_CARD_COUNT() const { return static_cast<int32_t>(m_InvenCardList.size()); }
    int32_t SORTED_INVEN_CARD_COUNT() const { return static_cast<int32_t>(m_SortInvenCardList.size()); }
    int32_t BATTER_CARD_COUNT() const { return static_cast<int32_t>(m_EquipBatterCardList.size()); }
    int32_t PITCHER_CARD_COUNT() const { return static_cast<int32_t>(m_EquipPitcherCardList.size()); }
    int32_t ALL_CARD_COUNT() const { return BATTER_CARD_COUNT() + PITCHER_CARD_COUNT() + INVEN_CARD_COUNT(); }
    CardList GetEquipBatterCardList() const { return m_EquipBatterCardList; }
    CardList GetPlayedBatterList() const { return m_EquipBatterCardList; }
    CardList GetEquipMainBatterCardList() const;
    CardList GetEquipSubBatterCardList() const;
    CardList GetEquipPitcherCardList() const;
    PlayerCard* GetEquipPitcherCard(int32_t index) const;
    CardList GetEquipSubPitcherCardList() const;
    CardList GetPlayedPitcherList() const { return m_EquipPitcherCardList; }
    // The current rotation pitcher followed by the whole batter view.
    CardList GetDefenseLineupCardList() const;
    bool IsEnabledCurrentPitcher() const;
    PlayerCard* FindEquipBatterCard(uint32_t tblCardID) const;
    PlayerCard* FindEquipPitcherCard(uint32_t tblCardID) const;
    PlayerCard* GetCatcherCard() const;
    CardList GetInvenCardList() const { return m_InvenCardList; }
    CardList GetInvenBatterList() const { return m_InvenCardList; }
    CardList GetInvenPitcherList() const { return m_InvenCardList; }
    CardList GetInvenBatterCardList() const;
    CardList GetInvenPitcherCardList() const;
    // The inventory pitchers (E_INVEN_PITCHER) or the other cards (any other list type), stably
    // sorted by sortType.
    CardList GetInvenCardList(LIST_CARD_TYPE cardType, INVEN_SORT_TYPE sortType) const;
    PlayerCard* GetInvenPlayerCard(int32_t index) const;
    PlayerCard* GetInvenPlayerCardByUID(uint32_t uid, int32_t& index) const;
    static bool FindPitcherList(const PlayerCard* entry) { return entry && entry->IsMainPitcher(); }
    static bool FindBatterList(const PlayerCard* entry) { return entry && !entry->IsMainPitcher(); }
    int32_t GetSlotIndex(PLAYERCARD_SLOT_TYPE type, uint32_t nUID, PlayerCard*& card) const;

    // ---- line-up changes (false and nothing changed when a card is missing; a slot index outside
    // its view throws std::out_of_range before anything changes) ----
    bool Swap(PLAYERCARD_SLOT_TYPE firstType, uint32_t firstUID, uint8_t firstBattingOrder, uint8_t firstPosition,
              PLAYERCARD_SLOT_TYPE SecondType, uint32_t SecondUID, uint8_t SecondBattingOrder, uint8_t SecondPosition,
              PLAYERCARD_SWAP_TYPE btChangeType);
    bool ChangeLineup(PLAYERCARD_SLOT_TYPE slotType, int32_t firstSlotIndex, int32_t secondSlotIndex);
    bool ChangePosition(int32_t firstSlotIndex, int32_t secondSlotIndex);
    bool ChangeCard(PLAYERCARD_SLOT_TYPE firstType, int32_t firstSlot, PLAYERCARD_SLOT_TYPE secondType, int32_t secondSlot);
    bool ChangeCard(uint32_t targetCardUID, uint32_t changeCardTblID);

    // ---- checks ----
    // Whether a card of that main position may stand at that place: anyone as designated hitter,
    // an infielder (3-6) in the infield, an outfielder (7-9) in the outfield, and at any other place
    // only a card whose main position is that place. The line-up check, the team screens' fit marks
    // and their greying all follow this one rule, so a screen never shows as fitting a line-up that
    // the check then refuses.
    static bool IsFitPosition(DEF_POSITION place, DEF_POSITION main);
    // Every starting batter fits his place.
    bool CheckBatterPosition() const;
    bool IsSwapPitcherCard(const PlayerCard* targetCard) const;
    bool IsSwapEquipPitcherCard(const PlayerCard* targetCard) const;
    bool IsSwapEquipBatterCard(const PlayerCard* targetCard) const;
    bool CheckAllPlayerPhoto() const;

    void InsertToDB() {}
    void UpdateToDB() {}
    void MakeOptionStatList() {}
    void ChangeOption() {}
    // Random option stats: kind (at most 4) entries of shuffled candidate types, values 1 to 5.
    SI_OPTION_STAT GetNewOptionStat(bool bPitcher, int32_t kind) const;

    // ---- automatic line-up and team values ----
    void CalcAutoSwapBatterCardList();
    bool CheckSwapPosition(DEF_POSITION pos) const;
    int32_t GetTeamOverallTotal() const;
    int32_t GetTeamOverall() const { return 0; }
    int32_t GetTeamBattingPower() const;
    int32_t GetTeamPitchingPower() const;
    int32_t GetTeamFieldingPower() const;
    float GetTotalPlayerGrowRate() const;
    int32_t CheckPlayerGrowRate() const;
    int32_t GetPlayerLimit_LeftHitter() const;
    int32_t GetPlayerLimit_SidePitcher() const;
    int32_t GetPlayerLimit_UnderPitcher() const;
    // The table id of a drawn unpicked card of that grade (or the next lower grade with one); 0.
    uint32_t GetRandomDailyCard(int32_t grade) override;

    // ---- the player cards of team 1 ----
    // New cards of the player-base table's team 1: its pitchers (every one), then at most nine
    // batters (the sixth plays as designated hitter), each with a random look of its skin group and
    // a random name of the name table, back numbers from 1. langType is a SI_LANGUAGE_TYPE value;
    // the three counts say how many cards, in list order, get a look of each skin. Cards beyond the
    // built list are not made: the counts give at most as many looks as there are cards.
    static std::vector<std::unique_ptr<PlayerCard>> GetTeamPlayerList(const SIPlayerBaseTBL& table, int32_t langType,
                                                                      int32_t yellowCount, int32_t whiteCount,
                                                                      int32_t blackCount);

    OrderedMap<uint32_t, std::unique_ptr<PlayerCard>> m_AllCardList;
    CardList m_DefenderCardList;
    CardList m_EquipPitcherCardList;
    CardList m_EquipBatterCardList;
    CardList m_InvenCardList;
    CardList m_SortInvenCardList;
    std::vector<AUTO_SWAP_CARD_INFO> m_AutoSwapCardList;
    uint32_t m_AcePlayerCardUID = 0;
    bool m_IsLoadData = false;

private:
    CardList* View(PLAYERCARD_SLOT_TYPE type);
    const CardList* View(PLAYERCARD_SLOT_TYPE type) const;
    // The rotation pitcher's index in the pitcher view.
    static std::size_t RotationIndex();
    void AppendToView(PlayerCard* card);

    bool m_bInitialized = false;
};

}  // namespace ballpark
