// The real-time match manager's two sides, the opponent's received team, the cards built from it and
// the online match made from both.
#include <algorithm>

#include "data/FriendManager.h"
#include "data/LeagueManager.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/realtime/RTPlayManager.h"
#include "match/realtime/VsBackNameOutlet.h"
#include "match/team/TBAEPlayInfo.h"
#include "net/GamePotManager.h"
#include "net/TAccountManager.h"
#include "tables/SITeamTBL.h"

namespace ballpark {

namespace {

constexpr uint8_t kFacebookAccount = 2;  // eGAT_FACEBOOK
constexpr uint8_t kTeamSlot = 1;
constexpr uint8_t kPlayerSlot = 2;

// Gives 0 when no account is signed in, so callers that compare keys then compare against 0.
uint32_t AccountTeamKey() {
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    return account ? account->m_TeamDBKey : 0;
}

// Adds an item's base option and its training slots to a training sum (types past the sum's end
// add nothing).
void AddTraining(SD_USER_PLAYER_BASE_INFO::TrainingSum& sum, const ITEM_BASE& item) {
    // The base option counts for type 0 as well, whereas a training slot of type 0 is an empty
    // slot and is skipped below. A base option of type 3 worth 5 and a training slot of type 3
    // worth 2 together raise sum[3] by 7.
    if (item.m_BaseOptionType < sum.size()) sum[item.m_BaseOptionType] += item.m_BaseOptionValue;
    for (std::size_t i = 0; i < ITEM_BASE::kTrainingCount; ++i) {
        const uint8_t type = item.m_TrainingType[i];
        if (type != 0 && type < sum.size()) sum[type] += item.m_TrainingValue[i];
    }
}

}  // namespace

// ---------------------------------------------------------------- the opponent's team

void RTPlayManager::ClearVSTeamInfo() {
    // The side entries lose their key, control type, emblem number and name here; their other
    // fields stay until Clear or BuildTeamInfo replaces the entries whole.
    ClearRTPlayTeamInfo(TEAM_TYPE::eTM_HOME);
    ClearRTPlayTeamInfo(TEAM_TYPE::eTM_AWAY);
    m_vsTeamInfo.teamBaseInfo.Clear();
    m_vsTeamInfo.controlType = 0;
    VsTeamClearInfo();
    // With the flag down, HasVsTeamBaseInfo is false and GetVsTeamTeamIndex reads 0 until
    // VsTeamSetTeamBaseInfo keeps a new record.
    m_bVsTeamBaseInfo = false;
    m_eDataStatus = E_CHECK_DATA_STATUS::eCDS_NONE;
    // The opponent's rendered back names go with him.
    if (VsBackNameOutlet* names = VsBackNameOutlet::Current()) names->ClearVSTeamPlayerBackName();
}

// Emptying the card list destroys the opponent's PlayerCard objects, so pointers handed out by
// GetVsTeamPlayerCard or VsTeamGetPlayerCardList must not be used afterwards. The team base info
// and the control type are left as they are.
void RTPlayManager::VsTeamClearInfo() {
    m_vsTeamInfo.pitcherBaseInfo.clear();
    m_vsTeamInfo.batterBaseInfo.clear();
    m_vsTeamInfo.playerBaseInfo.clear();
    m_vsTeamInfo.EquipInfo.clear();
    m_vsTeamInfo.playerCostumeInfo.clear();
    m_vsTeamInfo.playerCardList.clear();
}

// Both lists share one record, so a change made through VsTeamFindPlayer is seen when the cards
// are built from the pitcher list. The copy has to be pushed before the move, or playerBaseInfo
// would get an empty pointer. Look-ups go by the record's own m_CardUID, not by the uid passed in.
void RTPlayManager::VsTeamAddPitcherBaseInfo(uint32_t /*uid*/, std::shared_ptr<SD_USER_PLAYER_BASE_INFO> info) {
    m_vsTeamInfo.playerBaseInfo.push_back(info);
    m_vsTeamInfo.pitcherBaseInfo.push_back(std::move(info));
}

// As with pitchers, one shared record goes into both lists. Being in the batter list is what makes
// VsTeamBuildPlayerCard copy the worn items onto the card.
void RTPlayManager::VsTeamAddBatterBaseInfo(uint32_t /*uid*/, std::shared_ptr<SD_USER_PLAYER_BASE_INFO> info) {
    m_vsTeamInfo.playerBaseInfo.push_back(info);
    m_vsTeamInfo.batterBaseInfo.push_back(std::move(info));
}

// The first record with that uid wins, and the pointer is borrowed from the list. Entries must not
// be null, as each is dereferenced during the search.
SD_USER_PLAYER_BASE_INFO* RTPlayManager::VsTeamFindPlayer(uint32_t uid) const {
    for (const auto& player : m_vsTeamInfo.playerBaseInfo)
        if (player->m_CardUID == uid) return player.get();
    return nullptr;
}

// The first costume received for a card stays: a second one for the same uid changes nothing and
// returns false.
bool RTPlayManager::VsTeamAddCostumeData(uint32_t uid, const PlayerCostumeData& costume) {
    return m_vsTeamInfo.playerCostumeInfo.emplace(uid, costume).second;
}

const PlayerCostumeData* RTPlayManager::VsTeamGetCosumeData(uint32_t uid) const {
    const auto it = m_vsTeamInfo.playerCostumeInfo.find(uid);
    return it == m_vsTeamInfo.playerCostumeInfo.end() ? nullptr : &it->second;
}

// The pointer goes into the EquipInfo vector, so a later VsTeamAddEquip may move the items and
// leave it dangling; use it at once and do not keep it.
const ITEM_BASE* RTPlayManager::VsTeamGetItem(uint32_t uid) const {
    for (const ITEM_BASE& item : m_vsTeamInfo.EquipInfo)
        if (item.m_UID == uid) return &item;
    return nullptr;
}

// Writes into the kept base info, so that info has to arrive first: a later VsTeamSetTeamBaseInfo
// replaces the whole record, slots included. The item itself is not added to EquipInfo here;
// VsTeamAddEquip does that.
void RTPlayManager::VsTeamRegistTeamItem(const ITEM_BASE& item) {
    SD_USER_TEAM_BASE_INFO& team = m_vsTeamInfo.teamBaseInfo;
    if (item.m_EquipSlot >= SD_USER_TEAM_BASE_INFO::kTeamEquipSlots) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "The opponent's team item " + std::to_string(item.m_UID) +
                                                       " names slot " + std::to_string(item.m_EquipSlot) +
                                                       ", past the team's eleven; it is kept in no slot");
        return;
    }
    team.m_TeamEquipList[item.m_EquipSlot] = item.m_UID;
    team.m_TeamEquipTBLIDList[item.m_EquipSlot] = item.m_tblID;
}

// The player's record must have been added before his items are registered. Since
// VsTeamBuildPlayerCard reads m_EquipTblIDList, an item registered after the build does not reach
// the card until the next build.
void RTPlayManager::VsTeamRegistPlayerItem(uint32_t cardUID, const ITEM_BASE& item) {
    SD_USER_PLAYER_BASE_INFO* player = VsTeamFindPlayer(cardUID);
    if (!player) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "선수리스트에 선수가 없습니다. UID = " + std::to_string(cardUID));
        return;
    }
    if (item.m_EquipSlot >= SD_USER_PLAYER_BASE_INFO::kEquipSlots) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "The opponent's player item " + std::to_string(item.m_UID) +
                                                       " names slot " + std::to_string(item.m_EquipSlot) +
                                                       ", past the player's six; it is kept in no slot");
        return;
    }
    player->m_EquipList[item.m_EquipSlot] = item.m_UID;
    player->m_EquipTblIDList[item.m_EquipSlot] = item.m_tblID;
}

// Sums over the received items on every call, so the result covers what VsTeamAddEquip has stored
// so far; with no matching item every entry is 0.
SD_USER_PLAYER_BASE_INFO::TrainingSum RTPlayManager::VsTeamCalcTeamEquipTraningStat() const {
    SD_USER_PLAYER_BASE_INFO::TrainingSum sum{};
    for (const ITEM_BASE& item : m_vsTeamInfo.EquipInfo)
        if (item.m_EquipSlot == kTeamSlot) AddTraining(sum, item);
    return sum;
}

// An item has to match on both the slot value and the card uid, so one player's items do not count
// for another.
SD_USER_PLAYER_BASE_INFO::TrainingSum RTPlayManager::VsTeamCalcPlayerEquipTraningStat(uint32_t cardUID) const {
    SD_USER_PLAYER_BASE_INFO::TrainingSum sum{};
    for (const ITEM_BASE& item : m_vsTeamInfo.EquipInfo)
        if (item.m_EquipSlot == kPlayerSlot && item.m_EquipCardUID == cardUID) AddTraining(sum, item);
    return sum;
}

// Run this once the base info, players, items and costumes are all in, because the cards take
// copies of what is there now. A repeated call destroys the earlier cards first, so pointers to
// them end here.
void RTPlayManager::VsTeamBuildPlayerCard() {
    m_vsTeamInfo.playerCardList.clear();
    // The team sum is the same for every player and is worked out once; the player's own sum is
    // worked out per card inside the lambda.
    const SD_USER_PLAYER_BASE_INFO::TrainingSum teamSum = VsTeamCalcTeamEquipTraningStat();
    const SD_USER_TEAM_BASE_INFO& team = m_vsTeamInfo.teamBaseInfo;
    const auto build = [&](SD_USER_PLAYER_BASE_INFO& info, bool bBatter) {
        info.AddEquipItemStat(teamSum, VsTeamCalcPlayerEquipTraningStat(info.m_CardUID));
        info.CalcStat();
        auto card = std::make_unique<PlayerCard>();
        // A table card that cannot be found is logged but not dropped: the card is still filled
        // from the record and added to the list, so the list keeps one card per received record.
        if (!card->Initialize(info.m_TblCardID))
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "The opponent's card " + std::to_string(info.m_CardUID) +
                                                           " names table card " + std::to_string(info.m_TblCardID) +
                                                           ", which the player table does not hold");
        // The identity, level and defence position are set before ApplyLevelStat and
        // ApplyPositionStat, whose results depend on the level and the position.
        card->TEAM_DBKEY(team.m_TeamDBKey);
        card->UNIQUE_ID(info.m_CardUID);
        card->TEAM_ID(team.m_TeamIndex);
        card->CUR_GRADE(info.m_Grade);
        card->CUR_LEVEL(info.m_Level);
        card->BATTING_ORDER(info.m_BattingOrder);
        card->DEFENSE_POSITION(static_cast<DEF_POSITION>(info.m_DefPostion));
        card->TODAY_CONDITION_TYPE(static_cast<PLAYER_CONDITION_TYPE>(info.m_btCondition));
        // The stats the owner's client plays this card with: the growth of its level by the enchant
        // table and the penalty of a fielder out of his main position, as the owner's card collection
        // computes them. Both clients then judge its plays alike (who fields a ball, whether a runner
        // goes). The record's level stats (info.m_LevelStat) only feed the totals the lobby shows.
        card->ApplyLevelStat();
        card->ApplyPositionStat();
        if (const PlayerCostumeData* costume = VsTeamGetCosumeData(info.m_CardUID))
            card->COSTUME_INFO()->CopyData(*costume);
        // Runs after the costume copy, so a worn item's table id replaces the costume's entry for
        // that slot. A slot holding 0 is skipped and keeps what the costume data put there.
        // Pitchers get no such overlay.
        if (bBatter)
            for (std::size_t slot = 0; slot < SD_USER_PLAYER_BASE_INFO::kEquipSlots; ++slot)
                if (info.m_EquipTblIDList[slot] != 0)
                    card->COSTUME_INFO()->m_EquipItemTblID.at(slot) = info.m_EquipTblIDList[slot];
        // Zero entries in the skill list are empty places and are not added.
        for (uint32_t skill : info.m_PositionSkillList)
            if (skill != 0) card->AddPositionSkillID(skill, 0);
        m_vsTeamInfo.playerCardList.push_back(std::move(card));
    };
    for (const auto& pitcher : m_vsTeamInfo.pitcherBaseInfo) build(*pitcher, false);
    for (const auto& batter : m_vsTeamInfo.batterBaseInfo) build(*batter, true);
    // Comes last, when the card list is complete; without a current outlet no names are built.
    if (VsBackNameOutlet* names = VsBackNameOutlet::Current()) names->BuildVSTeamPlayerBackName();
}

// Returns null for an unknown uid. The card stays owned by the manager and lives until the next
// build or VsTeamClearInfo.
PlayerCard* RTPlayManager::GetVsTeamPlayerCard(uint32_t uid) const {
    for (const auto& card : m_vsTeamInfo.playerCardList)
        if (card->UNIQUE_ID() == uid) return card.get();
    return nullptr;
}

// The vector is the caller's, the cards in it are not: they remain the manager's and end with the
// next build or clear.
std::vector<PlayerCard*> RTPlayManager::VsTeamGetPlayerCardList() const {
    std::vector<PlayerCard*> cards;
    cards.reserve(m_vsTeamInfo.playerCardList.size());
    for (const auto& card : m_vsTeamInfo.playerCardList) cards.push_back(card.get());
    return cards;
}

// ---------------------------------------------------------------- the two sides

TEAM_TYPE RTPlayManager::GetMyTeamType() const {
    // Looks at the home key alone. With away key 10 and home key 20, account 20 is home and
    // account 10 is away; an account matching neither key also reads as away. SetTeamIndex must
    // therefore have set the home key first.
    return m_TeamIndex[1] == AccountTeamKey() ? TEAM_TYPE::eTM_HOME : TEAM_TYPE::eTM_AWAY;
}

TEAM_TYPE RTPlayManager::GetVsTeamType() const {
    // The same test with the answers swapped, so this is the opposite side to GetMyTeamType for
    // the same keys and account.
    return m_TeamIndex[1] == AccountTeamKey() ? TEAM_TYPE::eTM_AWAY : TEAM_TYPE::eTM_HOME;
}

void RTPlayManager::SetAIReady() {
    // Relies on the control types that BuildTeamInfo sets. If the away side is not a network side,
    // home is marked, whatever its own control type is.
    const bool awayNetwork = m_RTPlayTeam[0].m_eCType == CONTROL_TYPE::eCT_NETWORK;
    SetReady(awayNetwork ? TEAM_TYPE::eTM_AWAY : TEAM_TYPE::eTM_HOME);
}

void RTPlayManager::SetSkipState(E_SKIP_STATE eState) {
    // The flags are cleared before the substitute is marked; in the other order his mark would be
    // lost. In a substitute match AllReady then waits for the user's side alone, otherwise for
    // both sides.
    ClearReady();
    const TMatchManager* matches = TINFO::TMATCH_MANAGER();
    const TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    const MATCH_INFO* info = match ? match->MINFO() : nullptr;
    if (info && (info->m_eMatchPlayerType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_AI ||
                 info->m_eMatchPlayerType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_EVENT_AI))
        SetAIReady();
    m_eSkipState = eState;
}

void RTPlayManager::ClearRTPlayTeamInfo(TEAM_TYPE eSide) {
    RTPLAY_TEAM& team = m_RTPlayTeam[Side(eSide)];
    team.m_TeamDBKey = 0;
    team.m_eCType = CONTROL_TYPE::eCT_NONE;
    team.m_EmblemNo = 0;
    team.m_TeamName.clear();
}

uint8_t RTPlayManager::AI_LEVEL() const {
    // An event league level of 4 gives 12. The product is cut to a byte, so it is exact up to
    // level 85, which gives 255.
    if (m_eRequestGameType == E_REQUEST_GAME_TYPE::eRGT_EVENT) return static_cast<uint8_t>(m_EventLeagueLv * 3);
    return m_LeagueLv;
}

void RTPlayManager::BuildTeamInfo() {
    const SD_USER_TEAM_BASE_INFO& vs = m_vsTeamInfo.teamBaseInfo;
    // Both entries are built from scratch and assigned whole, which also resets the ready flags,
    // emoticons and leads and lets go of any AI holders. BuildAI and SetReady therefore belong
    // after this call.
    RTPLAY_TEAM opponent;
    opponent.m_TeamDBKey = vs.m_TeamDBKey;
    opponent.m_eCType = CONTROL_TYPE::eCT_NETWORK;
    opponent.m_EmblemNo = vs.m_TeamEmblemNo;
    opponent.m_EmblemItemID = vs.m_TeamEmblemItemID;
    // Keeps the low byte of the team level: 0x0103 becomes 3. CreateMatch narrows it the same way.
    opponent.m_LeagueLv = static_cast<uint8_t>(vs.m_TeamLevel & 0xFF);
    opponent.m_CountryCode = vs.m_RegionUID;
    opponent.m_TrophyCnt = vs.m_TrophyCount;
    opponent.m_TeamName = vs.m_TeamName;
    opponent.m_FacebookID = vs.m_FacebookID;

    RTPLAY_TEAM user;
    user.m_eCType = CONTROL_TYPE::eCT_USER;
    if (const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO()) {
        user.m_TeamDBKey = account->m_TeamDBKey;
        user.m_CountryCode = account->m_CountryCode;
        user.m_TrophyCnt = account->m_Ball;
        user.m_TeamName = account->m_TeamName;
        if (account->m_AccountType == kFacebookAccount) user.m_FacebookID = account->m_AccountName;
    }
    // The league level comes from the account manager, not from the account record; without a
    // manager it stays 0.
    if (const TAccountManager* manager = TINFO::ACCOUNT()) user.m_LeagueLv = manager->LEAUGE_LEVEL();

    // Index 0 is away and 1 is home. For a home user the opponent goes into 0 and the user into 1,
    // so the team keys must be set before this runs.
    const bool userHome = GetMyTeamType() == TEAM_TYPE::eTM_HOME;
    m_RTPlayTeam[userHome ? 0 : 1] = opponent;
    m_RTPlayTeam[userHome ? 1 : 0] = user;
}

void RTPlayManager::BuildAI(TBAEPlayInfo& playInfo) {
    for (TEAM_TYPE side : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME}) {
        RTPLAY_TEAM& team = m_RTPlayTeam[Side(side)];
        // Skips just the user's side; a side whose control type is still eCT_NONE gets a holder
        // too, so BuildTeamInfo has to come first.
        if (team.m_eCType == CONTROL_TYPE::eCT_USER) continue;
        // A new holder replaces any earlier one. Copies returned by GetRTPlayTeamInfo share it, so
        // it may outlive the side's entry.
        team.m_NetworkAI = std::make_shared<NetworkAI>();
        team.m_NetworkAI->Initialize();
        // The holder keeps plain pointers to the play state and the team, so both must outlive
        // every use made of them through it.
        team.m_NetworkAI->SetData(&playInfo, playInfo.GetTeam(side));
    }
}

void RTPlayManager::OnEnter(TMATCHPLAYER_STATE eState) {
    for (const RTPLAY_TEAM& team : m_RTPlayTeam)
        if (team.m_NetworkAI) team.m_NetworkAI->OnEnter(eState);
}

void RTPlayManager::UpdateAI(TMATCHPLAYER_STATE eState) {
    // The fixed time is what ends a side's current state: one with target time 12.5 is reset by
    // the first update whose fixed time is 12.5 or more.
    for (const RTPLAY_TEAM& team : m_RTPlayTeam)
        if (team.m_NetworkAI) team.m_NetworkAI->UpdateAI(eState, R27_GLOBAL::FIXED_TIME());
}

E_CREATE_MATCH_RESULT RTPlayManager::CreateMatch(TPMATCHPLAYER_TYPE matchPlayerType) {
    auto info = std::make_unique<MATCH_INFO>();
    info->Initialize();
    info->m_eMatchPlayerType = matchPlayerType;
    info->m_eGameMode = GAME_MODE::eGM_QRB9_RTPLAY;
    info->m_ID = static_cast<int32_t>(m_MatchUID);
    info->m_MatchCount = 0;
    info->m_MatchLv = m_LeagueLv;
    info->m_MatchType = MATCH_TYPE::eMT_RTPLAY;
    if (m_eRequestGameType == E_REQUEST_GAME_TYPE::eRGT_EVENT) {
        info->m_EventMatchType = EVENT_MATCH_TYPE::E_CHALLENGE;
        // Replaces the league level set above. This is the plain event level, not the tripled
        // value that AI_LEVEL gives.
        info->m_MatchLv = m_EventLeagueLv;
    }
    const SD_USER_TEAM_BASE_INFO& vs = m_vsTeamInfo.teamBaseInfo;
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    std::string socialID;
    if (account) {
        const GamePotManager* publisher = TINFO::GamePot();
        // For a Facebook account the id is the publisher manager's user id, empty when there is no
        // manager; for other accounts it is the account name.
        socialID = account->m_AccountType == kFacebookAccount ? (publisher ? publisher->UserID() : std::string())
                                                              : account->m_AccountName;
    }
    // Asks for an account as well as a matching home key. Without an account the opponent is
    // therefore placed at home, and the user's away entry keeps what Initialize gave it.
    const bool userHome = account && m_TeamIndex[1] == account->m_TeamDBKey;
    MATCH_TEAM_INFO* mine = userHome ? info->HOME_TEAM() : info->AWAY_TEAM();
    MATCH_TEAM_INFO* theirs = userHome ? info->AWAY_TEAM() : info->HOME_TEAM();
    const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    const TAccountManager* manager = TINFO::ACCOUNT();
    if (account)
        mine->SetInfo(account->m_TeamDBKey, account->m_TeamIndex, 0, account->m_EmblemNo,
                      league ? league->PITCHER_ROT() : 0, account->m_TeamName, account->m_CountryCode,
                      manager ? manager->LEAUGE_LEVEL() : 0, socialID);
    theirs->SetInfo(vs.m_TeamDBKey, vs.m_TeamIndex, 0, vs.m_TeamEmblemNo, vs.m_PitcherRot, vs.m_TeamName,
                    vs.m_RegionUID, static_cast<uint8_t>(vs.m_TeamLevel & 0xFF), vs.m_FacebookID);

    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    if (!matches) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "CreateMatch: no match manager; the online match is not made");
        Clear();
        return E_CREATE_MATCH_RESULT::eCMR_REFUSED;
    }
    // Ownership of the match info passes to the manager here, so both teams have to be filled in
    // before this line. The returned match is borrowed; the manager destroys it.
    TMatch* match = matches->AddMatch(std::move(info));
    std::string refusal;
    // Set-up can fail in two ways, a thrown MatchSetUpError or a false return from BuildPlayer,
    // and both end as text in refusal. Empty text means success, so a new way to fail has to put a
    // reason there. Other exceptions are not caught and pass to the caller.
    try {
        match->PrepareModule(TINFO::PMANAGER());
        if (!match->BuildPlayer()) refusal = "its mode could not set it up";
    } catch (const MatchSetUpError& e) {
        refusal = e.what();
    }
    if (refusal.empty()) {
        // A recent opponent is one the user has played against.
        if (!m_bAI_Battle)
            if (FriendManager* friends = TINFO::friend_())
                friends->AddBattlePlayer(static_cast<int32_t>(vs.m_TeamDBKey), vs.m_TeamLevel, vs.m_TeamName);
        return E_CREATE_MATCH_RESULT::eCMR_STARTED;
    }
    const SI_TEAM_BASE_INFO* row = nullptr;
    // Tells the two refusals apart and must be worked out before Clear, which drops the base info
    // and its flag.
    const bool knownTeam = m_bVsTeamBaseInfo && SITeamTBL::FindFromTBL(vs.m_TeamIndex, row) && row;
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                          "CreateMatch: the online match with team " + std::to_string(vs.m_TeamDBKey) +
                              (m_bVsTeamBaseInfo ? " (team index " + std::to_string(vs.m_TeamIndex) + ")"
                                                 : std::string(" (no base info arrived)")) +
                              " is refused: " + refusal);
    // The match leaves as it came: the one it pushed down is current again.
    if (matches->CURR_MATCH() == match) matches->DestoryCurrMatch();
    // Comes after the log line because vs refers to the stored base info, which Clear empties.
    Clear();
    // If the base info had arrived and its team is in the table, the fault lay elsewhere and the
    // result is eCMR_REFUSED; otherwise the caller learns that the base info was the cause.
    return knownTeam ? E_CREATE_MATCH_RESULT::eCMR_REFUSED : E_CREATE_MATCH_RESULT::eCMR_REFUSED_BASE_INFO;
}

}  // namespace ballpark
