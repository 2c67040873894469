#pragma once
// The bodies of the battle server's lobby as the server side lays them out: the opponent's team as
// plain records written into the base-info and detail-info notices, the join answers and events,
// and the login request read back into a record. They are the one encoding of these packets on the
// server side, shared by the scripted battle server, the tests and the fuzz seeds.
//
//   N_BASERVER_OTHERTEAM_BASEINFO 5020   uint8 result; 0: uint32 key; uint32 index; string name;
//                                        uint16 level; uint16 region; uint32 ace; uint8 rotation;
//                                        uint32 trophies; uint32 emblem item; uint8 customising used;
//                                        string emblem name; 10 bytes; string social id; string
//                                        profile name; string profile URL
//   N_BASERVER_OTHERTEAM_DETAILINFO 5022 uint8 result; 0: uint32 team key; uint8 n; n players;
//                                        uint8 n; n items; uint8 n; n batter records; uint8 n; n
//                                        pitcher records
//   N_BSERVER_RTPLAY_GAME_END 5110       uint8 0; uint32 0; uint8 result; uint32 points; uint32 balls;
//                                        uint8 reward slot (0: no reward package; 1 to 4: the slot,
//                                        then uint8 state, uint8 item level, uint32 item id)
//   N_BSERVER_RTPLAY_EVENT_GAME_END 5112 uint8 0; uint32 0; uint8 result
//   (either, objected to)                uint8 1; uint32 0; uint8 0
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/guid/Guid.h"
#include "tools/server/GameServerDouble.h"

namespace ballpark::server {

struct OpponentPlayer {
    std::uint8_t m_CardType = 2;  // 1 pitcher, 2 batter
    std::uint32_t m_CardUID = 0;
    std::uint32_t m_TblCardID = 0;
    std::array<std::uint32_t, 4> m_Skills{};
    std::vector<std::uint32_t> m_PositionSkills;
    std::uint8_t m_Level = 1;
    std::uint8_t m_Grade = 1;
    std::uint8_t m_BattingOrder = 0;
    std::uint8_t m_DefPosition = 0;
    double m_BData = 0.0;
    std::uint8_t m_Condition = 0;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> m_LevelStats;  // (stat 1 to 8, value)
    // The costume: change count, skin, ten face bytes, body byte, four costume ids, height, under
    // shirts, pants, guards, goggles, armband, hand, form, back name, player name, back number.
    std::uint8_t m_ChangedCount = 0;
    std::uint8_t m_Skin = 0;
    std::array<std::uint8_t, 10> m_Face{};
    std::uint8_t m_Body = 50;
    std::array<std::uint32_t, 4> m_Inventory{};
    float m_Height = 0.5f;
    std::uint8_t m_UnderShirts = 0, m_Pants = 0, m_Guards = 3, m_Goggles = 1, m_Armband = 3, m_Hand = 0, m_Form = 0;
    std::string m_BackName;
    std::string m_PlayerName;
    std::uint8_t m_BackNo = 0;
};

struct OpponentItem {
    std::uint32_t m_UID = 0;
    std::uint32_t m_TblID = 0;
    std::uint8_t m_Grade = 1, m_Level = 1, m_BaseOptionType = 0, m_BaseOptionValue = 0;
    std::uint8_t m_ContainerType = 1;  // 1 team, 2 player
    std::uint8_t m_EquipSlot = 0;
    std::uint32_t m_EquipCardUID = 0;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> m_Trainings;  // (type, value)
    std::int32_t m_Count = 1;
    std::uint32_t m_Duration = 0;
    double m_Expire = 0.0;
};

struct OpponentRecord {
    std::uint32_t m_CardUID = 0;
    std::array<std::int32_t, 15> m_Values{};
};

struct OpponentTeam {
    std::uint32_t m_TeamDBKey = 0;
    std::uint32_t m_TeamIndex = 0;
    std::string m_TeamName = "Rivals";
    std::uint16_t m_TeamLevel = 1;
    std::uint16_t m_Region = 0;
    std::uint32_t m_AceCardUID = 0;
    std::uint8_t m_PitcherRot = 0;
    std::uint32_t m_Trophies = 0;
    std::uint32_t m_EmblemItemID = 0;
    std::uint8_t m_UsedCustomizing = 0;
    std::string m_EmblemName;
    std::array<std::uint8_t, 10> m_TCData{};
    std::string m_SocialID;
    std::string m_ProfileName;
    std::string m_ProfileURL;
    std::vector<OpponentPlayer> m_Players;
    std::vector<OpponentItem> m_Items;
    std::vector<OpponentRecord> m_BatterRecords;
    std::vector<OpponentRecord> m_PitcherRecords;
};

// Result 0 and the team, or another result alone.
std::vector<std::uint8_t> OtherTeamBaseInfo(const OpponentTeam& team, std::uint8_t result = 0);
std::vector<std::uint8_t> OtherTeamDetailInfo(const OpponentTeam& team, std::uint8_t result = 0);
// A_BSERVER_CHANGE_AI_MATCH 5024 / 5036: the result, a byte 0, and for result 0 the team's base
// record (as in 5020, without the social id, profile name and URL). The substitute's detail
// (5026) is laid out as OtherTeamDetailInfo.
std::vector<std::uint8_t> AIMatchAnswer(const OpponentTeam& team, std::uint8_t result = 0);
void WriteOpponentPlayer(PacketBody& b, const OpponentPlayer& p);
void WriteOpponentItem(PacketBody& b, const OpponentItem& item);

// A join answer (5007, 5034, 5142, 5030): the result, and for results 0 and 1 (5030: 0) the status,
// request type, level and match uid.
std::vector<std::uint8_t> JoinAnswer(std::uint8_t result, std::uint8_t status, std::uint8_t requestType,
                                     std::uint8_t level, std::int32_t matchUID);
// E_BSERVER_MATCH_JOIN 5008.
std::vector<std::uint8_t> JoinEvent(std::int32_t matchUID, std::uint32_t awayKey, std::uint32_t homeKey,
                                    std::uint8_t status, std::uint8_t level);

// The result a game-end report names (0 win, 1 loss, 2 draw): R_BSERVER_RTPLAY_GAME_END 5109 carries
// it after the match uid, R_BSERVER_RTPLAY_EVENT_GAME_END 5111 after the match uid, the event flag
// and the event league level; none for a report cut before it.
std::optional<std::uint8_t> ReportedResult(const std::vector<std::uint8_t>& report, bool bEvent);
// The kinds of match whose game end the battle server counts.
enum class GameEndKind : std::uint8_t { Normal, Event, Friend };
// A reward package a normal match's game end puts into one of the account's reward slots (1 to 4).
struct GameEndPackage {
    std::uint8_t m_Slot = 1;
    std::uint8_t m_State = 0;  // PACKAGE_SLOT_STATE: 1 locked, 2 unlocking, 3 open
    std::uint8_t m_ItemLv = 0;
    std::uint32_t m_ItemID = 0;
    bool operator==(const GameEndPackage&) const = default;
};
// The game-end notice of a counted result (5110 with the side's points and balls and the reward
// package, if any, or 5112, which carries none), and the one of a result the server objects to
// (either packet).
std::vector<std::uint8_t> GameEndNotice(bool bEvent, std::uint8_t result, std::uint32_t points, std::uint32_t balls,
                                        const std::optional<GameEndPackage>& package = std::nullopt);
std::vector<std::uint8_t> ObjectedGameEnd();

// R_BSERVER_LOGIN 5001 as the server reads it once opened with the session key.
struct BattleLogin {
    std::string m_Name;
    std::uint8_t m_AccountType = 0;
    engine::Guid m_Key;
    std::string m_DeviceID;
    std::string m_UserID, m_ProfileName, m_ProfileURL;
};
BattleLogin ReadBattleLogin(const std::vector<std::uint8_t>& body);

}  // namespace ballpark::server
