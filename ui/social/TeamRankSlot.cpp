#include "ui/social/TeamRankSlot.h"

#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/NMCountryTBL.h"
#include "ui/framework/SpriteManager.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

std::shared_ptr<engine::Sprite> ControlSprite(const char* name) {
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    return sprites ? sprites->GetSprite(SPRITE_PACK::eSP_Q9_CTRL_A, name) : nullptr;
}

}  // namespace

void SetFlag(engine::Image* flag, std::uint16_t countryCode) {
    if (!flag) return;
    if (const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER())
        flag->sprite(sprites->GetSprite(SPRITE_PACK::eSP_Q9_FLAGS, NMCountryTBL::GetFlagFilename(countryCode)));
}

template <std::size_t N>
void RankSlotParts<N>::BindParts(Transform* slot) {
    m_BG = slot ? slot->gameObject()->GetComponent<engine::Image>() : nullptr;
    m_InnerBG = ObjectAt(slot, "InnerBG");
    m_Medal = ComponentAt<engine::Image>(slot, "Medal");
    m_Flag = ComponentAt<engine::Image>(slot, "Flag");
    for (std::size_t i = 0; i < N; ++i) m_Record[i] = ComponentAt<engine::Text>(slot, Format("Text{0}", i));
    m_Change.m_Compare = ObjectAt(slot, "Compare");
    m_Change.m_CompareArrow = ComponentAt<engine::Image>(slot, "Compare/Arrow");
    m_Change.m_CompareNew = ComponentAt<engine::Image>(slot, "Compare/New");
    m_Change.m_CompareValue = ComponentAt<engine::Text>(slot, "Compare/Value");
}

template <std::size_t N>
void RankSlotParts<N>::FillSlot(bool bBlank, std::uint16_t countryCode, const std::array<std::string, N>& texts) {
    if (engine::Image* bg = m_BG.get()) bg->sprite(ControlSprite(bBlank ? "btn_ranklist_blank" : "btn_ranklist"));
    ShowPart(m_InnerBG.get(), !bBlank);
    ShowPart(m_Flag.get(), !bBlank);
    if (bBlank) m_Change.Hide();
    else SetFlag(m_Flag.get(), countryCode);
    for (std::size_t i = 0; i < N; ++i)
        if (engine::Text* t = m_Record[i].get()) t->text(bBlank ? std::string() : texts[i]);
}

template <std::size_t N>
void RankSlotParts<N>::FillMySlot(std::uint32_t rank, std::uint16_t countryCode, const std::array<std::string, N>& texts) {
    if (engine::Image* bg = m_BG.get()) bg->color(GameUtil::GetRankBGColor(static_cast<std::int32_t>(rank)));
    if (engine::Image* medal = m_Medal.get()) {
        const bool bMedal = rank >= 1 && rank <= 3;
        ShowPart(medal, bMedal);
        if (bMedal) medal->sprite(ControlSprite(rank == 1 ? "badge_gold" : rank == 2 ? "badge_silver" : "badge_bronze"));
    }
    ShowPart(m_Flag.get(), true);
    SetFlag(m_Flag.get(), countryCode);
    if (rank == 0) m_Change.Hide();
    for (std::size_t i = 0; i < N; ++i)
        if (engine::Text* t = m_Record[i].get()) t->text(rank == 0 && i != 1 ? std::string() : texts[i]);
}

template class RankSlotParts<4>;
template class RankSlotParts<5>;

std::array<std::string, 5> TeamRankSlot::Texts(const TEAM_RANK_DATA& entry) {
    using T = E_TEAM_RECORD_TYPE;
    return {std::to_string(entry.m_Rank), entry.m_Name, Format("{0:n0}", entry.m_Record[static_cast<size_t>(T::E_WIN)]),
            Format("{0:F3}", entry.GetWinningRate()), Format("{0:n0}", entry.m_Record[static_cast<size_t>(T::E_RANK_POINT)])};
}

void TeamRankSlot::SetRankData(std::int32_t /*index*/, const TEAM_RANK_DATA* entry) {
    const bool bBlank = !entry || entry->m_Rank == 0;
    FillSlot(bBlank, entry ? entry->m_CountryCode : 0, bBlank ? std::array<std::string, 5>{} : Texts(*entry));
    if (!bBlank) m_Change.Show(entry->m_RankVar);
}

void TeamRankSlot::SetPrevRankData(std::int32_t /*index*/, const TEAM_RANK_DATA* entry) {
    m_Change.Hide();
    const bool bBlank = !entry || entry->m_Rank == 0;
    FillSlot(bBlank, entry ? entry->m_CountryCode : 0, bBlank ? std::array<std::string, 5>{} : Texts(*entry));
}

void TeamRankSlot::SetMyRankData(const TEAM_RANK_DATA& entry) {
    FillMySlot(entry.m_Rank, entry.m_CountryCode, Texts(entry));
    if (entry.m_Rank != 0) m_Change.Show(entry.m_RankVar);
}

void TeamRankSlot::SetPrevMyRankData(const TEAM_RANK_DATA& entry) {
    m_Change.Hide();
    FillMySlot(entry.m_Rank, entry.m_CountryCode, Texts(entry));
}

}  // namespace ballpark
