#pragma once
// TPUIGroup_VsAI (eTG_VS_AI): the developer launcher, from which every local match mode starts with
// the player's team against a chosen computer team: a match against the AI, a simulated match,
// batting and pitching practice, the director and replay tools, and the two tutorial lessons.
//
// The team chooser offers 20 computer teams, index i being uid 10000001 + i with the big team logo
// of index i. A launch button shows the fade background, fades the screen out over 0.2 s and then
// builds the match request, sets the row's match-player type (and for the AI, replay and simulated
// matches the typed stadium number), prepares the match for the scene host and lets it build its
// mode; the UI manager then swaps this screen for the mode's in-game group. The screen reads no
// packet.
//
// Requests (MATCH_PARAM) for the computer team uid c, the account a:
//     Away:          a's team away (user control)  vs  c at home named "더블볼" (ComputerTeamName)
//     Home:          c away named "연습팀"          vs  a's team at home
//     TutorialHome:  the batting lesson's fixed teams (TPUIManager::TutorialHomeParam)
//     TutorialAway:  a's team away                  vs  c at home named "Sharks"
// The two Korean names are those of a Korean run: a run in another language names the teams in it.
// A computer team's logo is its uid + 127 kept in 8 bits.
#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/MATCH_PARAM.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/framework/TPUIObject.h"
#include "ui/framework/UGUITweener.h"
#include "ui/lobby/TeamScrollView.h"

namespace ballpark {

class SD_GAME_ACCOUNT_INFO;
class TMatch;

// The launcher's widgets: the team chooser, the player's team, the stadium number and the home
// toggle.
class TPU_VsAI : public TPUIObject {
public:
    static constexpr int32_t kTeamCount = 20;
    static constexpr uint32_t kFirstTeamUID = 10000001;

    // Binds the widgets and sets the stadium text to "10000".
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_VS_AI; }

    // The 20 team items to the chooser, its selection to the UI manager, and the player's team.
    void PrepareTeamSelect();
    // The player's team: its big emblem from the customisation system and its name.
    void FillMyData();
    void OnValueChange(int32_t iControl, bool bOn);
    void OnValueChange(int32_t iControl, int32_t iValue);

    uint32_t VS_TEAM_UID() const { return m_VSTeamUID; }
    bool PLAY_HOME() const { return m_HomeTeamPlay; }
    // The stadium text as a 32-bit integer; 0 when it does not parse.
    int32_t STADIUM_ID() const;
    TeamScrollView* TEAM_SCROLL_VIEW() const { return m_TeamScrollView.get(); }

private:
    Ref<Transform> m_Root;
    Ref<TeamScrollView> m_TeamScrollView;  // "Image/SelectTeam/ScrollView"
    Ref<engine::Text> m_MyTeamName;        // "Image/MyTeam/TeamName"
    Ref<engine::RawImage> m_MyTeamLogo;    // "Image/MyTeam/RawImage"
    Ref<engine::InputField> m_StadiumID;   // "Image/StadiumID"
    uint32_t m_VSTeamUID = kFirstTeamUID;
    bool m_HomeTeamPlay = false;
};

class TPUIGroup_VsAI : public TPUIGroup {
public:
    // UI_PAGE: the launcher page and the second page, 720 to the left.
    enum class UI_PAGE : int32_t { eUP_VS_AI = 0, eUP_REPLAY_VIEW = 1 };
    static constexpr float kPageTime = 0.1f;
    static constexpr float kPageWidth = 720.0f;
    static constexpr uint32_t kTutorialAwayTeamUID = 10000001;
    static constexpr uint32_t kTutorialHomeTeamUID = 10000002;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_VS_AI; }
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void OnClick(int32_t iButton) override;
    void OnClick(int32_t /*iButton*/, int32_t /*iValue*/) override {}
    void OnValueChange(int32_t iControl, bool bOn) override;
    void OnValueChange(int32_t iControl, int32_t iValue) override;
    void OnUpdate() override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;

    void SetPage(UI_PAGE ePage, bool bTransition);
    UI_PAGE CURR_PAGE() const { return m_CurrPage; }
    TPU_VsAI& VS_AI() { return m_VsAI; }
    // The request of a launch event as the current match, with the event's match-player type (and
    // stadium), its state machine prepared for the scene host; none for another event or without
    // a match manager.
    TMatch* RequestMatch(UI_EVENT eStart);

    // The requests, from the account's record (a default record without one).
    static MATCH_PARAM Match4AwayParam(uint32_t vsTeamUID, const SD_GAME_ACCOUNT_INFO& account);
    static MATCH_PARAM Match4HomeParam(uint32_t vsTeamUID, const SD_GAME_ACCOUNT_INFO& account);
    static MATCH_PARAM Match4TutorialAwayParam(uint32_t vsTeamUID, const SD_GAME_ACCOUNT_INFO& account);
    // Each adds its request as the current match, its state machine prepared for the scene host;
    // none without a match manager.
    static TMatch* CreateMatch4Away(uint32_t vsTeamUID);
    static TMatch* CreateMatch4Home(uint32_t vsTeamUID);
    static TMatch* CreateMatch4TutorialHome(uint32_t awayTeamUID, uint32_t homeTeamUID);
    static TMatch* CreateMatch4TutorialAway(uint32_t vsTeamUID);

protected:
    void BindUIObjects(Transform* root) override;

private:
    // Fade background on, fade out, the fade event with the fade's time.
    void Launch(UI_EVENT eFade);
    // The launch events: the request, then the mode built and the fade background off.
    void BuildMatch(UI_EVENT eStart);

    Ref<UGUITweenRTPosition> m_RTPosition;  // on "ContentsGroup"
    TPU_VsAI m_VsAI;                        // "ContentsGroup/VsAI"
    UI_PAGE m_CurrPage = UI_PAGE::eUP_VS_AI;
};

}  // namespace ballpark
