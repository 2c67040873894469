#pragma once
// TPUIGroup_QRB9TUTInGame: the in-game screen of both tutorial lessons (group 26), the batting
// lesson (match-player type 6) and the pitching lesson (type 7). The tutorial mode runs the lesson;
// this screen only reacts, from four tables:
//
//     OnEnterModule  the match's states  -> the lesson panels by state, the turn preparation by the
//                                           tutorial sub-step (with its spoken line), the stick
//                                           panel, the pitch banners and the game-end panel
//     OnPlayEvent    the play events     -> the umpire's call, the runner board, the finger
//     OnUIEvent      the screen's events -> the social-link wait (25, 28) and the transition (49)
//     OnProcessPacket the answers        -> the social-link check (4010), the tutorial end (4081);
//                                           the sign-in answers go on to the network client
//
// Its template is "UIPrefabs/UIGroupQRB9TUTInGame". A guest sees the "FBLogin" panel, which offers
// to link a social-network account; the link stops the match clock until its answer, and every way
// the link ends (cancelled, any answer, a broken answer) sets the clock back to normal. Buttons are
// the tutorial mode's: the screen handles none. Shown at once and hidden at once; hiding never
// destroys it.
#include <any>
#include <cstdint>
#include <string>

#include "engine/guid/Guid.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/ingame/TPU_IGAddScore.h"
#include "ui/ingame/TPU_IGRunnerBoard.h"
#include "ui/ingame/TPU_IGTUTBatter.h"
#include "ui/ingame/TPU_IGTUTGameEnd.h"
#include "ui/ingame/TPU_IGTUTPitcher.h"
#include "ui/ingame/TPU_IGTutorialHit.h"

namespace ballpark {

class PacketReader;

class TPUIGroup_QRB9TUTInGame : public TPUIGroup {
public:
    static constexpr const char* kTemplatePath = "UIPrefabs/UIGroupQRB9TUTInGame";
    static constexpr float kTransitionWait = 0.5f;
    static constexpr uint32_t kTutorialEndErrorStringID = 1101391;
    static constexpr uint32_t kLinkErrorStringID = 20023;
    // The spoken lines of the turn preparation.
    static constexpr int32_t kMoveBattingLine = 195;
    static constexpr int32_t kMoveBattingAgainLine = 196;
    static constexpr int32_t kLastStepLine = 200;

    // The social-link answer, read whole before it changes anything.
    struct LINK_CHECK_ANSWER {
        uint8_t result = 0;
        Guid uniqueKey;
        std::string accountName;
        static LINK_CHECK_ANSWER Read(PacketReader& r);
    };
    // The tutorial-end answer: on 0 the step, points and balls, and a reward package for slot 1 to 7
    // (0 for none), read whole first; a slot past 7 is a broken answer.
    struct TUTORIAL_END_ANSWER {
        uint8_t result = 0;
        uint8_t tutorialStep = 0;
        uint32_t points = 0;
        uint32_t balls = 0;
        uint8_t rewardSlot = 0;
        uint8_t slotState = 0;
        uint8_t itemLv = 0;
        uint32_t itemID = 0;
        static TUTORIAL_END_ANSWER Read(PacketReader& r);
    };
    static constexpr uint8_t kMaxRewardSlot = 7;

    // What the turn preparation shows by the tutorial sub-step: the batting panel (-1 none), the
    // pitching panel (-1 none) and the spoken line (0 none). Sub-step 9 reads whether the batting
    // lesson last showed its step 16.
    struct TurnPrepareRow {
        int32_t batterStep = -1;
        int32_t pitcherStep = -1;
        int32_t line = 0;
    };
    static TurnPrepareRow TurnPrepareOf(int32_t eTutParam, bool bAfterStep16);

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_QRB9_TUT_INGAME; }
    // Loads the template under the canvas, binds the widgets, shows "FBLogin" only to a guest, hides
    // the pitch-position panel, the stick panel, the game-end panel and both pitch banners, shows
    // itself and removes the full loading window. A template that does not load is logged and the
    // group stays without widgets.
    void Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) override;
    void Destroy() override;
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void Show(TPUIG_ACTION_EVENT eAction) override;

    void OnClick(int32_t) override {}
    void OnClick(int32_t, int32_t) override {}
    void OnValueChange(int32_t, bool) override {}
    void OnValueChange(int32_t, int32_t) override {}
    void OnValueChange(int32_t, float) override {}
    void OnValueChange(int32_t, const std::string&) override {}
    void OnUpdate() override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    void OnEnterModule(int32_t eState) override;
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;
    void ExecuteUICommand(TPUI_COMMAND) override {}
    // 4006, 4010, 4014, 4015 and 4081; every other packet is left for the match.
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;

    void SetUILock(bool bLock);
    TPU_IGTUTBatter* GetBatter() { return &m_TutBatter; }
    const TPU_IGTUTBatter& BATTER() const { return m_TutBatter; }
    const TPU_IGTUTPitcher& PITCHER() const { return m_TutPitcher; }
    GameObject* TP4_PITGROUP() const { return m_PITGroup.get(); }

    void ANS_GAMEACCOUNT_CHECK_GAMEPOT_MEMBER();
    void ANS_TUTORIAL_PLAY_END();

    TPU_IGTUTPitcher& PITCHER() { return m_TutPitcher; }
    TPU_IGTutorialHit& TUT_HIT() { return m_TutHit; }
    TPU_IGJudgement& JUDGEMENT() { return m_Judgement; }
    TPU_IGRunnerBoard& RUNNER_BOARD() { return m_RunnerBoard; }
    TPU_IGTUTGameEnd& GAME_END() { return m_GameEnd; }
    const TPU_IGTUTGameEnd& GAME_END() const { return m_GameEnd; }
    TPU_IGPitchingResult& PITCHING_RESULT() { return m_PitchingResult; }
    TPU_IGReleaseCall& RELEASE_CALL() { return m_ReleaseCall; }
    GameObject* FB_LOGIN() const { return m_FBLogin.get(); }

private:
    bool IsPitchingLesson() const;
    void TurnPrepare();
    // The match clock back to normal, as every ending of the social link leaves it.
    static void NormalTimeScale();

    Ref<RectTransform> m_RootTR;
    TPU_IGTUTBatter m_TutBatter;
    TPU_IGTUTPitcher m_TutPitcher;
    TPU_IGTutorialHit m_TutHit;
    TPU_IGJudgement m_Judgement;
    TPU_IGRunnerBoard m_RunnerBoard;
    TPU_IGTUTGameEnd m_GameEnd;
    TPU_IGPitchingResult m_PitchingResult;
    TPU_IGReleaseCall m_ReleaseCall;
    Ref<GameObject> m_FBLogin;
    Ref<GameObject> m_PITGroup;
    bool m_bLinkCheckSent = false;
};

}  // namespace ballpark
