#pragma once
// RTPlayManager (TINFO::RTPLAY(), made after patching): the online match manager. Held here: the
// opponent's team base info of the current online match, the match uid, the battle status the server
// last reported, the kind of match asked for, the league levels, and this plate appearance's record
// and achievement lists, which the turn record fills and the turn result sends; the play-action
// exchange (the actions the other client sent and those this client waits for, one list of each per
// player role 0 to 12) and the four turn snapshots (this client's start and result, the other
// client's as received). The match reaches it as its OnlineMatchOutlet. Matchmaking belongs to the
// real-time match work.
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "foundation/Engine.h"
#include "foundation/TEAM_TYPE.h"
#include "match/framework/OnlineMatchOutlet.h"
#include "match/realtime/RTPlayTurnResult.h"
#include "foundation/SD_USER_TEAM_BASE_INFO.h"
#include "match/status/RTPlayActionOutlet.h"
#include "match/team/VsTeamSource.h"
#include "net/E_BATTLE_STATUS.h"
#include "net/E_REQUEST_GAME_TYPE.h"

namespace ballpark {

class PacketReader;
class PlayerCard;
class TBAEPlayInfo;

// A record entry of the current plate appearance.
struct RTPlayTurnRecord {
    uint32_t m_TeamIndex = 0;  // the card's team key
    uint32_t m_CardUID = 0;
    uint8_t m_CardType = 0;
    uint8_t m_Type = 0;  // the record kind
    uint8_t m_AddCount = 0;
    bool operator==(const RTPlayTurnRecord&) const = default;
};

// An achievement entry: it counts for the team.
struct RTPlayTurnAchievement {
    uint32_t m_TeamIndex = 0;
    uint8_t m_Type = 0;
    uint8_t m_AddCount = 0;
    bool operator==(const RTPlayTurnAchievement&) const = default;
};

class RTPlayManager : public VsTeamSource, public RTPlayActionOutlet, public OnlineMatchOutlet {
public:
    RTPlayManager() = default;
    ~RTPlayManager() override = default;

    // The opponent's team base info of the current online match as received from the server.
    SD_USER_TEAM_BASE_INFO& VsTeamGetTeamBaseInfo() { return m_VsTeamBaseInfo; }
    const SD_USER_TEAM_BASE_INFO& VsTeamGetTeamBaseInfo() const { return m_VsTeamBaseInfo; }
    // Keeps the opponent's team base info as received; it has arrived from then on.
    void VsTeamSetTeamBaseInfo(const SD_USER_TEAM_BASE_INFO& info) {
        m_VsTeamBaseInfo = info;
        m_bVsTeamBaseInfo = true;
    }
    // Clears the opponent's data in place: no base info has arrived.
    void ClearVSTeamInfo() override {
        m_VsTeamBaseInfo = SD_USER_TEAM_BASE_INFO();
        m_bVsTeamBaseInfo = false;
    }
    // VsTeamSource: the base info once VsTeamSetTeamBaseInfo has kept one. The opponent's cards are
    // built from his player records when the match is about to start, which this manager does not do
    // yet: the list is empty, and a side built from it is refused.
    bool HasVsTeamBaseInfo() const override { return m_bVsTeamBaseInfo; }
    std::vector<PlayerCard*> VsTeamGetPlayerCardList() const override { return {}; }

    uint32_t GetMatchUID() const { return m_MatchUID; }
    void SetMatcUID(uint32_t uid) { m_MatchUID = uid; }
    E_BATTLE_STATUS BATTLE_STATUS() const { return m_eBattleStatus; }
    void BATTLE_STATUS(E_BATTLE_STATUS value) { m_eBattleStatus = value; }
    E_REQUEST_GAME_TYPE REQUEST_GAME_TYPE() const { return m_eRequestGameType; }
    void REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE value) { m_eRequestGameType = value; }
    uint8_t LEAGUE_LEVEL() const { return m_LeagueLv; }
    void LEAGUE_LEVEL(uint8_t value) { m_LeagueLv = value; }
    uint8_t OLD_LEAGUE_LEVEL() const { return m_OldLeagueLv; }
    void OLD_LEAGUE_LEVEL(uint8_t value) { m_OldLeagueLv = value; }
    // The league level back from the old league level (after a friend match).
    void RestoreLeagueLevel() { m_LeagueLv = m_OldLeagueLv; }
    // The online match's state back to its start: no opponent data, match uid 0, no skip votes, battle status
    // eBS_NOT_EXIST, no turn lists, no play actions, cleared snapshots.
    void Clear();

    // ---- the skip votes: whether each side (away, home) has asked to skip the presentation that
    // runs; a side outside the two reads false and is not marked.
    bool GetReady(TEAM_TYPE eTeam) const {
        const int side = static_cast<int>(eTeam);
        return side >= 0 && side < 2 && m_bReady[static_cast<std::size_t>(side)];
    }
    void SetReady(TEAM_TYPE eTeam) {
        const int side = static_cast<int>(eTeam);
        if (side >= 0 && side < 2) m_bReady[static_cast<std::size_t>(side)] = true;
    }
    void ClearReady() { m_bReady = {false, false}; }

    // ---- the play-action exchange
    // Sends the action to the other client (R_BSERVER_RTPLAY_ACTION, unencrypted); a packet the
    // connection cannot take is dropped with its log line.
    void SEND_RTPLAY_ACTION(const ST_RTPLAY_ACTION& stAction) override;
    // Reads a delivered action (D_BSERVER_RTPLAY_ACTION) and routes it. A body that is cut or names
    // an action, role, result or time that cannot be is refused with an error line and dropped.
    void RECV_RTPLAY_ACTION(PacketReader& reader);
    // Routes a received action: an event advance is filed under its role and handed at once to the
    // current match's play state; any other action is handed over at once when this client waits
    // for it (the wait then ends), else filed until this client's player reaches the decision.
    void RECV_RTPLAY_ACTION(const ST_RTPLAY_ACTION& stAction);
    ST_RTPLAY_ACTION GetRecvRTPlayAction(SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) override;
    // As GetRecvRTPlayAction, leaving the action filed.
    ST_RTPLAY_ACTION FindRecvRTPlayAction(SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) const;
    void RemoveRecvRTPlayAction(SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) override;
    void AddRTPlayWaitAction(SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) override;
    ST_RTPLAY_ACTION GetWaitRTPlayAction(SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) override;
    bool CheckAddWaitAction(SIPLAYER_ROLE eRole, E_RTPLAY_ACTION eAction) const;
    // Every received and waited action, the record list and the achievement list emptied (at the
    // start of each pitch).
    void ClearActionList();

    // ---- the turn snapshots
    // This client's snapshot of the pitch's start, and of its end with the turn result.
    void MakeTurnStart(const TBAEPlayInfo& playInfo) { m_MyTurnStart.MakeStart(playInfo); }
    void MakeMyResult(const TBAEPlayInfo& playInfo, TURN_RESULT eResult) { m_MyTurnResult.MakeResult(playInfo, eResult); }
    const RTPlayTurnResult& RTPLAY_MY_TURN_START() const { return m_MyTurnStart; }
    const RTPlayTurnResult& RTPLAY_MY_TURN_RESULT() const { return m_MyTurnResult; }
    RTPlayTurnResult& RTPLAY_RECV_TURN_START() { return m_RecvTurnStart; }
    RTPlayTurnResult& RTPLAY_RECV_TURN_RESULT() { return m_RecvTurnResult; }

    // Appends the card's team key, unique id and card type with the kind and the count.
    void AddRecord(const PlayerCard& card, uint8_t kind, int32_t count) override;
    // Appends the card's team key with the kind and the count.
    void AddAchievement(const PlayerCard& card, uint8_t kind, int32_t count) override;
    const std::vector<RTPlayTurnRecord>& RECORD_LIST() const { return m_RecordList; }
    const std::vector<RTPlayTurnAchievement>& ACHIEVEMENT_LIST() const { return m_AchievementList; }
    bool RUNNER_LEAD() const { return m_bRunnerLead; }
    int32_t RUNNER_LEAD_VALUE() const { return m_RunnerLeadValue; }
    void SetRunnerLead(bool bOn, int32_t iValue) override {
        m_bRunnerLead = bOn;
        m_RunnerLeadValue = iValue;
    }
    // Both lists emptied, as at a turn's start.
    void ClearTurnRecord() override {
        m_RecordList.clear();
        m_AchievementList.clear();
    }

private:
    SD_USER_TEAM_BASE_INFO m_VsTeamBaseInfo;
    bool m_bVsTeamBaseInfo = false;
    uint32_t m_MatchUID = 0;
    std::array<bool, 2> m_bReady = {false, false};
    E_BATTLE_STATUS m_eBattleStatus = E_BATTLE_STATUS::eBS_NOT_EXIST;
    E_REQUEST_GAME_TYPE m_eRequestGameType = E_REQUEST_GAME_TYPE::eRGT_NONE;
    uint8_t m_LeagueLv = 0;
    uint8_t m_OldLeagueLv = 0;
    std::vector<RTPlayTurnRecord> m_RecordList;
    std::vector<RTPlayTurnAchievement> m_AchievementList;
    bool m_bRunnerLead = false;
    int32_t m_RunnerLeadValue = 0;
    static constexpr int kRoleLists = 13;  // player roles 0 (catcher) to 12 (runner on third)
    using ActionList = std::deque<ST_RTPLAY_ACTION>;
    // The lists' index of a role; -1 outside 0 to 12. The received and waited lists of a role, none
    // outside 0 to 12.
    static int ListIndex(SIPLAYER_ROLE eRole);
    ActionList* RecvList(SIPLAYER_ROLE eRole) {
        const int index = ListIndex(eRole);
        return index < 0 ? nullptr : &m_PlayRecvActionList[static_cast<std::size_t>(index)];
    }
    ActionList* WaitList(SIPLAYER_ROLE eRole) {
        const int index = ListIndex(eRole);
        return index < 0 ? nullptr : &m_PlayWaitActionList[static_cast<std::size_t>(index)];
    }
    std::array<ActionList, kRoleLists> m_PlayRecvActionList;
    std::array<ActionList, kRoleLists> m_PlayWaitActionList;
    RTPlayTurnResult m_MyTurnStart;
    RTPlayTurnResult m_MyTurnResult;
    RTPlayTurnResult m_RecvTurnStart;
    RTPlayTurnResult m_RecvTurnResult;
};

}  // namespace ballpark
