#pragma once
// The rank list's league pages: TPU_RankListPopupTeam (the current season of one league level, on
// "InBox/LeagueGroup": the level stepper with the emblems of the levels around it, the time left
// in the season, the previous season's top three and the ranking) and TPU_RankListPopupPrevTeam
// (the previous season's ranking of that level, on "InBox/PrevLeagueGroup", titled with the level's
// name). Both scroll their list to the user's row, a few rows above it where the list allows.
#include <array>
#include <cstdint>
#include <vector>

#include "cards/TeamRecordManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/framework/TPUIObject.h"
#include "ui/social/UserRankItem.h"
#include "ui/social/_PREVIOUS_TOP_RANKER.h"

namespace ballpark {

// The three top-ranker boxes of a current-season page.
using TopRankerBoxes = std::array<_PREVIOUS_TOP_RANKER, 3>;

// Scrolls the filler's list to the user's slot s: to s - offset when that is 1 or more, else to s.
template <class Filler>
void ScrollToMySlot(Filler& filler, std::int32_t offset) {
    const std::int32_t s = filler.GetMySlotIndex();
    filler.GoToListItem(s - offset >= 1 ? s - offset : s);
}

// Gives the filler the list, rebuilds it and scrolls it to the user's slot.
template <class Filler>
void FillRankList(Filler* filler, const std::vector<COMMON_RANK_DATA>& rankList, std::int32_t offset) {
    if (!filler) return;
    filler->SetDataList(rankList);
    filler->RefreshItems();
    ScrollToMySlot(*filler, offset);
}

// The highest league level (SIMatchGradeTBL::GetGradeMax); 0 without the table.
std::uint8_t HighestLeagueLevel();

class TPU_RankListPopupTeam : public TPUIObject {
public:
    static constexpr std::int32_t kScrollOffset = 3;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_RANKPOPUP_TEAM; }
    void FillData(const std::vector<COMMON_RANK_DATA>& rankList, const std::vector<COMMON_RANK_DATA>& previousTop,
                  std::uint8_t level);

    Ref<GameObject> m_RootObj;
    Ref<GameObject> m_PrevLeagueBtn;
    Ref<GameObject> m_NextLeagueBtn;
    std::array<Ref<engine::Image>, 3> m_Selectleague;
    Ref<engine::Text> m_EndSeasonReaminDate;
    TopRankerBoxes m_PreviousRanker;
    Ref<UserRankItemContentFiller> m_RankListItemFiller;
};

class TPU_RankListPopupPrevTeam : public TPUIObject {
public:
    static constexpr std::int32_t kScrollOffset = 6;
    static constexpr std::uint32_t kTitleText = 1101006;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_RANKPOPUP_PREV_TEAM; }
    void FillData(const std::vector<COMMON_RANK_DATA>& rankList, std::uint8_t level);

    Ref<GameObject> m_RootObj;
    Ref<engine::Text> m_Title;
    Ref<UserRankItemContentFiller> m_RankListItemFiller;
};

// The previous-season top-ranker boxes under "PreviousRankGroup/SeasonTop{0..2}".
void BindTopRankers(Transform* page, TopRankerBoxes& boxes);
// Box i shows entry i of the list, or hides when the list has none.
void FillTopRankers(TopRankerBoxes& boxes, bool bUserRank, const std::vector<COMMON_RANK_DATA>& list);
// The season's time left as last received.
std::string SeasonTimeLeftText();

}  // namespace ballpark
