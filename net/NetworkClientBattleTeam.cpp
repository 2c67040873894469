// The opponent's team: the base info and the detail info requested once the battle server has put
// both players into one room, each notice read whole into its records before they are handed to the
// real-time match manager.
#include "data/FriendManager.h"
#include "engine/log/Console.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "foundation/UserProfileData.h"
#include "match/framework/MatchCheckManager.h"
#include "net/CostumePacket.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/NetworkUI.h"
#include "net/OtherTeamAnswers.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/RTPlayServerOutlet.h"
#include "net/UserProfileManager.h"
#include "net/VsRTPlayOutlet.h"
#include "tables/SIItemTBL.h"

namespace ballpark {

namespace {

constexpr uint8_t kContainerTeam = 1;
constexpr uint8_t kContainerPlayer = 2;
constexpr uint8_t kCardPitcher = 1;
constexpr uint8_t kCardBatter = 2;
// Cards above this table id wear the look the tables give them.
constexpr uint32_t kTableLookCardID = 11000;

// Past the slots a body can name: dropped with a log line, or (bRefuse) the packet refused.
void Overflow(bool bRefuse, const std::string& what) {
    // The throw leaves the whole read, and the notice handler then gives the opponent's data up.
    // Without bRefuse the function returns, and the caller must skip the surplus value itself.
    if (bRefuse) throw PacketReadError("N_BASERVER_OTHERTEAM_DETAILINFO: " + what);
    Console::LogWarning("N_BASERVER_OTHERTEAM_DETAILINFO: " + what + "; it is dropped");
}

// Fills one card in the order the packet holds its fields. Surplus or repeated values are still
// read before they are dropped; skipping the read would shift every field after them.
void ReadPlayer(PacketReader& r, SD_USER_PLAYER_BASE_INFO& p, bool bRefuse) {
    p.m_CardType = r.ReadByte();
    p.m_CardUID = static_cast<uint32_t>(r.ReadInt32());
    p.m_TblCardID = static_cast<uint32_t>(r.ReadInt32());
    for (uint32_t& skill : p.m_SkillList) skill = static_cast<uint32_t>(r.ReadInt32());
    const uint8_t positionSkills = r.ReadByte();
    std::size_t kept = 0;
    for (uint8_t i = 0; i < positionSkills; ++i) {
        const auto skill = static_cast<uint32_t>(r.ReadInt32());
        bool repeat = false;
        // A position skill the card already has in its own skill list is left out before the slot
        // count is tested, so repeats use up no slot. With own skills 5, 6, 7 and position skills
        // 6, 9, the 9 lands in slot 0. Position skills are not compared with each other.
        for (uint32_t own : p.m_SkillList) repeat = repeat || own == skill;
        if (repeat) continue;
        if (kept >= SD_USER_PLAYER_BASE_INFO::kPositionSkills) {
            Overflow(bRefuse, "card " + std::to_string(p.m_CardUID) + " carries more than eight position skills (" +
                                  std::to_string(skill) + ")");
            continue;
        }
        p.m_PositionSkillList[kept++] = skill;
    }
    p.m_Level = r.ReadByte();
    p.m_Grade = r.ReadByte();
    p.m_BattingOrder = r.ReadByte();
    p.m_DefPostion = r.ReadByte();
    p.m_dfBData = r.ReadDouble();
    p.m_btCondition = r.ReadByte();
    const uint8_t levelStats = r.ReadByte();
    for (uint8_t i = 0; i < levelStats; ++i) {
        const uint8_t stat = r.ReadByte();
        const uint8_t value = r.ReadByte();
        // The packet counts stats from 1 and the array from 0: stat 3 is added to m_LevelStat[2].
        // Stat 0 must be caught here, since 0 - 1 would index far outside the array.
        if (stat < 1 || stat > SD_USER_PLAYER_BASE_INFO::kStats) {
            Overflow(bRefuse, "card " + std::to_string(p.m_CardUID) + " names level stat " + std::to_string(stat) +
                                  ", outside 1 to 8");
            continue;
        }
        // Added, not assigned: a stat named twice, with 2 and then 3, gains 5.
        p.m_LevelStat[stat - 1u] += value;
    }
}

// Reads one item in packet order. As with the cards, training pairs beyond the item's slots are
// read and then dropped or refused, so that the count field after them is found at the right
// place.
ITEM_BASE ReadItem(PacketReader& r, bool bRefuse) {
    ITEM_BASE item;
    item.m_UID = static_cast<uint32_t>(r.ReadInt32());
    item.m_tblID = static_cast<uint32_t>(r.ReadInt32());
    item.m_Grade = r.ReadByte();
    item.m_Level = r.ReadByte();
    item.m_BaseOptionType = r.ReadByte();
    item.m_BaseOptionValue = r.ReadByte();
    item.m_ContainerType = r.ReadByte();
    item.m_EquipSlot = r.ReadByte();
    item.m_EquipCardUID = static_cast<uint32_t>(r.ReadInt32());
    const uint8_t trainings = r.ReadByte();
    for (uint8_t i = 0; i < trainings; ++i) {
        const uint8_t type = r.ReadByte();
        const uint8_t value = r.ReadByte();
        if (i >= ITEM_BASE::kTrainingCount) {
            Overflow(bRefuse, "item " + std::to_string(item.m_UID) + " carries more than four training pairs (pair " +
                                  std::to_string(i + 1) + ")");
            continue;
        }
        item.SetTrainingOption(i, type, value);
    }
    // Four bytes are read but the low sixteen bits are kept: 65537 becomes 1. The byte after it is
    // read to step over it and its value is not used.
    item.m_Count = static_cast<uint32_t>(r.ReadInt32()) & 0xFFFFu;
    r.ReadByte();
    item.m_DurationTime = r.ReadUInt32();
    item.m_ExpireTime = r.ReadDouble();
    return item;
}

// The count byte sizes the vector, so a list holds at most 255 records and a count of 0 gives an
// empty one. The number of values per record is the length of m_RecordList and is not sent in the
// packet.
std::vector<PLAYER_CARD_RECORD> ReadRecords(PacketReader& r) {
    std::vector<PLAYER_CARD_RECORD> records(r.ReadByte());
    for (PLAYER_CARD_RECORD& record : records) {
        record.m_CardUID = r.ReadUInt32();
        for (int32_t& value : record.m_RecordList) value = r.ReadInt32();
    }
    return records;
}

}  // namespace

// The team fields without the result byte before them and the social fields after them, which
// ReadOtherTeamBaseInfo reads around this call. The flag for customizing is set by the value 1
// alone; any other byte reads as false.
void NetworkClient::ReadTeamBaseRecord(PacketReader& r, SD_USER_TEAM_BASE_INFO& t) {
    t.m_TeamDBKey = r.ReadUInt32();
    t.m_TeamIndex = r.ReadUInt32();
    t.m_TeamName = r.ReadString();
    t.m_TeamLevel = r.ReadUInt16();
    t.m_RegionUID = r.ReadUInt16();
    t.m_AceCardUID = r.ReadUInt32();
    t.m_PitcherRot = r.ReadByte();
    t.m_TrophyCount = r.ReadUInt32();
    t.m_TeamEmblemItemID = r.ReadUInt32();
    t.m_TCData.m_UsedCustomizing = r.ReadByte() == 1;
    t.m_TCData.m_TeamEmblemName = r.ReadString();
    for (uint8_t& value : t.m_TCData.m_TCDataList) value = r.ReadByte();
}

OTHERTEAM_BASE_ANSWER NetworkClient::ReadOtherTeamBaseInfo(PacketReader& r) {
    OTHERTEAM_BASE_ANSWER a;
    a.result = r.ReadByte();
    // A refused answer is taken to end after its result byte, so the remaining fields keep their
    // defaults and callers must test result before using them.
    if (a.result != 0) return a;
    SD_USER_TEAM_BASE_INFO& t = a.info;
    ReadTeamBaseRecord(r, t);
    t.m_FacebookID = r.ReadString();
    a.profileName = r.ReadString();
    a.profileURL = r.ReadString();
    return a;
}

// Reads the whole notice and touches no shared state, so a throw halfway leaves the match manager
// as it was. bRefuseOverflow decides whether surplus values make the read fail or are logged and
// dropped; it is handed down to both the card and the item reader.
OTHERTEAM_DETAIL_ANSWER NetworkClient::ReadOtherTeamDetailInfo(PacketReader& r, bool bRefuseOverflow) {
    OTHERTEAM_DETAIL_ANSWER a;
    a.result = r.ReadByte();
    if (a.result != 0) return a;
    a.teamKey = r.ReadUInt32();
    a.players.resize(r.ReadByte());
    for (OTHERTEAM_PLAYER& player : a.players) {
        // The card is held by shared pointer because AdoptOtherTeamDetail passes that pointer on
        // to the match manager. It must exist before ReadPlayer writes through it.
        player.info = std::make_shared<SD_USER_PLAYER_BASE_INFO>();
        ReadPlayer(r, *player.info, bRefuseOverflow);
        // The team key stands once at the head of the notice and is copied into each card, as the
        // card's own bytes do not hold it.
        player.info->m_TeamDBKey = a.teamKey;
        CostumePacket::Read(r, player.costume);
    }
    const uint8_t items = r.ReadByte();
    for (uint8_t i = 0; i < items; ++i) a.items.push_back(ReadItem(r, bRefuseOverflow));
    // Both record lists have the same layout, so their order is what tells them apart: batters
    // first, then pitchers.
    a.batterRecords = ReadRecords(r);
    a.pitcherRecords = ReadRecords(r);
    return a;
}

bool NetworkClient::REQ_BASERVER_OTHERTEAM_BASEINFO(uint32_t matchUID) {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_BASERVER_OTHERTEAM_BASEINFO, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(matchUID);
    const bool sent = w->PacketEnd();
    // The watcher is told of the request even when PacketEnd failed; the matching Recv is in the
    // notice handler.
    if (MatchCheckManager* watch = TINFO::match_check()) watch->Send(PACKET_TYPE::R_BASERVER_OTHERTEAM_BASEINFO);
    return sent;
}

// Sent from the base-info handler when the opponent has no social id. It takes the match UID from
// the real-time server object and writes 0 if there is none.
bool NetworkClient::REQ_BSERVER_OTHERTEAM_DETAILINFO() {
    if (!CheckConnect()) return false;
    const RTPlayServerOutlet* rt = TINFO::RTPLAY_SERVER();
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_BSERVER_OTHERTEAM_DETAILINFO, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(rt ? rt->GetMatchUID() : 0u);
    const bool sent = w->PacketEnd();
    if (MatchCheckManager* watch = TINFO::match_check()) watch->Send(PACKET_TYPE::R_BSERVER_OTHERTEAM_DETAILINFO);
    return sent;
}

// The common way out when the opponent's data is refused or unreadable: the player sees the notice
// and the server gets the error type, which tells base info and detail info apart.
void NetworkClient::GiveUpOpponentData(const char* notice, uint8_t errorType) {
    if (m_UI) m_UI->ShowNotice(notice);
    REQ_BSERVER_MATCH_ERROR(errorType);
}

// Takes the opponent's base info in a fixed order: read it all, settle the social id, store the
// team, then ask for the detail info. A failure in the first step gives the data up before
// anything is stored.
void NetworkClient::NOTIFY_BSERVER_OTHERTEAM_BASEINFO() {
    if (MatchCheckManager* watch = TINFO::match_check()) watch->Recv("N_BASERVER_OTHERTEAM_BASEINFO");
    OTHERTEAM_BASE_ANSWER a;
    try {
        a = ReadOtherTeamBaseInfo(*READER());
    } catch (const std::exception& e) {  // a cut body or text that is not UTF-16
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string("N_BASERVER_OTHERTEAM_BASEINFO: ") + e.what());
        GiveUpOpponentData(kOtherTeamBaseNotice, kOtherTeamBaseError);
        return;
    }
    if (a.result != 0) {
        GiveUpOpponentData(kOtherTeamBaseNotice, kOtherTeamBaseError);
        return;
    }
    SD_USER_TEAM_BASE_INFO& team = a.info;
    const SI_ITEM* emblem = team.m_TeamEmblemItemID ? SIItemTBL::GetItem(team.m_TeamEmblemItemID) : nullptr;
    // The table's condition counts from 1 and the emblem number from 0, so 5 becomes 4. With no
    // emblem or no table row, 0 - 1 wraps and the cast leaves 255.
    team.m_TeamEmblemNo = static_cast<uint8_t>((emblem ? emblem->m_EffectCondition : 0u) - 1u);
    bool social = !team.m_FacebookID.empty() && !a.profileName.empty();
    if (social && !GamePotManager::IsOpponentPhotoUrl(a.profileURL)) {
        // No photo will come: the opponent goes on as one without a social id.
        Console::LogWarning("N_BASERVER_OTHERTEAM_BASEINFO: the opponent's photo address is not an https address of "
                            "the social network's picture hosts; it is not fetched");
        // The id itself has to be emptied, not just the flag: the test at the end of this function
        // looks at the id to decide whether the detail info is requested here.
        team.m_FacebookID.clear();
        social = false;
    }
    if (social) {
        if (GamePotManager* publisher = TINFO::GamePot()) {
            // The name and address are registered before the id and photo requests that refer to
            // the same user.
            publisher->AddProfileData(team.m_FacebookID, a.profileName, a.profileURL);
            publisher->Request_UserID(team.m_FacebookID);
            publisher->LoadFacebookPhoto(team.m_FacebookID, a.profileURL);
        }
        if (m_UI) m_UI->PushCurrentUIEvent(UI_EVENT::eUI_RTLOBBY_OTHERTEAM_FB_DATA, 0);
        if (UserProfileManager* profiles = TINFO::profile()) {
            UserProfileData profile;
            profile.m_nUserIndex = static_cast<int32_t>(team.m_TeamDBKey);
            profile.m_szUserID = team.m_FacebookID;
            profile.m_szProfile = a.profileURL;
            profiles->UpdateDB(profile);
        }
    }
    RTPlayServerOutlet* rt = TINFO::RTPLAY_SERVER();
    if (!rt) return;
    rt->VsTeamSetControlType(2);
    // The team is stored after the social step, so the stored copy has the id already cleared if
    // its photo address was turned down.
    rt->VsTeamSetTeamBaseInfo(team);
    if (VsRTPlayOutlet* lobby = m_UI ? m_UI->VsRTPlay() : nullptr) lobby->FillWaitMessage("");
    if (MatchCheckManager* watch = TINFO::match_check()) watch->VSTeamIdex(static_cast<int32_t>(team.m_TeamDBKey));
    // With no social id there is nothing to wait for, so the lobby is told and the detail info
    // requested at once. With an id left, this handler does not send the request.
    if (team.m_FacebookID.empty()) {
        if (m_UI) m_UI->OnPlayEventCurrentUI(kPlayEventOtherTeamBaseInfo);
        REQ_BSERVER_OTHERTEAM_DETAILINFO();
    }
}

// The watcher hears of the notice once on either path, but after the read has finished or failed.
// All cards, items and records are in hand before AdoptOtherTeamDetail changes anything.
void NetworkClient::NOTIFY_BSERVER_OTHERTEAM_DETAILINFO() {
    OTHERTEAM_DETAIL_ANSWER a;
    try {
        a = ReadOtherTeamDetailInfo(*READER());
    } catch (const std::exception& e) {  // a cut body, a look byte outside its list or text that is not UTF-16
        if (MatchCheckManager* watch = TINFO::match_check()) watch->Recv("N_BASERVER_OTHERTEAM_DETAILINFO");
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string("N_BASERVER_OTHERTEAM_DETAILINFO: ") + e.what());
        GiveUpOpponentData(kOtherTeamDetailNotice, kOtherTeamDetailError);
        return;
    }
    if (MatchCheckManager* watch = TINFO::match_check()) watch->Recv("N_BASERVER_OTHERTEAM_DETAILINFO");
    if (a.result != 0) {
        GiveUpOpponentData(kOtherTeamDetailNotice, kOtherTeamDetailError);
        return;
    }
    if (!TINFO::RTPLAY_SERVER()) return;
    AdoptOtherTeamDetail(a);
    if (m_UI) m_UI->PushCurrentUIEvent(UI_EVENT::eUE_RTLOBBY_OTHERTEAM_DETAIL_INFO, 0);
}

// Hands a fully read notice over to the match manager and the record manager. The answer is taken
// by non-const reference because the default looks are written into its costumes before they are
// passed on.
void NetworkClient::AdoptOtherTeamDetail(OTHERTEAM_DETAIL_ANSWER& a) {
    RTPlayServerOutlet* rt = TINFO::RTPLAY_SERVER();
    if (!rt) return;
    for (OTHERTEAM_PLAYER& player : a.players) {
        const uint32_t uid = player.info->m_CardUID;
        // The card type decides the roster. A card of any other type joins neither and is logged,
        // yet its costume is still stored under its UID below.
        if (player.info->m_CardType == kCardBatter)
            rt->VsTeamAddBatterBaseInfo(uid, player.info);
        else if (player.info->m_CardType == kCardPitcher)
            rt->VsTeamAddPitcherBaseInfo(uid, player.info);
        else
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                                  "카드타입이 잘못되었음 !! CardType = " + std::to_string(player.info->m_CardType));
        player.costume.DefaultEquipItem(player.info->m_TblCardID);
        // The default equipment is applied to every card, the table's look to ids above the limit
        // only: 11000 keeps the look it was sent with, 11001 does not. The costume is stored after
        // both steps.
        if (player.info->m_TblCardID > kTableLookCardID) player.costume.DefaultSetting(player.info->m_TblCardID);
        rt->VsTeamAddCostumeData(uid, player.costume);
    }
    for (const ITEM_BASE& item : a.items) {
        // A player's item is filed under the card that wears it, a team item without one. An item
        // of another container type gets no such place, but it still goes to the equipment list
        // like the others.
        if (item.m_ContainerType == kContainerPlayer)
            rt->VsTeamRegistPlayerItem(item.m_EquipCardUID, item);
        else if (item.m_ContainerType == kContainerTeam)
            rt->VsTeamRegistTeamItem(item);
        rt->VsTeamAddEquip(item);
    }
    if (RecordManager* records = R27_GLOBAL::RECORD_MANAGER()) {
        // Both season lists are emptied before the new rows go in, since AddRecord would otherwise
        // put them beside those of an earlier opponent.
        records->ClearRecord(RECORD_DATA_TYPE::E_VSTEAM_SEASON_BATTER);
        records->ClearRecord(RECORD_DATA_TYPE::E_VSTEAM_SEASON_PITCHER);
        for (const PLAYER_CARD_RECORD& record : a.batterRecords)
            records->AddRecord(RECORD_DATA_TYPE::E_VSTEAM_SEASON_BATTER, record);
        for (const PLAYER_CARD_RECORD& record : a.pitcherRecords)
            records->AddRecord(RECORD_DATA_TYPE::E_VSTEAM_SEASON_PITCHER, record);
    }
}

}  // namespace ballpark
