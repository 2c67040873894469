#pragma once
// LocalInGameGroup: what the in-game screens of the local modes share: the AI and simulated match's
// (TPUIGroup_QRB9AIInGame) and batting practice's (TPUIGroup_QRB9PracticeInGame). Both bind the
// same in-game widgets to the same children directly under their template's root, differ only in
// their input widget (TInput: the match's input switcher or the practice panel), fill the score
// board from the current match when they are created, and share one table of play events:
//
//     43, 73   base out: counts, the runner marked out, the umpire's "out" (43 only where taken)
//     67 ...   the umpire's calls: strike, ball, walk, strike-out, foul, hit by pitch, home run,
//              ground-rule double
//     69, 96   the counts; 96 also both totals and the inning
//     80, 81   the runner back to normal or advancing
//     90, 121 to 126   handed to the input widget
//
// The screen shows and hides at once (no black fade). Each frame while shown the runner board's
// markers follow the runners, except while the match plays back its stored replay (state 178),
// when it has dropped its play state.
#include <any>
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/ingame/TPU_IGAddScore.h"
#include "ui/ingame/TPU_IGGameEnd.h"
#include "ui/ingame/TPU_IGPlayerInfo.h"
#include "ui/ingame/TPU_IGRunnerBoard.h"
#include "ui/ingame/TPU_IGScore.h"
#include "ui/ingame/TPU_IGTimeMenuGroup.h"

namespace ballpark {

template <class TInput>
class LocalInGameGroup : public TPUIGroup {
public:
    // Removes the UI manager's full-screen background; eTAE_SHOW_CREATE runs the creation fill; the
    // root is activated.
    void Show(TPUIG_ACTION_EVENT eAction) override;
    // Deactivates the root at once, whatever the action.
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void Destroy() override;

    // The sound toggles (579 to 582) and the automatic-play toggles (604 to 606) are the options
    // screen's; every other control goes to the input widget.
    void OnValueChange(int32_t iControl, bool bOn) override;
    void OnValueChange(int32_t, float) override {}
    void OnValueChange(int32_t, const std::string&) override {}
    void ExecuteUICommand(TPUI_COMMAND) override {}
    void OnUpdate() override;

    TPU_IGScore& SCORE() { return m_InGameScore; }
    const TPU_IGScore& SCORE() const { return m_InGameScore; }
    TInput& INPUT() { return m_GameInput; }
    TPU_IGAddScore& ADD_SCORE() { return m_AddScore; }
    TPU_IGNextBatter& NEXT_BATTER() { return m_NextBatter; }
    TPU_IGRunnerBoard& RUNNER_BOARD() { return m_RunnerBoard; }
    TPU_IGPitchingResult& PITCHING_RESULT() { return m_PitchingResult; }
    TPU_IGPlayerInfo& PLAYER_INFO() { return m_PlayerInfo; }
    TPU_IGJudgement& JUDGEMENT() { return m_Judgement; }
    TPU_IGReleaseCall& RELEASE_CALL() { return m_ReleaseCall; }
    TPU_IGTimeMenuGroup& TIME_MENU() { return m_TimeMenu; }
    const TPU_IGTimeMenuGroup& TIME_MENU() const { return m_TimeMenu; }
    TPU_IGGameEnd& GAME_END() { return m_GameEnd; }
    const TPU_IGGameEnd& GAME_END() const { return m_GameEnd; }
    GameObject* GIVEUP_POPUP() const { return m_GiveUpPopup.get(); }

protected:
    // Loads the template, names the instance after the path's file name, places it under the parent
    // at the sibling index and binds the shared widgets; false, with a log line, when the template
    // does not load (the group then stays without a root and never shows).
    bool LoadAndBind(Transform* canvasRoot, const std::string& path, int32_t siblingIndex);
    // The creation fill: the score board from the match record and the play state, the add-score
    // banner's teams, and the input, add-score, next-batter, runner-board, release-call, game-end
    // widgets and the time menu hidden.
    virtual void CreateFill();
    // The score board's strike, ball and out counts from the play state.
    void CountRefresh();
    // The score board's inning from the play state.
    void InningRefresh();
    // Score board faded in, the input shown or hidden, runner board faded out, pitching result hidden.
    void PlayLayout(bool bInput);
    // The release grade of the current pitch on its banner, when the user's team defends.
    void ShowReleaseCall();
    // The pitch track's aim control switched on or off.
    static void SetAim(bool bOn);
    // The shared play-event table; bBaseOutByThrow says whether 43 (the out on a throw) is taken.
    void PlayEventTable(int32_t ePlayEvent, const std::any& tbeObj, bool bBaseOutByThrow);

    Ref<RectTransform> m_RootTR;
    TPU_IGScore m_InGameScore;
    TInput m_GameInput;
    TPU_IGAddScore m_AddScore;
    TPU_IGNextBatter m_NextBatter;
    TPU_IGRunnerBoard m_RunnerBoard;
    TPU_IGPitchingResult m_PitchingResult;
    TPU_IGPlayerInfo m_PlayerInfo;
    TPU_IGJudgement m_Judgement;
    TPU_IGReleaseCall m_ReleaseCall;
    TPU_IGTimeMenuGroup m_TimeMenu;
    Ref<GameObject> m_GiveUpPopup;
    TPU_IGGameEnd m_GameEnd;
};

}  // namespace ballpark
