#pragma once
// TPUIGroup_LeagueSystemOpenInfoPopup (eTG_LEAGUE_SYSTEM_OPEN_INFO, 31): the league-gated play
// systems open at a grade (bunt, defence shift, base stealing, leading off, pick-off, in that order,
// as the league info manager's open flags say), one page each, with page buttons and left and right
// arrows that wrap both ways. The lobby's guide button and the league info manager (after a
// promotion or relegation) open it as the current group for a grade; every Show fills it again from
// page 0. Its close button (996) returns to the lobby.
//
// With no open system it shows no page, hides every page button, and the arrows do nothing; a page
// button past the pages does nothing.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/enum/Enum.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/framework/LeagueGradePopupOutlet.h"
#include "ui/social/TPUIGroup_SocialPopup.h"
#include "ui/social/TPUIGroup_LeagueInfoPopup.h"

namespace ballpark {

#define ENUM_TYPE enumLeagueForamtionType
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/social/enumLeagueForamtionType.def"
#include "engine/enum/EnumDefine.inc"

// The page buttons "PageBtGroup/SubGroup0/page_{0}": the shown page lit ("paging_on"), the others
// unlit ("paging_off").
class LeagePageBtSet {
public:
    static constexpr std::size_t kButtons = 6;
    std::array<Ref<engine::Image>, kButtons> m_Image;
    std::shared_ptr<engine::Sprite> m_light;
    std::shared_ptr<engine::Sprite> m_dark;
    std::int32_t m_nMaxCnt = static_cast<std::int32_t>(kButtons);

    void Set(Transform* root);
    void SetMaxCount(std::int32_t count);
    void SetBt(std::int32_t index);
};

// One page record: which groups of the popup show, the page's picture, title and description.
class LeagueFormationData {
public:
    std::array<Ref<engine::RawImage>, 2> m_Image;
    std::array<Ref<engine::Text>, 4> m_Text;
    LeagueRewardSlots m_Reward;

    void Init(Transform* root) { m_Reward.Bind(root); }
    void Set(enumLeagueForamtionType eType, Transform* root, std::int32_t grade);
};

class TPUIGroup_LeagueSystemOpenInfoPopup : public TPUIGroup_SocialPopup, public LeagueGradePopupOutlet {
public:
    static constexpr std::size_t kPages = 6;
    static constexpr std::uint32_t kTitleText = 177;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_LEAGUE_SYSTEM_OPEN_INFO; }
    void Show(TPUIG_ACTION_EVENT eAction) override;
    using TPUIGroup_SocialPopup::OnClick;
    void OnClick(int32_t iButton) override;

    // LeagueGradePopupOutlet
    void SetTargetGrade(std::int32_t grade) override;

    void FillData();
    std::int32_t PAGE() const { return m_nPage; }
    std::int32_t PAGE_COUNT() const { return m_nOpenCnt; }
    enumLeagueForamtionType PAGE_TYPE(std::size_t page) const { return m_eTypeArray[page]; }

protected:
    void BindUIObjects(Transform* root) override;

private:
    void ShowPage(std::int32_t page);

    Ref<engine::Image> m_LeagueMark;
    std::int32_t m_TargetGrade = -1;
    std::array<LeagueFormationData, kPages> m_Formation;
    LeagePageBtSet m_PageSet;
    std::int32_t m_nPage = 0;
    std::int32_t m_nOpenCnt = 1;
    std::array<enumLeagueForamtionType, kPages> m_eTypeArray{};
};

}  // namespace ballpark
