// TBAETeam: the user's substitutions during a match (pinch hitters and runners while the team bats,
// a new pitcher or fielder while it fields), the substitute list and a new fielder's walk-on.
//
// A player who bats and fields is two entities of the team; a substitution replaces both with two
// entities of the substitute, except that a new pitcher leaves the batting line-up as it was.
#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDTeam.h"

namespace ballpark {

namespace {

using SR = SIPLAYER_ROLE;

// How far out of the dugout a new fielder starts, toward his place.
constexpr float kInfielderWalkOnRate = 0.3f;
constexpr float kOutfielderWalkOnRate = 0.7f;

// With no play state the inning counts as 0, so a substitution made outside a running play still
// stores a number on both cards.
uint8_t InningByte(const TBAEPlayInfo* play) { return play ? static_cast<uint8_t>(play->CURR_INNING()) : 0; }

// Gives 0 both for a missing entity and for one without a card, so 0 means "nobody" and must not
// be taken as a match when ids are compared.
uint32_t CardID(const TBAEPlayer* player) {
    const PlayerCard* card = player ? player->PLAYER_CARD() : nullptr;
    return card ? card->TBL_CARD_ID() : 0;
}

// The fielding slot of a card's defensive position; -1 for the designated hitter.
int32_t FieldingSlotOf(const TBAEPlayer& player) {
    // An entity without a card also gives -1. Callers pass the result through IsSlot before they
    // index a line-up with it.
    const PlayerCard* card = player.PLAYER_CARD();
    return card ? GameUtil::ConvertDefRole2AiRole(card->DEFENSE_POSITION()) : -1;
}

bool IsSlot(int32_t slot) { return slot >= 0 && slot < TBAETeam::kLineupCount; }

// The slot of an entity in a line-up (-1 when absent).
int32_t SlotOf(const std::array<std::unique_ptr<TBAEPlayer>, TBAETeam::kLineupCount>& lineup, const TBAEPlayer* p) {
    // Compares entities, not card ids, because the same card may sit in both line-ups on two
    // entities. A null p would match the first empty slot, so callers pass only an entity they
    // have already found.
    for (std::size_t i = 0; i < lineup.size(); ++i)
        if (lineup[i].get() == p) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

// Turns a fielding slot into the change type that is announced for it. The table follows the slot
// order, catcher at 0 and pitcher at 1, so slot 5 gives eCPT_DEFENCE_SS.
CHANGED_PLAYER_TYPE TBAETeam::DefenceChangeType(int32_t slot) {
    static constexpr std::array<CHANGED_PLAYER_TYPE, kFielderCount> kTypes = {
        CHANGED_PLAYER_TYPE::eCPT_DEFENCE_CATCHER, CHANGED_PLAYER_TYPE::eCPT_PITCHER2,
        CHANGED_PLAYER_TYPE::eCPT_DEFENCE_FB,      CHANGED_PLAYER_TYPE::eCPT_DEFENCE_SB,
        CHANGED_PLAYER_TYPE::eCPT_DEFENCE_TB,      CHANGED_PLAYER_TYPE::eCPT_DEFENCE_SS,
        CHANGED_PLAYER_TYPE::eCPT_DEFENCE_LF,      CHANGED_PLAYER_TYPE::eCPT_DEFENCE_CF,
        CHANGED_PLAYER_TYPE::eCPT_DEFENCE_RF};
    // IsSlot checks against kLineupCount while the table holds kFielderCount entries, so
    // kLineupCount must not grow past kFielderCount. A slot out of range, such as -1, gives
    // eCPT_NONE.
    return IsSlot(slot) ? kTypes[static_cast<std::size_t>(slot)] : CHANGED_PLAYER_TYPE::eCPT_NONE;
}

// The id 0 finds nobody, even when a fielder without a card would compare equal to it. The pointer
// is borrowed from the line-up and is good only until that slot is released or replaced.
TBAEPlayer* TBAETeam::FindDefenseLineUp(uint32_t cardID) const {
    for (const auto& fielder : m_DefenderLineupList)
        if (fielder && CardID(fielder.get()) == cardID && cardID != 0) return fielder.get();
    return nullptr;
}

// Replaces the list instead of adding to it. Zero and negative ids are dropped before the cast to
// unsigned: {0, 12, -3} leaves only 12.
void TBAETeam::SetChangedSubPlayerList(const std::vector<int32_t>& list) {
    m_ChangedSubPlayerList.clear();
    for (int32_t id : list)
        if (id > 0) m_ChangedSubPlayerList.push_back(static_cast<uint32_t>(id));
}

// Offers the cards whose current defensive position is eKind. BeginChange writes the leaving
// player's position to the substitute's card, so the position tested here can differ from the one
// he had before he came in. The result is empty without team data, and the cards stay owned by
// that data.
std::vector<PlayerCard*> TBAETeam::GetBenchCards(DEF_POSITION eKind) const {
    std::vector<PlayerCard*> bench;
    const TBDTeam* data = TEAM_DATA();
    if (!data) return bench;
    for (const TBDPlayer* player : data->GetAllPlayerList()) {
        PlayerCard* card = player ? player->PLAYER_CARD() : nullptr;
        if (!card || card->DEFENSE_POSITION() != eKind) continue;
        const uint32_t id = card->TBL_CARD_ID();
        // Both line-ups are asked, since a designated hitter has no fielding entity and a pitcher
        // who came in while fielding has no batting one.
        if (FindBatterLineUp(id) || FindDefenseLineUp(id)) continue;
        // BeginChange records each substitute in this list, so one who came in and was himself
        // replaced later is not offered again.
        if (std::find(m_ChangedSubPlayerList.begin(), m_ChangedSubPlayerList.end(), id) != m_ChangedSubPlayerList.end())
            continue;
        bench.push_back(card);
    }
    return bench;
}

// The side decides where the leaving card is looked up: among the batters while the team bats,
// among the fielders while it fields. False means that the change was refused before a card or
// line-up was touched.
bool TBAETeam::ChangePlayer(uint32_t tblOutCardID, uint32_t tblInCardID) {
    return m_bAttackTeam ? AttackTeamChangePlayer(tblOutCardID, tblInCardID)
                         : DefenceTeamChangePlayer(tblOutCardID, tblInCardID);
}

// Takes an entity from the pool, or makes one when there is no pool. The play context is set here,
// so callers get an entity already tied to this match. They own it until they move it into a
// line-up.
std::unique_ptr<TBAEPlayer> TBAETeam::TakeEntity() {
    TBAECache* pool = R27_GLOBAL::TBAE_CACHE();
    std::unique_ptr<TBAEPlayer> entity =
        pool ? pool->PopTBAECacheAs<TBAEPlayer>(TBAE_CACHE_TYPE::eCT_TBAEPLAYER) : std::make_unique<TBAEPlayer>();
    if (!entity) throw std::runtime_error("TBAETeam: the object pool gave no match player");
    entity->PLAY_CONTEXT(m_PlayContext);
    return entity;
}

// Empties a line-up slot and hands its entity back. The team's own pointers are dropped first,
// then the entity is cleared and detached from team and player, so that it enters the pool blank.
// Callers rely on the slot being null afterwards.
void TBAETeam::ReleaseEntity(std::unique_ptr<TBAEPlayer>& entity) {
    if (!entity) return;
    ForgetPlayer(entity.get());
    entity->ClearData();
    entity->Initialize(nullptr, nullptr, false);
    if (TBAECache* pool = R27_GLOBAL::TBAE_CACHE()) pool->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBAEPLAYER, std::move(entity));
    // Without a pool this destroys the entity; in both cases the slot ends up null.
    entity.reset();
}

// Drops the raw pointers the team keeps to this entity. The pool may hand the same object out
// again for another player, and a pointer left behind would then name the wrong man. Runner slots
// are not handled here; AttackTeamChangePlayer clears them itself before the release.
void TBAETeam::ForgetPlayer(const TBAEPlayer* tPlayer) {
    if (m_RecvPlayer == tPlayer) m_RecvPlayer = nullptr;
    if (m_LastThrowPlayer == tPlayer) m_LastThrowPlayer = nullptr;
    if (m_TurnEndPlayer == tPlayer) m_TurnEndPlayer = nullptr;
    if (m_CalcResult.tPlayer == tPlayer) m_CalcResult.tPlayer = nullptr;
    for (FElement& element : m_FindList)
        if (element.tPlayer == tPlayer) element.tPlayer = nullptr;
    // A player may hold a base, the relay or one of the two backup jobs. ClearBasePlayer takes no
    // player, so the call is not limited to the one who leaves.
    const TBAEBasePlayerManager& covers = m_BaseManager;
    if (covers.GetBaseRole(tPlayer) != BASE_ROLE::eBR_NONE || covers.RELEAY_PLAYER() == tPlayer ||
        covers.BACKUP_PLAYER() == tPlayer || covers.INF_BACKUP() == tPlayer)
        m_BaseManager.ClearBasePlayer();
}

// The part of a substitution shared by both sides: it updates the two cards and builds the
// substitute's first entity. Both players must have a card, which FindSubstitute has checked. The
// entity returned is in no line-up yet; the caller releases the old one and puts this one in its
// place.
std::unique_ptr<TBAEPlayer> TBAETeam::BeginChange(TBAEPlayer& tOut, TBDPlayer& tIn, bool bAttack) {
    TBAEPlayInfo* play = PLAY_INFO();
    // The leaving player's card closes his innings, the substitute's opens them.
    tOut.PLAYER_CARD()->PITCHER_END_INNING(InningByte(play));
    PlayerCard* inCard = tIn.PLAYER_CARD();
    inCard->PITCHER_START_INNING(InningByte(play));
    inCard->PITCHER_SAVE_CONDITION_OUT_COUNT(play ? play->GetPitcherSaveConditionInning() : 0);
    m_ChangedPrevPlayer.CopyTo(*tOut.PLAYER_CARD());
    m_ChangedSubPlayerList.push_back(inCard->TBL_CARD_ID());

    std::unique_ptr<TBAEPlayer> entity = TakeEntity();
    TBAEPlayer& n = *entity;
    n.Initialize(this, &tIn, m_bUseTBEEngine);
    // The substitute takes over role and defensive position. The role is set before
    // UpdateRoleIndex, as in Initialize4Defense.
    n.PLAYER_ROLE(tOut.PLAYER_ROLE());
    inCard->DEFENSE_POSITION(tOut.PLAYER_CARD()->DEFENSE_POSITION());
    // A new pitcher brought in while fielding keeps the batting order on his own card. Everybody
    // else inherits it: the substitute for a shortstop with order 4 gets 4, and
    // DefenceTeamChangePlayer later uses that number to find the batting slot.
    if (bAttack || tOut.PLAYER_ROLE() != SR::eSR_PITCHER) inCard->BATTING_ORDER(tOut.PLAYER_CARD()->BATTING_ORDER());
    n.UpdateRoleIndex();
    // His motions are a batter's when his team bats, a fielder's when it fields, whichever side
    // changes (the computer's side changes its pitcher while the user bats).
    n.BuildMotionList(bAttack);
    // A pinch hitter's body is built when he steps in, on the side he bats from against the pitcher
    // he faces.
    if (!bAttack || tOut.PLAYER_ROLE() != SR::eSR_BATTER) n.CreateObject(::ballpark::PITCHER_HAND::ePH_RP_OVER);
    m_ChangedNewPlayer.CopyTo(*inCard);
    n.TakeBrain(false, this);
    return entity;
}

// The gate for both kinds of change. It gives null when the leaving player was not found or has no
// card, when the substitute is unknown or has no card, and when he already stands in either
// line-up, which would put one card on the field twice.
TBDPlayer* TBAETeam::FindSubstitute(const TBAEPlayer* tOut, uint32_t tblInCardID) const {
    if (!tOut || !tOut->PLAYER_CARD()) return nullptr;
    TBDPlayer* in = FindPlayer(tblInCardID);
    if (!in || !in->PLAYER_CARD()) return nullptr;
    if (FindBatterLineUp(tblInCardID) || FindDefenseLineUp(tblInCardID)) return nullptr;
    return in;
}

// Replaces the batting entity, then the fielding one, and finally puts the substitute into the
// leaving player's part in the current play: at the plate, on a base or waiting his turn.
bool TBAETeam::AttackTeamChangePlayer(uint32_t tblOutCardID, uint32_t tblInCardID) {
    TBAEPlayer* o = FindBatterLineUp(tblOutCardID);
    TBDPlayer* d = FindSubstitute(o, tblInCardID);
    if (!d) return false;
    // Place, fielding slot and role are read now because ReleaseEntity wipes the leaving entity.
    const int32_t place = SlotOf(m_BatterLineupList, o);
    const int32_t s = FieldingSlotOf(*o);
    const SR role = o->PLAYER_ROLE();

    std::unique_ptr<TBAEPlayer> entity = BeginChange(*o, *d, true);
    TBAEPlayer* n = entity.get();
    // The leaving player leaves the runner slot he holds before his entity goes back to the pool.
    const RUNNER_TYPE slot = m_RunnerManager.GetPlayerRunerType(o);
    if (slot != RUNNER_TYPE::eRT_NONE) m_RunnerManager.ClearRunner(slot);
    ReleaseEntity(m_BatterLineupList[static_cast<std::size_t>(place)]);
    // The fielding entity goes only if it carries the leaving card; a slot held by someone else
    // stays as it is. A designated hitter gives -1 and skips this.
    if (IsSlot(s) && CardID(m_DefenderLineupList[static_cast<std::size_t>(s)].get()) == tblOutCardID)
        ReleaseEntity(m_DefenderLineupList[static_cast<std::size_t>(s)]);
    m_BatterLineupList[static_cast<std::size_t>(place)] = std::move(entity);
    // The twin is made only for an empty slot. The pointer n stays valid after the move above,
    // since the line-up now owns the same object.
    if (IsSlot(s) && !m_DefenderLineupList[static_cast<std::size_t>(s)]) {
        std::unique_ptr<TBAEPlayer> twin = TakeEntity();
        twin->Copy(this, n, false);
        m_DefenderLineupList[static_cast<std::size_t>(s)] = std::move(twin);
    }

    CHANGED_PLAYER_TYPE type = CHANGED_PLAYER_TYPE::eCPT_NONE;
    switch (role) {
        case SR::eSR_BATTER: {
            m_RunnerManager.ClearRunner(RUNNER_TYPE::eRT_BATTER);
            const TBAEPlayInfo* play = PLAY_INFO();
            const TBAETeam* defense = play ? play->DEFENSE_TEAM() : nullptr;
            // Without a play or a fielding team there is no pitcher to face, and the hand falls
            // back to ePH_RP_OVER.
            StepIn(*n, defense ? defense->PITCHER_HAND() : ::ballpark::PITCHER_HAND::ePH_RP_OVER);
            NoteOpponentPitcher(*n, defense);
            type = CHANGED_PLAYER_TYPE::eCPT_BATTER;
            break;
        }
        case SR::eSR_1ST_RUNNER:
        case SR::eSR_2ST_RUNNER:
        case SR::eSR_3ST_RUNNER: {
            // The distance from eSR_BATTER serves as runner slot and as offset of the change type,
            // so the three enums must keep the same order. For a role two past the batter, base is
            // 2: runner slot 2 is cleared and the type is eCPT_BATTER + 2.
            const int base = static_cast<int>(role) - static_cast<int>(SR::eSR_BATTER);
            m_RunnerManager.ClearRunner(static_cast<RUNNER_TYPE>(base));
            AddRunner(n);
            RePositionRunner(n);
            type = static_cast<CHANGED_PLAYER_TYPE>(static_cast<int>(CHANGED_PLAYER_TYPE::eCPT_BATTER) + base);
            break;
        }
        default:
            // The leaving player is neither at bat nor on base, so his role is a fielding slot.
            // For the pitcher, or a role without a type, the change still counts as done but
            // m_ChangedPlayerType keeps its former value.
            type = DefenceChangeType(static_cast<int32_t>(role));
            if (role == SR::eSR_PITCHER || type == CHANGED_PLAYER_TYPE::eCPT_NONE) return true;
            break;
    }
    m_ChangedPlayerType = type;
    return true;
}

// Replaces the fielding entity and, unless he pitches, the batting one, then sets the fielders up
// again for the next pitch.
bool TBAETeam::DefenceTeamChangePlayer(uint32_t tblOutCardID, uint32_t tblInCardID) {
    TBAEPlayer* o = FindDefenseLineUp(tblOutCardID);
    TBDPlayer* d = FindSubstitute(o, tblInCardID);
    if (!d) return false;
    const int32_t s = SlotOf(m_DefenderLineupList, o);
    const bool pitcher = s == static_cast<int32_t>(DEFENSE_ROLE::eDR_PITCHER);

    std::unique_ptr<TBAEPlayer> entity = BeginChange(*o, *d, false);
    TBAEPlayer* n = entity.get();
    ReleaseEntity(m_DefenderLineupList[static_cast<std::size_t>(s)]);
    if (!pitcher) {
        for (auto& batter : m_BatterLineupList)
            if (batter && CardID(batter.get()) == tblOutCardID) ReleaseEntity(batter);
    }
    m_DefenderLineupList[static_cast<std::size_t>(s)] = std::move(entity);
    // BeginChange copied this order from the leaving card, and it is used directly as a batting
    // slot: order 3 means index 3. The twin is made only if the release above left that slot
    // empty.
    const int32_t order = n->PLAYER_CARD()->BATTING_ORDER();
    if (!pitcher && IsSlot(order) && !m_BatterLineupList[static_cast<std::size_t>(order)]) {
        std::unique_ptr<TBAEPlayer> twin = TakeEntity();
        twin->Copy(this, n, false);
        m_BatterLineupList[static_cast<std::size_t>(order)] = std::move(twin);
    }

    const CHANGED_PLAYER_TYPE type = DefenceChangeType(static_cast<int32_t>(n->PLAYER_ROLE()));
    if (type != CHANGED_PLAYER_TYPE::eCPT_NONE) m_ChangedPlayerType = type;
    TBAEPlayInfo* play = PLAY_INFO();
    TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
    if (n->PLAYER_ROLE() == SR::eSR_PITCHER) {
        if (BBBallManager* balls = MatchContext::BALLS(PLAY_CONTEXT())) balls->DestroyAndAttachBall(n, E_ATTACH_TYPE::eAT_THROW);
        // The reset walks the fielding line-up, so the new man must already be in his slot. It
        // sets up the other fielders too, and accepts a null attacking team.
        ResetDefensePosition(attack);
        // The batter at the plate now faces someone else, so his card gets the new pitcher's id.
        if (TBAEPlayer* batter = attack ? attack->CURR_BATTER() : nullptr; batter && batter->PLAYER_CARD())
            batter->PLAYER_CARD()->OPPONENT_PITCHER_TBLID(d->PLAYER_CARD()->TBL_CARD_ID());
    } else {
        ResetDefensePosition(attack);
    }
    return true;
}

// Starts the new fielder part of the way out and sends him to his place. The pitcher has no branch
// and stays where the reset put him. The range tests rely on the infield and outfield slots each
// being consecutive.
void TBAETeam::ActionDefenderChange(int32_t slot) {
    TBAEPlayer* f = GetDefenceLineup(static_cast<DEFENSE_ROLE>(slot));
    if (!f) return;
    const TBAEPlayInfo* play = PLAY_INFO();
    const TBAETeam* defense = play && play->DEFENSE_TEAM() ? play->DEFENSE_TEAM() : this;
    const Vector3 dugout = defense->DugoutPosition();
    if (slot >= static_cast<int32_t>(DEFENSE_ROLE::eDR_FBMAN) && slot <= static_cast<int32_t>(DEFENSE_ROLE::eDR_SSMAN)) {
        const Vector3 place = GetDefencePosition(slot);
        // With the place 40 units from the dugout, an infielder starts 12 out and covers the other
        // 28 himself; an outfielder at the same distance would start 28 out.
        f->SetPosition(BBMath::CalcRatePosition(dugout, place, kInfielderWalkOnRate));
        f->ActionDefenderSlowRun(place);
    } else if (slot >= static_cast<int32_t>(DEFENSE_ROLE::eDR_LFMAN) && slot <= static_cast<int32_t>(DEFENSE_ROLE::eDR_RFMAN)) {
        const Vector3 place = GetDefencePosition(slot);
        f->SetPosition(BBMath::CalcRatePosition(dugout, place, kOutfielderWalkOnRate));
        f->ActionDefenderSlowRun(place);
    } else if (slot == static_cast<int32_t>(DEFENSE_ROLE::eDR_CATCHER)) {
        // The catcher heads for the origin, the point the other fielders face, and not for his
        // place in the formation.
        f->SetPosition(BBMath::CalcRatePosition(dugout, Vector3::zero(), kInfielderWalkOnRate));
        f->ActionDefenderWalk(Vector3::zero());
    }
}

// Puts everybody but the new fielder into a waiting pose. A slot that matches nobody, such as -1,
// poses the whole side.
void TBAETeam::ActionDefenseChangeOtherPlayer(int32_t slot) {
    for (int i = 0; i < kFielderCount; ++i) {
        TBAEPlayer* f = m_DefenderLineupList[static_cast<std::size_t>(i)].get();
        if (!f || i == slot) continue;
        f->PlayAnimationForce(i == static_cast<int>(DEFENSE_ROLE::eDR_CATCHER) ? PLAYER_MOTION_TYPE::ePMT_DC_WAIT_00
                                                                               : PLAYER_MOTION_TYPE::ePMT_DC_WAIT_01,
                              0.0f);
    }
}

// The count lives on the card, so it is reset through the batting entities; empty slots and
// entities without a card are passed over.
void TBAETeam::ResetPitchBallAdaptatioinRate() {
    for (const auto& batter : m_BatterLineupList)
        if (batter && batter->PLAYER_CARD()) batter->PLAYER_CARD()->ResetPitchAdaptationCount();
}

}  // namespace ballpark
