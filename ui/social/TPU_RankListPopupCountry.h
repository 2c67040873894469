#pragma once
// The rank list's country pages: TPU_RankListPopupCountry (the current season on
// "InBox/CountryGroup": the time left in the season, the previous season's top three countries and
// the ranking) and TPU_RankListPopupPrevCountry (the previous season's ranking, on
// "InBox/PrevCountryGroup").
#include <array>
#include <cstdint>
#include <vector>

#include "ui/social/CountryRankItem.h"
#include "ui/social/TPU_RankListPopupTeam.h"

namespace ballpark {

class TPU_RankListPopupCountry : public TPUIObject {
public:
    static constexpr std::int32_t kScrollOffset = 3;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_RANKPOPUP_COUNTRY; }
    void FillData(const std::vector<COMMON_RANK_DATA>& rankList, const std::vector<COMMON_RANK_DATA>& previousTop);

    Ref<GameObject> m_RootObj;
    TopRankerBoxes m_PreviousRanker;
    Ref<engine::Text> m_EndSeasonReaminDate;
    Ref<CountryRankItemContentFiller> m_RankListItemFiller;
};

class TPU_RankListPopupPrevCountry : public TPUIObject {
public:
    static constexpr std::int32_t kScrollOffset = 6;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_RANKPOPUP_PREV_COUNTRY; }
    void FillData(const std::vector<COMMON_RANK_DATA>& rankList);

    Ref<GameObject> m_RootObj;
    Ref<CountryRankItemContentFiller> m_RankListItemFiller;
};

}  // namespace ballpark
