/*
 * Keeps the user's roster: m_AllCardList owns the cards by unique id, while the equipped pitcher,
 * equipped batter and inventory views borrow raw pointers to them. Cards come in through
 * AddPlayerCard or CreateBuyPlayerCard, and the line-up changes then move them between views. A
 * card's CARD_TYPE names its view and its SLOT_INDEX its place there, so code that moves a card
 * has to update the card and the view together. Look-ups, position checks, automatic line-up
 * proposals and team values read these views. GetTeamPlayerList stands apart: it builds free cards
 * with drawn looks and hands their ownership to the caller.
 */
#include "cards/PlayerCardManager.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

#include "engine/random/Random.h"
#include "foundation/DBManager.h"
#include "foundation/GameUtil.h"
#include "foundation/ItemCountOutlet.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/PitcherRotationOutlet.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/SI_LANGUAGE_TYPE.h"
#include "foundation/TINFO.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SIGlobalNameTBL.h"
#include "tables/SIPlayerBaseTBL.h"

namespace ballpark {

namespace {

using SLOT = PLAYERCARD_SLOT_TYPE;
using ST = NMPLAYER_STAT;

// The two ranges are the groups inside which IsFitPosition lets a player change places; the
// numbers are the integer values of DEF_POSITION.
bool IsInfield(int position) { return position >= 3 && position <= 6; }
bool IsOutfield(int position) { return position >= 7 && position <= 9; }

// The bounds-checked read behind the slot look-ups: a negative index or one past the end gives
// null, so callers test the pointer instead of the index.
PlayerCard* Entry(const PlayerCardManager::CardList& view, int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= view.size()) return nullptr;
    return view[static_cast<std::size_t>(index)];
}

// Copies the entries from first up to, but not including, last. Both ends are clamped to the
// view's size, so a short line-up gives a shorter or empty list: with 7 entries, a first of 9
// becomes 7 and the slice is empty. first must not exceed last after the clamping.
PlayerCardManager::CardList Slice(const PlayerCardManager::CardList& view, std::size_t first, std::size_t last) {
    first = std::min(first, view.size());
    last = std::min(last, view.size());
    return PlayerCardManager::CardList(view.begin() + static_cast<std::ptrdiff_t>(first),
                                       view.begin() + static_cast<std::ptrdiff_t>(last));
}

// The sum of a stat average over a view, truncated, per entry (integer division); 0 when empty.
int32_t Power(const PlayerCardManager::CardList& view, float (PlayerCard::*average)() const) {
    // Guards the division by the number of entries below.
    if (view.empty()) return 0;
    float sum = 0.0f;
    for (const PlayerCard* card : view) sum += (card->*average)();
    // The fraction is dropped twice, first from the sum and then by the division: averages 70.5,
    // 71.5 and 72.9 add up to 214.9, which becomes 214, and 214 / 3 gives 71.
    return static_cast<int32_t>(sum) / static_cast<int32_t>(view.size());
}

// The view entry to write, checked before a change is made.
struct ViewWrite {
    // Points at one of the manager's own views. The pending writes replace entries and never
    // resize a view, so the pointer and the index stay valid between the check and the write.
    PlayerCardManager::CardList* view;
    int32_t index;
    PlayerCard* card;
};

// First half of a two-step change: it throws on a null view or an index outside the view while
// cards and views are still untouched. Swap and ChangeCard call it before their first setter, so a
// bad slot can't leave the roster half changed.
void CheckWrites(const std::vector<ViewWrite>& writes) {
    for (const ViewWrite& w : writes)
        if (!w.view || w.index < 0 || static_cast<std::size_t>(w.index) >= w.view->size())
            throw std::out_of_range("PlayerCardManager: slot index " + std::to_string(w.index) + " is outside its view");
}

// Second half of the change. It indexes without a check of its own, so the same list must have
// passed CheckWrites first.
void ApplyWrites(const std::vector<ViewWrite>& writes) {
    for (const ViewWrite& w : writes) (*w.view)[static_cast<std::size_t>(w.index)] = w.card;
}

// The player cards of team 1 (GetTeamPlayerList).
constexpr std::uint16_t kDefaultTeamNo = 1;
// Caps the batters GetTeamPlayerList takes, with batting orders 0 to 8.
constexpr std::size_t kMaxBatters = 9;
constexpr std::int32_t kDesignatedHitterOrder = 5;

// Builds a card that belongs to no manager view. ApplyCondition comes after Initialize because the
// condition stats are worked out from the base and level stats; the normal condition leaves them
// at 0.
std::unique_ptr<PlayerCard> MakeCard(const SI_PLAYER_BASE_INFO& row, std::int32_t order, DEF_POSITION position) {
    auto card = std::make_unique<PlayerCard>();
    card->Initialize(row.m_UID);
    card->BATTING_ORDER(order);
    card->DEFENSE_POSITION(position);
    card->TODAY_CONDITION_TYPE(PLAYER_CONDITION_TYPE::E_NORMAL);
    card->ApplyCondition(PLAYER_CONDITION_TYPE::E_NORMAL);
    return card;
}

// Builds a complete look aside and copies it into the card in one go at the end. The caller's
// backNo is raised by one per call, so a run of calls hands out consecutive back numbers.
void GiveLook(PlayerCard& card, CS_SKIN_TYPE skin, const SI_RANDOM_NAME_DATA& name, std::uint8_t& backNo) {
    PlayerCostumeData look;
    look.SetRandomCostumeData(skin);
    look.SetRandomEquip();
    // The random look knows nothing of the card's hands, so they are set from the base row
    // afterwards; otherwise the drawn look could contradict the hand the player uses. The form
    // type is replaced for pitchers only.
    if (const NM_PLAYER_CARD_BASE* base = card.BASE_INFO()) {
        look.m_HandType = base->m_Hand;
        if (base->m_MainPosition == DEF_POSITION::ePDP_PITCHER) look.m_FormType = GameUtil::GetPitcherFormType(base->m_PitcherHand);
    }
    look.m_PlayerName = name.m_Name;
    look.m_BackName = name.m_BackName;
    look.m_BackNo = backNo++;
    card.COSTUME_INFO()->CopyData(look);
}

}  // namespace

// ---- building and removing ----

void PlayerCardManager::Initialize() {
    // Empties the owning list and the borrowing lists together, since a pointer left in a view
    // would outlive its card. Unlike Clear, it doesn't call Clear on the cards first, and it marks
    // the manager as initialised.
    m_AllCardList.Clear();
    m_DefenderCardList.clear();
    m_EquipPitcherCardList.clear();
    m_EquipBatterCardList.clear();
    m_InvenCardList.clear();
    m_SortInvenCardList.clear();
    m_AutoSwapCardList.clear();
    m_bInitialized = true;
}

void PlayerCardManager::Clear() {
    // Lets the cards drop their table rows while they still exist; the next line destroys them.
    // The views emptied below hold the same cards and must not be read in between.
    for (auto& entry : m_AllCardList) entry.second->Clear();
    m_AllCardList.Clear();
    m_DefenderCardList.clear();
    m_EquipPitcherCardList.clear();
    m_EquipBatterCardList.clear();
    m_InvenCardList.clear();
    m_SortInvenCardList.clear();
    m_AutoSwapCardList.clear();
}

// Maps a slot type to the list that holds its cards. A type without a list gives null, so a caller
// that passes an unchecked type has to test the result.
PlayerCardManager::CardList* PlayerCardManager::View(PLAYERCARD_SLOT_TYPE type) {
    switch (type) {
        case SLOT::ePCT_START_PITCHER: return &m_EquipPitcherCardList;
        case SLOT::ePCT_START_BATTER: return &m_EquipBatterCardList;
        case SLOT::ePCT_INVEN: return &m_InvenCardList;
        default: return nullptr;
    }
}

const PlayerCardManager::CardList* PlayerCardManager::View(PLAYERCARD_SLOT_TYPE type) const {
    // Reuses the mapping above. The cast is undone at once by the const return type, so a const
    // caller still can't change the list.
    return const_cast<PlayerCardManager*>(this)->View(type);
}

// Sets up the rule the line-up changes depend on: a card's SLOT_INDEX is its position in its view.
// The index is the size before the push, so the first card gets 0. CARD_TYPE must be set before
// the call; a card of a type without a view stays in the owning list alone and keeps its slot
// index.
void PlayerCardManager::AppendToView(PlayerCard* card) {
    CardList* view = View(card->CARD_TYPE());
    if (!view) return;
    card->SLOT_INDEX(static_cast<int32_t>(view->size()));
    view->push_back(card);
}

PlayerCard* PlayerCardManager::AddPlayerCard(const MAKE_PLAYERCARD_INFO& info) {
    // A card id that is already held isn't built again. Only its count is refreshed, so level,
    // skills and line-up place keep their present values even when info carries others.
    if (std::unique_ptr<PlayerCard>* held = m_AllCardList.Find(info.m_CardUID)) {
        (*held)->CARD_COUNT(info.m_CardCount);
        return held->get();
    }
    auto card = std::make_unique<PlayerCard>();
    // Without its table rows the card is dropped here, before the owning list or a view knows of
    // it.
    if (!card->Initialize(info.m_TblCardID)) return nullptr;
    m_IsLoadData = true;

    card->CARD_TYPE(static_cast<SLOT>(info.m_CardType));
    card->UNIQUE_ID(info.m_CardUID);
    card->TEAM_DBKEY(info.m_TeamDBKey);
    card->CARD_COUNT(info.m_CardCount);
    card->CUR_LEVEL(info.m_Level);
    card->EXP(info.m_CardExp);
    card->CUR_GRADE(info.m_Grade);
    card->GRADE_EXP(info.m_GradeExp);
    card->TODAY_CONDITION_TYPE(static_cast<PLAYER_CONDITION_TYPE>(info.m_Condition));
    card->REST_COUNT(info.m_RestCount);
    // The order matters: the level has to be set before this call, and the condition stats further
    // down are computed from base plus level stats, so ApplyCondition must follow it.
    card->ApplyLevelStat();
    for (int32_t i = 0; i < PlayerCard::kSkillSlots; ++i)
        card->SetSkillInfo(i, info.m_SkillUID[static_cast<std::size_t>(i)], info.m_SkillUsedPoint[static_cast<std::size_t>(i)]);
    card->m_PositionSkillList = info.m_PositionSkillUID;
    card->m_PositionSkillUsedPointList = info.m_PositionSkillUsedPoint;
    card->REMAIN_SP(info.m_RemainAP);
    card->STAT_CHANGED_COUNT(info.m_StatChangeCount);
    card->SetRemainStrength(info.m_Stamina);
    card->ApplyCondition(card->TODAY_CONDITION_TYPE());
    card->ResetStrengthFull();
    card->TEAM_ID(info.m_teamID);
    card->DEFENSE_POSITION(static_cast<DEF_POSITION>(info.m_DefPosition));
    card->BATTING_ORDER(info.m_BattingOrder);
    // Needs the field position set two lines earlier, because the penalty compares it with the
    // main position.
    card->ApplyPositionStat();

    // The raw pointer is taken before the move; afterwards card is empty and the list owns the
    // object.
    PlayerCard* added = card.get();
    m_AllCardList.Add(info.m_CardUID, std::move(card));
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    // The account names its ace by card type, while the manager remembers the unique id of the
    // copy it holds.
    if (account && added->TBL_CARD_ID() == account->m_AceCardUID) m_AcePlayerCardUID = info.m_CardUID;
    AppendToView(added);
    return added;
}

// Adds a newly gained card straight to the end of the inventory view, whatever card type info
// carries. It differs from AddPlayerCard in several ways: an id already held returns the card
// unchanged, the team key comes from the account (0 without one) instead of info, and the equipped
// skills start with no used points.
PlayerCard* PlayerCardManager::CreateBuyPlayerCard(const MAKE_PLAYERCARD_INFO& info) {
    if (std::unique_ptr<PlayerCard>* held = m_AllCardList.Find(info.m_CardUID)) return held->get();
    auto card = std::make_unique<PlayerCard>();
    if (!card->Initialize(info.m_TblCardID)) return nullptr;
    card->CARD_TYPE(static_cast<SLOT>(info.m_CardType));
    card->UNIQUE_ID(info.m_CardUID);
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    card->TEAM_DBKEY(account ? account->m_TeamDBKey : 0);
    card->CUR_LEVEL(info.m_Level);
    card->EXP(info.m_CardExp);
    for (int32_t i = 0; i < PlayerCard::kSkillSlots; ++i) card->SetSkillInfo(i, info.m_SkillUID[static_cast<std::size_t>(i)], 0);
    card->REMAIN_SP(info.m_RemainAP);
    card->STAT_CHANGED_COUNT(info.m_StatChangeCount);
    card->SetLastLevelUpStatType(0, info.m_LastStatType[0]);
    card->SetLastLevelUpStatType(1, info.m_LastStatType[1]);
    card->TEAM_ID(info.m_teamID);
    card->DEFENSE_POSITION(static_cast<DEF_POSITION>(info.m_DefPosition));
    card->BATTING_ORDER(info.m_BattingOrder);
    // The size before the push below is the index the card will have in the inventory.
    card->SLOT_INDEX(static_cast<int32_t>(m_InvenCardList.size()));
    PlayerCard* added = card.get();
    m_AllCardList.Add(info.m_CardUID, std::move(card));
    m_InvenCardList.push_back(added);
    return added;
}

void PlayerCardManager::DeletePlayerCard(uint32_t cardUID) {
    std::unique_ptr<PlayerCard>* held = m_AllCardList.Find(cardUID);
    if (!held) return;
    PlayerCard* card = held->get();
    // Only an inventory card may go. An equipped card is logged and kept, because its line-up view
    // would otherwise still point at a destroyed object.
    if (card->CARD_TYPE() != SLOT::ePCT_INVEN) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "DeletePlayerCard cardType is not INVEN");
        return;
    }
    auto entry = std::find_if(m_InvenCardList.begin(), m_InvenCardList.end(),
                              [cardUID](const PlayerCard* c) { return c->UNIQUE_ID() == cardUID; });
    // The view entry goes first and the owner last: Remove destroys the card, after which neither
    // card nor held may be used. The entries behind the erased one move up by one, and
    // RefreshInvenSlotIndex brings their slot indexes back in line.
    if (entry != m_InvenCardList.end()) m_InvenCardList.erase(entry);
    card->Destory();
    m_AllCardList.Remove(cardUID);
}

void PlayerCardManager::ResetPlayerCardData() {
    for (const CardList* view : {&m_EquipBatterCardList, &m_EquipPitcherCardList})
        for (PlayerCard* card : *view) {
            // Recomputes the condition stats from the condition the card already has and refills
            // its match stamina. This covers the equipped cards; the inventory is left as it is.
            card->ApplyCondition(card->TODAY_CONDITION_TYPE());
            card->ResetStrengthFull();
        }
}

void PlayerCardManager::ResetPick() {
    // Makes the cards available to GetRandomDailyCard again, which skips those flagged as picked.
    for (auto& entry : m_AllCardList) entry.second->IS_PICK(false);
}

void PlayerCardManager::RefreshInvenSlotIndex() {
    // Restores SLOT_INDEX equal to list position after the inventory has changed. Swap takes its
    // write positions from SLOT_INDEX, so a stale number would make it replace the wrong entry.
    for (std::size_t i = 0; i < m_InvenCardList.size(); ++i) m_InvenCardList[i]->SLOT_INDEX(static_cast<int32_t>(i));
}

// ---- lookups and views ----

PlayerCard* PlayerCardManager::GetPlayerCard(uint32_t cardUID) const {
    const std::unique_ptr<PlayerCard>* held = m_AllCardList.Find(cardUID);
    return held ? held->get() : nullptr;
}

// Null both for a type without a view and for a slot outside it.
PlayerCard* PlayerCardManager::GetPlayerCard(PLAYERCARD_SLOT_TYPE type, int32_t slotIndex) const {
    const CardList* view = View(type);
    return view ? Entry(*view, slotIndex) : nullptr;
}

PlayerCard* PlayerCardManager::GetPlayerCard(int32_t index) const {
    // Treats batters, pitchers and inventory as one long list in that order. With 14 batters and
    // 10 pitchers, index 20 passes the batters (20 - 14 = 6) and gives pitcher slot 6; index 24 is
    // the first inventory card. Past the end the result is null.
    if (index < 0) return nullptr;
    auto rest = static_cast<std::size_t>(index);
    for (const CardList* view : {&m_EquipBatterCardList, &m_EquipPitcherCardList, &m_InvenCardList}) {
        if (rest < view->size()) return (*view)[rest];
        rest -= view->size();
    }
    return nullptr;
}

// Several copies can share a card type, so this gives the first one in the owning list's order.
// Use the unique id to reach a particular copy.
PlayerCard* PlayerCardManager::GetPlayerCardByTBL(uint32_t cardTblID) const {
    for (const auto& entry : m_AllCardList)
        if (entry.second->TBL_CARD_ID() == cardTblID) return entry.second.get();
    return nullptr;
}

// Returns card type ids, not unique ids; a type held twice appears twice.
std::vector<uint32_t> PlayerCardManager::GetPlayerCardIDList() const {
    std::vector<uint32_t> ids;
    for (const auto& entry : m_AllCardList) ids.push_back(entry.second->TBL_CARD_ID());
    return ids;
}

PlayerCardManager::CardList PlayerCardManager::GetAllCardList() const {
    CardList cards;
    for (const auto& entry : m_AllCardList) cards.push_back(entry.second.get());
    return cards;
}

PlayerCardManager::CardList PlayerCardManager::GetEquipMainBatterCardList() const {
    return Slice(m_EquipBatterCardList, 0, kStartingBatters);
}

PlayerCardManager::CardList PlayerCardManager::GetEquipSubBatterCardList() const {
    return Slice(m_EquipBatterCardList, kStartingBatters, m_EquipBatterCardList.size());
}

PlayerCardManager::CardList PlayerCardManager::GetEquipPitcherCardList() const {
    return Slice(m_EquipPitcherCardList, 0, kStartingPitchers);
}

PlayerCard* PlayerCardManager::GetEquipPitcherCard(int32_t index) const { return Entry(m_EquipPitcherCardList, index); }

PlayerCardManager::CardList PlayerCardManager::GetEquipSubPitcherCardList() const {
    return Slice(m_EquipPitcherCardList, kStartingPitchers, m_EquipPitcherCardList.size());
}

// Keeps the rotation usable as an index into the starting pitchers: without a league object, or
// with a rotation outside the starters, it falls back to the first one.
std::size_t PlayerCardManager::RotationIndex() {
    const PitcherRotationOutlet* league = R27_GLOBAL::PITCHER_ROTATION();
    const uint8_t rotation = league ? league->PITCHER_ROT() : 0;
    return rotation < kStartingPitchers ? rotation : 0;
}

// Puts the pitcher whose turn it is in front of the whole batter view, bench included. Without a
// pitcher in that slot the list starts with the first batter, so entry 0 isn't guaranteed to be a
// pitcher.
PlayerCardManager::CardList PlayerCardManager::GetDefenseLineupCardList() const {
    CardList lineup;
    if (PlayerCard* pitcher = Entry(m_EquipPitcherCardList, static_cast<int32_t>(RotationIndex())))
        lineup.push_back(pitcher);
    lineup.insert(lineup.end(), m_EquipBatterCardList.begin(), m_EquipBatterCardList.end());
    return lineup;
}

bool PlayerCardManager::IsEnabledCurrentPitcher() const {
    const PlayerCard* pitcher = Entry(m_EquipPitcherCardList, static_cast<int32_t>(RotationIndex()));
    // A pitcher can start once his rest count has run down to 0; an empty rotation slot counts as
    // not available.
    return pitcher && pitcher->REST_COUNT() == 0;
}

PlayerCard* PlayerCardManager::FindEquipBatterCard(uint32_t tblCardID) const {
    for (PlayerCard* card : m_EquipBatterCardList)
        if (card->TBL_CARD_ID() == tblCardID) return card;
    return nullptr;
}

PlayerCard* PlayerCardManager::FindEquipPitcherCard(uint32_t tblCardID) const {
    for (PlayerCard* card : m_EquipPitcherCardList)
        if (card->TBL_CARD_ID() == tblCardID) return card;
    return nullptr;
}

PlayerCard* PlayerCardManager::GetCatcherCard() const {
    for (PlayerCard* card : m_EquipBatterCardList)
        if (card->DEFENSE_POSITION() == DEF_POSITION::ePDP_CATCHER) return card;
    return nullptr;
}

PlayerCardManager::CardList PlayerCardManager::GetInvenBatterCardList() const {
    CardList list;
    std::copy_if(m_InvenCardList.begin(), m_InvenCardList.end(), std::back_inserter(list), FindBatterList);
    return list;
}

PlayerCardManager::CardList PlayerCardManager::GetInvenPitcherCardList() const {
    CardList list;
    std::copy_if(m_InvenCardList.begin(), m_InvenCardList.end(), std::back_inserter(list), FindPitcherList);
    return list;
}

PlayerCardManager::CardList PlayerCardManager::GetInvenCardList(LIST_CARD_TYPE cardType, INVEN_SORT_TYPE sortType) const {
    // Any list type other than the pitcher one gives the batters. The list is a copy, so sorting
    // it leaves the inventory view and its slot indexes alone.
    CardList list = cardType == LIST_CARD_TYPE::E_INVEN_PITCHER ? GetInvenPitcherCardList() : GetInvenBatterCardList();
    std::function<int32_t(const PlayerCard*)> key;
    bool ascending = false;
    switch (sortType) {
        case INVEN_SORT_TYPE::E_GRADE_UP: key = [](const PlayerCard* c) { return int32_t{c->CUR_GRADE()}; }; ascending = true; break;
        case INVEN_SORT_TYPE::E_LEVEL_DOWN: key = [](const PlayerCard* c) { return int32_t{c->CUR_LEVEL()}; }; break;
        case INVEN_SORT_TYPE::E_LEVEL_UP: key = [](const PlayerCard* c) { return int32_t{c->CUR_LEVEL()}; }; ascending = true; break;
        // The overall sort runs from the lowest rating up. Types not named in this switch sort by
        // grade from the highest down.
        case INVEN_SORT_TYPE::E_OVERALL: key = [](const PlayerCard* c) { return c->GetOverAll(); }; ascending = true; break;
        default: key = [](const PlayerCard* c) { return int32_t{c->CUR_GRADE()}; }; break;
    }
    // The stable sort keeps cards with equal keys in inventory order, so the list doesn't jump
    // about between calls.
    std::stable_sort(list.begin(), list.end(), [&](const PlayerCard* a, const PlayerCard* b) {
        return ascending ? key(a) < key(b) : key(a) > key(b);
    });
    return list;
}

// Reads the sorted list, not the inventory view, so this index is not a card's SLOT_INDEX.
PlayerCard* PlayerCardManager::GetInvenPlayerCard(int32_t index) const { return Entry(m_SortInvenCardList, index); }

PlayerCard* PlayerCardManager::GetInvenPlayerCardByUID(uint32_t uid, int32_t& index) const {
    for (std::size_t i = 0; i < m_InvenCardList.size(); ++i) {
        if (m_InvenCardList[i]->UNIQUE_ID() == uid) {
            index = static_cast<int32_t>(i);
            return m_InvenCardList[i];
        }
    }
    // Index 0 is also a valid slot, so a caller has to test the returned pointer to tell a miss
    // from the first card.
    index = 0;
    return nullptr;
}

// Looks the card up by id alone; the slot type plays no part. A miss sets card to null and returns
// -1.
int32_t PlayerCardManager::GetSlotIndex(PLAYERCARD_SLOT_TYPE /*type*/, uint32_t nUID, PlayerCard*& card) const {
    card = GetPlayerCard(nUID);
    return card ? card->SLOT_INDEX() : -1;
}

// ---- line-up changes ----

bool PlayerCardManager::Swap(PLAYERCARD_SLOT_TYPE firstType, uint32_t firstUID, uint8_t firstBattingOrder,
                             uint8_t firstPosition, PLAYERCARD_SLOT_TYPE SecondType, uint32_t SecondUID,
                             uint8_t SecondBattingOrder, uint8_t SecondPosition, PLAYERCARD_SWAP_TYPE btChangeType) {
    // Exchanges the places of two cards. The order and position arguments describe the places, not
    // the cards: the first card receives the second set and the second card the first. Either id
    // missing gives false with nothing changed.
    PlayerCard* a = GetPlayerCard(firstUID);
    PlayerCard* b = GetPlayerCard(SecondUID);
    if (!a || !b) return false;
    // Both slots are read now because the setters below overwrite them, while the view writes
    // still need the old values.
    const int32_t s1 = a->SLOT_INDEX();
    const int32_t s2 = b->SLOT_INDEX();
    const auto firstPos = static_cast<DEF_POSITION>(firstPosition);
    const auto secondPos = static_cast<DEF_POSITION>(SecondPosition);

    // The view entries to re-point, checked before anything changes.
    std::vector<ViewWrite> writes;
    bool rewritePositions = false;
    if (SecondType == SLOT::ePCT_INVEN) {
        // For a starter a in batter slot 2 and an inventory card b in slot 5, the writes are
        // batter[2] = b and inventory[5] = a. Further down, b takes the batter type with slot 2
        // and a the inventory type with slot 5, so cards and views agree again.
        if (firstType == SLOT::ePCT_START_BATTER || firstType == SLOT::ePCT_START_PITCHER)
            writes = {{View(firstType), s1, b}, {&m_InvenCardList, s2, a}};
    } else if (firstType == SLOT::ePCT_START_PITCHER) {
        writes = {{&m_EquipPitcherCardList, s1, b}, {&m_EquipPitcherCardList, s2, a}};
    } else if (firstType == SLOT::ePCT_START_BATTER) {
        if (btChangeType == PLAYERCARD_SWAP_TYPE::ePCT_CHANGE_POSITION)
            rewritePositions = true;
        else
            writes = {{&m_EquipBatterCardList, s1, b}, {&m_EquipBatterCardList, s2, a}};
    } else if (firstType == SLOT::ePCT_INVEN &&
               (SecondType == SLOT::ePCT_START_BATTER || SecondType == SLOT::ePCT_START_PITCHER)) {
        writes = {{&m_InvenCardList, s1, b}, {View(SecondType), s2, a}};
    }
    // The last point at which the swap can be refused; from here on the cards are changed.
    CheckWrites(writes);

    switch (btChangeType) {
        case PLAYERCARD_SWAP_TYPE::ePCT_CHANGE_POSITION:
            a->DEFENSE_POSITION(secondPos);
            b->DEFENSE_POSITION(firstPos);
            break;
        case PLAYERCARD_SWAP_TYPE::ePCT_CHANGE_LINEUP:
        default:
            b->CARD_TYPE(firstType);
            b->BATTING_ORDER(firstBattingOrder);
            b->SLOT_INDEX(s1);
            a->CARD_TYPE(SecondType);
            a->BATTING_ORDER(SecondBattingOrder);
            a->SLOT_INDEX(s2);
            // A line-up change stops here, so both cards keep their field positions and position
            // stats; the general swap goes on to exchange those as well.
            if (btChangeType == PLAYERCARD_SWAP_TYPE::ePCT_CHANGE_LINEUP) break;
            b->DEFENSE_POSITION(firstPos);
            a->DEFENSE_POSITION(secondPos);
            // Runs once both positions are set, because the penalty depends on the new place of
            // each card.
            b->ApplyPositionStat();
            a->ApplyPositionStat();
            break;
    }
    if (rewritePositions) {
        a->DEFENSE_POSITION(secondPos);
        b->DEFENSE_POSITION(firstPos);
    }
    ApplyWrites(writes);
    return true;
}

bool PlayerCardManager::ChangeLineup(PLAYERCARD_SLOT_TYPE slotType, int32_t firstSlotIndex, int32_t secondSlotIndex) {
    PlayerCard* a = GetPlayerCard(slotType, firstSlotIndex);
    PlayerCard* b = GetPlayerCard(slotType, secondSlotIndex);
    if (!a || !b) return false;
    // Other slot types have no order to change, so the call succeeds without doing anything.
    if (slotType != SLOT::ePCT_START_PITCHER && slotType != SLOT::ePCT_START_BATTER) return true;
    const int32_t order = a->BATTING_ORDER();
    a->BATTING_ORDER(b->BATTING_ORDER());
    b->BATTING_ORDER(order);
    const int32_t slot = a->SLOT_INDEX();
    a->SLOT_INDEX(b->SLOT_INDEX());
    b->SLOT_INDEX(slot);
    CardList& view = *View(slotType);
    // The cards' slot indexes were exchanged just above, and the view entries have to follow;
    // doing only one of the two would break SLOT_INDEX as the position in the view.
    std::swap(view[static_cast<std::size_t>(firstSlotIndex)], view[static_cast<std::size_t>(secondSlotIndex)]);
    // Two fielders who trade batting places keep their field positions. When one of them is on the
    // bench the positions are exchanged too: a catcher swapped with a bench batter goes to the
    // bench and the other man becomes the catcher.
    if (slotType == SLOT::ePCT_START_BATTER && (a->DEFENSE_POSITION() == DEF_POSITION::ePDP_SUB_BATTER ||
                                                b->DEFENSE_POSITION() == DEF_POSITION::ePDP_SUB_BATTER)) {
        const DEF_POSITION position = a->DEFENSE_POSITION();
        a->DEFENSE_POSITION(b->DEFENSE_POSITION());
        b->DEFENSE_POSITION(position);
    }
    return true;
}

// Exchanges field positions only; batting order, slots and view entries stay as they are.
bool PlayerCardManager::ChangePosition(int32_t firstSlotIndex, int32_t secondSlotIndex) {
    PlayerCard* a = Entry(m_EquipBatterCardList, firstSlotIndex);
    PlayerCard* b = Entry(m_EquipBatterCardList, secondSlotIndex);
    if (!a || !b) return false;
    const DEF_POSITION position = a->DEFENSE_POSITION();
    a->DEFENSE_POSITION(b->DEFENSE_POSITION());
    b->DEFENSE_POSITION(position);
    return true;
}

bool PlayerCardManager::ChangeCard(PLAYERCARD_SLOT_TYPE firstType, int32_t firstSlot, PLAYERCARD_SLOT_TYPE secondType,
                                   int32_t secondSlot) {
    PlayerCard* a = GetPlayerCard(firstType, firstSlot);
    PlayerCard* b = GetPlayerCard(secondType, secondSlot);
    if (!a || !b) return false;
    auto equipped = [](SLOT type) { return type == SLOT::ePCT_START_PITCHER || type == SLOT::ePCT_START_BATTER; };
    std::vector<ViewWrite> writes;
    // Builds the writes for an exchange between a line-up and the inventory. With a in batter slot
    // 2 and b in inventory slot 5, this block plans batter[2] = b and inventory[5] = a; the block
    // below covers the same exchange with the inventory card named first.
    if (equipped(firstType)) {
        writes.push_back({View(firstType), firstSlot, b});
        writes.push_back({&m_InvenCardList, secondSlot, a});
    }
    if (equipped(secondType)) {
        writes.push_back({View(secondType), secondSlot, a});
        writes.push_back({&m_InvenCardList, firstSlot, b});
    }
    CheckWrites(writes);

    // Type, batting order, slot index and field position belong to the place, so all four change
    // hands while level, skills and stats stay with each card.
    const SLOT type = a->CARD_TYPE();
    a->CARD_TYPE(b->CARD_TYPE());
    b->CARD_TYPE(type);
    const int32_t order = a->BATTING_ORDER();
    a->BATTING_ORDER(b->BATTING_ORDER());
    b->BATTING_ORDER(order);
    const int32_t slot = a->SLOT_INDEX();
    a->SLOT_INDEX(b->SLOT_INDEX());
    b->SLOT_INDEX(slot);
    const DEF_POSITION position = a->DEFENSE_POSITION();
    a->DEFENSE_POSITION(b->DEFENSE_POSITION());
    b->DEFENSE_POSITION(position);
    ApplyWrites(writes);
    return true;
}

// Turns the held card into another card type. The object and its unique id stay the same, so the
// owning list and the views need no update.
bool PlayerCardManager::ChangeCard(uint32_t targetCardUID, uint32_t changeCardTblID) {
    PlayerCard* card = GetPlayerCard(targetCardUID);
    if (!card) return false;
    card->ChangeCard(changeCardTblID);
    return true;
}

// ---- checks ----

bool PlayerCardManager::IsFitPosition(DEF_POSITION place, DEF_POSITION main) {
    const int position = static_cast<int>(place);
    const int mainPosition = static_cast<int>(main);
    // Inside a group any main position will do: place 4 suits a main position of 6 but not of 7.
    // Outside both groups the place must equal the main position, except for the designated
    // hitter, which is open to everyone.
    if (IsInfield(position)) return IsInfield(mainPosition);
    if (IsOutfield(position)) return IsOutfield(mainPosition);
    return position == static_cast<int>(DEF_POSITION::ePDP_DH) || position == mainPosition;
}

bool PlayerCardManager::CheckBatterPosition() const {
    // Looks at the starting batters only, so bench players can't fail the check; an empty line-up
    // passes.
    for (const PlayerCard* card : GetEquipMainBatterCardList())
        if (!IsFitPosition(card->DEFENSE_POSITION(), card->MainPosition())) return false;
    return true;
}

bool PlayerCardManager::IsSwapPitcherCard(const PlayerCard* targetCard) const {
    if (!targetCard) return false;
    const int32_t target = targetCard->GetOverAll();
    // True when the inventory holds a pitcher with a strictly higher overall than the target; an
    // equal one is no reason to swap.
    for (const PlayerCard* card : GetInvenPitcherCardList())
        if (card->GetOverAll() > target) return true;
    return false;
}

bool PlayerCardManager::IsSwapEquipPitcherCard(const PlayerCard* targetCard) const {
    if (!targetCard) return false;
    const int32_t target = targetCard->GetOverAll();
    // The opposite question to the one above: would the target improve on at least one equipped
    // pitcher? Again a tie doesn't count.
    for (const PlayerCard* card : m_EquipPitcherCardList)
        if (card->GetOverAll() < target) return true;
    return false;
}

bool PlayerCardManager::IsSwapEquipBatterCard(const PlayerCard* targetCard) const {
    if (!targetCard) return false;
    // The first equipped batter standing at the target's main position decides the answer, and
    // later entries aren't looked at. With nobody at that position there is nothing to replace and
    // the result is false.
    for (const PlayerCard* card : m_EquipBatterCardList)
        if (card->DEFENSE_POSITION() == targetCard->MainPosition()) return card->GetOverAll() < targetCard->GetOverAll();
    return false;
}

bool PlayerCardManager::CheckAllPlayerPhoto() const {
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    // A missing database counts as a missing photo, but an empty roster still gives true, since
    // there is no card to fail.
    for (const auto& entry : m_AllCardList)
        if (!db || !db->IsExistPlayerImage(*entry.second)) return false;
    return true;
}

SI_OPTION_STAT PlayerCardManager::GetNewOptionStat(bool bPitcher, int32_t kind) const {
    std::vector<uint8_t> candidates = bPitcher ? std::vector<uint8_t>{11, 12, 1, 6} : std::vector<uint8_t>{7, 8, 9, 5, 3};
    // Shuffled as the game's list shuffle does: repeatedly take a drawn element out of the list.
    std::vector<uint8_t> shuffled;
    while (!candidates.empty()) {
        // The draw is used directly as an index, so this relies on Range leaving out its upper
        // bound.
        const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())));
        shuffled.push_back(candidates[pick]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    SI_OPTION_STAT stat;
    stat.Initialize();
    // At most four options, which both candidate lists can fill. As the types come from a shuffled
    // list without repeats, one result never names the same type twice. A kind of 0 or less leaves
    // the stat as Initialize made it.
    const int32_t count = std::min(kind, 4);
    for (int32_t i = 0; i < count; ++i) {
        stat.m_Type[static_cast<std::size_t>(i)] = shuffled[static_cast<std::size_t>(i)];
        stat.m_Value[static_cast<std::size_t>(i)] = static_cast<uint8_t>(Random::Range(1, 6));
    }
    return stat;
}

// ---- automatic line-up ----

void PlayerCardManager::CalcAutoSwapBatterCardList() {
    // Only fills the list of proposals; no card or view is changed. The passes go from strict to
    // loose: first the fielders by their own position, then the designated hitter, then the
    // positions without a proposal, rated with the bExpend flag on.
    m_AutoSwapCardList.clear();
    CardList candidates = GetInvenBatterCardList();

    // The best candidate by a rating (the earliest among equals); none when nobody rates above 0.
    auto best = [&candidates](const std::function<int32_t(const PlayerCard*)>& rate, int32_t& value) -> PlayerCard* {
        PlayerCard* found = nullptr;
        value = 0;
        for (PlayerCard* card : candidates) {
            const int32_t v = rate(card);
            if (v > 0 && (!found || v > value)) {
                found = card;
                value = v;
            }
        }
        return found;
    };
    auto propose = [&](PlayerCard* starter, PlayerCard* incoming, DEF_POSITION position) {
        AUTO_SWAP_CARD_INFO info;
        info.First_Card = starter;
        info.Second_Card = incoming;
        info.Change_Position = position;
        m_AutoSwapCardList.push_back(info);
        // A proposed card leaves the candidates, so it can't be offered for a second place.
        // incoming must still be in the list, which holds because it was picked from there by
        // best.
        candidates.erase(std::find(candidates.begin(), candidates.end(), incoming));
    };

    PlayerCard* dhStarter = nullptr;
    for (PlayerCard* starter : m_EquipBatterCardList) {
        const DEF_POSITION p = starter->DEFENSE_POSITION();
        if (p == DEF_POSITION::ePDP_DH) {
            // Put off until the fielders have had their choice, because this place rates a
            // candidate by batter overall without regard to position and could otherwise take a
            // card a field position needs.
            dhStarter = starter;
            continue;
        }
        int32_t value = 0;
        PlayerCard* incoming = best([p](const PlayerCard* c) { return c->GetOverallByPosition(p, false); }, value);
        // The newcomer must be strictly better: a starter with 80 stays against a candidate rated
        // 80 and gives way at 81.
        if (incoming && starter->GetOverAll() < value) propose(starter, incoming, p);
    }
    if (dhStarter) {
        int32_t value = 0;
        PlayerCard* incoming = best([](const PlayerCard* c) { return c->CalcBatterOverall(); }, value);
        if (incoming && dhStarter->GetOverAll() < value) propose(dhStarter, incoming, DEF_POSITION::ePDP_DH);
    }
    for (PlayerCard* starter : m_EquipBatterCardList) {
        const DEF_POSITION p = starter->DEFENSE_POSITION();
        if (p == DEF_POSITION::ePDP_DH) continue;
        int32_t value = 0;
        PlayerCard* incoming = best([p](const PlayerCard* c) { return c->GetOverallByPosition(p, true); }, value);
        // Skips a position that already has a proposal from an earlier step, so this looser pass
        // can't add a second one.
        if (!incoming || !CheckSwapPosition(p)) continue;
        if (starter->GetOverAll() < value) propose(starter, incoming, p);
    }
}

bool PlayerCardManager::CheckSwapPosition(DEF_POSITION pos) const {
    // True while no proposal names the position yet.
    return std::none_of(m_AutoSwapCardList.begin(), m_AutoSwapCardList.end(),
                        [pos](const AUTO_SWAP_CARD_INFO& info) { return info.Change_Position == pos; });
}

// ---- team values ----

int32_t PlayerCardManager::GetTeamOverallTotal() const {
    float sum = 0.0f;
    for (const CardList* view : {&m_EquipPitcherCardList, &m_EquipBatterCardList})
        for (const PlayerCard* card : *view) sum += static_cast<float>(card->GetOverAll());
    return static_cast<int32_t>(sum);
}

int32_t PlayerCardManager::GetTeamBattingPower() const { return Power(m_EquipBatterCardList, &PlayerCard::GetBattingStatAvg); }

int32_t PlayerCardManager::GetTeamPitchingPower() const {
    return Power(m_EquipPitcherCardList, &PlayerCard::GetPitchingStatAvg);
}

int32_t PlayerCardManager::GetTeamFieldingPower() const {
    return Power(m_EquipBatterCardList, &PlayerCard::GetFieldingStatAvg);
}

float PlayerCardManager::GetTotalPlayerGrowRate() const {
    int32_t levels = 0;
    // Counts the levels gained above level 1: cards at levels 1, 4 and 10 add 0, 3 and 9, so 12 is
    // divided by kGrowRateDivisor.
    for (const auto& entry : m_AllCardList) levels += static_cast<int32_t>(entry.second->CUR_LEVEL()) - 1;
    return static_cast<float>(levels) / kGrowRateDivisor;
}

int32_t PlayerCardManager::CheckPlayerGrowRate() const {
    // The checks run in order of priority and the first hit wins: 1 for a card at level 2 or above
    // with no stat change yet, 2 for unspent skill points, 3 for a level experience item in stock,
    // and 0 when none applies. A roster that meets several conditions reports the lowest number.
    for (const auto& entry : m_AllCardList)
        if (entry.second->CUR_LEVEL() >= 2 && entry.second->STAT_CHANGED_COUNT() == 0) return 1;
    for (const auto& entry : m_AllCardList)
        if (entry.second->REMAIN_SP() > 0) return 2;
    const ItemCountOutlet* items = R27_GLOBAL::ITEM_COUNTS();
    if (items && items->GetSortedItemCount(INVEN_ITEM_SORT_TYPE::E_LEVEl_EXP_ADD) >= 1) return 3;
    return 0;
}

int32_t PlayerCardManager::GetPlayerLimit_LeftHitter() const {
    return static_cast<int32_t>(std::count_if(m_EquipBatterCardList.begin(), m_EquipBatterCardList.end(),
                                              [](const PlayerCard* c) { return c->IS_LEFTHITTER(); }));
}

int32_t PlayerCardManager::GetPlayerLimit_SidePitcher() const {
    // Reads the form from the card's own look, so a change of costume data changes this count. It
    // covers the whole pitcher view, not just the starters.
    return static_cast<int32_t>(std::count_if(m_EquipPitcherCardList.begin(), m_EquipPitcherCardList.end(),
                                              [](const PlayerCard* c) { return c->COSTUME_INFO()->m_FormType == 1; }));
}

int32_t PlayerCardManager::GetPlayerLimit_UnderPitcher() const {
    return static_cast<int32_t>(std::count_if(m_EquipPitcherCardList.begin(), m_EquipPitcherCardList.end(),
                                              [](const PlayerCard* c) { return c->COSTUME_INFO()->m_FormType == 2; }));
}

uint32_t PlayerCardManager::GetRandomDailyCard(int32_t grade) {
    // Starts at the wanted grade and goes down until an unpicked card turns up. Asked for grade 4
    // when all such cards are picked, it draws among the grade 3 cards. An empty grade below 2
    // ends the search with 0.
    for (int32_t g = grade;; --g) {
        CardList candidates;
        for (const auto& entry : m_AllCardList)
            if (entry.second->CUR_GRADE() == g && !entry.second->IS_PICK()) candidates.push_back(entry.second.get());
        if (candidates.empty()) {
            if (g < 2) return 0;
            continue;
        }
        PlayerCard* card = candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
        // The flag keeps the card out of later draws until ResetPick clears it. The result is the
        // card type id, not the unique id.
        card->IS_PICK(true);
        return card->TBL_CARD_ID();
    }
}

// ---- the player cards of team 1 ----

std::vector<std::unique_ptr<PlayerCard>> PlayerCardManager::GetTeamPlayerList(const SIPlayerBaseTBL& table,
                                                                             std::int32_t langType,
                                                                             std::int32_t yellowCount,
                                                                             std::int32_t whiteCount,
                                                                             std::int32_t blackCount) {
    std::vector<std::unique_ptr<PlayerCard>> cards;

    // Pitchers first, every one of team 1; then at most nine batters, the sixth as designated hitter.
    std::int32_t pitchers = 0;
    // Pitchers are numbered from 0 in table order, separately from the batters, so both groups
    // have a batting order 0.
    for (const auto& [id, row] : table.m_PlayerBaseTBL) {
        if (row.m_TeamNo == kDefaultTeamNo && row.m_MainPosition == DEF_POSITION::ePDP_PITCHER)
            cards.push_back(MakeCard(row, pitchers++, row.m_MainPosition));
    }
    std::int32_t batters = 0;
    for (const auto& [id, row] : table.m_PlayerBaseTBL) {
        if (static_cast<std::size_t>(batters) >= kMaxBatters) break;
        // Skipped rows don't raise the batter count, so the orders have no gaps and the limit
        // applies to batters actually taken.
        if (row.m_TeamNo != kDefaultTeamNo || row.m_MainPosition == DEF_POSITION::ePDP_PITCHER) continue;
        const DEF_POSITION position = batters == kDesignatedHitterOrder ? DEF_POSITION::ePDP_DH : row.m_MainPosition;
        cards.push_back(MakeCard(row, batters++, position));
    }

    // Skin groups by language: the yellow group takes country type 1 (Korean, English), 3
    // (Japanese) or 5 (Chinese); black and white share country type 2. Spanish has no groups.
    yellowCount = std::max(yellowCount, 0);
    // A negative count is treated as none; without this, the conversions to unsigned below would
    // turn it into a large number.
    whiteCount = std::max(whiteCount, 0);
    blackCount = std::max(blackCount, 0);
    // Entry k stands for country type k + 1, so groups[2] is type 3. Entries left at 0 are skipped
    // by the loop that hands out the looks.
    std::array<std::uint8_t, 6> groups{};
    const auto yellow = static_cast<std::uint8_t>(yellowCount);
    const auto mixed = static_cast<std::uint8_t>(static_cast<std::int64_t>(blackCount) + whiteCount);
    switch (static_cast<SI_LANGUAGE_TYPE>(langType)) {
        case SI_LANGUAGE_TYPE::E_KR:
        case SI_LANGUAGE_TYPE::E_EN:
            groups[0] = yellow;
            groups[1] = mixed;
            break;
        case SI_LANGUAGE_TYPE::E_JP:
            groups[2] = yellow;
            groups[1] = mixed;
            break;
        case SI_LANGUAGE_TYPE::E_CN1:
        case SI_LANGUAGE_TYPE::E_CN2:
            groups[4] = yellow;
            groups[1] = mixed;
            break;
        default:
            break;
    }

    // Looks go to the cards in list order. A group never gives more looks than there are cards
    // left, nor than names it received.
    std::size_t offset = 0;
    // Numbering starts at 1 and runs on across the groups, so no two looks of one call share a
    // number by restarting.
    std::uint8_t backNo = 1;
    // The groups are served by index, not in the order of the arguments. For Korean and English
    // the yellow looks come first; for Japanese and Chinese the mixed group at index 1 comes
    // before the yellow one at 2 or 4.
    for (std::size_t k = 0; k < groups.size(); ++k) {
        if (groups[k] == 0) continue;
        const std::vector<SI_RANDOM_NAME_DATA> names = SIGlobalNameTBL::GetRandomNameData(
            static_cast<std::uint8_t>(SI_LANGUAGE_TYPE::E_KR), static_cast<std::uint8_t>(k + 1), groups[k]);
        std::vector<CS_SKIN_TYPE> skins;
        if (k == 1) {
            // Can't go below zero, as offset grows only by looks actually given to cards. Capping
            // both counts with it keeps the skin list small however large the requested counts
            // are.
            const std::size_t left = cards.size() - offset;
            skins.assign(std::min(static_cast<std::size_t>(blackCount), left), CS_SKIN_TYPE::E_BLACK);
            // Black skins come first, then white. With 3 cards left, 2 black and 4 white, the list
            // holds 2 + 3 = 5 skins, and the loop below stops after 3.
            skins.insert(skins.end(), std::min(static_cast<std::size_t>(whiteCount), left), CS_SKIN_TYPE::E_WHITE);
        } else {
            skins.assign(groups[k], CS_SKIN_TYPE::E_YELLOW);
        }
        std::size_t given = 0;
        while (given < skins.size() && given < names.size() && offset + given < cards.size()) {
            GiveLook(*cards[offset + given], skins[given], names[given], backNo);
            ++given;
        }
        // Moves on by the looks really given, so when a group receives too few names the next
        // group continues at the first card without a look. Cards beyond the last group keep the
        // look they had.
        offset += given;
    }
    return cards;
}

}  // namespace ballpark
