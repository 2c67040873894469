#pragma once
// TBDTeam: one side's match team data: its identity, its players (each a TBDPlayer with its own copy
// of the card and its fielding AI stats, owned here), the batting order, the fielders by fielding
// role, the designated hitter, the starting pitcher and the runs by inning. The teams in play are
// built on it and read it for the whole match.
//
// A side is built by one of three builders: the user's own side from his equipped cards, the
// real-time opponent from the cards the other client sent, any other side from the default line-up
// table. A builder refuses a side that would take the field short (a batting or fielding slot left
// empty, two players claiming one fielding slot, no starting pitcher for the rotation, a card id
// twice, a card the card table cannot build): it logs why, answers false and leaves the side without
// players, so the play state refuses to set the match up on it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/collections/OrderedMap.h"
#include "foundation/Engine.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/PlayerTypes.h"
#include "foundation/TEAM_TYPE.h"
#include "match/players/TBDPlayer.h"

namespace ballpark {

class PlayerCard;

class TBDTeam {
public:
    static constexpr int kLineupCount = 9;
    // Runs are kept for this many innings (half-inning counters 0 to 23).
    static constexpr int ciInningMax = 12;
    // Every player of a default side wears this uniform.
    static constexpr uint32_t kDefaultUniformID = 1000200;
    // The default side's line-up in the line-up table.
    static constexpr int32_t kDefaultLineupID = 1;

    TBDTeam() = default;
    virtual ~TBDTeam();
    TBDTeam(const TBDTeam&) = delete;
    TBDTeam& operator=(const TBDTeam&) = delete;

    // An empty side: no players, empty line-ups, no runs.
    void Initialize();
    // The user's own side (control type eCT_USER) from the team table row of the side's UID and the
    // equipped cards: the first three pitchers are the rotation, the one at the info's rotation index
    // starts; the equipped pitchers after them are the bullpen, players at ePDP_SUB_PITCHER with
    // their cards' order numbers. The first nine batters bat in list order and field by their
    // positions (position 0 is the designated hitter); later batters join the players only, each
    // with the error line "후보 뺐음~~~~~~~~~~~~~~~~". False, and no players, when the UID is not in
    // the team table or the side is refused.
    bool CreateMyTeam(TEAM_TYPE eTeamType, const MATCH_TEAM_INFO& teamInfo);
    // A side from line-up 1 of the default line-up table, every player at level 1 in uniform 1000200,
    // with the bullpen the card table gives its rotation (Bullpen::FromCardTable) at ePDP_SUB_PITCHER.
    bool CreateDefaultTeam(TEAM_TYPE eTeamType, const MATCH_TEAM_INFO& teamInfo, CONTROL_TYPE eControlType);
    // The real-time opponent from his received cards (three pitchers, then nine batters).
    bool CreateRTPlayVsTeam(TEAM_TYPE eTeamType, const MATCH_TEAM_INFO& teamInfo, CONTROL_TYPE eControlType);
    // A rematch's new starting pitcher, the one at the info's new rotation index: for the user's side
    // the equipped pitcher there (made a player when he is not one yet), for any other side the
    // opponent's card there when he is a player of this side; without such a card nothing changes.
    void ReMatch(const MATCH_TEAM_INFO& teamInfo);
    // Destroys every player (back to the pool) and drops the name, the line-ups, the runs and the
    // starting pitcher.
    void Destory();

    uint32_t GAME_INDEX() const { return m_UserIndex; }
    uint32_t TEAM_ID() const { return m_TeamID; }
    uint8_t TEAM_LOGO() const { return m_TeamLogo; }
    uint32_t UNIFORM_ID() const { return m_UniformID; }
    const std::string& TEAM_NAME() const { return m_TeamName; }
    CONTROL_TYPE CTYPE() const { return m_ControlType; }
    ::ballpark::TEAM_TYPE TEAM_TYPE() const { return m_TeamType; }
    void TEAM_TYPE(::ballpark::TEAM_TYPE value) { m_TeamType = value; }
    // The starting pitcher's card (his own copy), or none.
    PlayerCard* START_PITCHER() const { return m_StartPitcher; }

    // Every player, in the order they joined.
    std::vector<TBDPlayer*> GetAllPlayerList() const;
    // The player of a batting slot or a fielding role; none outside 0 to 8 or for an empty slot.
    TBDPlayer* GetBatterLineUPPlayer(int32_t slot) const;
    TBDPlayer* GetDefenderLineUPPlayer(int32_t role) const;
    // The player with that card id (the card table id), or his card; none when absent.
    TBDPlayer* FindPlayer(uint32_t cardID) const;
    PlayerCard* FindPlayerCard(uint32_t cardID) const;
    // The designated hitter's card (when he is a player) and then the cards of fielding slots 0 to 8,
    // stably sorted by batting order. Empty fielding slots are left out.
    std::vector<PlayerCard*> GetStartingLineup() const;
    // True when an entry of the list is positive and equals the card id.
    static bool IsChangedSubPlayer(uint32_t cardID, const std::vector<int32_t>& changedIDs);
    uint32_t DH_PLAYER_CARD_ID() const { return m_DHPlayerCardID; }

    // Runs by inning, index 0 the first inning; an inning outside 0 to 11 throws std::out_of_range.
    int32_t GetInningScore(int32_t inning) const;
    const std::array<int32_t, ciInningMax>& GetInningScore() const { return m_InningScore; }
    // The runs of innings first to last, counted from 1, both included.
    int32_t GetPlayedInningScore(int32_t first, int32_t last) const;
    // Runs added to / set for an inning; an inning outside 0 to 11 is refused with an error line
    // (false) and nothing changes.
    bool AddScore(int32_t inning, int32_t runs);
    bool SetInningScore(int32_t inning, int32_t runs);
    void LogAllPlayer() const {}

private:
    // How a builder files a player: a batting slot or none, and a fielding position or none.
    struct Placement {
        int32_t battingSlot = -1;
        bool fields = false;  // fills the fielding slot of his card's position (1 to 9), or is the DH (0)
    };
    // The side's identity from the match team info; the uniform id as given.
    void SetIdentity(::ballpark::TEAM_TYPE eTeamType, const MATCH_TEAM_INFO& teamInfo, uint32_t uniformID);
    // A pooled player made for the card (copied) or for the card id (from the card table): strength
    // refilled, AI stats computed, the uniform put on, a pitcher's ball-mix and ball-course levels set
    // from his level; added under the card id. None (the reason kept for Refuse) when the id is taken
    // or the card cannot be made.
    TBDPlayer* AddPlayer(uint32_t cardID, DEF_POSITION ePosition, const PlayerCard* card);
    // Files a player in a batting slot and, by his card's position, in a fielding slot or as the DH;
    // false (the reason kept) when the fielding slot is held by another player or the position has no
    // fielding slot and is no DH.
    bool PlaceBatter(int32_t slot, TBDPlayer* player);
    // The starting pitcher: fielding slot 1 and his own card.
    bool PlaceStartPitcher(TBDPlayer* player);
    // The final check of a built side: every batting and fielding slot filled and a starting pitcher.
    bool CheckComplete();
    // Logs why the side is refused, drops its players and answers false.
    bool Refuse(const std::string& reason);
    void DropPlayers();
    std::size_t InningIndex(int32_t inning) const;
    // Whether runs can be written for the inning; logs the refused write of that operation.
    bool CheckInningWrite(int32_t inning, const char* operation) const;

    uint32_t m_UserIndex = 0;
    uint32_t m_TeamID = 0;
    uint8_t m_TeamLogo = 0;
    uint32_t m_UniformID = 0;
    std::string m_TeamName;
    OrderedMap<uint32_t, std::unique_ptr<TBDPlayer>> m_PlayerList;
    std::array<TBDPlayer*, kLineupCount> m_BatterLineupList{};
    std::array<TBDPlayer*, kLineupCount> m_DefenderLineupList{};
    uint32_t m_DHPlayerCardID = 0;
    PlayerCard* m_StartPitcher = nullptr;
    CONTROL_TYPE m_ControlType = CONTROL_TYPE::eCT_NONE;
    ::ballpark::TEAM_TYPE m_TeamType = ::ballpark::TEAM_TYPE::eTM_AWAY;
    std::array<int32_t, ciInningMax> m_InningScore{};
    std::string m_BuildFault;  // why the last AddPlayer or Place* refused
};

}  // namespace ballpark
