/*
 * Shows a challenge event league either as an offer to enter or as the outcome of a run. FillData
 * picks the view from the league manager's state, then sets the title, the description, one of two
 * prize groups and at most one button group. Index 0 of the prize arrays is the top prize and
 * index 1 the user's own result. EventPackagePrize turns a win count into gold and card texts for
 * both views, and for the event reward popup too.
 */
#include "ui/social/TPUIGroup_EventStartPopup.h"

#include "data/LeagueManager.h"
#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/NMDPPackageInfoTBL.h"
#include "tables/NMEventMatchTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/TBLManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/ShopWidgetParts.h"

namespace ballpark {
namespace {

using shopparts::SetSprite;
using shopparts::SetText;
using shopparts::ShowGo;

// Also the number of reward items read from an event row, so it bounds the index in
// EventPackagePrize.
constexpr std::int32_t kMaxWins = 10;
constexpr std::uint8_t kStateReady = 0;
constexpr std::uint8_t kStateJoined = 1;
constexpr std::uint8_t kStateRewardPending = 2;

// Gives null alike for a missing table manager, a missing table and an unknown league, so callers
// need a single check.
const EVENT_MATCH_DATA* EventRow(std::uint32_t leagueID) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const NMEventMatchTBL* table = tables ? tables->GetTable<NMEventMatchTBL>(TBL::eTBL_NMEVENT_MATCH_TBL) : nullptr;
    const EVENT_MATCH_DATA* row = nullptr;
    return table && table->FindFromTBL(leagueID, row) ? row : nullptr;
}

}  // namespace

// Both output strings are written only on success; on failure they keep what the caller passed in.
bool EventPackagePrize(const EVENT_MATCH_DATA& event, std::int32_t wins, std::string& goldText, std::string& cardText) {
    // This check must come before the array access below, since wins - 1 becomes an unsigned index
    // and 0 would wrap to a huge value.
    if (wins < 1 || wins > kMaxWins) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, Format("An event run of {0} wins has no reward of the ten", wins));
        return false;
    }
    // Rewards are stored from one win upwards: 7 wins reads index 6.
    const std::uint32_t itemID = event.m_RewardItemID[static_cast<std::size_t>(wins - 1)];
    if (!SIItemTBL::GetItem(itemID)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, Format("SIItemTBL not found id = {0}", itemID));
        return false;
    }
    // The same ID keys both tables: the item must exist and must also have a package row that
    // holds the gold and card count.
    const NM_DP_PACK_INFO* pack = NMDPPackageInfoTBL::FindPackInfo(itemID);
    if (!pack) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, Format("NMDPPackageInfoTBL not found id = {0}", itemID));
        return false;
    }
    goldText = Format("X{0}", GameUtil::ConvertGold(pack->m_Gold));
    cardText = Format("X{0}", pack->m_TotalCount);
    return true;
}

void TPUIGroup_EventStartPopup::Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) {
    TPUIGroup::Initialize(canvasRoot, path, siblingIndex);
    if (ROOT()) FillData();
}

void TPUIGroup_EventStartPopup::BindUIObjects(Transform* root) {
    m_PrizeGroup[0] = root->Find("TitleGroup/TopPrizeGroup");
    m_PrizeGroup[1] = root->Find("TitleGroup/MyPrizeGroup");
    // Both prize groups have the same inner layout, so one set of relative paths serves them; only
    // the top prize has a medal.
    for (std::size_t i = 0; i < m_PrizeGroup.size(); ++i) {
        Transform* group = m_PrizeGroup[i].get();
        m_Text_Wins[i] = ComponentAt<engine::Text>(group, "WinGroup/Text_Num");
        m_Text_Gold[i] = ComponentAt<engine::Text>(group, "RewardGroup/RewardGold/Text");
        m_Text_Card[i] = ComponentAt<engine::Text>(group, "RewardGroup/RewardCard/Text");
    }
    m_MedalIcon = ComponentAt<engine::Image>(m_PrizeGroup[0].get(), "RewardGroup/RewardMedal/Icon");
    for (std::size_t i = 0; i < kButtonGroups; ++i) m_BtnGroup[i] = root->Find(Format("TitleGroup/Btn_Type{0}", i));
    // The cost appears on two buttons: group 1 after a run with wins, group 3 after a run without
    // any.
    m_Text_NeedGem = ComponentAt<engine::Text>(root, "TitleGroup/Btn_Type1/Type1/Text_NeedGem");
    m_Text_NeedGem2 = ComponentAt<engine::Text>(root, "TitleGroup/Btn_Type3/Type1/Text_NeedGem");
    m_Text_Title = ComponentAt<engine::Text>(root, "TitleGroup/Text_Title");
    m_Text_Desc = ComponentAt<engine::Text>(root, "TitleGroup/Text_Desc");
}

// Shows the one group whose index matches and hides the others; passing kButtonGroups matches none
// and hides them all.
void TPUIGroup_EventStartPopup::ShowButtonGroup(std::size_t shown) {
    for (std::size_t i = 0; i < kButtonGroups; ++i) ShowGo(m_BtnGroup[i], i == shown);
}

void TPUIGroup_EventStartPopup::ShowPrizeGroups(bool bTop) {
    ShowGo(m_PrizeGroup[0], bTop);
    ShowGo(m_PrizeGroup[1], !bTop);
}

void TPUIGroup_EventStartPopup::SetResult(const EVENT_MATCH_DATA& event, std::int32_t wins) {
    std::string gold;
    std::string cards;
    // Returns before any text is set, so a result without a package never mixes new and old
    // values.
    if (!EventPackagePrize(event, wins, gold, cards)) return;
    SetText(m_Text_Wins[1], Format("{0}", wins));
    SetText(m_Text_Gold[1], gold);
    SetText(m_Text_Card[1], cards);
    // This cost text lies in button group 1. When group 2 is shown instead, the write lands on a
    // hidden button.
    SetText(m_Text_NeedGem, GameUtil::ConvertGold(event.m_Cost));
}

void TPUIGroup_EventStartPopup::FillTopPrize(const EVENT_MATCH_DATA& event) {
    std::string gold;
    std::string cards;
    if (!EventPackagePrize(event, kMaxWins, gold, cards)) return;
    SetText(m_Text_Wins[0], "10");
    SetText(m_Text_Gold[0], gold);
    SetText(m_Text_Card[0], cards);
    SetSprite(m_MedalIcon, SPRITE_PACK::eSP_Q9_FIXED_A, GameUtil::GetMedalIcon(event.m_RewardMedal));
}

void TPUIGroup_EventStartPopup::FillData() {
    const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    if (!league) return;
    // A pending reward is checked first and ends the method, so the selected league is not looked
    // at until that reward is gone. Its league ID comes from the reward itself, which may differ
    // from the selection.
    if (const LAST_EVENT_LEAGUE_REWARD_INFO* reward = league->GetEventLeagueRewardInfo()) {
        const EVENT_MATCH_DATA* event = EventRow(reward->m_LeagueID);
        if (!event) return;
        SetText(m_Text_Title, NMStringTBL::GetString(kResultTitleText));
        SetText(m_Text_Desc, NMStringTBL::GetString(kResultDescText));
        ShowPrizeGroups(false);
        ShowButtonGroup(2);
        SetResult(*event, reward->m_ClearLevel);
        return;
    }
    const EVENT_MATCH_DATA* event = EventRow(league->SELECTED_EVENT_LEAGUE_ID());
    if (!event) return;
    const CHALLENGE_LEAGUE_DATA* record = league->GetChallengeLeagueData(event->m_UID);
    // No record and the ready state mean the same here: the league can be entered.
    if (!record || record->m_LeagueState == kStateReady) {
        SetText(m_Text_Title, NMStringTBL::GetString(kEntryTitleText));
        SetText(m_Text_Desc, NMStringTBL::GetString(kEntryDescText));
        ShowPrizeGroups(true);
        ShowButtonGroup(0);
        FillTopPrize(*event);
        return;
    }
    if (record->m_LeagueState != kStateRewardPending) {
        // A joined league plays on and a finished run has nothing left to take: the popup names the
        // league and says where the run stands, with the top prize still to play for and only its
        // close button.
        SetText(m_Text_Title, NMStringTBL::GetString(kEntryTitleText));
        SetText(m_Text_Desc, NMStringTBL::GetString(record->m_LeagueState == kStateJoined ? kJoinedDescText : kFinishedDescText));
        ShowPrizeGroups(true);
        // One past the last group index, so no button group is shown.
        ShowButtonGroup(kButtonGroups);
        FillTopPrize(*event);
        return;
    }
    SetText(m_Text_Title, NMStringTBL::GetString(kResultTitleText));
    SetText(m_Text_Desc, NMStringTBL::GetString(kResultDescText));
    ShowPrizeGroups(false);
    // From here on the state is reward pending, as the other states have returned above.
    const std::int32_t wins = record->m_ClearLevel;
    // 0 wins picks group 3, 10 wins group 2, and a run of 4 wins group 1.
    ShowButtonGroup(wins == 0 ? 3 : wins == kMaxWins ? 2 : 1);
    // EventPackagePrize rejects 0 wins and logs an error, so this result is written by hand and
    // does not go through SetResult.
    if (wins == 0) {
        SetText(m_Text_Wins[1], "0");
        SetText(m_Text_Gold[1], "-");
        SetText(m_Text_Card[1], "-");
        SetText(m_Text_NeedGem2, GameUtil::ConvertGold(event->m_Cost));
        return;
    }
    SetResult(*event, wins);
}

}  // namespace ballpark
