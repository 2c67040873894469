#include "ui/social/TPU_RankListPopupTeam.h"

#include "data/LeagueManager.h"
#include "engine/text/Format.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/GameUtilText.h"
#include "tables/NMStringTBL.h"
#include "tables/SIMatchGradeTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/SpriteManager.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

void ShowRoot(const Ref<GameObject>& root, bool bActive) {
    if (GameObject* go = root.get()) go->SetActive(bActive);
}

void SetEmblem(engine::Image* image, std::uint32_t level) {
    if (!image) return;
    if (const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER())
        image->sprite(sprites->GetSprite(SPRITE_PACK::eSP_Q9_FIXED2_A, Format("emblem{0}", level)));
}

}  // namespace

std::uint8_t HighestLeagueLevel() {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIMatchGradeTBL* grades = tables ? tables->GetTable<SIMatchGradeTBL>(TBL::eTBL_SIMATCH_GRADE_TBL) : nullptr;
    return grades ? grades->GetGradeMax() : 0;
}

void BindTopRankers(Transform* page, TopRankerBoxes& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i].SetUIObject(page ? page->Find(Format("PreviousRankGroup/SeasonTop{0}", i)) : nullptr);
}

void FillTopRankers(TopRankerBoxes& boxes, bool bUserRank, const std::vector<COMMON_RANK_DATA>& list) {
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i].FillData(bUserRank, i < list.size() ? &list[i] : nullptr);
}

std::string SeasonTimeLeftText() {
    const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    return GameUtilText::ConvertTimeSecCompact(league ? league->SEASON_END_REMAIN_TIME() : 0);
}

void TPU_RankListPopupTeam::SetUIObject(Transform* root) {
    m_RootObj = root ? root->gameObject() : nullptr;
    m_PrevLeagueBtn = ObjectAt(root, "SelectLeagueGroup/PrevBtn");
    m_NextLeagueBtn = ObjectAt(root, "SelectLeagueGroup/NextBtn");
    for (size_t i = 0; i < m_Selectleague.size(); ++i)
        m_Selectleague[i] = ComponentAt<engine::Image>(root, Format("SelectLeagueGroup/Img_LeagueLv{0}", i));
    m_EndSeasonReaminDate = ComponentAt<engine::Text>(root, "SelectLeagueGroup/Text_EndDate");
    BindTopRankers(root, m_PreviousRanker);
    m_RankListItemFiller = UserRankItemContentFiller::Bind(root ? root->Find("RankGroup/RankItemFiller") : nullptr);
}

void TPU_RankListPopupTeam::SetActive(bool bActive) { ShowRoot(m_RootObj, bActive); }

void TPU_RankListPopupTeam::FillData(const std::vector<COMMON_RANK_DATA>& rankList,
                                     const std::vector<COMMON_RANK_DATA>& previousTop, std::uint8_t level) {
    // The next level is offered up to the highest grade the table has.
    const std::uint8_t highest = HighestLeagueLevel();
    ShowPart(m_PrevLeagueBtn.get(), level > 1);
    ShowPart(m_NextLeagueBtn.get(), level < highest);
    ShowPart(m_Selectleague[0].get(), level > 1);
    if (level > 1) SetEmblem(m_Selectleague[0].get(), level - 1u);
    SetEmblem(m_Selectleague[1].get(), level);
    ShowPart(m_Selectleague[2].get(), level < highest);
    if (level < highest) SetEmblem(m_Selectleague[2].get(), level + 1u);
    if (engine::Text* text = m_EndSeasonReaminDate.get()) text->text(SeasonTimeLeftText());
    FillTopRankers(m_PreviousRanker, true, previousTop);
    FillRankList(m_RankListItemFiller.get(), rankList, kScrollOffset);
}

void TPU_RankListPopupPrevTeam::SetUIObject(Transform* root) {
    m_RootObj = root ? root->gameObject() : nullptr;
    m_Title = ComponentAt<engine::Text>(root, "PreviousRankGroup/Text_Title");
    m_RankListItemFiller = UserRankItemContentFiller::Bind(root ? root->Find("RankGroup/RankItemFiller") : nullptr);
}

void TPU_RankListPopupPrevTeam::SetActive(bool bActive) { ShowRoot(m_RootObj, bActive); }

void TPU_RankListPopupPrevTeam::FillData(const std::vector<COMMON_RANK_DATA>& rankList, std::uint8_t level) {
    if (engine::Text* title = m_Title.get()) {
        const std::string format = NMStringTBL::GetString(kTitleText);
        const std::string grade = GameUtilText::GetLeagueGradeName(static_cast<MATCHUP_GRADE_TYPE>(level - 1));
        std::string text;
        title->text(TryFormat(text, format, grade) ? text : format);
    }
    FillRankList(m_RankListItemFiller.get(), rankList, kScrollOffset);
}

}  // namespace ballpark
