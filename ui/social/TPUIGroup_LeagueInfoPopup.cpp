/*
 * Presents a league grade with its emblem and reward counts. The grade arrives through
 * SetTargetGrade, and both that call and Show run FillData, so either order ends with the current
 * grade on screen. FillData checks the grade against two tables before it touches a widget, then
 * hands the rewards to LeagueRewardSlots, which the system-open popup's pages also use.
 */
#include "ui/social/TPUIGroup_LeagueInfoPopup.h"

#include "engine/text/Format.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/Define.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/NMLeagueInfoTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIMatchGradeTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/ShopWidgetParts.h"

namespace ballpark {
namespace {

using shopparts::SetSprite;
using shopparts::SetText;

// The type and the table ID must name the same table; the ID alone selects which one is fetched.
template <class T>
const T* Table(TBL eTable) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<T>(eTable) : nullptr;
}

}  // namespace

void LeagueRewardSlots::Bind(Transform* root) {
    const std::array<Color, 3> tints = {Define::GRADE_3_COLOR, Define::GRADE_4_COLOR, Define::GRADE_5_COLOR};
    for (std::size_t i = 0; i < kSlots; ++i) {
        // Slots 0 to 2 fall in sub-group 0, the rest in sub-group 1: slot 3 is at
        // SubGroup1/item_3.
        const std::string slot = Format("PrizeGroup/SubGroup{0}/item_{1}/", i < 3 ? 0 : 1, i);
        m_RewardNum[i] = ComponentAt<engine::Text>(root, slot + "item_cnt");
        m_RewardImage[i] = ComponentAt<engine::Image>(root, slot + "item_img");
        // There are three tints for five slots; the index check keeps slots 3 and 4 in their own
        // colours and inside the array.
        if (engine::Image* picture = m_RewardImage[i].get(); picture && i < tints.size()) picture->color(tints[i]);
    }
}

bool LeagueRewardSlots::Fill(std::int32_t grade) {
    const NMLeagueInfoTBL* table = Table<NMLeagueInfoTBL>(TBL::eTBL_NMLeagueInfoTBL);
    const NMLeagueInfoData* row = table ? table->GetDataByUILevel(grade) : nullptr;
    if (!row) return false;
    for (std::size_t i = 0; i < kSlots; ++i) {
        const std::uint8_t value = row->m_Value[i];
        // A slot's visibility is that of its count text's parent.
        if (engine::Text* count = m_RewardNum[i].get()) {
            // The whole slot is switched, so the picture goes with its count. Setting it in both
            // directions brings back a slot that an earlier grade hid.
            if (Transform* slot = count->transform()->parent()) slot->gameObject()->SetActive(value != 0);
            if (value != 0) count->text(Format("X {0}", value));
        }
    }
    return true;
}

void TPUIGroup_LeagueInfoPopup::BindUIObjects(Transform* root) {
    m_LeagueMark = ComponentAt<engine::Image>(root, "InBox/Img_Title");
    m_Tile = ComponentAt<engine::Text>(root, "InBox/Text_Title");
    m_Desc = ComponentAt<engine::Text>(root, "InBox/Text_Desc");
    m_Reward.Bind(root);
    SetText(m_Tile, NMStringTBL::GetString(kTitleText));
    SetText(m_Desc, NMStringTBL::GetString(kDescText));
}

void TPUIGroup_LeagueInfoPopup::Show(TPUIG_ACTION_EVENT eAction) {
    TPUIGroup::Show(eAction);
    FillData();
}

void TPUIGroup_LeagueInfoPopup::SetTargetGrade(std::int32_t grade) {
    // The grade is kept even if FillData rejects it, so a later Show tries it again.
    m_TargetGrade = grade;
    FillData();
}

void TPUIGroup_LeagueInfoPopup::FillData() {
    const SIMatchGradeTBL* grades = Table<SIMatchGradeTBL>(TBL::eTBL_SIMATCH_GRADE_TBL);
    // The grade table is indexed from 0 by a byte, so grade 256 becomes 255. Without the upper
    // limit, 257 would wrap to 0 and pass as grade 1.
    if (m_TargetGrade < 1 || m_TargetGrade > 256 || !grades || !grades->GetData(static_cast<std::uint8_t>(m_TargetGrade - 1)))
        return;
    const NMLeagueInfoTBL* table = Table<NMLeagueInfoTBL>(TBL::eTBL_NMLeagueInfoTBL);
    // Checked before the emblem is set, so a grade without a league row leaves the previous
    // grade's view whole.
    if (!table || !table->GetDataByUILevel(m_TargetGrade)) return;
    SetSprite(m_LeagueMark, SPRITE_PACK::eSP_Q9_FIXED2_A, Format("emblem{0}", m_TargetGrade));
    SetText(m_Desc, NMStringTBL::GetString(kDescText));
    m_Reward.Fill(m_TargetGrade);
}

void TPUIGroup_LeagueInfoPopup::OnClick(int32_t iButton) {
    if (static_cast<BTC_TYPE>(iButton) == BTC_TYPE::eBTC_LEAGUE_INFO_POPUP_CLOSE) {
        // Closing is left to whoever handles the event; the popup does not hide itself here.
        if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushUIEvent(UI_EVENT::eUE_LEAGUE_INFO_POPUP_CLOSE, 0);
        return;
    }
    TPUIGroup::OnClick(iButton);
}

}  // namespace ballpark
