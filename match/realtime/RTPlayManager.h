#pragma once
// RTPlayManager (TINFO::RTPLAY(), made after patching): the online match manager. Held here: the
// opponent's team base info of the current online match, the match uid, the battle status the server
// last reported, the kind of match asked for, the league levels, and this plate appearance's record
// and achievement lists, which the turn record fills and the turn result sends; the play-action
// exchange (the actions the other client sent and those this client waits for, one list of each per
// player role 0 to 12) and the four turn snapshots (this client's start and result, the other
// client's as received). The match reaches it as its OnlineMatchOutlet, the battle-server packets as
// their RTPlayServerOutlet: matchmaking fills the uid, levels, status and team keys, the opponent's
// team arrives as records, and the manager builds the opponent's cards and the online match from them
// (CreateMatch). The two sides of the match (away 0, home 1) hold team key, control type, emblem,
// league level, country, trophies, name, ready flag, emoticon, lead and social id.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "data/ITEM_BASE.h"
#include "foundation/Engine.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/SD_USER_TEAM_BASE_INFO.h"
#include "match/framework/OnlineMatchOutlet.h"
#include "match/realtime/NetworkAI.h"
#include "match/realtime/RTPlayTurnResult.h"
#include "match/status/RTPlayActionOutlet.h"
#include "match/team/VsTeamSource.h"
#include "net/E_BATTLE_STATUS.h"
#include "net/E_REQUEST_GAME_TYPE.h"
#include "net/RTPlayServerOutlet.h"
#include "net/SD_USER_PLAYER_BASE_INFO.h"
#include "tables/PlayerCostumeData.h"

namespace ballpark {

class PacketReader;
class TBAEPlayInfo;

#define ENUM_TYPE E_CHECK_DATA_STATUS
#define ENUM_BASE uint8_t
#define ENUM_DEF "match/realtime/E_CHECK_DATA_STATUS.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE E_SKIP_STATE
#define ENUM_BASE uint8_t
#define ENUM_DEF "match/realtime/E_SKIP_STATE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE E_EMOTICON_TYPE
#define ENUM_BASE uint8_t
#define ENUM_DEF "match/realtime/E_EMOTICON_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// One side of the online match.
struct RTPLAY_TEAM {
    uint32_t m_TeamDBKey = 0;
    CONTROL_TYPE m_eCType = CONTROL_TYPE::eCT_NONE;
    uint8_t m_EmblemNo = 0;
    uint32_t m_EmblemItemID = 0;
    uint8_t m_LeagueLv = 0;
    uint32_t m_CountryCode = 0;
    uint32_t m_TrophyCnt = 0;
    std::string m_TeamName;
    bool m_bReady = false;
    std::shared_ptr<NetworkAI> m_NetworkAI;  // the side's AI holder in a substitute match, else none
    E_EMOTICON_TYPE m_eEmoticonType = E_EMOTICON_TYPE::eET_NONE;
    bool m_bLead = false;
    std::string m_FacebookID;
};

// The opponent's team as received: every player is in playerBaseInfo and in one of the pitcher and
// batter lists; every item, team and player items alike, in EquipInfo.
struct RTPLAY_VS_TEAMINFO {
    using PlayerList = std::vector<std::shared_ptr<SD_USER_PLAYER_BASE_INFO>>;
    SD_USER_TEAM_BASE_INFO teamBaseInfo;
    uint8_t controlType = 0;
    PlayerList pitcherBaseInfo;
    PlayerList batterBaseInfo;
    PlayerList playerBaseInfo;
    std::map<uint32_t, PlayerCostumeData> playerCostumeInfo;
    std::vector<ITEM_BASE> EquipInfo;
    std::vector<std::unique_ptr<PlayerCard>> playerCardList;
};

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

class RTPlayManager : public VsTeamSource,
                      public RTPlayActionOutlet,
                      public OnlineMatchOutlet,
                      public RTPlayServerOutlet {
public:
    RTPlayManager() = default;
    ~RTPlayManager() override = default;

    // ---- the opponent's received team
    SD_USER_TEAM_BASE_INFO& VsTeamGetTeamBaseInfo() { return m_vsTeamInfo.teamBaseInfo; }
    const SD_USER_TEAM_BASE_INFO& VsTeamGetTeamBaseInfo() const { return m_vsTeamInfo.teamBaseInfo; }
    uint32_t VsTeamGetTeamDBKey() const { return m_vsTeamInfo.teamBaseInfo.m_TeamDBKey; }
    uint32_t GetVsTeamTeamIndex() const { return m_bVsTeamBaseInfo ? m_vsTeamInfo.teamBaseInfo.m_TeamIndex : 0; }
    // Keeps the opponent's team base info as received; it has arrived from then on.
    void VsTeamSetTeamBaseInfo(const SD_USER_TEAM_BASE_INFO& info) override {
        m_vsTeamInfo.teamBaseInfo = info;
        m_bVsTeamBaseInfo = true;
    }
    void VsTeamSetControlType(uint8_t controlType) override { m_vsTeamInfo.controlType = controlType; }
    uint8_t VsTeamControlType() const { return m_vsTeamInfo.controlType; }
    // Both sides' entries cleared, the opponent's team emptied, data status eCDS_NONE.
    void ClearVSTeamInfo() override;
    void VsTeamAddPitcherBaseInfo(uint32_t uid, std::shared_ptr<SD_USER_PLAYER_BASE_INFO> info) override;
    void VsTeamAddBatterBaseInfo(uint32_t uid, std::shared_ptr<SD_USER_PLAYER_BASE_INFO> info) override;
    SD_USER_PLAYER_BASE_INFO* VsTeamFindPlayer(uint32_t uid) const;
    bool VsTeamAddCostumeData(uint32_t uid, const PlayerCostumeData& costume) override;
    const PlayerCostumeData* VsTeamGetCosumeData(uint32_t uid) const;
    void VsTeamAddEquip(const ITEM_BASE& item) override { m_vsTeamInfo.EquipInfo.push_back(item); }
    const ITEM_BASE* VsTeamGetItem(uint32_t uid) const;
    // The item's uid and table id into the team's equipment slot m_EquipSlot; a slot past the team's
    // eleven is logged and changes nothing.
    void VsTeamRegistTeamItem(const ITEM_BASE& item) override;
    // The item's uid and table id into the equipment slot m_EquipSlot of that card's player; no
    // such player (or a slot past six) is logged and changes nothing.
    void VsTeamRegistPlayerItem(uint32_t cardUID, const ITEM_BASE& item) override;
    // The player, pitcher and batter lists, the items and the costumes emptied.
    void VsTeamClearInfo();
    const RTPLAY_VS_TEAMINFO& VsTeamInfo() const { return m_vsTeamInfo; }
    // The equipment training sums of the team's items (slot 1) and of that card's items (slot 2).
    SD_USER_PLAYER_BASE_INFO::TrainingSum VsTeamCalcTeamEquipTraningStat() const;
    SD_USER_PLAYER_BASE_INFO::TrainingSum VsTeamCalcPlayerEquipTraningStat(uint32_t cardUID) const;
    // The opponent's cards from the received records: pitchers, then batters, in list order.
    void VsTeamBuildPlayerCard() override;
    PlayerCard* GetVsTeamPlayerCard(uint32_t uid) const;
    // VsTeamSource: the base info once VsTeamSetTeamBaseInfo has kept one; the built cards.
    bool HasVsTeamBaseInfo() const override { return m_bVsTeamBaseInfo; }
    std::vector<PlayerCard*> VsTeamGetPlayerCardList() const override;

    // ---- the two sides
    void SetTeamIndex(TEAM_TYPE eSide, uint32_t teamKey) override { m_TeamIndex[Side(eSide)] = teamKey; }
    uint32_t GetTeamIndex(TEAM_TYPE eSide) const { return m_TeamIndex[Side(eSide)]; }
    // Home when the home side's key is the signed-in account's team key, else away.
    TEAM_TYPE GetMyTeamType() const;
    TEAM_TYPE GetVsTeamType() const;
    // A side other than away or home reads false and is not marked.
    void SetReady(TEAM_TYPE eSide) {
        if (IsSide(eSide)) m_RTPlayTeam[Side(eSide)].m_bReady = true;
    }
    bool GetReady(TEAM_TYPE eSide) const { return IsSide(eSide) && m_RTPlayTeam[Side(eSide)].m_bReady; }
    void ClearReady() {
        for (RTPLAY_TEAM& team : m_RTPlayTeam) team.m_bReady = false;
    }
    bool AllReady() const { return m_RTPlayTeam[0].m_bReady && m_RTPlayTeam[1].m_bReady; }
    // The side that is not the user's: away when the away side is played over the network.
    void SetAIReady();
    // Both ready flags cleared, the substitute's side ready in a substitute match, then the state.
    void SetSkipState(E_SKIP_STATE eState);
    E_SKIP_STATE GetSkipState() const { return m_eSkipState; }
    RTPLAY_TEAM GetRTPlayTeamInfo(TEAM_TYPE eSide) const { return m_RTPlayTeam[Side(eSide)]; }
    RTPLAY_TEAM GetRTPlayTeamInfo(bool bMyTeam) const {
        return GetRTPlayTeamInfo(bMyTeam ? GetMyTeamType() : GetVsTeamType());
    }
    void SetRTPlayTeamInfo(TEAM_TYPE eSide, const RTPLAY_TEAM& team) { m_RTPlayTeam[Side(eSide)] = team; }
    void ClearRTPlayTeamInfo(TEAM_TYPE eSide);
    void SetEmoticonType(TEAM_TYPE eSide, E_EMOTICON_TYPE eType) { m_RTPlayTeam[Side(eSide)].m_eEmoticonType = eType; }
    E_EMOTICON_TYPE GetEmoticonType(TEAM_TYPE eSide) const { return m_RTPlayTeam[Side(eSide)].m_eEmoticonType; }
    // Both sides from the opponent's base info and the signed-in account.
    void BuildTeamInfo();
    // The online match of that type: its MATCH_INFO made and added to the match manager, its state
    // machine prepared with the scene host and its mode built; then, unless the opponent is a
    // substitute, the opponent recorded as a recent battle opponent. A match whose teams cannot be
    // put in play (the opponent's base info missing or naming a team the tables do not hold, a
    // line-up that fields no team) is refused: the reason logged in red, the match destroyed (the
    // match it pushed down current again) and the session cleared (Clear).
    E_CREATE_MATCH_RESULT CreateMatch(TPMATCHPLAYER_TYPE matchPlayerType) override;

    // ---- the substitute's AI holders
    // An AI holder, reset and bound to the play state and the side's team, for each side not played
    // by the user.
    void BuildAI(TBAEPlayInfo& playInfo);
    // The match state to the away side's holder, then the home side's, where present.
    void OnEnter(TMATCHPLAYER_STATE eState);
    void UpdateAI(TMATCHPLAYER_STATE eState);

    // ---- the session
    uint32_t GetMatchUID() const override { return m_MatchUID; }
    void SetMatcUID(uint32_t uid) override { m_MatchUID = uid; }
    E_BATTLE_STATUS BATTLE_STATUS() const { return m_eBattleStatus; }
    void BATTLE_STATUS(E_BATTLE_STATUS value) override { m_eBattleStatus = value; }
    E_CHECK_DATA_STATUS CHECK_DATA_STATUS() const { return m_eDataStatus; }
    void CHECK_DATA_STATUS(E_CHECK_DATA_STATUS value) { m_eDataStatus = value; }
    E_REQUEST_GAME_TYPE REQUEST_GAME_TYPE() const override { return m_eRequestGameType; }
    void REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE value) override { m_eRequestGameType = value; }
    uint8_t LEAGUE_LEVEL() const override { return m_LeagueLv; }
    void LEAGUE_LEVEL(uint8_t value) override { m_LeagueLv = value; }
    uint8_t OLD_LEAGUE_LEVEL() const { return m_OldLeagueLv; }
    void OLD_LEAGUE_LEVEL(uint8_t value) override { m_OldLeagueLv = value; }
    uint8_t EVENT_LEAGUE_LEVEL() const override { return m_EventLeagueLv; }
    void EVENT_LEAGUE_LEVEL(uint8_t value) override { m_EventLeagueLv = value; }
    // The event league level times three for an event request, else the league level (byte sums).
    uint8_t AI_LEVEL() const;
    bool AI_Battle() const override { return m_bAI_Battle; }
    void AI_Battle(bool value) override { m_bAI_Battle = value; }
    bool MatchSucc() const { return m_bMatchSucc; }
    void MatchSucc(bool value) override { m_bMatchSucc = value; }
    int32_t DIRECTOR_UID() const { return m_DirectorUID; }
    void DIRECTOR_UID(int32_t value) { m_DirectorUID = value; }
    uint8_t BAT_ORDER() const { return m_SBOrder; }
    void BAT_ORDER(uint8_t value) { m_SBOrder = value; }
    // The league level back from the old league level (after a friend match).
    void RestoreLeagueLevel() { m_LeagueLv = m_OldLeagueLv; }
    // The session back to its start: match uid 0, battle status eBS_NOT_EXIST, data status
    // eCDS_NONE, no substitute, both sides and the opponent's team cleared, no turn lists, no play
    // actions, cleared snapshots, no match success. The requested game type, the league levels, the
    // skip state, the director uid, the batting order and the runner lead keep their values.
    void Clear();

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
    int32_t RUNNER_LEAD_VALUE() const { return m_btRunnerLeadValue; }
    // The lead chosen is 0 (none) or one of the three lead distances (1 to 3); any other value is
    // kept as none.
    void SetRunnerLead(bool bOn, int32_t iValue) override {
        m_bRunnerLead = bOn;
        m_btRunnerLeadValue = iValue >= 0 && iValue <= 3 ? static_cast<uint8_t>(iValue) : 0;
    }
    // The lead the other client sent: on when not 0, the value kept as received (a value above 3
    // names no lead distance but is kept).
    void SetRunnerLeadReceived(uint8_t value) {
        m_bRunnerLead = value != 0;
        m_btRunnerLeadValue = value;
    }
    // The record and achievement lines of a received turn result, in place of the lists.
    void SetRecvTurnLists(std::vector<RTPlayTurnRecord> records, std::vector<RTPlayTurnAchievement> achievements) {
        m_RecordList = std::move(records);
        m_AchievementList = std::move(achievements);
    }
    // Empties the record and achievement lists.
    void ClearRecordList() {
        m_RecordList.clear();
        m_AchievementList.clear();
    }
    // Both lists emptied, as at a turn's start.
    void ClearTurnRecord() override { ClearRecordList(); }

private:
    static std::size_t Side(TEAM_TYPE eSide) { return eSide == TEAM_TYPE::eTM_HOME ? 1u : 0u; }
    static bool IsSide(TEAM_TYPE eSide) { return eSide == TEAM_TYPE::eTM_AWAY || eSide == TEAM_TYPE::eTM_HOME; }
    RTPLAY_VS_TEAMINFO m_vsTeamInfo;
    bool m_bVsTeamBaseInfo = false;
    uint8_t m_EventLeagueLv = 0;
    std::array<uint32_t, 2> m_TeamIndex{};
    std::array<RTPLAY_TEAM, 2> m_RTPlayTeam{};
    bool m_bAI_Battle = false;
    E_CHECK_DATA_STATUS m_eDataStatus = E_CHECK_DATA_STATUS::eCDS_NONE;
    E_SKIP_STATE m_eSkipState = E_SKIP_STATE::eSS_NONE;
    int32_t m_DirectorUID = 0;
    uint8_t m_SBOrder = 0;
    bool m_bMatchSucc = false;
    uint32_t m_MatchUID = 0;
    E_BATTLE_STATUS m_eBattleStatus = E_BATTLE_STATUS::eBS_NOT_EXIST;
    E_REQUEST_GAME_TYPE m_eRequestGameType = E_REQUEST_GAME_TYPE::eRGT_NONE;
    uint8_t m_LeagueLv = 0;
    uint8_t m_OldLeagueLv = 0;
    std::vector<RTPlayTurnRecord> m_RecordList;
    std::vector<RTPlayTurnAchievement> m_AchievementList;
    bool m_bRunnerLead = false;
    uint8_t m_btRunnerLeadValue = 0;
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
