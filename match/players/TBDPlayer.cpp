/*
 * Gives a match player a card of his own and answers questions about its pitches. The pitch
 * queries reach the card through Card(), so they throw until CreatePlayer has succeeded. Slots
 * (positions in the repertoire) and pitch type ids (the values held there) are both plain ints, so
 * check which one a method takes or returns.
 */
#include "match/players/TBDPlayer.h"

#include <stdexcept>
#include <string>

#include "engine/random/Random.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/TBParameter.h"

namespace ballpark {

bool TBDPlayer::CreatePlayer(uint32_t cardID, DEF_POSITION ePosition, const PlayerCard* card) {
    if (m_PlayerCard) return false;
    // Built in a local, so a failed Initialize leaves the player without a card and CreatePlayer
    // can be called again.
    auto own = std::make_unique<PlayerCard>();
    if (card) {
        // The given card is the source, being const, and own receives the copy; cardID is not used
        // on this path.
        own->CopyTo(*card);
    } else if (!own->Initialize(cardID)) {
        return false;
    }
    own->DEFENSE_POSITION(ePosition);
    own->ResetPitchingCount();
    m_PlayerCard = std::move(own);
    // Takes the pointer from the member, since own is empty after the move.
    m_AIStat.Initialize(m_PlayerCard.get());
    return true;
}

void TBDPlayer::Destroy() {
    m_AIStat.Destory();
    if (m_PlayerCard) m_PlayerCard->Destory();
    m_PlayerCard.reset();
}

const PlayerCard& TBDPlayer::Card() const {
    if (!m_PlayerCard) throw std::logic_error("TBDPlayer: the match player has no card");
    return *m_PlayerCard;
}

int TBDPlayer::CalcPitcherPitchType(int slot) const {
    const auto& pitches = Card().PITCHING_STYLE().m_Pitch;
    // Tested as a signed int, because -1 cast to size_t would become a huge index.
    if (slot < 0 || slot >= static_cast<int>(pitches.size()))
        throw std::out_of_range("TBDPlayer: pitch slot " + std::to_string(slot) + " outside 0 to 7");
    return pitches[static_cast<std::size_t>(slot)];
}

int TBDPlayer::Calc1stPitcherPitchType() const {
    const NM_PITCHING_STYLE& style = Card().PITCHING_STYLE();
    // GetFastballType and GetPitchByOrder give slots here, which are then looked up for their ids.
    const int fastball = CalcPitcherPitchType(style.GetFastballType());
    return fastball >= 1 ? fastball : CalcPitcherPitchType(style.GetPitchByOrder(0));
}

bool TBDPlayer::FindPitcherPitchType(int ballTypeID) const {
    // The id is compared as it is, so asking for 0 matches an empty slot that holds 0.
    for (int32_t id : Card().PITCHING_STYLE().m_Pitch)
        if (id == ballTypeID) return true;
    return false;
}

int TBDPlayer::CalcPitchingBallType2() const {
    const auto& pitches = Card().PITCHING_STYLE().m_Pitch;
    TBParameter* param = R27_GLOBAL::TB_PARAM();
    if (!param) throw std::logic_error("TBDPlayer::CalcPitchingBallType2: no pitch parameters");
    std::vector<PitchValue*>& values = param->PITCHVALUE_LIST();
    values.clear();
    param->ClearPitchAVGIndex();
    for (std::size_t slot = 0; slot < pitches.size(); ++slot) {
        // With entries 4, 0, 7 and the rest 0, the list holds slots 0 and 2; a draw of 1 returns
        // 2, the slot and not the id 7.
        if (pitches[slot] <= 0) continue;
        PitchValue* value = param->GetPitchValue();
        value->index = static_cast<int>(slot);
        values.push_back(value);
    }
    int picked = -1;
    // No random number is drawn when the list is empty. The index is read before the list is
    // cleared.
    if (!values.empty()) picked = values[static_cast<std::size_t>(Random::Range(0, static_cast<int>(values.size())))]->index;
    values.clear();
    param->ClearPitchAVGIndex();
    return picked;
}

}  // namespace ballpark
