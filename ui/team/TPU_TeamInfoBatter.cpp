#include "ui/team/TPU_TeamInfoBatter.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "ui/team/InvenCardItemFiller.h"

namespace ballpark {

namespace {

using S = LIST_CARD_STATE;
using SLOT = PLAYERCARD_SLOT_TYPE;

std::vector<std::string> SlotPaths() {
    std::vector<std::string> paths;
    for (int i = 0; i < TPU_TeamInfoBatter::kSlots; ++i)
        paths.push_back("PlayerGroup" + std::to_string(i < 4 ? 0 : 1) + "/Player" + std::to_string(i));
    return paths;
}

Vector3 WorldOf(const GameObject* go) { return go ? go->transform()->position() : Vector3::zero(); }

}  // namespace

TPU_TeamInfoBatter::TPU_TeamInfoBatter()
    : TeamInfoCardPage({SLOT::ePCT_START_BATTER, LIST_CARD_TYPE::E_EQUIP_BATTER, LIST_CARD_TYPE::E_INVEN_BATTER,
                        static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_INFO_BATTER_SELECT_EQUIP),
                        static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_INFO_BATTER_SELECT_INVEN)}) {}

void TPU_TeamInfoBatter::SetUIObject(Transform* root) {
    BindPage(root, SlotPaths(), "TitleGroup/Text_Pos");
    m_MismatchPosColor = {GameUtil::HexToColor("FF493B"), GameUtil::HexToColor("FF6060")};
    if (InvenCardItemFiller* filler = FILLER()) {
        filler->BTEventString = "eBTC_TEAM_INFO_BATTER_SELECT_INVEN";
        filler->BTEventString1 = "eBTC_TEAM_INFO_CARD_DETAIL";
        filler->BTEventString2 = "eBTC_TEAM_INFO_CARD_CHANGE";
        filler->AllowControls({BTC_TYPE::eBTC_TEAM_INFO_BATTER_SELECT_INVEN, BTC_TYPE::eBTC_TEAM_INFO_CARD_DETAIL,
                               BTC_TYPE::eBTC_TEAM_INFO_CARD_CHANGE});
    }
}

PlayerCardManager::CardList TPU_TeamInfoBatter::Starters() const {
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    return cards ? cards->GetEquipMainBatterCardList() : PlayerCardManager::CardList();
}

bool TPU_TeamInfoBatter::IsEnablePosition(DEF_POSITION current, DEF_POSITION main) {
    return PlayerCardManager::IsFitPosition(current, main);
}

void TPU_TeamInfoBatter::DrawSlot(int i) {
    UITEAM_PLAYER& slot = m_EquipCardGroup[static_cast<size_t>(i)];
    const PlayerCard* card = slot.m_PlayerCard;
    if (!card) return;
    const DEF_POSITION current = card->DEFENSE_POSITION();
    const DEF_POSITION main = card->MainPosition();
    const bool fit = IsEnablePosition(current, main);
    if (engine::Text* text = slot.m_Title.get()) {
        text->text(GameUtil::GetDefensePositionName_Eng(current));
        text->color(fit ? Color::white() : m_MismatchPosColor[0]);
    }
    if (engine::Image* icon = slot.m_Face.POSITION()) icon->color(fit ? Color::white() : m_MismatchPosColor[1]);
    if (Transform* penalty = slot.m_Penalty.get())
        penalty->gameObject()->SetActive(current != DEF_POSITION::ePDP_DH && current != main);
}

void TPU_TeamInfoBatter::UpdateEquipCardList(LIST_CARD_STATE eState, DEF_POSITION pos) {
    if (eState == S::E_NONE) {
        for (Teaminfo_CardData& e : m_EquipCardList) e.m_eCardState = S::E_NONE;
    } else if (eState == S::E_INACTIVE) {
        for (Teaminfo_CardData& e : m_EquipCardList)
            if (e.m_PlayerCard && !PlayerCardManager::IsFitPosition(e.m_PlayerCard->DEFENSE_POSITION(), pos))
                e.m_eCardState = S::E_INACTIVE;
    }
    RefreshEquipCardItems();
}

void TPU_TeamInfoBatter::ArmStarters() {
    if (m_TargetCardItem && !IsStarter(m_TargetCardItem) && m_TargetCardItem->m_PlayerCard)
        UpdateEquipCardList(S::E_INACTIVE, m_TargetCardItem->m_PlayerCard->MainPosition());
}

PLAYERCARD_SWAP_TYPE TPU_TeamInfoBatter::CalcSwapType() const {
    const bool first = m_eTargetSlotType == SLOT::ePCT_START_BATTER;
    const bool second = m_eSelectSlotType == SLOT::ePCT_START_BATTER;
    if (first && second) return PLAYERCARD_SWAP_TYPE::ePCT_CHANGE_LINEUP;
    if (first || second) return PLAYERCARD_SWAP_TYPE::ePST_CHANGE_CARD;
    return PLAYERCARD_SWAP_TYPE::ePST_NONE;
}

int TPU_TeamInfoBatter::ChangeCardSlot() const {
    const PlayerCard* target = GetTargetPlayerCard();
    if (!target) return -1;
    for (int i = 0; i < SLOT_COUNT(); ++i) {
        const PlayerCard* card = SLOT(i).m_PlayerCard;
        if (card && card->DEFENSE_POSITION() == target->MainPosition()) return i;
    }
    return -1;
}

int TPU_TeamInfoBatter::AceSlot() const {
    for (int i = 0; i < SLOT_COUNT(); ++i)
        if (const PlayerCard* card = SLOT(i).m_PlayerCard; card && card->IS_ACE_PLAYER()) return i;
    return -1;
}

Vector3 TPU_TeamInfoBatter::GetTutorialChangeCardPos() const {
    const int i = ChangeCardSlot();
    return i < 0 ? Vector3::zero() : WorldOf(m_EquipCardList[static_cast<size_t>(i)].m_GOPos);
}

int32_t TPU_TeamInfoBatter::GetTutorialChangeCardIndex() const { return std::max(ChangeCardSlot(), 0); }

Vector3 TPU_TeamInfoBatter::GetTutorialAceCardPos() const {
    const int i = AceSlot();
    return i < 0 ? Vector3::zero() : WorldOf(m_EquipCardList[static_cast<size_t>(i)].m_GOPos);
}

Teaminfo_CardData* TPU_TeamInfoBatter::GetTutorialAceCard() {
    const int i = AceSlot();
    return i < 0 ? nullptr : &m_EquipCardList[static_cast<size_t>(i)];
}

int32_t TPU_TeamInfoBatter::GetTutorialAceCardIndex() const { return std::max(AceSlot(), 0); }

Vector3 TPU_TeamInfoBatter::GetInvenFirstCardPos() const { return GetInvenFirstCardPos(""); }

Vector3 TPU_TeamInfoBatter::GetInvenFirstCardPos(const std::string& child) const {
    InvenCardItemFiller* filler = FILLER();
    const Teaminfo_CardData* first = filler ? filler->GetInvenCardItem(0) : nullptr;
    if (!first || !first->m_GOPos) return Vector3::zero();
    Transform* row = first->m_GOPos->transform();
    if (!child.empty())
        if (Transform* at = row->Find(child)) return at->position();
    return row->position() + Vector3(140.0f, 0.0f, 0.0f);
}

}  // namespace ballpark
