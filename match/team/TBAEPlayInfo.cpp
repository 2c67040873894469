/*
 * Holds the running state of a match and steps its two teams. Teams are bound to slots first, then
 * a half-inning setup derives the fielding and batting jobs from the current attacking side, and
 * UpdateAction advances both each step. Most queries find their team through that side and fall
 * back to a neutral answer when the slot is empty. Teams come from the object pool when there is
 * one and go back to it on Destroy, so raw pointers to them are cleared along with the slots.
 */
#include "match/team/TBAEPlayInfo.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBDGameInfo.h"
#include "match/team/TBDTeam.h"

namespace ballpark {

namespace {

// Kinds of failed team step that are logged; later new kinds go unlogged.
constexpr std::size_t kMaxReportedStepErrors = 32;

}  // namespace

TBAEPlayInfo::TBAEPlayInfo() {
    // The context points back at this object and the teams keep its address, which is why the
    // class cannot be copied.
    m_Context.playInfo = this;
    m_Context.aimState = this;
}
TBAEPlayInfo::~TBAEPlayInfo() = default;

TEAM_TYPE TBAEPlayInfo::DefenseTeamType() const {
    const TBAETeam* defense = DEFENSE_TEAM();
    // Without a fielding team the side is worked out as the opposite of the batting one, so
    // callers get a side even before the teams exist.
    return defense ? defense->TEAM_TYPE() : (m_CurrentAttckTeam == TEAM_TYPE::eTM_AWAY ? TEAM_TYPE::eTM_HOME : TEAM_TYPE::eTM_AWAY);
}

const PlayerCard* TBAEPlayInfo::CurrentBatterCard() const {
    const TBAETeam* attack = ATTACK_TEAM();
    const TBAEPlayer* batter = attack ? attack->CURR_BATTER() : nullptr;
    return batter ? batter->PLAYER_CARD() : nullptr;
}

int32_t TBAEPlayInfo::AttackScore() const {
    const TBAETeam* attack = ATTACK_TEAM();
    return attack ? attack->TOTAL_SCORE() : 0;
}

int32_t TBAEPlayInfo::DefenseScore() const {
    const TBAETeam* defense = DEFENSE_TEAM();
    return defense ? defense->TOTAL_SCORE() : 0;
}

bool TBAEPlayInfo::IsExistRunner(RUNNER_TYPE eType) const {
    const TBAETeam* attack = ATTACK_TEAM();
    return attack && attack->ATTACK_RUNNER()->IsExistRunner(eType);
}

int32_t TBAEPlayInfo::RunnerCountExceptBatter() const {
    const TBAETeam* attack = ATTACK_TEAM();
    return attack ? attack->ATTACK_RUNNER()->CalcRunnerCountExceptBatter() : 0;
}

bool TBAEPlayInfo::IsActiveStealBase() const {
    const TBAETeam* attack = ATTACK_TEAM();
    return attack && attack->ATTACK_RUNNER()->IS_ACTIVE_STEALBASE();
}

bool TBAEPlayInfo::Initialize(bool bUseTBE) {
    m_bUseTBEEngine = bUseTBE;
    return true;
}

void TBAEPlayInfo::Destroy() {
    TBAECache* pool = R27_GLOBAL::TBAE_CACHE();
    for (std::unique_ptr<TBAETeam>& team : m_TeamList) {
        if (!team) continue;
        team->Destroy();
        // The team is destroyed before it enters the pool, so the next user gets one without this
        // match's state. Without a pool the reset below deletes it.
        if (pool) pool->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBA_TEAM, std::move(team));
        team.reset();
    }
    m_CurrentAttckTeam = TEAM_TYPE::eTM_AWAY;
    // This points into a slot just emptied and would dangle if kept.
    m_MyTeam = nullptr;
    m_BallCountList.fill(0);
    m_LastPlayer = nullptr;
    m_LastPlayerRole = SIPLAYER_ROLE::eSR_NONE;
}

void TBAEPlayInfo::Finalize() {
    for (std::unique_ptr<TBAETeam>& team : m_TeamList) team.reset();
    m_MyTeam = nullptr;
    m_PlayInfoSave = TBAEPlayInfoSave();
    m_UsedSkillEffectList.clear();
}

void TBAEPlayInfo::SetMatchInfo(::ballpark::MATCH_INFO* matchInfo) {
    m_CurrentMatchInfo = matchInfo;
    const MATCH_TEAM_INFO* away = matchInfo ? matchInfo->AWAY_TEAM() : nullptr;
    const MATCH_TEAM_INFO* home = matchInfo ? matchInfo->HOME_TEAM() : nullptr;
    // The names are copied, so they outlast the record, but the record itself is only borrowed and
    // must live as long as this state uses it.
    m_AwayTeamName = away ? away->m_TeamName : std::string();
    m_HomeTeamName = home ? home->m_TeamName : std::string();
}

void TBAEPlayInfo::CreateTeam(TBDGameInfo& gInfo) {
    for (TEAM_TYPE side : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME}) {
        // Away is created first, so when home fails the away team is already in its slot at the
        // time of the throw.
        if (!CreateTeam(side, gInfo.GetTeam(side)))
            throw MatchSetUpError("TBAEPlayInfo::CreateTeam: the " + Enum<TEAM_TYPE>::ToString(side) +
                                  " team cannot be created; the match is not set up");
    }
}

bool TBAEPlayInfo::CreateTeam(TEAM_TYPE eTTYpe, TBDTeam* tbDTeam) {
    const int side = static_cast<int>(eTTYpe);
    if (side < 0 || side > 1) return false;
    std::unique_ptr<TBAETeam>& slot = m_TeamList[static_cast<std::size_t>(side)];
    TBAECache* pool = R27_GLOBAL::TBAE_CACHE();
    // The old team leaves before the new one is tried, so a failure further down ends with an
    // empty slot, not the previous team.
    if (slot) {
        // Cleared only if the user's team sat in this slot; replacing the opponent keeps it.
        if (m_MyTeam == slot.get()) m_MyTeam = nullptr;
        slot->Destroy();
        if (pool) pool->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBA_TEAM, std::move(slot));
        slot.reset();
    }
    std::unique_ptr<TBAETeam> team =
        pool ? pool->PopTBAECacheAs<TBAETeam>(TBAE_CACHE_TYPE::eCT_TBA_TEAM) : std::make_unique<TBAETeam>();
    if (!team) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " CreateTeam tbaeTeam == null ");
        return false;
    }
    if (!team->Initialize(tbDTeam, m_bUseTBEEngine)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TBAEPlayInfo::CreateTeam: the " + Enum<TEAM_TYPE>::ToString(eTTYpe) +
                                                       " team data cannot field a team");
        // The refused team goes back to the pool and not into the slot.
        if (pool) pool->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBA_TEAM, std::move(team));
        return false;
    }
    bool mine = false;
    switch (tbDTeam->CTYPE()) {
        case CONTROL_TYPE::eCT_NONE: {
            // With no control type set, the account decides: the side is the user's when its game
            // index equals the account's team key.
            const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
            mine = account && tbDTeam->GAME_INDEX() == account->m_TeamDBKey;
            break;
        }
        case CONTROL_TYPE::eCT_USER: mine = true; break;
        default: break;
    }
    // Taken before the move, which is fine because moving a unique_ptr does not change the
    // object's address. If both sides count as the user's, the one created last wins.
    if (mine) m_MyTeam = team.get();
    PlaceTeam(static_cast<std::size_t>(side), std::move(team));
    return true;
}

void TBAEPlayInfo::PlaceTeam(std::size_t side, std::unique_ptr<TBAETeam> team) {
    // The team gets the address of m_Context, not a copy, so links handed over later through
    // CONTEXT reach teams already placed.
    if (team) team->PLAY_CONTEXT(&m_Context);
    m_TeamList[side] = std::move(team);
}

void TBAEPlayInfo::InitializeInning() {
    // Even counters are top halves and odd ones bottom halves: 0 gives away batting, 1 gives home,
    // 2 away again.
    m_CurrentAttckTeam = (m_CurrentInning & 1) ? TEAM_TYPE::eTM_HOME : TEAM_TYPE::eTM_AWAY;
    SetUpHalfInning();
}

// The batting side is not derived from the counter here, so it must already be right when this is
// called.
void TBAEPlayInfo::InitializeInningFromChangeModule() { SetUpHalfInning(); }

void TBAEPlayInfo::SetUpHalfInning() {
    // Both flags are rewritten from the attacking side every time. MyTeamBats reads the flag while
    // IsMyTeamAttack compares team pointers, so the two agree only after this has run for the
    // current side.
    if (TBAETeam* away = AWAY_TEAM()) away->IS_ATTACK_TEAM(m_CurrentAttckTeam == TEAM_TYPE::eTM_AWAY);
    if (TBAETeam* home = HOME_TEAM()) home->IS_ATTACK_TEAM(m_CurrentAttckTeam == TEAM_TYPE::eTM_HOME);
    if (TBAETeam* defense = DEFENSE_TEAM()) {
        defense->BuildMotionList(false);
        defense->Initialize4Defense();
        defense->BuildDefencePlayer(m_bUseTBEEngine);
    }
    if (TBAETeam* attack = ATTACK_TEAM()) attack->BuildMotionList(true);
}

void TBAEPlayInfo::UpdateAction() {
    // One try covers both teams: if the fielding step throws, the batting step is skipped for this
    // update and both are tried again on the next one. Exceptions not derived from std::exception
    // still pass through.
    try {
        if (TBAETeam* defense = DEFENSE_TEAM()) defense->UpdateDefenceAction();
        if (TBAETeam* attack = ATTACK_TEAM()) attack->UpdateAttackAction();
    } catch (const std::exception& e) {
        ReportStepError(e.what());
    }
}

void TBAEPlayInfo::ReportStepError(const std::string& what) {
    // The message text is the key. A fault that recurs on every step is logged once, but a message
    // containing changing values counts as new each time.
    if (std::find(m_ReportedStepErrors.begin(), m_ReportedStepErrors.end(), what) != m_ReportedStepErrors.end()) return;
    // Keeps the list, and the search above, from growing without limit: the 33rd distinct message
    // is dropped without being stored.
    if (m_ReportedStepErrors.size() >= kMaxReportedStepErrors) return;
    m_ReportedStepErrors.push_back(what);
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TBAEPlayInfo::UpdateAction: a team step failed: " + what);
}

void TBAEPlayInfo::CopyScoreFromPlayInfo(const TBAEPlayInfo& src) {
    for (TEAM_TYPE side : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME}) {
        TBAETeam* to = GetTeam(side);
        const TBAETeam* from = src.GetTeam(side);
        // Only the totals are copied, and a side missing in either state is left as it is.
        if (to && from) to->TOTAL_SCORE(from->TOTAL_SCORE());
    }
}

bool TBAEPlayInfo::IsRTPlay() const {
    return m_CurrentMatchInfo && m_CurrentMatchInfo->m_eMatchPlayerType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY;
}

int32_t TBAEPlayInfo::CheckMyTeamType() const {
    // Tested first, since a null user's team would otherwise compare equal to an empty away slot
    // and answer 0.
    if (!m_MyTeam) return -1;
    if (m_MyTeam == AWAY_TEAM()) return 0;
    if (m_MyTeam == HOME_TEAM()) return 1;
    return -1;
}

bool TBAEPlayInfo::ConvertInfoType2UseTBEEngine(PLAY_INFO_TYPE ePIType) {
    switch (ePIType) {
        case PLAY_INFO_TYPE::ePIT_TBA_BASIC:
        case PLAY_INFO_TYPE::ePIT_TBA_ENGINE:
        case PLAY_INFO_TYPE::ePIT_TBA_DERBY:
        case PLAY_INFO_TYPE::ePIT_TBA_ACTION:
        case PLAY_INFO_TYPE::ePIT_TBE_ACTION: return false;
        // Any kind not listed above, including a value outside the enum, selects the calculation
        // engine.
        default: return true;
    }
}

void TBAEPlayInfo::ClearTurnVariable() {
    // The swing timing value is not reset here and keeps its last setting.
    m_eSwingMode = BATTER_SWING_MODE::eBST_NORMAL_SWING;
    m_eBatterSwing = BATTER_SWING_TYPE::eBST_NONE;
    m_eBatterSwingJudg = BATTER_SWING_JUDGMENT::eBSJ_NONE;
}

TBAEPlayer* TBAEPlayInfo::GetPlayer(SIPLAYER_ROLE ePlayerRole) const {
    const int role = static_cast<int>(ePlayerRole);
    // Roles are matched by numeric range, so the catcher to right field roles and the batter to
    // third runner roles must each stay consecutive in the enum.
    if (role >= static_cast<int>(SIPLAYER_ROLE::eSR_CATCHER) && role <= static_cast<int>(SIPLAYER_ROLE::eSR_RFMAN)) {
        const TBAETeam* defense = DEFENSE_TEAM();
        return defense ? defense->GetDefenceLineup(ePlayerRole) : nullptr;
    }
    if (role >= static_cast<int>(SIPLAYER_ROLE::eSR_BATTER) && role <= static_cast<int>(SIPLAYER_ROLE::eSR_3ST_RUNNER)) {
        const TBAETeam* attack = ATTACK_TEAM();
        return attack ? attack->ATTACK_RUNNER()->GetExistRunner(
                            static_cast<RUNNER_TYPE>(role - static_cast<int>(SIPLAYER_ROLE::eSR_BATTER)))
                      : nullptr;
    }
    return nullptr;
}

TBAEPlayer* TBAEPlayInfo::GetLastPlayerFromRole() const {
    // The player is looked up by role at the time of the call, so the answer can differ from
    // GetLastPlayer once someone else holds that role.
    if (m_LastPlayerRole == SIPLAYER_ROLE::eSR_BATTER) {
        const TBAETeam* attack = ATTACK_TEAM();
        return attack ? attack->ATTACK_RUNNER()->GetRunner(RUNNER_TYPE::eRT_BATTER) : nullptr;
    }
    const TBAETeam* defense = DEFENSE_TEAM();
    return defense ? defense->GetDefenceLineup(m_LastPlayerRole) : nullptr;
}

void TBAEPlayInfo::CalcLastPlayer(TBAEPlayer* oPlayer, PLAYER_OUT_TYPE ePOutType, RUNNER_STATE eRState,
                                  SI_RESULT /*siResult*/) {
    const TBAETeam* defense = DEFENSE_TEAM();
    TBAEPlayer* credited = nullptr;
    switch (ePOutType) {
        case PLAYER_OUT_TYPE::ePOT_FLY_BALL: credited = defense ? defense->CatchPlayer() : nullptr; break;
        case PLAYER_OUT_TYPE::ePOT_BASE: {
            const int s = static_cast<int>(eRState);
            // A base-out type with a state outside the out range returns early, so the player
            // credited before stays recorded.
            if (s < static_cast<int>(RUNNER_STATE::eRRE_OUT_T_1B) || s > static_cast<int>(RUNNER_STATE::eRRE_OUT_HOME))
                return;
            credited = defense ? defense->LAST_THROWPLAYER() : nullptr;
            break;
        }
        case PLAYER_OUT_TYPE::ePOT_BATTER: credited = defense ? defense->CURR_PITCHER() : nullptr; break;
        // The only case that uses oPlayer: the man who is out is recorded himself, under the
        // batter role.
        case PLAYER_OUT_TYPE::ePOT_BUNT_OUT: SetLastPlayer(oPlayer, SIPLAYER_ROLE::eSR_BATTER); return;
        default: return;
    }
    // When the type is known but no fielder is found, the previous credit is replaced by none,
    // unlike the early returns above that keep it.
    SetLastPlayer(credited, credited ? credited->PLAYER_ROLE() : SIPLAYER_ROLE::eSR_NONE);
}

}  // namespace ballpark
