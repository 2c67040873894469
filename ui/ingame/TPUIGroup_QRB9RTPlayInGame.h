#pragma once
// TPUIGroup_QRB9RTPlayInGame: the in-game screen of a real-time match (group 24), against another
// user or against the computer-controlled substitute, from the two director scenes that open the
// match to the game-end pages and the rematch. It owns the in-game widgets of its template
// "UIPrefabs/UIGroupQRB9RTPlayInGame" and drives them from four tables:
//
//     OnEnterModule  the match's states   -> show, hide, fade and fill widgets, then the input switcher
//     OnPlayEvent    the play events      -> umpire's call, runner board, score board, emoticons, game end
//     OnClick        the buttons          -> time menu, give-up, rematch, else the input switcher
//     OnUIEvent      the screen's events  -> transition fade, lost connection (15 s, then the lost end)
//
// It is the pattern of the other in-game groups: each binds the shared widgets to the same child
// names, fills the score board at creation and hides everything but the input switcher, and keeps
// its own state, event and button tables. It takes no packet: the battle server's answers reach
// the match, whose play events come back here.
//
// The screen is shown at once (no black fade) and hidden at once; a rematch keeps the same group,
// which receives the opening states again.
#include <any>
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/TPU_IGAddScore.h"
#include "ui/ingame/TPU_IGEmoticon.h"
#include "ui/ingame/TPU_IGGameEnd.h"
#include "ui/ingame/TPU_IGInput.h"
#include "ui/ingame/TPU_IGPlayerInfo.h"
#include "ui/ingame/TPU_IGRunnerBoard.h"
#include "ui/ingame/TPU_IGScore.h"
#include "ui/ingame/TPU_IGTimeMenuGroup.h"
#include "ui/ingame/TPU_IGTimerMessage.h"

namespace ballpark {

class TBAEPlayer;
class TPU_IGDevTool;
enum class ADJUST_RULE : int32_t;

class TPUIGroup_QRB9RTPlayInGame : public TPUIGroup {
public:
    static constexpr const char* kTemplatePath = "UIPrefabs/UIGroupQRB9RTPlayInGame";
    // The opponent's give-up is confirmed; the lost connection ends the match after this wait.
    static constexpr float kTransitionWait = 0.5f;
    static constexpr float kLostConnectWait = 15.0f;
    static constexpr uint32_t kLostConnectStringID = 1101343;
    static constexpr uint32_t kReLoginStringID = 1100103;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME; }
    // Loads the template under the canvas, binds every widget, reads whether this is an event game
    // and shows the screen with its creation fill. A template that does not load is logged and the
    // group stays without a root.
    void Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) override;
    void Destroy() override;
    // Deactivates the root at once, whatever the action.
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    // Removes the manager's full-screen background; eTAE_SHOW_CREATE runs the creation fill; the
    // root is activated.
    void Show(TPUIG_ACTION_EVENT eAction) override;

    void OnClick(int32_t iButton) override;
    void OnClick(int32_t, int32_t) override {}
    void OnValueChange(int32_t iControl, bool bOn) override;
    void OnValueChange(int32_t iControl, int32_t iValue) override;
    void OnValueChange(int32_t, float) override {}
    void OnValueChange(int32_t, const std::string&) override {}
    // The runner board's markers follow the runners, then the timed steps of the current event.
    void OnUpdate() override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    void OnEnterModule(int32_t eState) override;
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;
    void ExecuteUICommand(TPUI_COMMAND) override {}
    // Every battle packet goes on to the match.
    bool OnProcessPacket(PACKET_TYPE) override { return false; }

    TPU_IGEmoticon& GetEmoticon() { return m_Emoticon; }
    void ChangeGameState(TMATCHPLAYER_STATE eState) { m_Emoticon.ChangeGameState(eState); }
    // Shows or hides the exit button; an event game keeps the button as its template has it.
    void SetActiveExitBtn(bool bActive);
    // Counts, outs, the inning and the runner lamps from the current match's play state.
    void RefreshScoreboard();
    // The runner lamps from the attacking team's runners.
    void Cheet_SetRunnerBoarder();
    // The screen's own requests, each with an empty body and no encryption, sent only while the
    // network client reports a live connection.
    bool REQ_BSERVER_RTPLAY_GAME_GIVEUP();
    bool REQ_BSERVER_RTPLAY_FRIEND_GAME_GIVEUP();
    bool REQ_BSERVER_RTPLAY_REMATCH_REQUEST();
    void AddDynamic(TPU_DYNAMIC) {}
    void RemoveDynamic(TPU_DYNAMIC) {}
    void AddDevTool(TPU_IGDevTool*) {}

    // The emoticon panel of the real-time group the UI manager holds, or none (no real-time match).
    static TPU_IGEmoticon* RTPlayEmoticon();

    TPU_IGScore& SCORE() { return m_InGameScore; }
    TPU_IGInput& INPUT() { return m_GameInput; }
    TPU_IGAddScore& ADD_SCORE() { return m_AddScore; }
    TPU_IGNextBatter& NEXT_BATTER() { return m_NextBatter; }
    TPU_IGRunnerBoard& RUNNER_BOARD() { return m_RunnerBoard; }
    TPU_IGPitchingResult& PITCHING_RESULT() { return m_PitchingResult; }
    TPU_IGPlayerInfo& PLAYER_INFO() { return m_PlayerInfo; }
    TPU_IGReplay& REPLAY() { return m_Replay; }
    TPU_IGTimerMessage& TIMER_MESSAGE() { return m_TImerMessage; }
    TPU_IGJudgement& JUDGEMENT() { return m_Judgement; }
    TPU_IGHightLight& HIGHLIGHT() { return m_HighLight; }
    TPU_IGReleaseCall& RELEASE_CALL() { return m_ReleaseCall; }
    TPU_IGTimeMenuGroup& TIME_MENU() { return m_TimeMenu; }
    const TPU_IGTimeMenuGroup& TIME_MENU() const { return m_TimeMenu; }
    TPU_IGGameEnd& GAME_END() { return m_GameEnd; }
    const TPU_IGGameEnd& GAME_END() const { return m_GameEnd; }
    GameObject* GIVEUP_POPUP() const { return m_GiveUpPopup.get(); }
    GameObject* EXIT_BUTTON() const { return m_exitBtn.get(); }
    bool EVENT_GAME() const { return m_bEventGame; }

private:
    // The creation fill: the score board from the match, every widget hidden but the input switcher.
    void CreateFill();
    // The state table's rows that others share.
    void HideAllInput();
    void ThrowStarted();
    void ScoringState();
    // The countdown of the turn under the rule, when its remainder is not negative.
    void TurnCountdown(ADJUST_RULE eRule);
    static bool SendEmpty(PACKET_TYPE eType);

    Ref<RectTransform> m_RootTR;
    TPU_IGScore m_InGameScore;
    TPU_IGInput m_GameInput;
    TPU_IGAddScore m_AddScore;
    TPU_IGNextBatter m_NextBatter;
    TPU_IGRunnerBoard m_RunnerBoard;
    TPU_IGPitchingResult m_PitchingResult;
    TPU_IGPlayerInfo m_PlayerInfo;
    TPU_IGReplay m_Replay;
    TPU_IGTimerMessage m_TImerMessage;
    TPU_IGJudgement m_Judgement;
    TPU_IGEmoticon m_Emoticon;
    TPU_IGHightLight m_HighLight;
    TPU_IGReleaseCall m_ReleaseCall;
    TPU_IGGameEnd m_GameEnd;
    TPU_IGTimeMenuGroup m_TimeMenu;
    Ref<GameObject> m_GiveUpPopup;
    Ref<GameObject> m_exitBtn;
    bool m_bEventGame = false;
};

}  // namespace ballpark
