/*
 * Fills ten fielding places with the line-up's cards and flips them between a card face and a stat
 * view. SetUIObject binds the places; FillData then assigns cards by fielding position, draws both
 * views and sets the change marks. The array index, the position number and the "Player" object
 * number are the same value throughout. OnClick either flips the views through m_bFirst or stores
 * a target card and raises the detail popup event. RefreshTargetCard later carries that card's new
 * level and count back to its place.
 */
#include "ui/team/TPU_TeamInfoLineUp.h"

#include <string>

#include "cards/PlayerCard.h"
#include "engine/scene/GameObject.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/GameUtilText.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

namespace {

constexpr uint32_t kControlStringID = 1100118;
// The batters' rows: label and stat.
constexpr std::array<std::pair<uint32_t, NMPLAYER_STAT>, 5> kBatterRows = {{{1100115, NMPLAYER_STAT::E_POWER},
                                                                             {1100114, NMPLAYER_STAT::E_CONTACT},
                                                                             {1100116, NMPLAYER_STAT::E_SPEED},
                                                                             {1100176, NMPLAYER_STAT::E_DEFENSE},
                                                                             {1100117, NMPLAYER_STAT::E_THROW}}};

// Gives null when the root, the path or the component is missing, so callers can bind optional
// parts without checking first.
template <class T>
T* Part(Transform* root, const std::string& path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Compares with the object's own active flag and skips the call when nothing would change; a null
// transform is ignored.
void Show(Transform* t, bool bShow) {
    if (t && t->gameObject()->activeSelf() != bShow) t->gameObject()->SetActive(bShow);
}

void SetText(const Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text(value);
}

TeamCardFace::Style AtPlace() {
    TeamCardFace::Style s;
    s.m_CurrentPosition = true;
    return s;
}

}  // namespace

void TPU_TeamInfoLineUp::SetUIObject(Transform* root) {
    m_RootObj = root;
    for (int i = 0; i < kPlaces; ++i) {
        UITEAM_PLAYER& place = m_DefenseGroup[static_cast<size_t>(i)];
        Transform* at = root ? root->Find("Player" + std::to_string(i)) : nullptr;
        place.m_RootObj = at;
        place.m_Face.Bind(at, "Step1");
        place.m_StepGroup1 = at ? at->Find("Step1") : nullptr;
        place.m_StepGroup2 = at ? at->Find("Step2") : nullptr;
        place.m_ChangeCardMark = at ? at->Find("Step1/Image_Up") : nullptr;
        // The pitcher's place has one control row and six pitch rows, the others five batting
        // rows. The arrays hold seven entries everywhere, so entries 5 and 6 stay unbound for the
        // other places.
        const int rows = i == kPitcherPlace ? 7 : 5;
        for (int r = 0; r < rows; ++r) {
            const std::string stat = "Step2/Stat" + std::to_string(r);
            if (i == kPitcherPlace) place.m_StatGroup[static_cast<size_t>(r)] = at ? at->Find(stat) : nullptr;
            place.m_StatName[static_cast<size_t>(r)] = Part<engine::Text>(at, stat + "/Type");
            place.m_StatValue[static_cast<size_t>(r)] = Part<engine::Text>(at, stat + "/Value");
        }
        Show(place.m_ChangeCardMark.get(), false);
        Show(place.m_Face.ACE_MARK(), false);
    }
}

void TPU_TeamInfoLineUp::SetActive(bool bActive) { Show(m_RootObj.get(), bActive); }

// Forgets the cards and the target but does not touch what is drawn. FillData rewrites only places
// that receive a card, so this is what empties a place whose card has left.
void TPU_TeamInfoLineUp::ClearData() {
    m_DefensePlayerList.fill(LineUPItemData());
    m_HasEntry.fill(false);
    for (UITEAM_PLAYER& place : m_DefenseGroup) place.m_PlayerCard = nullptr;
    m_HasTarget = false;
    m_TargetCardItem = Teaminfo_CardData();
}

// The layout follows the card's own fielding position. FillData puts a card at the place with that
// number, so the pitcher layout meets the place that has seven rows.
void TPU_TeamInfoLineUp::DrawStats(UITEAM_PLAYER& place) {
    const PlayerCard* card = place.m_PlayerCard;
    if (!card) return;
    if (card->DEFENSE_POSITION() == DEF_POSITION::ePDP_PITCHER) {
        SetText(place.m_StatName[0], NMStringTBL::GetString(kControlStringID));
        SetText(place.m_StatValue[0], std::to_string(card->GetStat(NMPLAYER_STAT::E_CONTROL)));
        const int pitches = card->PITCHING_STYLE().GetPitchingStyleCount();
        for (int r = 1; r < 7; ++r) {
            const size_t i = static_cast<size_t>(r);
            // Row 0 is control, so row r shows pitch r - 1. With three pitches, rows 1 to 3 are
            // shown and rows 4 to 6 hidden; a seventh pitch or later would have no row.
            const bool shown = r - 1 < pitches;
            Show(place.m_StatGroup[i].get(), shown);
            if (!shown) continue;
            const int32_t pitch = card->PITCHING_STYLE().GetPitchByOrder(r - 1);
            SetText(place.m_StatName[i], GameUtilText::GetPitchName(pitch));
            SetText(place.m_StatValue[i], std::to_string(card->GetPitchingStat(pitch)));
        }
        return;
    }
    for (size_t r = 0; r < kBatterRows.size(); ++r) {
        SetText(place.m_StatName[r], NMStringTBL::GetString(kBatterRows[r].first));
        SetText(place.m_StatValue[r], std::to_string(card->GetStat(kBatterRows[r].second)));
    }
}

// Returns to the face view on each fill, so m_bFirst agrees with the Step1 and Step2 states set in
// the loop.
void TPU_TeamInfoLineUp::FillData() {
    m_bFirst = true;
    PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    if (!cards) return;
    for (PlayerCard* card : cards->GetDefenseLineupCardList()) {
        const int at = card ? static_cast<int>(card->DEFENSE_POSITION()) : -1;
        if (at < 0 || at >= kPlaces) continue;  // a substitute has no place on this page
        UITEAM_PLAYER& place = m_DefenseGroup[static_cast<size_t>(at)];
        Show(place.m_StepGroup1.get(), true);
        Show(place.m_StepGroup2.get(), false);
        Show(place.m_ChangeCardMark.get(), false);
        place.m_PlayerCard = card;
        place.m_Face.Draw(*card, AtPlace());
        DrawStats(place);
        LineUPItemData& entry = m_DefensePlayerList[static_cast<size_t>(at)];
        entry = LineUPItemData();
        entry.m_PlayerCard = card;
        m_HasEntry[static_cast<size_t>(at)] = true;
    }
    // The proposals are worked out anew before the list is read, and only after the loop has
    // hidden the old marks of the places it filled.
    cards->CalcAutoSwapBatterCardList();
    for (const AUTO_SWAP_CARD_INFO& proposal : cards->AUTO_SWAP_CARD_LIST()) {
        const int at = static_cast<int>(proposal.Change_Position);
        if (at >= 0 && at < kPlaces) Show(m_DefenseGroup[static_cast<size_t>(at)].m_ChangeCardMark.get(), true);
    }
    UITEAM_PLAYER& pitcher = m_DefenseGroup[kPitcherPlace];
    // Runs after the proposals and sets the mark either way, so this check alone decides the
    // pitcher's mark.
    Show(pitcher.m_ChangeCardMark.get(), pitcher.m_PlayerCard && cards->IsSwapPitcherCard(pitcher.m_PlayerCard));
}

// Places without a card are skipped and keep whatever step state they had.
void TPU_TeamInfoLineUp::RefreshLineupInfo() {
    for (UITEAM_PLAYER& place : m_DefenseGroup) {
        if (!place.m_PlayerCard) continue;
        Show(place.m_StepGroup1.get(), m_bFirst);
        Show(place.m_StepGroup2.get(), !m_bFirst);
    }
}

void TPU_TeamInfoLineUp::OnClick(int32_t iButton) {
    if (iButton != static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_INFO_LINEUP_DETAIL)) return;
    m_bFirst = !m_bFirst;
    RefreshLineupInfo();
}

// The target is stored before the event is pushed, so GetTargetCard already returns it when the
// event is handled. m_HasEntry keeps an empty place from becoming a target.
void TPU_TeamInfoLineUp::OnClick(int32_t iButton, int32_t iValue) {
    if (iButton != static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_INFO_LINEUP_SELECT)) return;
    if (iValue < 0 || iValue >= kPlaces || !m_HasEntry[static_cast<size_t>(iValue)]) return;
    m_HasTarget = true;
    m_TargetCardItem.m_eCardType = iValue == kPitcherPlace ? LIST_CARD_TYPE::E_EQUIP_PITCHER : LIST_CARD_TYPE::E_EQUIP_BATTER;
    m_TargetCardItem.m_PlayerCard = m_DefensePlayerList[static_cast<size_t>(iValue)].m_PlayerCard;
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushUIEvent(UI_EVENT::eUE_TEAM_INFO_OPEN_DETAIL_POPUP, 0);
}

PlayerCard* TPU_TeamInfoLineUp::GetListPlayer(int place) const {
    if (place < 0 || place >= kPlaces) return nullptr;
    return m_DefenseGroup[static_cast<size_t>(place)].m_PlayerCard;
}

// The null check here is what lets FillData_TargetCard use the target without testing it.
void TPU_TeamInfoLineUp::RefreshTargetCard(PlayerCard* card) {
    if (!m_HasTarget || !card) return;
    m_TargetCardItem.m_PlayerCard = card;
    FillData_TargetCard();
}

// Matches by unique ID because the target may be a different object for the same card. In that
// case level and count are copied into the place's own card, so a target at level 5 raises a level
// 4 copy to 5 before drawing. The place keeps its pointer, and the search stops at the first
// match.
void TPU_TeamInfoLineUp::FillData_TargetCard() {
    const PlayerCard* target = m_TargetCardItem.m_PlayerCard;
    for (UITEAM_PLAYER& place : m_DefenseGroup) {
        PlayerCard* card = place.m_PlayerCard;
        if (!card || card->UNIQUE_ID() != target->UNIQUE_ID()) continue;
        if (card != target) {
            card->CUR_LEVEL(target->CUR_LEVEL());
            card->CARD_COUNT(target->CARD_COUNT());
        }
        place.m_Face.DrawLevelAndCount(*card, AtPlace());
        DrawStats(place);
        Show(place.m_Face.ACE_MARK(), card->IS_ACE_PLAYER());
        return;
    }
}

}  // namespace ballpark
