#pragma once
// TPU_PlayerInfo: a panel that shows one card in five sections below "BackGround": base information
// ("BaseInfo": position in the defence stat's colour, name, throwing and batting hand, grade,
// "level/max", experience and grade experience as "{0}%" or "<color=aqua>MAX</color>"), the grades of
// a fielder's defence positions ("DefenseInfo/pos0..7") or a pitcher's pitch rows ("PitcherInfo":
// hand and "pitch0..7" with their abbreviation and a grade letter of "FEDCBAS"), the four skill
// slots with the unspent points ("SkillInfo") and the five equipment slots ("ItemInfo": icon and
// grade marks). The gauge section ("GaugeStat") is bound and never filled. No screen creates one.
//
//     TPU_PlayerInfo info;
//     info.SetUIObject(panelRoot);
//     info.FillData(card);
#include <array>
#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class ItemData;
class PlayerCard;

class TPU_PlayerInfo : public TPUIObject {
public:
    struct BASE_INFO {
        Ref<engine::Text> defPosition, playerName, throwHand, batHand, gradeValue, levelValue, expValue;
        Ref<engine::Slider> expSlider;
        Ref<engine::Text> expGradeValue;
        Ref<engine::Slider> exoGradeSlider;
    };
    struct DEFENSE_INFO {
        Ref<Transform> root;
        std::array<Ref<engine::Image>, 8> defPosGrade;
    };
    struct PITCHER_BALLTYPE {
        Ref<Transform> root;
        Ref<engine::Text> name, grade;
    };
    struct PITCHER_BALLTYPE_INFO {
        Ref<Transform> root;
        Ref<engine::Text> m_PitcherHand;
        std::array<PITCHER_BALLTYPE, 8> ballType;
    };
    struct GAUGE_STAT {
        Ref<Transform> root;
        Ref<engine::Text> name, value, value1, value2, value3;
        Ref<engine::Slider> gauge;
    };
    struct GAUGE_STAT_INFO {
        std::array<GAUGE_STAT, 6> stat;
    };
    struct SKILL_SLOT {
        Ref<engine::Image> backImage;
        Ref<GameObject> glowObject;
        Ref<engine::Image> grade;
        Ref<engine::Text> SkillName;
    };
    struct SKILL_INFO {
        Ref<engine::Text> SPPoint;
        std::array<SKILL_SLOT, 4> m_EquipSlot;
    };
    struct EQUIP_SLOT_ITEM {
        uint8_t SlotIndex = 0;
        Ref<engine::RawImage> ItemImage;
        std::array<Ref<engine::Image>, 5> Grade;
        ItemData* SlotItem = nullptr;
        // Shows the first `grade` of the five marks.
        void SetGrade(int32_t grade);
    };

    TPU_PlayerInfo();

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_PM_BATTER_LINEUP; }

    void FillData(const PlayerCard& card);
    void FillBaseInfo(const PlayerCard& card);
    void FillDefenseInfo(const PlayerCard& card);
    void FillBallTypeInfo(const PlayerCard& card);
    void FillSkillInfo(const PlayerCard& card);
    void FillEquipItemInfo(const PlayerCard& card);
    void FillStatData(const PlayerCard& /*card*/) {}
    void OnValueChange(int32_t /*iControl*/, int32_t /*iValue*/) {}

    // The grade letter of a pitch level 1-7 ("F" to "S"); empty outside.
    static std::string PitchGradeLetter(int32_t level);

    const BASE_INFO& BASE() const { return m_BaseInfo; }
    const DEFENSE_INFO& DEFENSE() const { return m_DefenseInfo; }
    const PITCHER_BALLTYPE_INFO& BALL_TYPES() const { return m_BallTypeInfo; }
    const SKILL_INFO& SKILLS() const { return m_SkillInfo; }
    const EQUIP_SLOT_ITEM& EQUIP_SLOT(int i) const { return m_EquipSlotItem[static_cast<size_t>(i)]; }

private:
    Ref<Transform> m_RootObj;
    BASE_INFO m_BaseInfo;
    DEFENSE_INFO m_DefenseInfo;
    PITCHER_BALLTYPE_INFO m_BallTypeInfo;
    GAUGE_STAT_INFO m_GaugeStatInfo;
    SKILL_INFO m_SkillInfo;
    std::array<EQUIP_SLOT_ITEM, 5> m_EquipSlotItem;
};

}  // namespace ballpark
