// TBAETeam: the batting order, the batters and the runners the team places itself.
#include <stdexcept>

#include "foundation/LOG_MANAGER.h"
#include "foundation/TINFO.h"
#include "match/players/ATTACH_EQUIP.h"
#include "match/players/DefenseMath.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDTeam.h"

namespace ballpark {

namespace {

// Where a home-run contest batter who does not start waits, away from the plate.
const Vector3 kDerbyWaitPoint(-15.0f, 0.0f, -13.0f);
// The point a batter faces from his box: the pitcher.
const Vector3 kPitcherFacing(0.0f, 0.0f, 18.0f);

// A batter without a card gets the right-hander's box.
Vector3 BattersBox(const TBAEPlayer& batter) {
    const PlayerCard* card = batter.PLAYER_CARD();
    return DefenseMath::ObjectPosition(card && card->IS_LEFTHITTER() ? OBJECT_POSITION::eOP_BATTER_POS_L
                                                                     : OBJECT_POSITION::eOP_BATTER_POS_R);
}

// The fielding side of the team's play state, or none outside one.
const TBAETeam* CurrentDefenseTeam(const TBAETeam& team) {
    const TBAEPlayInfo* play = team.PLAY_INFO();
    return play ? play->DEFENSE_TEAM() : nullptr;
}

// The batter's own role does not count, so FindPrevOrderPlayer may still pick a player who has
// that role.
bool IsRunnerRole(SIPLAYER_ROLE role) {
    return role == SIPLAYER_ROLE::eSR_1ST_RUNNER || role == SIPLAYER_ROLE::eSR_2ST_RUNNER ||
           role == SIPLAYER_ROLE::eSR_3ST_RUNNER;
}

}  // namespace

// Moves on only once StepIn has set the status to eBOS_NEXT_BATTER. The first batter is therefore
// taken at the current place, and each later call starts one place further.
void TBAETeam::NextBatter() {
    if (m_eBattingOrderStatus == BATTING_ORDER_STATUS::eBOS_NEXT_BATTER)
        m_CurrentBattingOrder = NextOrder(m_CurrentBattingOrder);
}

// Moves three places whatever the status says, so a NextBatter call afterwards may add one more.
void TBAETeam::Set10InningBattingOrder() {
    for (int i = 0; i < 3; ++i) m_CurrentBattingOrder = NextOrder(m_CurrentBattingOrder);
}

std::vector<PlayerCard*> TBAETeam::GetNextBatterLineup() const {
    // Once the current batter has stepped in, the preview starts after him: at order 4 it begins
    // with place 5, before that with place 4.
    int32_t first = m_eBattingOrderStatus == BATTING_ORDER_STATUS::eBOS_NEXT_BATTER ? m_CurrentBattingOrder + 1
                                                                                     : m_CurrentBattingOrder;
    // The plain + 1 above does not wrap, so a start past the last place goes back to the top of
    // the order.
    if (first < 0 || first >= kLineupCount) first = 0;
    std::vector<PlayerCard*> cards;
    for (int32_t place = first, n = 0; n < 3; ++n, place = NextOrder(place)) {
        const TBAEPlayer* batter = GetBatterLineup(place);
        // An empty place still adds a null entry, so the result has three entries and the index
        // tells how many turns away a batter is.
        cards.push_back(batter ? batter->PLAYER_CARD() : nullptr);
    }
    return cards;
}

// The fielding side of the play state wins over the argument, which serves only outside a play
// state. With no pitcher card the id is set to 0, so the batter does not keep the id of an earlier
// pitcher.
void TBAETeam::NoteOpponentPitcher(TBAEPlayer& batter, const TBAETeam* tDefenseTeam) const {
    const TBAETeam* defense = CurrentDefenseTeam(*this);
    if (!defense) defense = tDefenseTeam;
    const TBAEPlayer* pitcher = defense ? defense->CURR_PITCHER() : nullptr;
    const PlayerCard* pitcherCard = pitcher ? pitcher->PLAYER_CARD() : nullptr;
    if (PlayerCard* card = batter.PLAYER_CARD()) card->OPPONENT_PITCHER_TBLID(pitcherCard ? pitcherCard->TBL_CARD_ID() : 0);
}

// Shared by both CreateBatter overloads. The role and the object come first, then the place in the
// box, then the entry in the runner manager.
void TBAETeam::StepIn(TBAEPlayer& batter, ::ballpark::PITCHER_HAND ePHand) {
    batter.PLAYER_ROLE(SIPLAYER_ROLE::eSR_BATTER);
    batter.CreateObject(ePHand);
    batter.SetPosition(BattersBox(batter));
    m_RunnerManager.AddRunner(RUNNER_TYPE::eRT_BATTER, &batter, m_bUseTBEEngine);
    // From here on NextBatter advances the order; other status values are left alone.
    if (m_eBattingOrderStatus == BATTING_ORDER_STATUS::eBOS_CURR_BATTER)
        m_eBattingOrderStatus = BATTING_ORDER_STATUS::eBOS_NEXT_BATTER;
}

// The order moves before the lookup, so when this throws for an empty place the order may already
// have advanced.
void TBAETeam::CreateBatter(TBAETeam* tDefenseTeam) {
    NextBatter();
    TBAEPlayer* batter = GetBatterLineup(m_CurrentBattingOrder);
    if (!batter) throw std::logic_error("TBAETeam::CreateBatter: no batting entity at the batting order");
    // Without a fielding team the batter is created against the ePH_RP_OVER hand.
    StepIn(*batter, tDefenseTeam ? tDefenseTeam->PITCHER_HAND() : ::ballpark::PITCHER_HAND::ePH_RP_OVER);
    NoteOpponentPitcher(*batter, tDefenseTeam);
}

// Picks the batter by card and leaves the batting order index where it is; an unknown card throws.
void TBAETeam::CreateBatter(uint32_t cardID, SIPLAYER_ROLE /*eRole*/, ::ballpark::PITCHER_HAND ePHand) {
    TBAEPlayer* batter = FindBatterLineUp(cardID);
    if (!batter)
        throw std::invalid_argument("TBAETeam::CreateBatter: no batting entity has card " + std::to_string(cardID));
    StepIn(*batter, ePHand);
    NoteOpponentPitcher(*batter, nullptr);
}

// Skips StepIn: the batting order status stays unchanged, and a batter who only waits is not
// entered in the runner manager.
void TBAETeam::CreateHRDerbyBatter(::ballpark::PITCHER_HAND ePHand, int32_t order, bool bStarter) {
    // The outgoing batter must be cleared before the order is overwritten below, or the lookup
    // would find the new starter instead.
    if (TBAEPlayer* current = GetBatterLineup(m_CurrentBattingOrder)) current->ClearData();
    if (bStarter) m_CurrentBattingOrder = order;
    TBAEPlayer* batter = GetBatterLineup(order);
    if (!batter) throw std::out_of_range("TBAETeam::CreateHRDerbyBatter: no batting place " + std::to_string(order));
    batter->PLAYER_ROLE(SIPLAYER_ROLE::eSR_BATTER);
    batter->CreateObject(ePHand);
    if (bStarter) {
        batter->SetPosition(BattersBox(*batter));
        m_RunnerManager.AddRunner(RUNNER_TYPE::eRT_BATTER, batter, m_bUseTBEEngine);
    } else {
        batter->SetPosition(kDerbyWaitPoint);
    }
    NoteOpponentPitcher(*batter, nullptr);
}

void TBAETeam::BatterResetPosition() {
    TBAEPlayer* batter = CURR_BATTER();
    if (!batter) return;
    batter->BatterWait();
    batter->PlayAnimationForce(PLAYER_MOTION_TYPE::ePMT_B_WAIT, 0.0f);
    batter->SetPosition(BattersBox(*batter));
    batter->LookAt(kPitcherFacing, false);
    if (TBAEObject* body = batter->POBJECT()) {
        // The bat is switched on again because RePositionRunner hides it on a player who was
        // placed as a runner.
        body->ActiveEquip(ATTACH_EQUIP::eAE_BAT, true);
        body->SetActive(true, 0.0f);
    }
    batter->RUN_STATE(RUNNER_STATE::eRRE_BATTER);
}

// On an occupied base the runner is removed first; with bToggle the base then stays empty, without
// it a new runner takes over. An empty base gets a runner in both cases.
void TBAETeam::CreateAndAddRunnerToggle(RUNNER_TYPE eRType, bool bToggle) {
    static constexpr SIPLAYER_ROLE kRoles[4] = {SIPLAYER_ROLE::eSR_NONE, SIPLAYER_ROLE::eSR_1ST_RUNNER,
                                                SIPLAYER_ROLE::eSR_2ST_RUNNER, SIPLAYER_ROLE::eSR_3ST_RUNNER};
    const int type = static_cast<int>(eRType);
    // Only types 1 to 3 name a base and may index kRoles; the rest are logged and ignored.
    if (type < 1 || type > 3) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "여기로 들어오면 안됨!!");
        return;
    }
    if (m_RunnerManager.IsExistRunner(eRType)) {
        RemoveAndClearRunner(eRType);
        if (bToggle) return;
    }
    CreateAndAddRunner(kRoles[type]);
}

void TBAETeam::CreateAndAddRunner(SIPLAYER_ROLE eRole) {
    TBAEPlayer* runner = FindPrevOrderPlayer();
    if (!runner) return;
    const TBAETeam* defense = CurrentDefenseTeam(*this);
    // The role is set after the search, which skips players with a runner role, and before
    // RePositionRunner, which picks the base from it.
    runner->PLAYER_ROLE(eRole);
    runner->CreateObject(defense ? defense->PITCHER_HAND() : ::ballpark::PITCHER_HAND::ePH_RP_OVER);
    runner->ClearPrevActionData();
    RePositionRunner(runner);
    AddRunner(runner);
}

void TBAETeam::CreateAndAddRunner(uint32_t cardID, SIPLAYER_ROLE eRole, ::ballpark::PITCHER_HAND ePHand) {
    TBAEPlayer* runner = FindBatterLineUp(cardID);
    // An unknown card is ignored here, while the batter overload for a card throws.
    if (!runner) return;
    runner->PLAYER_ROLE(eRole);
    runner->CreateObject(ePHand);
    runner->ClearPrevActionData();
    RePositionRunner(runner);
    AddRunner(runner);
}

void TBAETeam::AddRunner(TBAEPlayer* tPlayer) {
    if (!tPlayer) return;
    tPlayer->PlayAnimation(PLAYER_MOTION_TYPE::ePMT_R_LEAD, 0.0f);
    const SIPLAYER_ROLE role = tPlayer->PLAYER_ROLE();
    // The runner type is the role's distance from eSR_BATTER, so both enums must keep their bases
    // in the same order. A player with another role still gets the lead animation and the waiting
    // status but is not registered.
    if (IsRunnerRole(role))
        m_RunnerManager.AddRunner(
            static_cast<RUNNER_TYPE>(static_cast<int>(role) - static_cast<int>(SIPLAYER_ROLE::eSR_BATTER)), tPlayer,
            m_bUseTBEEngine);
    tPlayer->PSTATUS(PLAYER_STATUS::ePS_RUNNER_BASE_WAIT);
}

void TBAETeam::RePositionRunner(TBAEPlayer* tPlayer) {
    if (!tPlayer) return;
    if (TBAEObject* body = tPlayer->POBJECT()) body->ActiveEquip(ATTACH_EQUIP::eAE_BAT, false);
    // A role without a base puts the player at the origin.
    if (!TBAERunnerManager::PlaceOnBaseOfRole(*tPlayer)) tPlayer->SetPosition(Vector3::zero());
}

TBAEPlayer* TBAETeam::FindBatterLineUp(uint32_t cardID) const {
    for (const auto& batter : m_BatterLineupList) {
        const PlayerCard* card = batter ? batter->PLAYER_CARD() : nullptr;
        if (card && card->TBL_CARD_ID() == cardID) return batter.get();
    }
    return nullptr;
}

// Walks backwards through the order and wraps from place 0 to the last one: from order 2 it tries
// 1, 0, then kLineupCount - 1. The current place comes last, and null means that each place is
// empty or already running.
TBAEPlayer* TBAETeam::FindPrevOrderPlayer() const {
    int32_t place = m_CurrentBattingOrder;
    for (int step = 0; step < kLineupCount; ++step) {
        place = place <= 0 ? kLineupCount - 1 : place - 1;
        TBAEPlayer* batter = GetBatterLineup(place);
        if (batter && !IsRunnerRole(batter->PLAYER_ROLE())) return batter;
    }
    return nullptr;
}

TBDPlayer* TBAETeam::FindPlayer(uint32_t cardID) const { return m_TeamData ? m_TeamData->FindPlayer(cardID) : nullptr; }

PlayerCard* TBAETeam::FindPlayerCard(uint32_t cardID) const {
    return m_TeamData ? m_TeamData->FindPlayerCard(cardID) : nullptr;
}

std::vector<PlayerCard*> TBAETeam::GetStartingLineup() const {
    return m_TeamData ? m_TeamData->GetStartingLineup() : std::vector<PlayerCard*>();
}

}  // namespace ballpark
