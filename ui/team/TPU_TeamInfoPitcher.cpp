/*
 * Supplies the pitcher-specific parts of a shared card page: which cards are the starters, how a
 * rotation slot is drawn, and which slots are greyed when a change is armed. The base class holds
 * the slot list and the target that these overrides read and mark. ArmStarters picks between two
 * rules by where the target comes from, using CheckInActiveCard for an inventory pitcher.
 */
#include "ui/team/TPU_TeamInfoPitcher.h"

#include "cards/GameUtilCard.h"
#include "engine/scene/GameObject.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/PitcherRotationOutlet.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/NMStringTBL.h"
#include "ui/team/InvenCardItemFiller.h"

namespace ballpark {

namespace {

using S = LIST_CARD_STATE;
using SLOT = PLAYERCARD_SLOT_TYPE;

}  // namespace

TPU_TeamInfoPitcher::TPU_TeamInfoPitcher()
    : TeamInfoCardPage({SLOT::ePCT_START_PITCHER, LIST_CARD_TYPE::E_EQUIP_PITCHER, LIST_CARD_TYPE::E_INVEN_PITCHER,
                        static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_INFO_PITCHER_SELECT_EQUIP),
                        static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_INFO_PITCHER_SELECT_INVEN)}) {}

void TPU_TeamInfoPitcher::SetUIObject(Transform* root) {
    BindPage(root, {"Player0", "Player1", "Player2"}, "TitleGroup/Text_Today");
    if (InvenCardItemFiller* filler = FILLER()) {
        filler->BTEventString = "eBTC_TEAM_INFO_PITCHER_SELECT_INVEN";
        filler->BTEventString1 = "eBTC_TEAM_INFO_CARD_DETAIL";
        filler->BTEventString2 = "eBTC_TEAM_INFO_CARD_CHANGE";
        filler->AllowControls({BTC_TYPE::eBTC_TEAM_INFO_PITCHER_SELECT_INVEN, BTC_TYPE::eBTC_TEAM_INFO_CARD_DETAIL,
                               BTC_TYPE::eBTC_TEAM_INFO_CARD_CHANGE});
    }
}

PlayerCardManager::CardList TPU_TeamInfoPitcher::Starters() const {
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    return cards ? cards->GetEquipPitcherCardList() : PlayerCardManager::CardList();
}

// The slot index is compared with the league's rotation value, so a value of 1 labels "Player1".
// The other slots get an empty title, which removes a label left from an earlier match. The rest
// text is rewritten only while the card is resting.
void TPU_TeamInfoPitcher::DrawSlot(int i) {
    UITEAM_PLAYER& slot = m_EquipCardGroup[static_cast<size_t>(i)];
    const PlayerCard* card = slot.m_PlayerCard;
    if (!card) return;
    const PitcherRotationOutlet* league = R27_GLOBAL::PITCHER_ROTATION();
    const bool today = league && static_cast<int>(league->PITCHER_ROT()) == i;
    if (engine::Text* text = slot.m_Title.get()) text->text(today ? NMStringTBL::GetString(kTodayStringID) : "");
    const bool resting = card->REST_COUNT() > 0;
    if (Transform* cover = slot.m_RemainGameCover.get()) cover->gameObject()->SetActive(resting);
    if (engine::Text* text = slot.m_RemainGameText.get(); text && resting) text->text(TeamCardFace::RestText(card->REST_COUNT()));
}

// With a target resting 2 games, slots at turn distance 0 and 1 are inactive and distance 2 is
// allowed. A negative distance is inactive even when the target has no rest left.
bool TPU_TeamInfoPitcher::CheckInActiveCard(const PlayerCard* card) const {
    const PlayerCard* target = GetTargetPlayerCard();
    if (!target || !card) return false;
    const int distance = GameUtilCard::TurnDistance(card->BATTING_ORDER());
    return distance < 0 || distance < static_cast<int>(target->REST_COUNT());
}

// Only ever sets E_INACTIVE; a slot that passes its rule keeps the state it already had, so
// earlier greying is not undone here.
void TPU_TeamInfoPitcher::ArmStarters() {
    const PlayerCard* target = GetTargetPlayerCard();
    if (!target) return;
    const bool fromRotation = IsStarter(m_TargetCardItem);
    for (Teaminfo_CardData& e : m_EquipCardList) {
        if (!e.m_PlayerCard) continue;
        bool inactive = false;
        if (fromRotation) {
            inactive = !GameUtilCard::IsChangeCard(e.m_PlayerCard, target);
        } else {
            inactive = CheckInActiveCard(e.m_PlayerCard);
        }
        if (inactive) e.m_eCardState = S::E_INACTIVE;
    }
}

}  // namespace ballpark
