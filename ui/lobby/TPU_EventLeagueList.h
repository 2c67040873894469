#pragma once
// TPU_EventLeagueList: the event lobby's carousel, one card per event league that runs or has a
// start ahead: its description, remaining time and join button. "EmptyGroup" shows when there is
// none.
//
// Card parts below a cell: "Button" (the join button) with "Button/BG" and "Button/Text", "Desc",
// "RemainTime".
#include <cstdint>

#include "data/EVENT_LEAGUE_TYPE.h"
#include "ui/lobby/LobbyScrollView.h"

namespace ballpark {

class NMEventMatchTBL;

class EventLeagueScrollDataCell {
public:
    EVENT_LEAGUE_TYPE m_EventType = EVENT_LEAGUE_TYPE::E_NONE;
};

using EventLeagueScrollViewContext = LobbyScrollContext<EventLeagueScrollDataCell>;
using EventLeagueScrollView = LobbyScrollView<EventLeagueScrollDataCell>;

// The remaining-time text of an event card: "{0} {1}" with the caption and the compact time text.
std::string EventRemainTimeText(uint32_t captionStringID, float seconds);

class EventLeagueScrollViewCell : public LobbyScrollCell<EventLeagueScrollDataCell> {
public:
    static constexpr uint32_t kStartedDescStringID = 20020;
    static constexpr uint32_t kWaitingDescStringID = 1101340;
    static constexpr uint32_t kEndsInStringID = 1101302;
    static constexpr uint32_t kStartsInStringID = 1101301;

protected:
    void Bind() override;
    void Fill(const EventLeagueScrollDataCell& data) override;

private:
    Ref<engine::Button> m_Button;
    Ref<engine::Text> m_Text_Desc, m_RemainTime;
    Ref<engine::Image> m_JoinBtnBG;
    Ref<engine::Text> m_JoinBtnText;
};

class TPU_EventLeagueList : public LobbyList<EventLeagueScrollDataCell, EventLeagueScrollViewCell> {
public:
    TPU_EventLeagueList();

    void SetUIObject(Transform* root) override;
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_EVENT_MATCHUP_LIST; }

    void PrepareMatchSelect();
    void ForceSelect(int index) { m_MatchUpScrollView.ForceSelect(index, 0.0f); }
    // Item 0 at once.
    void RefreshData() { m_MatchUpScrollView.ForceSelect(0, 0.0f); }
    // Rebuilt once the challenge league has run out; otherwise the cards redrawn.
    void UpdateTimer();

private:
    const NMEventMatchTBL* m_EventMatchTBL = nullptr;
    Ref<GameObject> m_EmptyListGroup;
};

}  // namespace ballpark
