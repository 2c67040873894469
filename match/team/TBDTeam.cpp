/*
 * Builds one side's match players from the user's cards, the default line-up table or the
 * real-time opponent's received cards. Each build path sets the identity, adds players to the
 * owning list, places them in batting and fielding slots and has CheckComplete confirm the result;
 * a failure goes through Refuse, which empties the side. The line-up arrays point at players the
 * list owns, and the starting pitcher at the card of one of them, so DropPlayers clears them
 * together. Runs per inning are kept alongside, with reads that throw and writes that report a bad
 * index.
 */
#include "match/team/TBDTeam.h"

#include <algorithm>
#include <stdexcept>

#include "cards/Bullpen.h"
#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "foundation/GameUtil.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/players/TBAECache.h"
#include "match/team/VsTeamSource.h"
#include "tables/NMCreateTeamTBL.h"
#include "tables/SITeamTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

// The starter is chosen among this many pitchers by m_PitcherRot, so only 0, 1 and 2 can select
// one during a build.
constexpr int kPitcherRotation = 3;
// Fielding slot reserved for the starting pitcher; a batter whose position converts to role 1
// collides with him and the side is refused.
constexpr int kStartPitcherSlot = 1;
const char* const kBenchLine = "후보 뺐음~~~~~~~~~~~~~~~~";

// Starters and substitutes both count, so bullpen pitchers get their ball mix and course levels in
// AddPlayer too.
bool IsPitcherPosition(DEF_POSITION ePosition) {
    return ePosition == DEF_POSITION::ePDP_PITCHER || ePosition == DEF_POSITION::ePDP_SUB_PITCHER;
}

}  // namespace

// The players die with the side; only Destory and a refusal give them back to the pool.
TBDTeam::~TBDTeam() = default;

void TBDTeam::Initialize() {
    // Players from an earlier build go back first, so a reused side starts with empty line-ups.
    DropPlayers();
    m_InningScore.fill(0);
    m_BuildFault.clear();
}

// Has to run before the first AddPlayer, which stamps m_UniformID on each card, and before the
// dress steps, which read m_UserIndex and m_TeamID.
void TBDTeam::SetIdentity(::ballpark::TEAM_TYPE eTeamType, const MATCH_TEAM_INFO& teamInfo, uint32_t uniformID) {
    m_TeamType = eTeamType;
    m_UserIndex = teamInfo.m_GameIndex;
    m_TeamID = teamInfo.m_TeamUID;
    m_TeamName = teamInfo.m_TeamName;
    m_UniformID = uniformID;
}

// Makes one match player and puts him in the owning list without giving him a slot. On failure it
// returns null and leaves the reason in m_BuildFault for the caller to pass to Refuse or log.
TBDPlayer* TBDTeam::AddPlayer(uint32_t cardID, DEF_POSITION ePosition, const PlayerCard* card) {
    // The list is keyed by card ID, so one card can stand for one player of the side. Checking
    // first also avoids taking an object from the pool for nothing.
    if (m_PlayerList.ContainsKey(cardID)) {
        m_BuildFault = "card " + std::to_string(cardID) + " is listed twice";
        return nullptr;
    }
    TBAECache* pool = R27_GLOBAL::TBAE_CACHE();
    // With a pool the object is reused; without one it is allocated. DropPlayers follows the same
    // split when the player is given up.
    std::unique_ptr<TBDPlayer> player =
        pool ? pool->PopTBAECacheAs<TBDPlayer>(TBAE_CACHE_TYPE::eCT_TBD_PLAYER) : std::make_unique<TBDPlayer>();
    if (!player) {
        m_BuildFault = "the object pool gave no match player";
        return nullptr;
    }
    if (!player->CreatePlayer(cardID, ePosition, card)) {
        m_BuildFault = "card " + std::to_string(cardID) + " cannot be made a match player";
        // The half-made player is cleaned up and returned here because he is not yet in the list,
        // where DropPlayers would find him.
        player->Destroy();
        if (pool) pool->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBD_PLAYER, std::move(player));
        return nullptr;
    }
    PlayerCard* own = player->PLAYER_CARD();
    own->ResetStrengthFull();
    player->AI_STAT().CalcAIStat();
    own->UNIFORM_ID(m_UniformID);
    if (IsPitcherPosition(ePosition)) {
        own->SetPitcherBallMixLevel(GameUtil::GetMyTeamPitcherBallMixLevel(own->CUR_LEVEL()));
        own->BALL_COURSE_ID(GameUtil::GetMyTeamPitcherBallCourseLevel(own->CUR_LEVEL()));
    }
    // The raw pointer is taken before the move, which leaves the local owner empty; the list keeps
    // the object alive for the caller.
    TBDPlayer* added = player.get();
    m_PlayerList.Add(cardID, std::move(player));
    return added;
}

// Fills the batting slot and, unless he is the designated hitter, the fielding slot of his
// position. The slot is not range-checked here, so callers must pass 0 to kLineupCount - 1.
bool TBDTeam::PlaceBatter(int32_t slot, TBDPlayer* player) {
    m_BatterLineupList[static_cast<std::size_t>(slot)] = player;
    const DEF_POSITION position = player->PLAYER_CARD()->DEFENSE_POSITION();
    // The designated hitter takes no fielding slot and is remembered by card ID. As the starter
    // holds slot 1, a full side needs exactly one such batter: the other kLineupCount - 1 batters
    // fill the remaining fielding slots.
    if (position == DEF_POSITION::ePDP_DH) {
        m_DHPlayerCardID = player->PLAYER_CARD()->TBL_CARD_ID();
        return true;
    }
    const int32_t role = GameUtil::ConvertDefRole2AiRole(position);
    if (role < 0 || role >= kLineupCount) {
        m_BuildFault = "batter " + std::to_string(slot + 1) + " has position " + Enum<DEF_POSITION>::ToString(position) +
                       ", which is no fielding slot";
        return false;
    }
    TBDPlayer*& fielder = m_DefenderLineupList[static_cast<std::size_t>(role)];
    // Placing the same player again is accepted; a different player in the slot is a conflict,
    // reported through m_BuildFault.
    if (fielder && fielder != player) {
        m_BuildFault = "two players claim fielding slot " + std::to_string(role);
        return false;
    }
    fielder = player;
    return true;
}

bool TBDTeam::PlaceStartPitcher(TBDPlayer* player) {
    TBDPlayer*& fielder = m_DefenderLineupList[kStartPitcherSlot];
    if (fielder && fielder != player) {
        m_BuildFault = "two players claim fielding slot 1";
        return false;
    }
    fielder = player;
    m_StartPitcher = player->PLAYER_CARD();
    return true;
}

// Reports the first gap it finds, in the order batting slots, starter, fielding slots. The starter
// is tested before the fielding slots so that a rotation number matching no pitcher gives its own
// message, not "fielding slot 1 is empty".
bool TBDTeam::CheckComplete() {
    for (int i = 0; i < kLineupCount; ++i) {
        if (!m_BatterLineupList[static_cast<std::size_t>(i)])
            return Refuse("batting slot " + std::to_string(i) + " is empty");
    }
    if (!m_StartPitcher) return Refuse("no pitcher starts at the rotation");
    for (int i = 0; i < kLineupCount; ++i) {
        if (!m_DefenderLineupList[static_cast<std::size_t>(i)])
            return Refuse("fielding slot " + std::to_string(i) + " is empty");
    }
    return true;
}

// Logs the reason, empties the side and returns false, so a build step can end with a single
// return and no partly filled line-up remains.
bool TBDTeam::Refuse(const std::string& reason) {
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TBDTeam: the side of team " + std::to_string(m_TeamID) +
                                                   " is refused: " + reason);
    DropPlayers();
    return false;
}

void TBDTeam::DropPlayers() {
    TBAECache* pool = R27_GLOBAL::TBAE_CACHE();
    for (auto& entry : m_PlayerList) {
        std::unique_ptr<TBDPlayer>& player = entry.second;
        if (!player) continue;
        player->Destroy();
        // Moving the player into the pool leaves a null entry behind, which Clear then removes.
        // Without a pool the entry still owns him and Clear deletes him.
        if (pool) pool->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBD_PLAYER, std::move(player));
    }
    m_PlayerList.Clear();
    // These arrays hold plain pointers into the list just cleared, so they must be reset in the
    // same step or they would dangle.
    m_BatterLineupList.fill(nullptr);
    m_DefenderLineupList.fill(nullptr);
    m_DHPlayerCardID = 0;
    m_StartPitcher = nullptr;
}

bool TBDTeam::CreateMyTeam(::ballpark::TEAM_TYPE eTeamType, const MATCH_TEAM_INFO& teamInfo) {
    m_ControlType = CONTROL_TYPE::eCT_USER;
    const SI_TEAM_BASE_INFO* row = nullptr;
    if (!SITeamTBL::FindFromTBL(teamInfo.m_TeamUID, row) || !row) return Refuse("its team is not in the team table");
    SetIdentity(eTeamType, teamInfo, row->m_UniformID);
    m_TeamLogo = teamInfo.m_TeamLogoNo;
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    if (!cards) return Refuse("there is no card collection");

    // The rotation, then the bullpen: the equipped pitchers after the third sit on the bench as
    // substitute pitchers with the order numbers the account gives them.
    int index = 0;
    for (PlayerCard* card : cards->GetPlayedPitcherList()) {
        if (!card) continue;
        // The index counts non-null cards only. Cards 0, 1 and 2 keep their own position; card 3
        // and later are added as substitute pitchers and can't be picked as starter.
        const bool bullpen = index >= kPitcherRotation;
        TBDPlayer* player =
            AddPlayer(card->TBL_CARD_ID(), bullpen ? DEF_POSITION::ePDP_SUB_PITCHER : card->DEFENSE_POSITION(), card);
        if (!player) return Refuse(m_BuildFault);
        if (!bullpen && index == teamInfo.m_PitcherRot && !PlaceStartPitcher(player)) return Refuse(m_BuildFault);
        ++index;
    }
    int slot = 0;
    for (PlayerCard* card : cards->GetEquipBatterCardList()) {
        if (!card) continue;
        TBDPlayer* player = AddPlayer(card->TBL_CARD_ID(), card->DEFENSE_POSITION(), card);
        if (!player) return Refuse(m_BuildFault);
        // Batters past the last batting slot are still added, so FindPlayer knows them, but they
        // get no slot. With kLineupCount at 9, the tenth card has slot 9 and goes to the bench.
        if (slot >= kLineupCount) {
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, kBenchLine);
        } else if (!PlaceBatter(slot, player)) {
            return Refuse(m_BuildFault);
        }
        ++slot;
    }
    return CheckComplete();
}

bool TBDTeam::CreateDefaultTeam(::ballpark::TEAM_TYPE eTeamType, const MATCH_TEAM_INFO& teamInfo,
                                CONTROL_TYPE eControlType) {
    m_ControlType = eControlType;
    SetIdentity(eTeamType, teamInfo, kDefaultUniformID);
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    NMCreateTeamTBL* lineups = tables ? tables->GetTable<NMCreateTeamTBL>(TBL::eTBL_NMTEAM_CREATE_TBL) : nullptr;
    const NM_TEAM_CREATE* lineup = lineups ? lineups->GetTeamCreateLineup(kDefaultLineupID) : nullptr;
    if (!lineup) return Refuse("the default line-up table has no line-up " + std::to_string(kDefaultLineupID));

    // Runs after AddPlayer because it writes to the card the new player holds. The order is the
    // batting slot for batters, the rotation index for starters and the bullpen order number for
    // relievers.
    auto dress = [&](PlayerCard& card, int32_t order) {
        card.TEAM_DBKEY(m_UserIndex);
        card.CUR_LEVEL(1);
        card.BATTING_ORDER(order);
        card.TEAM_ID(m_TeamID);
        card.UNIFORM_ID(m_UniformID);
    };
    for (int slot = 0; slot < kLineupCount; ++slot) {
        const std::size_t i = static_cast<std::size_t>(slot);
        TBDPlayer* player = AddPlayer(lineup->m_BatterList[i], lineup->m_BatterPositionList[i], nullptr);
        if (!player) return Refuse(m_BuildFault);
        dress(*player->PLAYER_CARD(), slot);
        if (!PlaceBatter(slot, player)) return Refuse(m_BuildFault);
    }
    // AddPlayer derived the mix and course from the card's level at that moment. The level has
    // since been set to 1, so both are set again to match it.
    auto dressPitcher = [&](PlayerCard& card, int32_t order) {
        dress(card, order);
        card.SetPitcherAllBallType();
        card.SetPitcherBallMixLevel(GameUtil::GetMyTeamPitcherBallMixLevel(1));
        card.BALL_COURSE_ID(GameUtil::GetMyTeamPitcherBallCourseLevel(1));
    };
    std::vector<uint32_t> rotation;
    for (int index = 0; index < kPitcherRotation; ++index) {
        rotation.push_back(lineup->m_PitcherList[static_cast<std::size_t>(index)]);
        TBDPlayer* player = AddPlayer(rotation.back(), DEF_POSITION::ePDP_PITCHER, nullptr);
        if (!player) return Refuse(m_BuildFault);
        dressPitcher(*player->PLAYER_CARD(), index);
        if (index == teamInfo.m_PitcherRot && !PlaceStartPitcher(player)) return Refuse(m_BuildFault);
    }
    // Checked before the bullpen is added, since relievers fill no batting or fielding slot and
    // cannot close a gap.
    if (!CheckComplete()) return false;
    // The bullpen: the card table's other pitchers of the rotation's team, on the bench as
    // substitute pitchers. A card the side already holds is left out.
    for (const Bullpen::CARD& relief : Bullpen::FromCardTable(rotation)) {
        if (FindPlayer(relief.m_CardID)) continue;
        TBDPlayer* player = AddPlayer(relief.m_CardID, DEF_POSITION::ePDP_SUB_PITCHER, nullptr);
        if (!player) return Refuse(m_BuildFault);
        dressPitcher(*player->PLAYER_CARD(), relief.m_OrderNumber);
    }
    return true;
}

bool TBDTeam::CreateRTPlayVsTeam(::ballpark::TEAM_TYPE eTeamType, const MATCH_TEAM_INFO& teamInfo,
                                 CONTROL_TYPE eControlType) {
    m_ControlType = eControlType;
    const SI_TEAM_BASE_INFO* row = nullptr;
    if (!SITeamTBL::FindFromTBL(teamInfo.m_TeamUID, row) || !row) return Refuse("its team is not in the team table");
    SetIdentity(eTeamType, teamInfo, row->m_UniformID);
    m_TeamLogo = teamInfo.m_TeamLogoNo;
    const VsTeamSource* opponent = TINFO::VS_TEAM();
    if (!opponent || !opponent->HasVsTeamBaseInfo()) return Refuse("the opponent's team base info has not arrived");
    const std::vector<PlayerCard*> received = opponent->VsTeamGetPlayerCardList();
    // The loops below index the list by position, so the size must match exactly: pitchers at 0 to
    // 2, batters from 3 on. Batting slot 0 therefore reads entry 3.
    if (received.size() != static_cast<std::size_t>(kPitcherRotation + kLineupCount))
        return Refuse("the opponent sent " + std::to_string(received.size()) + " cards, not 3 pitchers and 9 batters");

    auto dress = [&](PlayerCard& card, const PlayerCard& from) {
        card.TEAM_DBKEY(m_UserIndex);
        card.BATTING_ORDER(from.BATTING_ORDER());
        card.TEAM_ID(m_TeamID);
        card.UNIFORM_ID(m_UniformID);
    };
    for (int index = 0; index < kPitcherRotation; ++index) {
        const PlayerCard* from = received[static_cast<std::size_t>(index)];
        if (!from) return Refuse("the opponent's pitcher " + std::to_string(index) + " is missing");
        TBDPlayer* player = AddPlayer(from->TBL_CARD_ID(), DEF_POSITION::ePDP_PITCHER, from);
        if (!player) return Refuse(m_BuildFault);
        dress(*player->PLAYER_CARD(), *from);
        if (index == teamInfo.m_PitcherRot && !PlaceStartPitcher(player)) return Refuse(m_BuildFault);
    }
    for (int slot = 0; slot < kLineupCount; ++slot) {
        const PlayerCard* from = received[static_cast<std::size_t>(kPitcherRotation + slot)];
        if (!from) return Refuse("the opponent's batter " + std::to_string(slot) + " is missing");
        TBDPlayer* player = AddPlayer(from->TBL_CARD_ID(), from->DEFENSE_POSITION(), from);
        if (!player) return Refuse(m_BuildFault);
        dress(*player->PLAYER_CARD(), *from);
        if (!PlaceBatter(slot, player)) return Refuse(m_BuildFault);
    }
    return CheckComplete();
}

// Swaps only the starting pitcher; the batters and other fielders stay. Each early return keeps
// the previous starter in place.
void TBDTeam::ReMatch(const MATCH_TEAM_INFO& teamInfo) {
    const int rotation = teamInfo.m_PitcherRot;
    if (m_ControlType == CONTROL_TYPE::eCT_USER) {
        const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
        const PlayerCard* card = cards ? cards->GetEquipPitcherCard(rotation) : nullptr;
        if (!card) return;
        TBDPlayer* player = FindPlayer(card->TBL_CARD_ID());
        // The chosen pitcher may not have been on the side when it was built; he is then added
        // now, and the former starter remains in the list.
        if (!player) player = AddPlayer(card->TBL_CARD_ID(), card->DEFENSE_POSITION(), card);
        if (!player) {
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TBDTeam::ReMatch: " + m_BuildFault);
            return;
        }
        // Written directly rather than through PlaceStartPitcher, which would refuse because the
        // former starter still holds the slot. Slot and card change together so they name the same
        // pitcher.
        m_DefenderLineupList[kStartPitcherSlot] = player;
        m_StartPitcher = player->PLAYER_CARD();
        return;
    }
    const VsTeamSource* opponent = TINFO::VS_TEAM();
    if (!opponent || rotation < 0) return;
    const std::vector<PlayerCard*> received = opponent->VsTeamGetPlayerCardList();
    if (static_cast<std::size_t>(rotation) >= received.size() || !received[static_cast<std::size_t>(rotation)]) return;
    // The received card serves only to look up the ID; a pitcher this side does not hold is not
    // added, and the starter stays.
    if (TBDPlayer* player = FindPlayer(received[static_cast<std::size_t>(rotation)]->TBL_CARD_ID())) {
        m_DefenderLineupList[kStartPitcherSlot] = player;
        m_StartPitcher = player->PLAYER_CARD();
    }
}

void TBDTeam::Destory() {
    DropPlayers();
    m_TeamName.clear();
    m_InningScore.fill(0);
}

// Covers the bench as well as the line-up. The pointers are borrowed and end with the next
// DropPlayers.
std::vector<TBDPlayer*> TBDTeam::GetAllPlayerList() const {
    std::vector<TBDPlayer*> players;
    for (const auto& entry : m_PlayerList) players.push_back(entry.second.get());
    return players;
}

TBDPlayer* TBDTeam::GetBatterLineUPPlayer(int32_t slot) const {
    return slot >= 0 && slot < kLineupCount ? m_BatterLineupList[static_cast<std::size_t>(slot)] : nullptr;
}

TBDPlayer* TBDTeam::GetDefenderLineUPPlayer(int32_t role) const {
    return role >= 0 && role < kLineupCount ? m_DefenderLineupList[static_cast<std::size_t>(role)] : nullptr;
}

TBDPlayer* TBDTeam::FindPlayer(uint32_t cardID) const {
    const std::unique_ptr<TBDPlayer>* player = m_PlayerList.Find(cardID);
    return player ? player->get() : nullptr;
}

PlayerCard* TBDTeam::FindPlayerCard(uint32_t cardID) const {
    const TBDPlayer* player = FindPlayer(cardID);
    return player ? player->PLAYER_CARD() : nullptr;
}

// Returns the designated hitter plus the fielders, pitcher included, so a complete side gives
// kLineupCount + 1 cards.
std::vector<PlayerCard*> TBDTeam::GetStartingLineup() const {
    std::vector<PlayerCard*> lineup;
    if (PlayerCard* dh = m_DHPlayerCardID ? FindPlayerCard(m_DHPlayerCardID) : nullptr) lineup.push_back(dh);
    for (const TBDPlayer* fielder : m_DefenderLineupList)
        if (fielder && fielder->PLAYER_CARD()) lineup.push_back(fielder->PLAYER_CARD());
    // The stable sort keeps the insertion order on equal batting orders: the designated hitter
    // first, then the fielders by role. A pitcher whose order equals a batter's thus lands in a
    // repeatable place.
    std::stable_sort(lineup.begin(), lineup.end(),
                     [](const PlayerCard* a, const PlayerCard* b) { return a->BATTING_ORDER() < b->BATTING_ORDER(); });
    return lineup;
}

bool TBDTeam::IsChangedSubPlayer(uint32_t cardID, const std::vector<int32_t>& changedIDs) {
    for (int32_t id : changedIDs)
        if (id > 0 && static_cast<uint32_t>(id) == cardID) return true;
    return false;
}

// Guards the reads: a bad index throws instead of returning 0, which would look like a scoreless
// inning.
std::size_t TBDTeam::InningIndex(int32_t inning) const {
    if (inning < 0 || inning >= ciInningMax)
        throw std::out_of_range("TBDTeam: no runs are kept for inning index " + std::to_string(inning));
    return static_cast<std::size_t>(inning);
}

int32_t TBDTeam::GetInningScore(int32_t inning) const { return m_InningScore[InningIndex(inning)]; }

// Takes inning numbers counted from 1, both ends included, while storage counts from 0: first 1
// and last 3 add indexes 0, 1 and 2. A first above last gives 0, and a first of 0 throws when last
// is 0 or more.
int32_t TBDTeam::GetPlayedInningScore(int32_t first, int32_t last) const {
    int32_t runs = 0;
    for (int32_t inning = first; inning <= last; ++inning) runs += GetInningScore(inning - 1);
    return runs;
}

// The writes' counterpart to InningIndex: it logs and returns false rather than throwing, so a bad
// index changes no runs. The operation name tells the log which write was turned down.
bool TBDTeam::CheckInningWrite(int32_t inning, const char* operation) const {
    if (inning >= 0 && inning < ciInningMax) return true;
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string("TBDTeam::") + operation + ": team " + std::to_string(m_TeamID) +
                                                   " keeps no runs for inning index " + std::to_string(inning) +
                                                   "; the runs are not booked");
    return false;
}

bool TBDTeam::AddScore(int32_t inning, int32_t runs) {
    if (!CheckInningWrite(inning, "AddScore")) return false;
    // Adds to the inning's runs where SetInningScore replaces them: with 2 booked, AddScore of 1
    // gives 3 and SetInningScore of 1 gives 1.
    m_InningScore[static_cast<std::size_t>(inning)] += runs;
    return true;
}

bool TBDTeam::SetInningScore(int32_t inning, int32_t runs) {
    if (!CheckInningWrite(inning, "SetInningScore")) return false;
    m_InningScore[static_cast<std::size_t>(inning)] = runs;
    return true;
}

}  // namespace ballpark
