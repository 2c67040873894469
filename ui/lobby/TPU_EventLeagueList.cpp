/*
 * Builds one card per event league and paints it from the live league data. PrepareMatchSelect
 * turns LeagueManager's list into cells that carry just the league type; Fill looks the league up
 * again by that type, so a redraw shows the current state and remaining time without a rebuild.
 * UpdateTimer chooses between rebuild and redraw.
 */
#include "ui/lobby/TPU_EventLeagueList.h"

#include <cmath>
#include <memory>
#include <vector>

#include "data/LeagueManager.h"
#include "engine/text/Format.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/GameUtilText.h"
#include "tables/NMEventMatchTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

std::string EventRemainTimeText(uint32_t captionStringID, float seconds) {
    // Negative, NaN and infinite times count as 0, because converting them to uint32_t is
    // undefined; fractions are cut, so 59.9 is shown as 59 seconds.
    const float whole = std::isfinite(seconds) && seconds > 0.0f ? std::trunc(seconds) : 0.0f;
    return Format("{0} {1}", NMStringTBL::GetString(captionStringID),
                  GameUtilText::ConvertTimeSecCompact(static_cast<uint32_t>(whole)));
}

void EventLeagueScrollViewCell::Bind() {
    GameObject* go = gameObject();
    m_Button = CellChild<engine::Button>(go, "Button");
    m_JoinBtnBG = CellChild<engine::Image>(go, "Button/BG");
    m_JoinBtnText = CellChild<engine::Text>(go, "Button/Text");
    m_Text_Desc = CellChild<engine::Text>(go, "Desc");
    m_RemainTime = CellChild<engine::Text>(go, "RemainTime");
    BindPress("Button");
}

void EventLeagueScrollViewCell::Fill(const EventLeagueScrollDataCell& data) {
    const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    const EVENT_LEAGUE_INFO* info = league ? league->GetEventLeagueInfo(data.m_EventType) : nullptr;
    // A league the manager no longer knows leaves the card as it was.
    if (!info) return;
    const float remain = league->GetEventLeagueExpireTime(data.m_EventType);
    const bool started = info->m_IsStartEvent;
    SetCardText(m_Text_Desc.get(), NMStringTBL::GetString(started ? kStartedDescStringID : kWaitingDescStringID));
    SetCardText(m_RemainTime.get(), EventRemainTimeText(started ? kEndsInStringID : kStartsInStringID, remain));
    if (m_Button) m_Button->interactable(started);
    SetCardColor(m_JoinBtnBG.get(), started ? "f9980e" : "7d899a");
    SetCardColor(m_JoinBtnText.get(), started ? "ffffff" : "b6beca");
}

TPU_EventLeagueList::TPU_EventLeagueList() {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    m_EventMatchTBL = tables ? tables->GetTable<NMEventMatchTBL>(TBL::eTBL_NMEVENT_MATCH_TBL) : nullptr;
}

void TPU_EventLeagueList::SetUIObject(Transform* root) {
    LobbyList::SetUIObject(root);
    Transform* empty = root ? root->Find("EmptyGroup") : nullptr;
    m_EmptyListGroup = empty ? empty->gameObject() : nullptr;
}

void TPU_EventLeagueList::PrepareMatchSelect() {
    std::vector<EventLeagueScrollDataCell> cells;
    if (const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER()) {
        for (const EVENT_LEAGUE_INFO& info : league->GetEventLeagueList()) {
            // A league that has not started and has 0 s to its start has nothing to count down to
            // and gets no card; with 30 s left it gets one, its button disabled by Fill.
            if (!info.m_IsStartEvent && info.m_StartDate_RemainSec == 0) continue;
            EventLeagueScrollDataCell cell;
            cell.m_EventType = info.m_LeagueType;
            cells.push_back(cell);
        }
    }
    // Taken before the move, after which the content of cells is unspecified. With no league the
    // scroll view keeps its old cells and "EmptyGroup" is shown.
    const bool empty = cells.empty();
    if (!empty) m_MatchUpScrollView.UpdateData(std::move(cells));
    SetCardShown(m_EmptyListGroup.get(), empty);
    RefreshData();
}

// The redraw calls the scroll view directly, because this class's own RefreshData selects card 0;
// a rebuild does go back to card 0.
void TPU_EventLeagueList::UpdateTimer() {
    if (ChallengeLeagueRunOut())
        PrepareMatchSelect();
    else
        m_MatchUpScrollView.RefreshData();
}

}  // namespace ballpark
