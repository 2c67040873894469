#pragma once
// The play-information notice N_GAME_PLAYINFO (4015) as one plain snapshot: every block of the body
// read into records of its own before any manager is touched, so a body that is cut or carries more
// than a record holds leaves the managers with the last whole snapshot. Apply then empties the
// managers and fills them from the snapshot in the order the blocks come.
//
// Body (little-endian; a string is a uint16 byte count and UTF-16LE), blocks in this order:
//   cards          uint8 n; per card: uint8 type; int32 uid; int32 table id; 4 x int32 skill ids;
//                  uint8 k; k x (int32 skill id, uint8 used points); uint16 remaining points;
//                  uint16 stat changes; uint8 level; int16 count; int32 exp; uint8 grade; int32 grade
//                  exp; uint8 batting order; uint8 position; uint8 stamina; uint8 condition;
//                  float64 b-data; uint8 last stat type; uint8 rest count; uint8 m; m x (uint8 stat
//                  type, uint8 value); the look: uint8 changed count; uint8 skin; 10 x uint8 face;
//                  uint8 body; 4 x uint32 costume items (skin, face, hair, beard); float32 height;
//                  uint8 undershirt, pants, guards, goggles, armband, hand, form; string back name;
//                  string player name; uint8 back no
//   items          uint16 n; per item: int32 uid; int32 table id; uint8 grade; uint8 level; uint32
//                  level exp; uint8 option type; uint8 option value; uint8 container; uint8 slot;
//                  int32 card uid; uint8 t; t x (uint8 type, uint8 value); int32 count; uint8 locked;
//                  uint8 (unused); uint32 duration; float64 expiry
//   package slots  uint8 n; per slot: uint8 number (1 to 7); uint8 state; int32 item id; uint8 item
//                  level; int32 count; uint8 reduction; int32 seconds left
//   league         uint8 pitcher rotation; 10 x (int32 wins, int32 losses); 11 x int32 team record
//   card records   season batter, season pitcher, total batter, total pitcher: uint8 n; per record
//                  int32 card uid, 15 x int32
//   missions       uint8 reward received; uint32 seconds left; uint8 n; per mission: uint32 id;
//                  int32 count; int32 goal; uint8 received
//   achievements   uint8 n; per achievement: uint32 id; int32 count; int32 goal; uint8 received
//   saved plays    uint8 n; per play: uint8 mode, type, inning, advertise; int32 challenge stage
//   buy limits     uint8 n; per limit: int32 shop uid; int32 count
//   event league   int32: from 1 running with that many seconds left, else starting in |v| seconds
//   challenges     uint8 n; per league: uint8 type, id, clear level, lose count, state
//   event rewards  uint8 n; per reward: uint8 type, id, clear level
//   shop timers    uint8 daily received; uint32 daily, event and league-up seconds left
//   specials       uint8 n; per product: uint32 shop id; uint8 shop type + 1; uint8 product type + 1;
//                  uint32 product id; uint32 count; uint8 money type
//   adverts        uint32 cool-down seconds; uint8 reward uid; uint8 view count
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "data/ITEM_BASE.h"
#include "data/LeagueManager.h"
#include "data/PACKAGE_SLOT_ITEM.h"
#include "data/ShopProductManager.h"
#include "foundation/PLAY_SAVE_DATA.h"
#include "tables/PlayerCostumeData.h"

namespace ballpark {

class PacketReader;

// A body that could not be read whole: the block it stopped in and why.
class PlayInfoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GamePlayInfo {
public:
    static constexpr std::size_t kRecordValues = 15;
    static constexpr std::size_t kLeagueRecords = 10;
    static constexpr std::size_t kLeagueTeamRecords = 11;
    static constexpr std::int32_t kPackageSlots = 7;

    struct Card {
        MAKE_PLAYERCARD_INFO m_Info;
        // The look that follows the card; only the ace card keeps it.
        PlayerCostumeData m_Look;
    };
    struct CardRecord {
        std::uint32_t m_CardUID = 0;
        std::array<std::int32_t, kRecordValues> m_Values{};
    };
    struct Mission {
        std::uint32_t m_UID = 0;
        std::int32_t m_NowCount = 0;
        std::int32_t m_GoalCount = 0;
        std::uint8_t m_Recv = 0;
    };
    using Achievement = Mission;
    struct ShopTimers {
        std::uint8_t m_DailyRecv = 0;
        std::uint32_t m_DailySec = 0;
        std::uint32_t m_EventSec = 0;
        std::uint32_t m_LeagueUpSec = 0;
    };
    struct Adverts {
        std::uint32_t m_CoolTimeSec = 0;
        std::uint8_t m_RewardUID = 0;
        std::uint8_t m_ViewCount = 0;
    };

    // Reads the whole body from the reader's current position; a cut body or an entry beyond a
    // record's capacity throws PlayInfoError naming the block, and nothing is kept.
    static GamePlayInfo Read(PacketReader& r);

    // Empties the card, item, record, mission, achievement, shop and league managers and the
    // account's saved plays, and fills them from the snapshot; `now` is the unscaled time the
    // countdowns start at. Throws std::logic_error, before anything changes, when a manager is missing.
    void Apply(float now) const;

    std::vector<Card> m_Cards;
    std::vector<ITEM_BASE> m_Items;
    std::vector<PACKAGE_SLOT_ITEM> m_PackageSlots;
    std::uint8_t m_PitcherRot = 0;
    std::array<STLEAGUE_RECORD, kLeagueRecords> m_LeagueRecords{};
    std::array<std::int32_t, kLeagueTeamRecords> m_LeagueTeamRecords{};
    // Season batter, season pitcher, total batter, total pitcher.
    std::array<std::vector<CardRecord>, 4> m_CardRecords;
    bool m_RecvDailyMissionReward = false;
    std::uint32_t m_DailyMissionRemainSec = 0;
    std::vector<Mission> m_Missions;
    std::vector<Achievement> m_Achievements;
    std::vector<PLAY_SAVE_DATA> m_SavePlays;
    std::vector<ITEM_BUY_LIMIT> m_BuyLimits;
    std::int32_t m_EventLeagueSec = 0;
    std::vector<CHALLENGE_LEAGUE_DATA> m_ChallengeLeagues;
    std::vector<LAST_EVENT_LEAGUE_REWARD_INFO> m_EventRewards;
    ShopTimers m_ShopTimers;
    std::vector<SpecialShopProduct> m_Specials;
    Adverts m_Adverts;
};

}  // namespace ballpark
