#include "ui/team/TPU_PlayerInfo.h"

#include "cards/PlayerCard.h"
#include "data/ItemData.h"
#include "data/ItemManager.h"
#include "engine/text/Format.h"
#include "foundation/DataReadManager.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/GameUtilText.h"
#include "tables/SIAbilityGetTBL.h"
#include "tables/SIItemTBL.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

constexpr const char* kMaxText = "<color=aqua>MAX</color>";
constexpr uint8_t kPlayerEquipContainer = 2;

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text(value);
}

void Show(Transform* t, bool bShow) { ShowObject(t, bShow); }
void Show(engine::Graphic* g, bool bShow) {
    if (g) ShowObject(g->transform(), bShow);
}

// A rate as "{0}%" of its hundredths truncated (0.999 gives 99), or MAX with a full slider at 1.
void SetRate(engine::Text* text, engine::Slider* slider, float rate, bool bMax) {
    SetText(text, bMax ? kMaxText : Format("{0}%", static_cast<int32_t>(rate * 100.0f)));
    if (slider) slider->value(bMax ? 1.0f : rate);
}

}  // namespace

void TPU_PlayerInfo::EQUIP_SLOT_ITEM::SetGrade(int32_t grade) {
    for (size_t j = 0; j < Grade.size(); ++j) Show(Grade[j].get(), static_cast<int32_t>(j) < grade);
}

TPU_PlayerInfo::TPU_PlayerInfo() {
    for (size_t i = 0; i < m_EquipSlotItem.size(); ++i) m_EquipSlotItem[i].SlotIndex = static_cast<uint8_t>(i);
}

void TPU_PlayerInfo::SetUIObject(Transform* root) {
    m_RootObj = root;
    Transform* base = root ? root->Find("BackGround/BaseInfo") : nullptr;
    m_BaseInfo.defPosition = ComponentAt<engine::Text>(base, "lab_position");
    m_BaseInfo.playerName = ComponentAt<engine::Text>(base, "lab_name");
    m_BaseInfo.throwHand = ComponentAt<engine::Text>(base, "lab_throwhand");
    m_BaseInfo.batHand = ComponentAt<engine::Text>(base, "lab_batHand");
    m_BaseInfo.gradeValue = ComponentAt<engine::Text>(base, "Grade/value");
    m_BaseInfo.levelValue = ComponentAt<engine::Text>(base, "Level/value");
    m_BaseInfo.expValue = ComponentAt<engine::Text>(base, "Exp/value");
    m_BaseInfo.expSlider = ComponentAt<engine::Slider>(base, "Exp/Slider");
    m_BaseInfo.expGradeValue = ComponentAt<engine::Text>(base, "Grade_Exp/value");
    m_BaseInfo.exoGradeSlider = ComponentAt<engine::Slider>(base, "Grade_Exp/Slider");
    m_DefenseInfo.root = root ? root->Find("BackGround/DefenseInfo") : nullptr;
    for (int i = 0; i < 8; ++i)
        m_DefenseInfo.defPosGrade[static_cast<size_t>(i)] =
            ComponentAt<engine::Image>(m_DefenseInfo.root.get(), "pos" + std::to_string(i));
    m_BallTypeInfo.root = root ? root->Find("BackGround/PitcherInfo") : nullptr;
    Transform* pitcher = m_BallTypeInfo.root.get();
    m_BallTypeInfo.m_PitcherHand = ComponentAt<engine::Text>(pitcher, "lab_Hand");
    for (int i = 0; i < 8; ++i) {
        PITCHER_BALLTYPE& row = m_BallTypeInfo.ballType[static_cast<size_t>(i)];
        row.root = pitcher ? pitcher->Find("pitch" + std::to_string(i)) : nullptr;
        row.name = ComponentAt<engine::Text>(row.root.get(), "name");
        row.grade = ComponentAt<engine::Text>(row.root.get(), "value");
    }
    Transform* gauges = root ? root->Find("BackGround/GaugeStat") : nullptr;
    for (int i = 0; i < 6; ++i) {
        GAUGE_STAT& g = m_GaugeStatInfo.stat[static_cast<size_t>(i)];
        g.root = gauges ? gauges->Find("Stat" + std::to_string(i)) : nullptr;
        g.name = ComponentAt<engine::Text>(g.root.get(), "name");
        g.value = ComponentAt<engine::Text>(g.root.get(), "value");
        g.value1 = ComponentAt<engine::Text>(g.root.get(), "value1");
        g.value2 = ComponentAt<engine::Text>(g.root.get(), "value2");
        g.value3 = ComponentAt<engine::Text>(g.root.get(), "value3");
        g.gauge = ComponentAt<engine::Slider>(g.root.get(), "Slider");
    }
    Transform* skills = root ? root->Find("BackGround/SkillInfo") : nullptr;
    m_SkillInfo.SPPoint = ComponentAt<engine::Text>(skills, "lab_SkillPoint");
    for (int i = 0; i < 4; ++i) {
        SKILL_SLOT& slot = m_SkillInfo.m_EquipSlot[static_cast<size_t>(i)];
        const std::string at = "btn_SkillSlot" + std::to_string(i) + "/";
        slot.SkillName = ComponentAt<engine::Text>(skills, at + "name");
        slot.backImage = ComponentAt<engine::Image>(skills, at + "backImage");
        slot.glowObject = ObjectAt(skills, at + "glow");
        slot.grade = ComponentAt<engine::Image>(skills, at + "grade");
    }
    Transform* items = root ? root->Find("BackGround/ItemInfo") : nullptr;
    for (int k = 0; k < 5; ++k) {
        EQUIP_SLOT_ITEM& slot = m_EquipSlotItem[static_cast<size_t>(k)];
        slot.ItemImage = ComponentAt<engine::RawImage>(items, Format("EquipItem{0}/ItemTex", k));
        for (int j = 0; j < 5; ++j)
            slot.Grade[static_cast<size_t>(j)] = ComponentAt<engine::Image>(items, Format("EquipItem{0}/Grade/{1}", k, j));
    }
}

void TPU_PlayerInfo::SetActive(bool bActive) { ShowObject(m_RootObj.get(), bActive); }

std::string TPU_PlayerInfo::PitchGradeLetter(int32_t level) {
    static const std::string kLetters = "FEDCBAS";
    if (level < 1 || level > static_cast<int32_t>(kLetters.size())) return "";
    return kLetters.substr(static_cast<size_t>(level - 1), 1);
}

void TPU_PlayerInfo::FillData(const PlayerCard& card) {
    FillBaseInfo(card);
    const bool pitcher = card.IsMainPitcher();
    Show(m_DefenseInfo.root.get(), !pitcher);
    Show(m_BallTypeInfo.root.get(), pitcher);
    if (pitcher)
        FillBallTypeInfo(card);
    else
        FillDefenseInfo(card);
    FillEquipItemInfo(card);
    FillSkillInfo(card);
}

void TPU_PlayerInfo::FillBaseInfo(const PlayerCard& card) {
    SetText(m_BaseInfo.playerName.get(), card.GetPlayerName());
    if (engine::Text* position = m_BaseInfo.defPosition.get()) {
        position->color(GameUtil::GetOverallColor(card.GetStat(NMPLAYER_STAT::E_DEFENSE)));
        position->text(GameUtil::GetMainPositionName(card.DEFENSE_POSITION(), PLAYER_SUB_POSITION::ePSP_NONE));
    }
    const std::string hands = GameUtil::GetPlayerHandTypeString(card.COSTUME_INFO()->m_HandType);
    SetText(m_BaseInfo.throwHand.get(), hands.size() == 2 ? hands.substr(0, 1) : "");
    SetText(m_BaseInfo.batHand.get(), hands.size() == 2 ? hands.substr(1, 1) : "");
    SetText(m_BaseInfo.gradeValue.get(), std::to_string(card.CUR_GRADE()));
    SetText(m_BaseInfo.levelValue.get(), Format("{0}/{1}", card.CUR_LEVEL(), card.MAX_LEVEL()));
    SetRate(m_BaseInfo.expValue.get(), m_BaseInfo.expSlider.get(), card.GetExpRate(), !card.IsEnabledLevelUp());
    const float gradeRate = card.GetGradeExpRate();
    SetRate(m_BaseInfo.expGradeValue.get(), m_BaseInfo.exoGradeSlider.get(), gradeRate, !(gradeRate < 1.0f));
}

void TPU_PlayerInfo::FillDefenseInfo(const PlayerCard& card) {
    for (const Ref<engine::Image>& image : m_DefenseInfo.defPosGrade) Show(image.get(), false);
    for (uint32_t id : card.POSITION_SKILL_LIST()) {
        if (id == 0) continue;
        const SIABILITY_GET_INFO* row = SIAbilityGetTBL::GetData(id);
        if (!row || row->m_SubCategory < 1 || row->m_SubCategory > 8) continue;
        Show(m_DefenseInfo.defPosGrade[static_cast<size_t>(row->m_SubCategory - 1)].get(), true);
    }
}

void TPU_PlayerInfo::FillBallTypeInfo(const PlayerCard& card) {
    for (const PITCHER_BALLTYPE& row : m_BallTypeInfo.ballType) Show(row.root.get(), false);
    for (uint32_t id : card.POSITION_SKILL_LIST()) {
        if (id == 0) continue;
        const SIABILITY_GET_INFO* skill = SIAbilityGetTBL::GetData(id);
        if (!skill || skill->m_SubCategory < 1 || skill->m_SubCategory > 8) continue;
        const int32_t index = skill->m_SubCategory - 1;
        const PITCHER_BALLTYPE& row = m_BallTypeInfo.ballType[static_cast<size_t>(index)];
        Show(row.root.get(), true);
        SetText(row.name.get(), GameUtil::GetPitchTypeEngName(static_cast<PLAYER_PITCH>(index)));
        SetText(row.grade.get(), PitchGradeLetter(skill->m_Level));
    }
    SetText(m_BallTypeInfo.m_PitcherHand.get(), GameUtilText::GetPitcherhandTypeName(card.GetPitcherHand()));
}

void TPU_PlayerInfo::FillSkillInfo(const PlayerCard& card) {
    for (size_t i = 0; i < m_SkillInfo.m_EquipSlot.size(); ++i) {
        SKILL_SLOT& slot = m_SkillInfo.m_EquipSlot[i];
        const bool learned = card.SKILL_LIST()[i] != 0;
        if (engine::Image* back = slot.backImage.get()) back->color(GameUtil::GetSkillBGColor(learned));
        if (GameObject* glow = slot.glowObject.get()) Show(glow->transform(), learned);
        Show(slot.grade.get(), learned);
        if (!learned)
            if (engine::Image* grade = slot.grade.get()) grade->sprite(nullptr);
    }
    SetText(m_SkillInfo.SPPoint.get(), std::to_string(card.REMAIN_SP()));
}

void TPU_PlayerInfo::FillEquipItemInfo(const PlayerCard& card) {
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    DataReadManager* data = TINFO::data();
    for (size_t k = 0; k < m_EquipSlotItem.size(); ++k) {
        EQUIP_SLOT_ITEM& slot = m_EquipSlotItem[k];
        ItemData* item = items ? items->GetItemByIndex(static_cast<int32_t>(k) + 1, kPlayerEquipContainer, card.UNIQUE_ID())
                               : nullptr;
        slot.SlotItem = item;
        engine::RawImage* image = slot.ItemImage.get();
        if (item) {
            Show(image, true);
            const SI_ITEM* row = item->ITEM_DATA_INFO();
            if (image)
                image->texture(data && row ? data->LoadTexture(Format("UIPrefabs/Texture/ItemIcon/{0}", row->m_IconFileName))
                                           : nullptr);
            slot.SetGrade(item->ITEM_INFO().m_Grade);
        } else {
            Show(image, false);
            if (image) image->texture(nullptr);
            slot.SetGrade(0);
        }
    }
}

}  // namespace ballpark
