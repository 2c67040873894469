#pragma once
// TPUIGroup_RankListPopup (eTG_RANK_LIST, 11): the rank list popup with four pages, the league
// ranking of one league level and the country ranking, each for the current and the previous
// season. It asks for a page (R_RANK_LIST 4068: page, league level) when it first shows it, locked
// until the answer (A_RANK_LIST 4069) is read, and shows stored lists at once afterwards; a step of
// the league level asks for the shown page again and forgets the previous-season league list.
//
// An answer's page list is list B (the top) as received, a separator row (rank 0) when the user's
// rank is 32 or more, then the entries of list C (around the user) ranked 11 or lower. On the
// current-season pages list A (the previous season's top three) replaces the page's
// previous-season list. The user's rows are those of the user's rank (league pages) or country
// (country pages). The level stepper offers the next level up to the highest grade the match-grade
// table has. An error result shows string 1101416 with the code and changes no list; a body that
// cannot be read is logged and changes nothing; either way the popup is unlocked.
#include <array>
#include <cstdint>
#include <vector>

#include "cards/TeamRecordManager.h"
#include "engine/enum/Enum.h"
#include "engine/ui/Text.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/social/TPU_RankListPopupCountry.h"
#include "ui/social/TPU_RankListPopupTeam.h"

namespace ballpark {

class RankListAnswer;

#define ENUM_TYPE RANK_PAGE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/social/RANK_PAGE.def"
#include "engine/enum/EnumDefine.inc"

class TPUIGroup_RankListPopup : public TPUIGroup {
public:
    static constexpr std::uint32_t kErrorText = 1101416;
    static constexpr std::uint32_t kGapRank = 32;     // from this rank of the user on, a separator row
    static constexpr std::uint32_t kFirstNearRank = 11;  // list C entries above this rank are dropped
    static constexpr const char* kOffTabColour = "343D4B";

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_RANK_LIST; }
    bool RequiresTemplate() const override { return true; }
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override { HidePopup(eAction, uiParam); }
    void Show(TPUIG_ACTION_EVENT eAction) override;
    void OnClick(int32_t iButton) override;
    void OnClick(int32_t, int32_t) override {}
    void OnValueChange(int32_t iControl, bool bOn) override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;

    void SetPage(RANK_PAGE ePage);
    void FillData();
    bool REQ_RANK_LIST();
    void SetUILock(bool bLock) { SetLock(bLock); }
    void FadeIn(float seconds) { Fade(0.0f, 1.0f, seconds); }
    void FadeOut(float seconds) { Fade(1.0f, 0.0f, seconds); }
    // No effect; nothing calls it.
    void UpdateUIEvent() {}

    RANK_PAGE CURRENT_PAGE() const { return m_CurrentPage; }
    std::uint8_t SELECTED_LEAGUE_LV() const { return m_SelectedLeagueLv; }
    std::uint32_t MY_RANK() const { return m_MyRank; }
    std::uint32_t ALL_RANKER_COUNT() const { return m_AllRankerCount; }
    const std::vector<COMMON_RANK_DATA>& TEAM_RANK_LIST() const { return m_TeamRankList; }
    const std::vector<COMMON_RANK_DATA>& PREV_TEAM_RANK_LIST() const { return m_PrevTeamRankList; }
    const std::vector<COMMON_RANK_DATA>& COUNTRY_RANK_LIST() const { return m_CountryRankList; }
    const std::vector<COMMON_RANK_DATA>& PREV_COUNTRY_RANK_LIST() const { return m_PrevCountryRankList; }
    TPU_RankListPopupTeam& TEAM_PAGE() { return m_TeamRankPage; }
    TPU_RankListPopupCountry& COUNTRY_PAGE() { return m_CountryRankPage; }
    TPU_RankListPopupPrevTeam& PREV_TEAM_PAGE() { return m_PrevTeamRankPage; }
    TPU_RankListPopupPrevCountry& PREV_COUNTRY_PAGE() { return m_PrevCountryRankPage; }
    const std::array<Ref<engine::Text>, 2>& TAB_TEXTS() const { return m_TabMenuTextColor; }

protected:
    void BindUIObjects(Transform* root) override;

private:
    void ANS_RANK_LIST(const RankListAnswer& a);
    void OnUIInitializeEnd();
    void StepLeague(int step);
    void ColourTabs(bool bLeague);

    std::vector<COMMON_RANK_DATA> m_TeamRankList;
    std::vector<COMMON_RANK_DATA> m_CountryRankList;
    std::vector<COMMON_RANK_DATA> m_PrevTeamRankList;
    std::vector<COMMON_RANK_DATA> m_PrevCountryRankList;
    std::uint32_t m_MyRank = 0;
    std::uint32_t m_AllRankerCount = 0;
    [[maybe_unused]] std::int32_t m_MyRankIndex = 0;  // not used
    TPU_RankListPopupTeam m_TeamRankPage;
    TPU_RankListPopupCountry m_CountryRankPage;
    TPU_RankListPopupPrevTeam m_PrevTeamRankPage;
    TPU_RankListPopupPrevCountry m_PrevCountryRankPage;
    RANK_PAGE m_CurrentPage = RANK_PAGE::E_TEAM;
    std::uint8_t m_SelectedLeagueLv = 1;
    bool m_RecvCountryRank = false;
    bool m_RecvPrevTeamRank = false;
    bool m_RecvPrevCountryRank = false;
    std::array<Ref<engine::Text>, 2> m_TabMenuTextColor;
};

}  // namespace ballpark
