#pragma once
// The play-information notice N_GAME_PLAYINFO (4015) as the game channel sends it: a plain record of
// every block, written in the order the client reads them (the layout is in net/GamePlayInfo.h).
// Counts are written as the entries stand, so a body may carry more than the client's records hold.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/server/GameServerDouble.h"

namespace ballpark::server {

// A player's look, as it follows each card and as the team-creation request carries it.
struct PlayInfoLook {
    std::uint8_t m_ChangedCount = 0;
    std::uint8_t m_SkinType = 1;
    std::array<std::uint8_t, 10> m_Face{};
    std::uint8_t m_Body = 0;
    std::array<std::uint32_t, 4> m_Inventory{};
    float m_Height = 1.8f;
    std::uint8_t m_Undershirt = 0;
    std::uint8_t m_Pants = 0;
    std::uint8_t m_Guards = 0;
    std::uint8_t m_Goggles = 0;
    std::uint8_t m_Armband = 0;
    std::uint8_t m_Hand = 0;
    std::uint8_t m_Form = 0;
    std::string m_BackName;
    std::string m_PlayerName;
    std::uint8_t m_BackNo = 0;
};

struct PlayInfoCard {
    std::uint8_t m_CardType = 0;
    std::uint32_t m_CardUID = 0;
    std::uint32_t m_TblCardID = 0;
    std::array<std::uint32_t, 4> m_SkillUID{};
    // Skill id and used points: an own skill's points, or a position skill.
    std::vector<std::pair<std::uint32_t, std::uint8_t>> m_UsedPoints;
    std::uint16_t m_RemainAP = 0;
    std::uint16_t m_StatChangeCount = 0;
    std::uint8_t m_Level = 1;
    std::int16_t m_CardCount = 1;
    std::int32_t m_CardExp = 0;
    std::uint8_t m_Grade = 1;
    std::int32_t m_GradeExp = 0;
    std::uint8_t m_BattingOrder = 0;
    std::uint8_t m_DefPosition = 0;
    std::uint8_t m_Stamina = 100;
    std::uint8_t m_Condition = 0;
    double m_dfBData = 0.0;
    std::uint8_t m_LastStatType = 1;  // as sent: one above the stored type
    std::uint8_t m_RestCount = 0;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> m_LevelUpStats;  // type as sent, value
    PlayInfoLook m_Look;
};

struct PlayInfoItem {
    std::uint32_t m_UID = 0;
    std::uint32_t m_TblID = 0;
    std::uint8_t m_Grade = 1;
    std::uint8_t m_Level = 1;
    std::uint32_t m_LevelExp = 0;
    std::uint8_t m_BaseOptionType = 0;
    std::uint8_t m_BaseOptionValue = 0;
    std::uint8_t m_ContainerType = 0;
    std::uint8_t m_EquipSlot = 0;
    std::uint32_t m_EquipCardUID = 0;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> m_Training;
    std::uint32_t m_Count = 1;
    std::uint8_t m_Locked = 0;
    std::uint32_t m_DurationTime = 0;
    double m_ExpireTime = 0.0;
};

struct PlayInfoBody {
    struct PackageSlot {
        std::uint8_t m_Number = 1, m_State = 0;
        std::uint32_t m_ItemID = 0;
        std::uint8_t m_ItemLv = 0;
        std::uint32_t m_Count = 0;
        std::uint8_t m_Reduction = 0;
        std::uint32_t m_RemainSec = 0;
    };
    struct Record {
        std::uint32_t m_CardUID = 0;
        std::array<std::int32_t, 15> m_Values{};
    };
    struct Count {
        std::uint32_t m_UID = 0;
        std::int32_t m_NowCount = 0, m_GoalCount = 0;
        std::uint8_t m_Recv = 0;
    };
    struct SavePlay {
        std::uint8_t m_GameMode = 0, m_GameType = 0, m_PlayInning = 0, m_Advertise = 0;
        std::uint32_t m_ChallengeStageID = 0;
    };
    struct Challenge {
        std::uint8_t m_Type = 0, m_ID = 0, m_ClearLevel = 0, m_LoseCount = 0, m_State = 0;
    };
    struct Reward {
        std::uint8_t m_Type = 0, m_ID = 0, m_ClearLevel = 0;
    };
    struct Special {
        std::uint32_t m_ShopID = 0;
        std::uint8_t m_ShopTypeSent = 1, m_ProductTypeSent = 1;  // as sent: one above the kinds
        std::uint32_t m_ProductID = 0, m_Count = 0;
        std::uint8_t m_MoneyType = 0;
    };

    std::vector<PlayInfoCard> m_Cards;
    std::vector<PlayInfoItem> m_Items;
    std::vector<PackageSlot> m_PackageSlots;
    std::uint8_t m_PitcherRot = 0;
    std::array<std::pair<std::uint32_t, std::uint32_t>, 10> m_LeagueRecords{};  // wins, losses
    std::array<std::int32_t, 11> m_LeagueTeamRecords{};
    // Season batter, season pitcher, total batter, total pitcher.
    std::array<std::vector<Record>, 4> m_CardRecords;
    std::uint8_t m_DailyMissionRewardRecv = 0;
    std::uint32_t m_DailyMissionRemainSec = 0;
    std::vector<Count> m_Missions;
    std::vector<Count> m_Achievements;
    std::vector<SavePlay> m_SavePlays;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_BuyLimits;  // shop uid, count
    std::int32_t m_EventLeague = 0;
    std::vector<Challenge> m_Challenges;
    std::vector<Reward> m_EventRewards;
    std::uint8_t m_DailyRecv = 0;
    std::uint32_t m_DailySec = 0, m_EventSec = 0, m_LeagueUpSec = 0;
    std::vector<Special> m_Specials;
    std::uint32_t m_AdsCoolTimeSec = 0;
    std::uint8_t m_AdsRewardUID = 0;
    std::uint8_t m_AdsViewCount = 0;

    std::vector<std::uint8_t> Bytes() const;
};

// One card entry with its look, as the cards block carries it.
void WritePlayInfoCard(PacketBody& b, const PlayInfoCard& card);
// A look as it follows a card, and back; the team-creation request lays it out without the
// changed count.
void WritePlayInfoLook(PacketBody& b, const PlayInfoLook& look);
PlayInfoLook ReadPlayInfoLook(BodyReader& r, bool withChangedCount = true);

}  // namespace ballpark::server
