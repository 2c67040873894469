/*
 * Shows team and country rankings for this season and the previous one, loading them on demand.
 * SetPage records the wanted page and either shows it or, when its list has not been received,
 * requests it and returns. The answer stores the rows, marks the page as received and calls
 * SetPage again, which then shows it. Input is locked from the request until the answer, and the
 * selected league level goes out with each request.
 */
#include "ui/social/TPUIGroup_RankListPopup.h"

#include <algorithm>
#include <string>

#include "data/LeagueManager.h"
#include "engine/log/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/TAccountManager.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/social/RankListAnswer.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using E = UI_EVENT;
using R = RANK_PAGE;

const SD_GAME_ACCOUNT_INFO* Account() {
    const TAccountManager* account = TINFO::ACCOUNT();
    return account ? &account->ACCOUNT_INFO() : nullptr;
}

}  // namespace

// ---- creation, showing and hiding ----

void TPUIGroup_RankListPopup::BindUIObjects(Transform* root) {
    m_TeamRankPage.SetUIObject(root->Find("InBox/LeagueGroup"));
    m_CountryRankPage.SetUIObject(root->Find("InBox/CountryGroup"));
    m_PrevTeamRankPage.SetUIObject(root->Find("InBox/PrevLeagueGroup"));
    m_PrevCountryRankPage.SetUIObject(root->Find("InBox/PrevCountryGroup"));
    // All pages start hidden; SetPage shows one once there is data for it.
    m_TeamRankPage.SetActive(false);
    m_CountryRankPage.SetActive(false);
    m_PrevTeamRankPage.SetActive(false);
    m_PrevCountryRankPage.SetActive(false);
    m_TabMenuTextColor[0] = ComponentAt<engine::Text>(root, "InBox/MenuGroup/Menu0/Text");
    m_TabMenuTextColor[1] = ComponentAt<engine::Text>(root, "InBox/MenuGroup/Menu1/Text");
    m_TeamRankList.clear();
    m_CountryRankList.clear();
    m_PrevTeamRankList.clear();
    m_PrevCountryRankList.clear();
    // The first request thus asks for the user's own league; without an account the level keeps
    // its earlier value.
    if (const SD_GAME_ACCOUNT_INFO* info = Account()) m_SelectedLeagueLv = static_cast<std::uint8_t>(info->m_TeamLevel);
}

void TPUIGroup_RankListPopup::Show(TPUIG_ACTION_EVENT eAction) {
    TPUIGroup::Show(eAction);
    FillData();
}

void TPUIGroup_RankListPopup::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    switch (eEvent) {
        case E::eUE_UI_HIDE_ACTION_COMPLETE:
            // A plain hide only deactivates the root, so the lists already received survive for
            // the next Show.
            if (Transform* root = ROOT()) root->gameObject()->SetActive(false);
            return;
        case E::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE: TPUIGroup::OnUIEvent(eEvent, uiParam); return;
        case E::eUE_UI_INITIALIZE_END: OnUIInitializeEnd(); return;
        default: return;
    }
}

void TPUIGroup_RankListPopup::OnUIInitializeEnd() {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->SetActiveBG(false);
    // The order matters: the request locks the screen again, and unlocking after it would allow
    // input while the answer is pending.
    SetLock(false);
    REQ_RANK_LIST();
}

// ---- buttons and tabs ----

void TPUIGroup_RankListPopup::OnClick(int32_t iButton) {
    switch (static_cast<B>(iButton)) {
        case B::eBTC_RANK_LIST_POPUP_PREV_PAGE: StepLeague(-1); return;
        case B::eBTC_RANK_LIST_POPUP_NEXT_PAGE: StepLeague(+1); return;
        case B::eBTC_RANK_LIST_POPUP_LEAGUE_PREV_SEASON: SetPage(R::E_PREV_TEAM); return;
        case B::eBTC_RANK_LIST_POPUP_COUNTRY_PREV_SEASON: SetPage(R::E_PREV_COUNTRY); return;
        case B::eBTC_RANK_LIST_POPUP_LEAGUE_BACK: SetPage(R::E_TEAM); return;
        case B::eBTC_RANK_LIST_POPUP_COUNTRY_BACK: SetPage(R::E_COUNTRY); return;
        default: TPUIGroup::OnClick(iButton); return;
    }
}

void TPUIGroup_RankListPopup::OnValueChange(int32_t iControl, bool bOn) {
    // Switching tabs also reports the tab being turned off; only the one turned on may choose the
    // page.
    if (!bOn) return;
    if (iControl == static_cast<int32_t>(B::eBTC_RANK_LIST_POPUP_LEAGUE)) SetPage(R::E_TEAM);
    if (iControl == static_cast<int32_t>(B::eBTC_RANK_LIST_POPUP_COUNTRY)) SetPage(R::E_COUNTRY);
}

void TPUIGroup_RankListPopup::StepLeague(int step) {
    // The level moves between 1 and the highest league: at level 1 a step down does nothing, and
    // at the top a step up does nothing, so no request is sent for either.
    if (step < 0 && m_SelectedLeagueLv < 2) return;
    if (step > 0 && m_SelectedLeagueLv >= HighestLeagueLevel()) return;
    m_SelectedLeagueLv = static_cast<std::uint8_t>(m_SelectedLeagueLv + step);
    // The previous season's team list belongs to the league just left, so it must be requested
    // again when its page is next opened.
    m_RecvPrevTeamRank = false;
    REQ_RANK_LIST();
}

// ---- pages ----

void TPUIGroup_RankListPopup::ColourTabs(bool bLeague) {
    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    const Color off = GameUtil::HexToColor(kOffTabColour);
    if (engine::Text* league = m_TabMenuTextColor[0].get()) league->color(bLeague ? white : off);
    if (engine::Text* country = m_TabMenuTextColor[1].get()) country->color(bLeague ? off : white);
}

void TPUIGroup_RankListPopup::SetPage(RANK_PAGE ePage) {
    // Set before any request, because REQ_RANK_LIST sends this page and the answer returns to it.
    // When a request is needed, the old page stays visible until then.
    m_CurrentPage = ePage;
    switch (ePage) {
        // The team page has no received flag: it shows the list in hand, and StepLeague requests a
        // new one itself.
        case R::E_TEAM: ColourTabs(true); break;
        // The previous-season pages leave the tab colours alone, since they sit under the same tab
        // as their current-season page.
        case R::E_PREV_TEAM:
            if (!m_RecvPrevTeamRank) {
                REQ_RANK_LIST();
                return;
            }
            break;
        case R::E_COUNTRY:
            if (!m_RecvCountryRank) {
                REQ_RANK_LIST();
                return;
            }
            ColourTabs(false);
            break;
        case R::E_PREV_COUNTRY:
            if (!m_RecvPrevCountryRank) {
                REQ_RANK_LIST();
                return;
            }
            break;
        default: REQ_RANK_LIST(); return;
    }
    FillData();
    m_TeamRankPage.SetActive(ePage == R::E_TEAM);
    m_CountryRankPage.SetActive(ePage == R::E_COUNTRY);
    m_PrevTeamRankPage.SetActive(ePage == R::E_PREV_TEAM);
    m_PrevCountryRankPage.SetActive(ePage == R::E_PREV_COUNTRY);
}

void TPUIGroup_RankListPopup::FillData() {
    switch (m_CurrentPage) {
        // The current-season pages also take the previous season's list, which the same answer
        // fills from its first list.
        case R::E_TEAM: m_TeamRankPage.FillData(m_TeamRankList, m_PrevTeamRankList, m_SelectedLeagueLv); return;
        case R::E_PREV_TEAM: m_PrevTeamRankPage.FillData(m_PrevTeamRankList, m_SelectedLeagueLv); return;
        case R::E_COUNTRY: m_CountryRankPage.FillData(m_CountryRankList, m_PrevCountryRankList); return;
        case R::E_PREV_COUNTRY: m_PrevCountryRankPage.FillData(m_PrevCountryRankList); return;
        default: return;
    }
}

// ---- packets ----

bool TPUIGroup_RankListPopup::REQ_RANK_LIST() {
    // Held until A_RANK_LIST arrives and OnProcessPacket releases it, so no second request can be
    // started by a tap meanwhile.
    SetLock(true);
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!client || !client->CheckConnect()) return false;
    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(PACKET_TYPE::R_RANK_LIST, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    // The body is two bytes in this order: the page, then the league level.
    w->Write(static_cast<std::uint8_t>(m_CurrentPage));
    w->Write(m_SelectedLeagueLv);
    return w->PacketEnd();
}

bool TPUIGroup_RankListPopup::OnProcessPacket(PACKET_TYPE ePacketType) {
    if (ePacketType != PACKET_TYPE::A_RANK_LIST) return false;
    // Released before reading, so a refused or failed answer still leaves the screen usable.
    SetLock(false);
    try {
        ANS_RANK_LIST(RankListAnswer::Read(*NetworkClient::READER()));
    } catch (const PacketReadError& e) {
        Console::LogError(std::string("A_RANK_LIST: the answer is refused, ") + e.what());
    }
    return true;
}

void TPUIGroup_RankListPopup::ANS_RANK_LIST(const RankListAnswer& a) {
    m_MyRank = a.m_MyRank;
    m_AllRankerCount = a.m_AllRankerCount;
    if (LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER()) {
        // The remaining seconds are stored with the moment they arrived, since the figure alone
        // goes stale as time passes. This happens for failed answers too.
        league->SEASON_END_REMAIN_TIME(a.m_SeasonRemainSec);
        league->SEASON_END_START_TIME(engine::Time::unscaledTime());
    }
    if (a.m_Result != 0) {
        const std::string format = NMStringTBL::GetString(kErrorText);
        std::string text;
        if (TPUIManager* ui = TINFO::UI_MANAGER())
            ui->ShowPopup(TryFormat(text, format, static_cast<std::uint32_t>(a.m_Result)) ? text : format,
                          POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
        return;
    }
    // The page is checked before the cast, so an unknown number fills no list and sets no flag.
    if (a.m_Page <= RankListAnswer::kLastPage) {
        const R page = static_cast<R>(a.m_Page);
        const bool bCountry = page == R::E_COUNTRY || page == R::E_PREV_COUNTRY;
        const std::uint16_t myCountry = Account() ? Account()->m_CountryCode : 0;
        std::vector<COMMON_RANK_DATA>* own = nullptr;
        std::vector<COMMON_RANK_DATA>* top = nullptr;
        switch (page) {
            // The first list of a current-season answer replaces the previous season's rows, but
            // that page's flag is not set: its full list still needs its own request.
            case R::E_TEAM: own = &m_TeamRankList; top = &m_PrevTeamRankList; break;
            case R::E_PREV_TEAM: own = &m_PrevTeamRankList; m_RecvPrevTeamRank = true; break;
            case R::E_COUNTRY: own = &m_CountryRankList; top = &m_PrevCountryRankList; m_RecvCountryRank = true; break;
            default: own = &m_PrevCountryRankList; m_RecvPrevCountryRank = true; break;
        }
        own->clear();
        if (top) {
            top->clear();
            top->insert(top->end(), a.m_ListA.begin(), a.m_ListA.end());
        }
        // Countries are matched by the account's country code, teams by the user's own rank from
        // this answer.
        auto isMe = [&](const COMMON_RANK_DATA& e) { return bCountry ? e.m_CountryCode == myCountry : e.m_Rank == m_MyRank; };
        std::int32_t n = 0;
        for (COMMON_RANK_DATA e : a.m_ListB) {
            e.m_SlotIndex = n++;
            e.m_IsMe = isMe(e);
            own->push_back(e);
        }
        // A user ranked far enough down gets a separator row, blank but for its slot, between the
        // leading rows and the rows near the user. With 10 leading rows in slots 0 to 9, the
        // separator takes 10 and the near rows start at 11.
        if (m_MyRank >= kGapRank) {
            COMMON_RANK_DATA gap;
            gap.m_SlotIndex = n++;
            own->push_back(gap);
        }
        for (COMMON_RANK_DATA e : a.m_ListC) {
            // Near rows with too high a place are dropped before the slot number advances, so the
            // slots stay without holes.
            if (e.m_Rank < kFirstNearRank) continue;
            e.m_SlotIndex = n++;
            e.m_IsMe = isMe(e);
            own->push_back(e);
        }
    }
    // The page on screen is the one last chosen, not the one named in the answer; the flag set
    // above lets SetPage show it without asking again.
    SetPage(m_CurrentPage);
}

}  // namespace ballpark
