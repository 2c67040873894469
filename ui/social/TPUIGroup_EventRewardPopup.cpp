/*
 * Fills a popup with what an event league pays for chosen win counts. BindUIObjects gathers the
 * texts into parallel arrays, one index per row, and FillData walks those arrays together with
 * m_RewardNumValue. The prize texts come from EventPackagePrize, which the start popup shares, so
 * both screens show the same package for the same wins. The league manager supplies the selected
 * league and the remaining time.
 */
#include "ui/social/TPUIGroup_EventRewardPopup.h"

#include "data/LeagueManager.h"
#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/GameUtilText.h"
#include "tables/NMEventMatchTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/TBLManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/ShopWidgetParts.h"
#include "ui/social/TPUIGroup_EventStartPopup.h"

namespace ballpark {
namespace {

using shopparts::SetSprite;
using shopparts::SetText;
using shopparts::SetTexture;

}  // namespace

void TPUIGroup_EventRewardPopup::Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) {
    TPUIGroup::Initialize(canvasRoot, path, siblingIndex);
    // Without a root there are no widgets to write to, so the fill is skipped.
    if (ROOT()) FillData();
}

void TPUIGroup_EventRewardPopup::BindUIObjects(Transform* root) {
    m_TopRewardIcon = ComponentAt<engine::RawImage>(root, "InBox/TopPrizeGroup/Icon");
    m_TopRewardMedal = ComponentAt<engine::Image>(root, "InBox/TopPrizeGroup/Img_Medal");
    // Stops one short of kRows, because the last row sits elsewhere in the layout. Two prizes
    // share a sub-group: prize 5 is at SubGroup2/Prize5.
    for (std::size_t i = 0; i + 1 < kRows; ++i) {
        const std::string prize = Format("InBox/PrizeGroup/SubGroup{0}/Prize{1}/", i / 2, i);
        m_RewardNum[i] = ComponentAt<engine::Text>(root, prize + "Text_Num");
        m_RewardCardCount[i] = ComponentAt<engine::Text>(root, prize + "CardGroup/Text_Card");
        m_RewardGold[i] = ComponentAt<engine::Text>(root, prize + "GoldGroup/Text_Gold");
    }
    // The top prize takes the last array index, so FillData can treat it like any other row.
    m_RewardNum[kRows - 1] = ComponentAt<engine::Text>(root, "InBox/TopPrizeGroup/RewardBox/Text_Num");
    m_RewardCardCount[kRows - 1] = ComponentAt<engine::Text>(root, "InBox/TopPrizeGroup/RewardBox/CardGroup/Text_Card");
    m_RewardGold[kRows - 1] = ComponentAt<engine::Text>(root, "InBox/TopPrizeGroup/RewardBox/GoldGroup/Text_Gold");
    m_EventRemainTimeSec = ComponentAt<engine::Text>(root, "InBox/EndTimeGroup/Text");
}

void TPUIGroup_EventRewardPopup::FillData() {
    const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    if (!league) return;
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const NMEventMatchTBL* table = tables ? tables->GetTable<NMEventMatchTBL>(TBL::eTBL_NMEVENT_MATCH_TBL) : nullptr;
    const EVENT_MATCH_DATA* event = nullptr;
    if (table && table->FindFromTBL(league->SELECTED_EVENT_LEAGUE_ID(), event)) {
        for (std::size_t i = 0; i < kRows; ++i) {
            // The array holds zero-based reward indexes: row 3 holds 6, which reads as 7 wins.
            const std::int32_t wins = m_RewardNumValue[i] + 1;
            SetText(m_RewardNum[i], Format("{0}", wins));
            std::string gold;
            std::string cards;
            // If the lookup fails, the row still shows its win count, but its gold and card texts
            // stay untouched.
            if (EventPackagePrize(*event, wins, gold, cards)) {
                SetText(m_RewardGold[i], gold);
                SetText(m_RewardCardCount[i], cards);
            }
        }
        // Index 9 is the reward for 10 wins, the same item the last row describes.
        if (const SI_ITEM* top = SIItemTBL::GetItem(event->m_RewardItemID[9]))
            SetTexture(m_TopRewardIcon, Format("UIPrefabs/Texture/ShopItemIcon/{0}", top->m_IconFileName));
        SetSprite(m_TopRewardMedal, SPRITE_PACK::eSP_Q9_FIXED_A, GameUtil::GetMedalIcon(event->m_RewardMedal));
    }
    // The time follows the running challenge event, not the selected league, and is written even
    // when no table row was found.
    if (!league->GetEventLeagueInfo(EVENT_LEAGUE_TYPE::E_CHALLENGE)) {
        SetText(m_EventRemainTimeSec, "none");
        return;
    }
    const auto seconds = static_cast<std::uint32_t>(league->GetEventLeagueExpireTime(EVENT_LEAGUE_TYPE::E_CHALLENGE));
    SetText(m_EventRemainTimeSec,
            Format("{0} {1}", NMStringTBL::GetString(kEndTimeText), GameUtilText::ConvertTimeSecCompact(seconds)));
}

}  // namespace ballpark
