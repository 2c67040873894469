#include "ui/social/TPU_RankListPopupCountry.h"

#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

void TPU_RankListPopupCountry::SetUIObject(Transform* root) {
    m_RootObj = root ? root->gameObject() : nullptr;
    BindTopRankers(root, m_PreviousRanker);
    m_EndSeasonReaminDate = ComponentAt<engine::Text>(root, "SelectLeagueGroup/Text_EndDate");
    m_RankListItemFiller = CountryRankItemContentFiller::Bind(root ? root->Find("RankGroup/RankItemFiller") : nullptr);
}

void TPU_RankListPopupCountry::SetActive(bool bActive) {
    if (GameObject* go = m_RootObj.get()) go->SetActive(bActive);
}

void TPU_RankListPopupCountry::FillData(const std::vector<COMMON_RANK_DATA>& rankList,
                                        const std::vector<COMMON_RANK_DATA>& previousTop) {
    if (engine::Text* text = m_EndSeasonReaminDate.get()) text->text(SeasonTimeLeftText());
    FillTopRankers(m_PreviousRanker, false, previousTop);
    FillRankList(m_RankListItemFiller.get(), rankList, kScrollOffset);
}

void TPU_RankListPopupPrevCountry::SetUIObject(Transform* root) {
    m_RootObj = root ? root->gameObject() : nullptr;
    m_RankListItemFiller = CountryRankItemContentFiller::Bind(root ? root->Find("RankGroup/RankItemFiller") : nullptr);
}

void TPU_RankListPopupPrevCountry::SetActive(bool bActive) {
    if (GameObject* go = m_RootObj.get()) go->SetActive(bActive);
}

void TPU_RankListPopupPrevCountry::FillData(const std::vector<COMMON_RANK_DATA>& rankList) {
    FillRankList(m_RankListItemFiller.get(), rankList, kScrollOffset);
}

}  // namespace ballpark
