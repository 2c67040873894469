#pragma once
// TPU_DetailPopupStat: the player detail popup's stat page ("InBox/StatGroup"): one gauge row per
// stat ("BatterStatGroup/Stat0..4": power, contact, speed, defence, throw; "PitcherStatGroup/
// Stat0..8": control, then the eight pitch slots), the overall ("Text_Position"), the
// out-of-position penalty of a starting batter ("Text_Penalty", "Text_Penalty2") and the tooltip
// ("DetailInfo") that explains one stat or pitch with its arrow.
//
// A gauge row: the value in a font by its size (28 up to 70, 32, 36, 38 from 91), the fill in the
// stat colour, the gauge 160 wide at 60 or less growing to 375 at 100 (a pitch not thrown, 0, is
// 160 and grey), the name plate and its text by the enchant bonus, and "+{bonus}" when there is one.
//
//     page.FillData(record);          // record: the team screen's target entry
//     page.FillDataTooltip(true, 7);  // pitch slot 7: "detail_pitch7", string 214, arrow "pitch7"
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace engine { class Sprite; }

namespace ballpark {

struct Teaminfo_CardData;

class TPU_DetailPopupStat : public TPUIObject {
public:
    static constexpr int kPitcherGauges = 9;
    static constexpr int kBatterGauges = 5;
    static constexpr int kArrows = 14;
    static constexpr uint32_t kPenaltyStringID = 1101358;
    static constexpr uint32_t kStatTextStringID = 201;
    static constexpr uint32_t kPitchTitleStringID = 207;

    struct UISTATGAUGE {
        Ref<Transform> m_RootObj;
        Ref<engine::RectTransform> m_GaugeRect;
        Ref<engine::Image> m_GaugeColor;
        Ref<engine::Image> m_StatName;
        Ref<engine::Text> m_Text_StatName;
        Ref<engine::Text> m_StatValue;
        Ref<engine::Text> m_AddStatValue;
    };

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_DETAILPOPUP_STAT; }

    void FillData(const Teaminfo_CardData& record);
    void SetActiveTooltip(bool bActive);
    void FillDataTooltip(bool bPitch, int32_t index);
    void SetActive_Arrow(bool bPitch, int32_t index);

    static int32_t GetFontSizeByStat(int32_t stat);
    static int32_t GetStatGaugeWidth(int32_t stat);
    static std::shared_ptr<engine::Sprite> GetStateSprite(bool bUpgrade, int32_t stat, int32_t bonus);
    static std::string GetStateSpriteName(bool bUpgrade, int32_t stat, int32_t bonus);
    static Color GetStateColor(bool bUpgrade, int32_t stat, int32_t bonus);

    const UISTATGAUGE& BATTER_GAUGE(int i) const { return m_BatterStatGauge[static_cast<size_t>(i)]; }
    const UISTATGAUGE& PITCHER_GAUGE(int i) const { return m_PitcherStatGauge[static_cast<size_t>(i)]; }
    Transform* BATTER_GROUP() const { return m_BatterStatGroup.get(); }
    Transform* PITCHER_GROUP() const { return m_PitcherStatGroup.get(); }
    engine::Text* OVERALL() const { return m_Position.get(); }
    engine::Text* PENALTY() const { return m_Penalty.get(); }
    engine::Text* PENALTY2() const { return m_Penalty2.get(); }
    Transform* TOOLTIP() const { return m_DetailTooltip.get(); }
    Transform* TOOLTIP_PITCH() const { return m_Title_Pitch.get(); }
    engine::Text* TOOLTIP_PITCH_TEXT() const { return m_Text_Pitch.get(); }
    engine::Text* TOOLTIP_STAT_TEXT() const { return m_Text_Stat.get(); }
    engine::RawImage* TOOLTIP_IMAGE() const { return m_Image_Desc.get(); }
    Transform* ARROW(int i) const { return m_SelectArrowGroup[static_cast<size_t>(i)].get(); }

private:
    static UISTATGAUGE BindGauge(Transform* root);
    static void FillGauge(const UISTATGAUGE& gauge, int32_t value, int32_t bonus);

    Ref<Transform> m_RootObj;
    Ref<Transform> m_PitcherStatGroup;
    std::array<UISTATGAUGE, kPitcherGauges> m_PitcherStatGauge;
    Ref<Transform> m_BatterStatGroup;
    std::array<UISTATGAUGE, kBatterGauges> m_BatterStatGauge;
    Ref<engine::Text> m_Position;
    Ref<engine::Text> m_Penalty;
    Ref<engine::Text> m_Penalty2;
    Ref<Transform> m_DetailTooltip;
    Ref<engine::RawImage> m_Image_Desc;
    Ref<Transform> m_Title_Pitch;
    Ref<engine::Text> m_Text_Pitch;
    Ref<engine::Text> m_Text_Stat;
    std::array<Ref<Transform>, kArrows> m_SelectArrowGroup;
};

}  // namespace ballpark
