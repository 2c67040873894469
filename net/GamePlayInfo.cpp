/*
 * Decodes the login snapshot in two phases. Read walks the body strictly in order, using one small
 * reader per record kind, and builds a value that touches no manager; any failure leaves as a
 * PlayInfoError naming the block. Apply first collects every manager it needs, then empties them
 * and fills them block by block. The order in Apply matters as well: cards go in before the items
 * that refer to them, and totals are worked out after the last item. Values with a countdown get
 * the caller's time as their start, since the body carries only seconds left.
 */
#include "net/GamePlayInfo.h"

#include <stdexcept>
#include <string>

#include "cards/PlayerCardManager.h"
#include "cards/PlayerRecordManager.h"
#include "cards/RecordManager.h"
#include "cards/TeamRecordManager.h"
#include "data/AchievementManager.h"
#include "data/ItemManager.h"
#include "data/MissionManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/AdsManager.h"
#include "net/CardRecordHead.h"
#include "net/CostumePacket.h"
#include "net/PacketReader.h"
#include "net/TAccountManager.h"

namespace ballpark {

namespace {

constexpr int kLevelStatTypes = PlayerCard::kStatCount;

// The record types of the four card-record blocks, in body order.
constexpr std::array<RECORD_DATA_TYPE, 4> kRecordBlocks = {
    RECORD_DATA_TYPE::E_SEASON_BATTER, RECORD_DATA_TYPE::E_SEASON_PITCHER, RECORD_DATA_TYPE::E_TOTAL_BATTER,
    RECORD_DATA_TYPE::E_TOTAL_PITCHER};

// The text names only the record; Read puts the notice and block names in front when it catches
// the error.
[[noreturn]] void Reject(const std::string& what) { throw PlayInfoError(what); }

// A byte that must name one of `count` values.
template <class E>
E EnumByte(std::uint8_t value, int count, const char* what) {
    // With a count of 4, values 0 to 3 pass and 4 is refused as outside 0 to 3.
    if (value >= count) Reject(std::string(what) + " " + std::to_string(value) + " is outside 0 to " + std::to_string(count - 1));
    return static_cast<E>(value);
}

GamePlayInfo::Card ReadCard(PacketReader& r, std::uint32_t teamDBKey) {
    GamePlayInfo::Card card;
    MAKE_PLAYERCARD_INFO& info = card.m_Info;
    info.Initialize();
    // The body does not carry this key, so it comes from the account. It is stored after
    // Initialize so that a reset there cannot wipe it.
    info.m_TeamDBKey = teamDBKey;
    if (!ReadCardRecordHead(r, info))
        Reject("card " + std::to_string(info.m_CardUID) + " carries more than 8 position skills");
    info.m_dfBData = r.ReadDouble();
    // The wire counts stat types from 1 and the record from 0, so 3 becomes 2. A wire value of 0
    // is not refused here: the cast makes it 255.
    info.m_LastStatType[0] = static_cast<std::uint8_t>(r.ReadByte() - 1);
    info.m_RestCount = r.ReadByte();
    const std::uint8_t statCount = r.ReadByte();
    for (std::uint8_t i = 0; i < statCount; ++i) {
        const std::uint8_t type = r.ReadByte();
        const std::uint8_t value = r.ReadByte();
        // The check comes before the subtraction, so a 0 is refused instead of wrapping to 255.
        if (type < 1 || type > kLevelStatTypes)
            Reject("card " + std::to_string(info.m_CardUID) + ": level stat type " + std::to_string(type) +
                   " is outside 1 to " + std::to_string(kLevelStatTypes));
        info.m_LevelUpStatList.push_back(LEVELUP_STAT{static_cast<std::uint8_t>(type - 1), value});
    }
    // Each card is followed by a look, so it has to be read for all of them, even though Apply
    // uses it only for the ace; otherwise the next card would start at the wrong byte.
    CostumePacket::Read(r, card.m_Look);
    return card;
}

ITEM_BASE ReadItem(PacketReader& r) {
    ITEM_BASE item;
    item.m_UID = static_cast<std::uint32_t>(r.ReadInt32());
    item.m_tblID = static_cast<std::uint32_t>(r.ReadInt32());
    item.m_Grade = r.ReadByte();
    item.m_Level = r.ReadByte();
    item.m_LevelExp = r.ReadUInt32();
    item.m_BaseOptionType = r.ReadByte();
    item.m_BaseOptionValue = r.ReadByte();
    item.m_ContainerType = r.ReadByte();
    item.m_EquipSlot = r.ReadByte();
    item.m_EquipCardUID = static_cast<std::uint32_t>(r.ReadInt32());
    const std::uint8_t training = r.ReadByte();
    // The count is checked before any pair is stored, so the index given to SetTrainingOption
    // stays from 0 to 3.
    if (training > ITEM_BASE::kTrainingCount)
        Reject("item " + std::to_string(item.m_UID) + " carries " + std::to_string(training) +
               " training pairs, more than 4");
    for (std::uint8_t i = 0; i < training; ++i) {
        // The type is read in a statement of its own because C++ does not fix the order in which
        // arguments are evaluated; two reads inside the call could swap type and value.
        const std::uint8_t type = r.ReadByte();
        item.SetTrainingOption(i, type, r.ReadByte());
    }
    item.m_Count = static_cast<std::uint32_t>(r.ReadInt32());
    item.m_Locked = r.ReadByte();
    r.ReadByte();  // not used
    item.m_DurationTime = r.ReadUInt32();
    item.m_ExpireTime = r.ReadDouble();
    return item;
}

PACKAGE_SLOT_ITEM ReadPackageSlot(PacketReader& r) {
    PACKAGE_SLOT_ITEM slot;
    slot.m_Index = r.ReadByte();
    // Slot numbers start at 1. This range is what lets Apply subtract 1 and get an index from 0 to
    // 6.
    if (slot.m_Index < 1 || slot.m_Index > GamePlayInfo::kPackageSlots)
        Reject("package slot number " + std::to_string(slot.m_Index) + " is outside 1 to 7");
    slot.m_State = EnumByte<PACKAGE_SLOT_STATE>(r.ReadByte(), 4, "package slot state");
    slot.m_ItemID = static_cast<std::uint32_t>(r.ReadInt32());
    slot.m_ItemLv = r.ReadByte();
    slot.m_Count = r.ReadInt32();
    slot.m_Reduction = r.ReadByte();
    slot.m_RemainSec = static_cast<std::uint32_t>(r.ReadInt32());
    return slot;
}

// Missions and achievements share one layout and one type, so this reader serves both lists.
GamePlayInfo::Mission ReadProgress(PacketReader& r) {
    GamePlayInfo::Mission m;
    m.m_UID = r.ReadUInt32();
    m.m_NowCount = r.ReadInt32();
    m.m_GoalCount = r.ReadInt32();
    m.m_Recv = r.ReadByte();
    return m;
}

SpecialShopProduct ReadSpecial(PacketReader& r) {
    SpecialShopProduct p;
    p.m_ShopID = r.ReadUInt32();
    // The wire value is one above the enum value: 1 becomes 0 and 6 becomes 5. A 0 wraps to 255 in
    // the cast and is then refused by EnumByte, so the error text shows 255, not 0.
    p.m_ShopType = EnumByte<SHOP_PRODUCT_TYPE>(static_cast<std::uint8_t>(r.ReadByte() - 1), 6, "special shop type");
    p.m_ProductType =
        EnumByte<SHOP_DAILY_PRODUCT_TYPE>(static_cast<std::uint8_t>(r.ReadByte() - 1), 6, "special product type");
    p.m_ProductID = r.ReadUInt32();
    p.m_Count = r.ReadUInt32();
    p.m_MoneyType = r.ReadByte();
    return p;
}

template <class T, class Count, class Fn>
void ReadList(PacketReader& r, std::vector<T>& out, Fn&& one) {
    // Count selects the width of the number in front of the list: a one-byte type reads a byte,
    // anything else a uint16. A wrong choice would shift every later field. A count of 0 leaves
    // the list empty.
    const Count n = static_cast<Count>(sizeof(Count) == 1 ? r.ReadByte() : r.ReadUInt16());
    out.reserve(n);
    for (Count i = 0; i < n; ++i) out.push_back(one());
}

template <class T>
T& Need(T* manager, const char* name) {
    // Apply relies on this throwing instead of returning null, as it uses the references without
    // further checks.
    if (!manager) throw std::logic_error(std::string("N_GAME_PLAYINFO: no ") + name);
    return *manager;
}

}  // namespace

GamePlayInfo GamePlayInfo::Read(PacketReader& r) {
    GamePlayInfo s;
    // Follows the reading position by name, so the catch below can tell where the body failed. Set
    // it before the first read of each new block.
    const char* block = "cards";
    try {
        const TAccountManager* account = TINFO::ACCOUNT();
        // A missing account is no error at this point: the cards then get team key 0. Apply, in
        // contrast, insists on an account.
        const std::uint32_t teamDBKey = account ? account->ACCOUNT_INFO().m_TeamDBKey : 0;
        ReadList<Card, std::uint8_t>(r, s.m_Cards, [&] { return ReadCard(r, teamDBKey); });
        block = "items";
        ReadList<ITEM_BASE, std::uint16_t>(r, s.m_Items, [&] { return ReadItem(r); });
        block = "package slots";
        ReadList<PACKAGE_SLOT_ITEM, std::uint8_t>(r, s.m_PackageSlots, [&] { return ReadPackageSlot(r); });
        block = "league";
        s.m_PitcherRot = r.ReadByte();
        // The league block has no counts on the wire; the array sizes alone decide how many bytes
        // are read, 10 pairs and then 11 single values.
        for (STLEAGUE_RECORD& record : s.m_LeagueRecords) {
            record.m_Win = static_cast<std::uint32_t>(r.ReadInt32());
            record.m_Lose = static_cast<std::uint32_t>(r.ReadInt32());
        }
        for (std::int32_t& value : s.m_LeagueTeamRecords) value = r.ReadInt32();
        block = "card records";
        // The four lists carry no type of their own. Their position tells what they hold, and
        // Apply pairs it with kRecordBlocks.
        for (std::vector<CardRecord>& records : s.m_CardRecords) {
            ReadList<CardRecord, std::uint8_t>(r, records, [&] {
                CardRecord record;
                record.m_CardUID = static_cast<std::uint32_t>(r.ReadInt32());
                for (std::int32_t& value : record.m_Values) value = r.ReadInt32();
                return record;
            });
        }
        block = "daily missions";
        // Only 1 means received; any other value counts as not received.
        s.m_RecvDailyMissionReward = r.ReadByte() == 1;
        s.m_DailyMissionRemainSec = r.ReadUInt32();
        ReadList<Mission, std::uint8_t>(r, s.m_Missions, [&] { return ReadProgress(r); });
        block = "achievements";
        ReadList<Achievement, std::uint8_t>(r, s.m_Achievements, [&] { return ReadProgress(r); });
        block = "saved plays";
        ReadList<PLAY_SAVE_DATA, std::uint8_t>(r, s.m_SavePlays, [&] {
            PLAY_SAVE_DATA play;
            play.m_GameMode = r.ReadByte();
            play.m_GameType = r.ReadByte();
            play.m_PlayInning = r.ReadByte();
            play.m_Advertise = r.ReadByte();
            play.m_ChallengeStageID = static_cast<std::uint32_t>(r.ReadInt32());
            return play;
        });
        block = "purchase limits";
        ReadList<ITEM_BUY_LIMIT, std::uint8_t>(r, s.m_BuyLimits, [&] {
            ITEM_BUY_LIMIT limit;
            limit.m_ShopUID = static_cast<std::uint32_t>(r.ReadInt32());
            limit.m_Count = static_cast<std::uint32_t>(r.ReadInt32());
            return limit;
        });
        block = "event league";
        // Stays signed, because the sign tells a running event from a coming one.
        s.m_EventLeagueSec = r.ReadInt32();
        block = "challenge leagues";
        ReadList<CHALLENGE_LEAGUE_DATA, std::uint8_t>(r, s.m_ChallengeLeagues, [&] {
            CHALLENGE_LEAGUE_DATA league;
            league.m_LeagueType = r.ReadByte();
            league.m_LeagueID = r.ReadByte();
            league.m_ClearLevel = r.ReadByte();
            league.m_LoseCount = r.ReadByte();
            league.m_LeagueState = r.ReadByte();
            return league;
        });
        block = "event rewards";
        ReadList<LAST_EVENT_LEAGUE_REWARD_INFO, std::uint8_t>(r, s.m_EventRewards, [&] {
            LAST_EVENT_LEAGUE_REWARD_INFO reward;
            reward.m_LeagueType = r.ReadByte();
            reward.m_LeagueID = r.ReadByte();
            reward.m_ClearLevel = r.ReadByte();
            return reward;
        });
        block = "shop timers";
        s.m_ShopTimers.m_DailyRecv = r.ReadByte();
        s.m_ShopTimers.m_DailySec = r.ReadUInt32();
        s.m_ShopTimers.m_EventSec = r.ReadUInt32();
        s.m_ShopTimers.m_LeagueUpSec = r.ReadUInt32();
        block = "special products";
        ReadList<SpecialShopProduct, std::uint8_t>(r, s.m_Specials, [&] { return ReadSpecial(r); });
        block = "adverts";
        s.m_Adverts.m_CoolTimeSec = r.ReadUInt32();
        s.m_Adverts.m_RewardUID = r.ReadByte();
        s.m_Adverts.m_ViewCount = r.ReadByte();
    } catch (const std::exception& e) {
        // Catches the reader's errors as well as those from Reject, and gives both the same form,
        // such as "N_GAME_PLAYINFO: items: item 7 carries 5 training pairs, more than 4". The
        // half-filled snapshot is local and is dropped with the throw.
        throw PlayInfoError(std::string("N_GAME_PLAYINFO: ") + block + ": " + e.what());
    }
    return s;
}

void GamePlayInfo::Apply(float now) const {
    // All lookups stand before the first Clear. One placed further down could throw with some
    // managers already emptied.
    PlayerCardManager& cards = Need(R27_GLOBAL::PLAYERCARD_MANAGER(), "player-card manager");
    ItemManager& items = Need(R27_GLOBAL::ITEM_MANAGER(), "item manager");
    TeamRecordManager& teamRecords = Need(R27_GLOBAL::TEAM_RECORD_MANAGER(), "team-record manager");
    PlayerRecordManager& playerRecords = Need(R27_GLOBAL::PLAYER_RECORD_MANAGER(), "player-record manager");
    RecordManager& records = Need(R27_GLOBAL::RECORD_MANAGER(), "record manager");
    MissionManager& missions = Need(R27_GLOBAL::MISSION_MANAGER(), "mission manager");
    AchievementManager& achievements = Need(R27_GLOBAL::ACHIEVEMENT_MANAGER(), "achievement manager");
    ShopProductManager& shop = Need(R27_GLOBAL::SHOP_MANAGER(), "shop product manager");
    LeagueManager& league = Need(R27_GLOBAL::LEAGUE_MANAGER(), "league manager");
    AdsManager& ads = Need(R27_GLOBAL::ADS_MANAGER(), "advert manager");
    // The team index and the ace card come from the account and not from this snapshot, so the
    // account has to be filled before Apply runs.
    SD_GAME_ACCOUNT_INFO& account = Need(TINFO::ACCOUNT(), "account manager").ACCOUNT_INFO();

    // The fill steps below mostly add or insert, so entries of an earlier snapshot have to go
    // first.
    cards.Clear();
    items.Clear();
    teamRecords.Clear();
    playerRecords.Clear();
    records.ClearRecord(RECORD_DATA_TYPE::E_MAX);
    missions.ClearDailyMission();
    achievements.Clear();
    shop.ClearAllProduct();
    league.BeginLoginSnapshot();

    for (const Card& entry : m_Cards) {
        // Works on a copy, because the snapshot is const and the team index is known only now.
        MAKE_PLAYERCARD_INFO info = entry.m_Info;
        info.m_teamID = account.m_TeamIndex;
        cards.AddPlayerCard(info);
        PlayerCard* card = cards.GetPlayerCard(info.m_CardUID);
        // The account's ace value is compared with the card's table id, not with its own uid.
        // Every other card skips the look.
        if (!card || card->TBL_CARD_ID() != account.m_AceCardUID) continue;
        PlayerCostumeData look = entry.m_Look;
        // The pitcher flag is taken from the card that was just added.
        look.m_IsPitcher = card->IsMainPitcher();
        card->COSTUME_INFO()->CopyData(look);
        // Runs after the copy, which would otherwise overwrite what it sets.
        card->COSTUME_INFO()->DefaultEquipItem(card->TBL_CARD_ID());
    }

    // Items name the card that wears them by m_EquipCardUID, so the cards are in place already.
    // The equipment stats are worked out once after the loop, when every item is known.
    for (const ITEM_BASE& item : m_Items) items.InsertItem(item, false);
    items.CalcAllPlayerEquipItemStat();
    items.SetPlayCheckItemInfo();
    cards.ResetPlayerCardData();

    // Taken by value so that the start time can be set without changing the snapshot.
    for (PACKAGE_SLOT_ITEM slot : m_PackageSlots) {
        slot.m_StartTime = now;
        items.SetPackageSlotItem(slot.m_Index - 1, slot);
    }

    league.PITCHER_ROT(m_PitcherRot);
    for (const STLEAGUE_RECORD& record : m_LeagueRecords) league.AddLeagueRecord(record);
    // The position in the body is the index of the team record, so the order of the array must not
    // change.
    for (std::size_t i = 0; i < m_LeagueTeamRecords.size(); ++i)
        league.AddLeagueTeamRecord(static_cast<std::int32_t>(i), m_LeagueTeamRecords[i]);

    // The same index selects the list and its record type; kRecordBlocks and m_CardRecords must
    // therefore keep the same order.
    for (std::size_t block = 0; block < kRecordBlocks.size(); ++block) {
        for (const CardRecord& entry : m_CardRecords[block]) {
            auto record = std::make_shared<PLAYER_CARD_RECORD>(entry.m_CardUID);
            // As with the team records, the index of a value, 0 to 14, says which record it is.
            for (std::size_t i = 0; i < entry.m_Values.size(); ++i)
                record->AddRecord(static_cast<std::int32_t>(i), entry.m_Values[i]);
            records.SetRecord(kRecordBlocks[block], record);
        }
    }

    missions.RECV_DAILY_MISSION_REWARD(m_RecvDailyMissionReward);
    missions.DAILY_MISSION_REMAIN_SEC(m_DailyMissionRemainSec);
    // The seconds left mean something only together with the moment they were counted from.
    missions.DAILY_MISSION_START_TIME(now);
    for (const Mission& entry : m_Missions) {
        MissionData mission = MissionData::FromSnapshot(entry.m_UID, entry.m_NowCount, entry.m_GoalCount, entry.m_Recv);
        // The body has no category, so it is set here. The alarm flag copies the received flag: a
        // mission already received enters with both set, an open one with both clear.
        mission.m_Category = MISSION_CATEGORY::E_DAILY;
        mission.IsShowAlarm = mission.IsRecv;
        missions.InsertMission(mission);
    }
    for (const Achievement& entry : m_Achievements)
        achievements.InsertAchievement(
            AchievementData::FromSnapshot(entry.m_UID, entry.m_NowCount, entry.m_GoalCount, entry.m_Recv));

    // The saved plays belong to the account, which is not among the managers emptied above, so the
    // old ones are removed here before the new ones are added.
    account.RemoveSaveDataAll();
    for (const PLAY_SAVE_DATA& play : m_SavePlays) account.AddSaveData(play);

    for (const ITEM_BUY_LIMIT& limit : m_BuyLimits) shop.InsertBuyProduct(limit);

    // A value of 300 is an event running with 300 seconds left, and -300 one that starts in 300
    // seconds. Both are counted from the start time set next.
    EVENT_LEAGUE_INFO event = EVENT_LEAGUE_INFO::FromSnapshotSeconds(m_EventLeagueSec);
    event.m_StartTimer = now;
    league.AddEventLeagueInfo(event);
    for (const CHALLENGE_LEAGUE_DATA& data : m_ChallengeLeagues) league.AddChallengeLeagueData(data);
    for (const LAST_EVENT_LEAGUE_REWARD_INFO& reward : m_EventRewards) league.AddEventLeagueInfo(reward);

    // Only the daily shop has a received byte on the wire; the other two pass 0 in its place.
    shop.SetExpireTime(SHOP_PRODUCT_TYPE::E_DAILY, m_ShopTimers.m_DailyRecv, m_ShopTimers.m_DailySec);
    shop.SetExpireTime(SHOP_PRODUCT_TYPE::E_EVENT, 0, m_ShopTimers.m_EventSec);
    shop.SetExpireTime(SHOP_PRODUCT_TYPE::E_LEAGUE_UP, 0, m_ShopTimers.m_LeagueUpSec);
    for (const SpecialShopProduct& product : m_Specials) shop.InsertProduct(product);

    ads.ADS_REWARD_COOLTIME_SEC(m_Adverts.m_CoolTimeSec);
    // With no cool-down the manager's start time is left as it was.
    if (m_Adverts.m_CoolTimeSec != 0) ads.ADS_REWARD_COOLTIME_START_TIME(now);
    ads.ADS_REWARD_UID(m_Adverts.m_RewardUID);
    ads.ADS_REWARD_VIEW_COUNT(m_Adverts.m_ViewCount);
    // The cool-down is over (no time left) once more than six adverts were watched: the ladder
    // starts again.
    if (ads.CheckCoolTimeEnd()) ads.Initialize();
}

}  // namespace ballpark
