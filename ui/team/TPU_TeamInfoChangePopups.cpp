#include "ui/team/TPU_TeamInfoChangePopups.h"

#include <string>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIGameRuleTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

constexpr uint32_t kPenaltyStringID = 1101339;
constexpr int kPenaltyRule = 64;

// The compared stats in row order: power, contact, speed, defence, throw.
constexpr std::array<NMPLAYER_STAT, UICHANGE_PLAYER::kStats> kRowStats = {
    NMPLAYER_STAT::E_POWER, NMPLAYER_STAT::E_CONTACT, NMPLAYER_STAT::E_SPEED, NMPLAYER_STAT::E_DEFENSE,
    NMPLAYER_STAT::E_THROW};

template <class T>
T* Part(Transform* root, const std::string& path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void Show(Transform* t, bool bShow) {
    if (t && t->gameObject()->activeSelf() != bShow) t->gameObject()->SetActive(bShow);
}

bool Shown(const Ref<Transform>& root) { return root.get() && root.get()->gameObject()->activeSelf(); }

// The incoming card of a compare: its overall in "num_{0}_m" digits, the count in plain digits.
TeamCardFace::Style Incoming(bool tint) {
    TeamCardFace::Style s;
    s.m_MinorOverall = true;
    s.m_TintOverall = tint;
    s.m_ThousandsCount = false;
    return s;
}

TeamCardFace::Style Lineup() {
    TeamCardFace::Style s;
    s.m_ThousandsCount = false;
    return s;
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text(value);
}

}  // namespace

// ---- UICHANGE_PLAYER ----

void UICHANGE_PLAYER::SetUIObject(Transform* root, const std::string& equip, const std::string& inven,
                                  const std::string& statGroup, const std::string& penalty) {
    m_RootObj = root;
    m_EquipCard.Bind(root ? root->Find(equip) : nullptr, "ActiveGroup");
    m_InvenCard.Bind(root ? root->Find(inven) : nullptr, "ActiveGroup");
    const std::string group = statGroup.empty() ? "" : statGroup + "/";
    for (size_t i = 0; i < kStats; ++i) {
        const std::string n = std::to_string(i);
        m_EquipCardStatList[i] = Part<engine::Text>(root, group + "EPStatGroup/Stat" + n);
        m_InvenCardStatList[i] = Part<engine::Text>(root, group + "IPStatGroup/Stat" + n);
        m_CompareList[i] = Part<engine::Text>(root, group + "CompateGroup/Stat" + n);
    }
    m_Penalty = Part<engine::Text>(root, penalty);
}

std::string UICHANGE_PLAYER::PenaltyText(const PlayerCard& starter, const PlayerCard& incoming) {
    const DEF_POSITION place = starter.DEFENSE_POSITION();
    if (place == DEF_POSITION::ePDP_DH || place == incoming.MainPosition()) return "";
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIGameRuleTBL* rules = tables ? tables->GetTable<SIGameRuleTBL>(TBL::eTBL_SIGAME_RULE_TBL) : nullptr;
    const int32_t percent = rules ? rules->GetValue(kPenaltyRule) : 0;
    std::string out;
    return TryFormat(out, NMStringTBL::GetString(kPenaltyStringID), percent) ? out : std::to_string(percent);
}

void UICHANGE_PLAYER::FillData(const PlayerCard& starter, const PlayerCard& incoming) {
    m_EquipCard.Draw(starter, Lineup());
    m_InvenCard.Draw(incoming, Incoming(true));
    for (int i = 0; i < kStats; ++i) CompareStat(i, kRowStats[static_cast<size_t>(i)], starter, incoming);
    SetText(m_Penalty.get(), PenaltyText(starter, incoming));
}

void UICHANGE_PLAYER::CompareStat(int index, NMPLAYER_STAT stat, const PlayerCard& starter, const PlayerCard& incoming) {
    const size_t i = static_cast<size_t>(index);
    const int e = starter.GetStat(stat);
    const int n = incoming.GetStat(stat);
    const StatMark mark = StatMark::Of(e, n);
    SetText(m_EquipCardStatList[i].get(), std::to_string(e));
    if (engine::Text* compare = m_CompareList[i].get()) {
        compare->text(mark.m_Mark);
        compare->color(mark.m_Color);
    }
    if (engine::Text* value = m_InvenCardStatList[i].get()) {
        value->text(std::to_string(n));
        value->color(mark.m_Color);
    }
}

// ---- TPU_TeamInfoBatterChangePopup ----

void TPU_TeamInfoBatterChangePopup::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_Row.SetUIObject(root, "InBox/EquipCard", "InBox/InvenCard", "InBox/StatInfoGroup", "InBox/Text_Penalty");
}

void TPU_TeamInfoBatterChangePopup::SetActive(bool bActive) { Show(m_RootObj.get(), bActive); }

bool TPU_TeamInfoBatterChangePopup::IsShown() const { return Shown(m_RootObj); }

// ---- TPU_TeamInfoPitcherChangePopup ----

void TPU_TeamInfoPitcherChangePopup::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_EquipCard.Bind(root ? root->Find("InBox/EquipCard") : nullptr, "ActiveGroup");
    m_InvenCard.Bind(root ? root->Find("InBox/InvenCard") : nullptr, "ActiveGroup");
    for (size_t i = 0; i < kPitches; ++i) {
        const std::string n = std::to_string(i);
        m_EquipCardStatList[i] = Part<engine::Text>(root, "InBox/StatInfoGroup/EPStatGroup/Stat" + n);
        m_InvenCardStatList[i] = Part<engine::Text>(root, "InBox/StatInfoGroup/IPStatGroup/Stat" + n);
        m_CompareList[i] = Part<engine::Text>(root, "InBox/StatInfoGroup/CompateGroup/Stat" + n);
    }
}

void TPU_TeamInfoPitcherChangePopup::SetActive(bool bActive) { Show(m_RootObj.get(), bActive); }

bool TPU_TeamInfoPitcherChangePopup::IsShown() const { return Shown(m_RootObj); }

void TPU_TeamInfoPitcherChangePopup::DrawRest(Transform* card, const PlayerCard& c) {
    Transform* cover = card ? card->Find("ActiveGroup/RemainGame") : nullptr;
    Show(cover, c.REST_COUNT() > 0);
    if (c.REST_COUNT() > 0) SetText(Part<engine::Text>(card, "ActiveGroup/RemainGame/Text"), TeamCardFace::RestText(c.REST_COUNT()));
}

void TPU_TeamInfoPitcherChangePopup::FillData(const PlayerCard& rotation, const PlayerCard& incoming) {
    m_EquipCard.Draw(rotation, Lineup());
    m_InvenCard.Draw(incoming, Incoming(false));
    DrawRest(m_EquipCard.ROOT(), rotation);
    DrawRest(m_InvenCard.ROOT(), incoming);
    for (int k = 0; k < kPitches; ++k) CompareStat(k, rotation, incoming);
}

void TPU_TeamInfoPitcherChangePopup::CompareStat(int slot, const PlayerCard& rotation, const PlayerCard& incoming) {
    const size_t i = static_cast<size_t>(slot);
    const int a = rotation.GetPitchingStat(slot);
    const int b = incoming.GetPitchingStat(slot);
    engine::Text* mine = m_EquipCardStatList[i].get();
    engine::Text* theirs = m_InvenCardStatList[i].get();
    engine::Text* compare = m_CompareList[i].get();
    if (a != 0 && b != 0) {
        const StatMark mark = StatMark::Of(a, b);
        SetText(mine, std::to_string(a));
        if (compare) {
            compare->text(mark.m_Mark);
            compare->color(mark.m_Color);
        }
        if (theirs) {
            theirs->text(std::to_string(b));
            theirs->color(mark.m_Color);
        }
        return;
    }
    SetText(mine, a < 1 ? "━" : std::to_string(a));
    if (theirs) {
        theirs->color(Color::white());
        theirs->text(b < 1 ? "━" : std::to_string(b));
    }
    SetText(compare, "");
}

// ---- TPU_TeamInfoAutoChangePopup ----

void TPU_TeamInfoAutoChangePopup::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_ContentSR = Part<engine::ScrollRect>(root, "InBox/PlayerListSV");
    Transform* content = root ? root->Find("InBox/PlayerListSV/Viewport/Content") : nullptr;
    m_ContentRT = content ? content->gameObject()->GetComponent<RectTransform>() : nullptr;
    for (size_t i = 0; i < kRows; ++i) {
        Transform* row = content ? content->Find("PlayerGroup" + std::to_string(i)) : nullptr;
        m_UIChangePlayerList[i].SetUIObject(row, "EquipCard", "InvenCard", "", "Text_Penalty");
    }
}

void TPU_TeamInfoAutoChangePopup::SetActive(bool bActive) { Show(m_RootObj.get(), bActive); }

bool TPU_TeamInfoAutoChangePopup::IsShown() const { return Shown(m_RootObj); }

void TPU_TeamInfoAutoChangePopup::FillData() {
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    const std::vector<AUTO_SWAP_CARD_INFO> list = cards ? cards->AUTO_SWAP_CARD_LIST() : std::vector<AUTO_SWAP_CARD_INFO>();
    for (size_t i = 0; i < kRows; ++i) {
        UICHANGE_PLAYER& row = m_UIChangePlayerList[i];
        const bool shown = i < list.size() && list[i].First_Card && list[i].Second_Card;
        Show(row.m_RootObj.get(), shown);
        if (!shown) continue;
        const AUTO_SWAP_CARD_INFO& e = list[i];
        const bool firstIsStarter = e.First_Card_Slot == PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER;
        const PlayerCard& starter = firstIsStarter ? *e.First_Card : *e.Second_Card;
        row.FillData(starter, firstIsStarter ? *e.Second_Card : *e.First_Card);
        row.m_EquipCard.DrawPosition(starter.DEFENSE_POSITION());  // where the starter stands
    }
    if (RectTransform* content = m_ContentRT.get())
        content->sizeDelta(Vector2(content->sizeDelta().x, static_cast<float>(list.size()) * kRowHeight + 3.0f));
    if (engine::ScrollRect* view = m_ContentSR.get()) view->verticalNormalizedPosition(1.0f);
}

}  // namespace ballpark
