/*
 * Loads the in-game screen's prefab, hands each child object to its widget and then feeds those
 * widgets from the current match. LoadAndBind comes first; Show with the create action fills the
 * panels through CreateFill, and afterwards PlayEventTable turns play events into judge calls,
 * count updates, runner board changes or input updates. The group keeps no copy of score or count:
 * each refresh reads the play state again, and outside a match it leaves the panels as they are.
 * The input widget's type is the template parameter.
 */
#include "ui/ingame/LocalInGameGroup.h"

#include "foundation/BTC_TYPE.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/ingame/IGWidgetParts.h"
#include "ui/ingame/TPU_IGInput.h"
#include "ui/ingame/TPU_IGPracticeInput.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using P = PLAY_EVENT;

// A null root or an absent child gives null, which LoadAndBind passes on to the widget's
// SetUIObject.
Transform* Child(Transform* root, const char* name) { return root ? root->Find(name) : nullptr; }

int32_t TotalOf(const TBAETeam* team) { return team ? team->TOTAL_SCORE() : 0; }

}  // namespace

// When the prefab fails to load, this returns false before any member is touched. Otherwise the
// root is parented and ordered among its siblings first, then the widgets are bound by child name,
// so renaming a child in the prefab leaves its widget without an object.
template <class TInput>
bool LocalInGameGroup<TInput>::LoadAndBind(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) {
    GameObject* go = LoadUIPrefab(path);
    if (go == nullptr) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "LoadUIPrefab LoadedObject " + path);
        return false;
    }
    Transform* root = go->transform();
    root->SetParent(canvasRoot, false);
    root->SetSiblingIndex(siblingIndex);
    m_Root = root;
    m_RootTR = go->GetComponent<RectTransform>();
    m_CanvasGroup = go->GetComponent<CanvasGroup>();

    m_InGameScore.SetUIObject(Child(root, "ScoreInfo"));
    m_GameInput.SetUIObject(Child(root, "ActionGroup"));
    m_AddScore.SetUIObject(Child(root, "AddScoreGroup"));
    m_NextBatter.SetUIObject(Child(root, "NextBatterGroup"));
    m_RunnerBoard.SetUIObject(Child(root, "RunnerInfoBoardGroup"));
    m_PitchingResult.SetUIObject(Child(root, "ResultGroup"));
    m_PlayerInfo.SetUIObject(Child(root, "PlayerInfo"));
    m_Judgement.SetUIObject(Child(root, "Judgement"));
    m_Judgement.SetActive(false);  // the call shows only when the umpire makes one
    m_ReleaseCall.SetUIObject(Child(root, "ReleaseGroup"));
    m_TimeMenu.SetUIObject(Child(root, "TimeMenuGroup"));
    m_GiveUpPopup = ObjectAt(root, "GiveUpPopup");
    m_GameEnd.SetUIObject(Child(root, "TPU_GameEnd"));
    return true;
}

// Only the create action refills the panels; any other action shows them as they were left.
template <class TInput>
void LocalInGameGroup<TInput>::Show(TPUIG_ACTION_EVENT eAction) {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->RemoveBackgroundImage();
    if (eAction == TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE) CreateFill();
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(true);
}

template <class TInput>
void LocalInGameGroup<TInput>::Hide(TPUIG_ACTION_EVENT /*eAction*/, uint32_t /*uiParam*/) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(false);
}

// The references are cleared after the object is destroyed, so a later Show or Hide finds no root
// to switch.
template <class TInput>
void LocalInGameGroup<TInput>::Destroy() {
    if (Transform* root = m_Root.get()) engine::Object::DestroyImmediate(root->gameObject());
    m_Root = nullptr;
    m_RootTR = nullptr;
    m_CanvasGroup = nullptr;
    m_GameEnd.Destory();
}

// Brings the panels to their starting state. Score, inning and count come from the running match
// rather than from zero, so the screen can also be created in the middle of a game. Without a
// match the info is null and the play values are not written.
template <class TInput>
void LocalInGameGroup<TInput>::CreateFill() {
    const TMatchManager* matches = TINFO::TMATCH_MANAGER();
    const TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    const MATCH_INFO* info = match ? match->MINFO() : nullptr;
    const TBAEPlayInfo* play = match ? match->TPLAY_INFO() : nullptr;
    m_InGameScore.InitScoreBoardInfo(info, 0);
    if (play) {
        m_InGameScore.SetCurrentInning(play->CURR_INNING());
        // Index 1 is the home team and index 0 the away team, here and in the forced update below.
        m_InGameScore.SetTeamScore(1, TotalOf(play->HOME_TEAM()));
        m_InGameScore.SetTeamScore(0, TotalOf(play->AWAY_TEAM()));
        m_InGameScore.SetOutCount(play->OUT_COUNT());
        m_InGameScore.SetBallCount(play->STRIKE_COUNT(), play->BALL_COUNT());
    }
    m_AddScore.SetInfo(info);
    m_GameInput.SetActive(false);
    m_AddScore.SetActive(false);
    m_NextBatter.SetActive(false);
    // The card panel shows once a batter or a pitcher comes up, filled with him (never in practice,
    // whose batter stays at the plate).
    m_PlayerInfo.SetActive(false);
    m_RunnerBoard.SetActive(false);
    m_ReleaseCall.SetActive(false);
    m_GameEnd.SetActive(false);
    m_TimeMenu.HideDialog();
}

template <class TInput>
void LocalInGameGroup<TInput>::CountRefresh() {
    const TBAEPlayInfo* play = CurrentPlayInfo();
    if (play == nullptr) return;
    m_InGameScore.SetBallCount(play->STRIKE_COUNT(), play->BALL_COUNT());
    m_InGameScore.SetOutCount(play->OUT_COUNT());
}

template <class TInput>
void LocalInGameGroup<TInput>::InningRefresh() {
    if (const TBAEPlayInfo* play = CurrentPlayInfo()) m_InGameScore.SetCurrentInning(play->CURR_INNING());
}

// Only the input depends on bInput; the score is switched on, and the runner board and pitching
// result off, either way.
template <class TInput>
void LocalInGameGroup<TInput>::PlayLayout(bool bInput) {
    m_InGameScore.DelayActive(true);
    m_GameInput.SetActive(bInput);
    m_RunnerBoard.DelayActive(false);
    m_PitchingResult.SetActive(false);
}

template <class TInput>
void LocalInGameGroup<TInput>::ShowReleaseCall() {
    const TBAEPlayInfo* play = CurrentPlayInfo();
    // The release call is about the user's own pitch, so it is skipped while the user's team bats.
    if (play == nullptr || play->IsMyTeamAttack()) return;
    if (const TBParameter* param = TBAEPlayInfo::MATCH_PARAM(play)) m_ReleaseCall.AciveCall(param->PITCH_RELEASE());
}

template <class TInput>
void LocalInGameGroup<TInput>::SetAim(bool bOn) {
    if (PitchTrack* track = TINFO::PITCH_TRACK(); track && track->AIM_CONTROL()) track->AIM_CONTROL()->SetActiveAim(bOn);
}

template <class TInput>
void LocalInGameGroup<TInput>::OnValueChange(int32_t iControl, bool bOn) {
    switch (static_cast<B>(iControl)) {
        // These option toggles are not input controls and stop here; any other id goes to the
        // input widget unchanged.
        case B::eBTC_SOUND_BGM:
        case B::eBTC_SOUND_ENV:
        case B::eBTC_SOUND_EFFECT:
        case B::eBTC_SOUND_COMMENTARY:
        case B::eBTC_INGAME_AUTO_DEFENSE:
        case B::eBTC_INGAME_AUTO_RUN:
        case B::eBTC_INGAME_AUTO_CONTACT: return;
        default: m_GameInput.OnValueChange(iControl, bOn); return;
    }
}

template <class TInput>
void LocalInGameGroup<TInput>::OnUpdate() {
    const TMatchManager* matches = TINFO::TMATCH_MANAGER();
    const TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    // During a replay the runner board stands still, since what is then on the field is not the
    // live play. With no match at all the update still runs.
    if (match == nullptr || match->MD_STATE() != TMATCHPLAYER_STATE::eTPS_QRB9_REPLAY_PLAY) m_RunnerBoard.RunnerUpdate();
}

template <class TInput>
void LocalInGameGroup<TInput>::PlayEventTable(int32_t ePlayEvent, const std::any& tbeObj, bool bBaseOutByThrow) {
    auto call = [this](E_UI_JUDGE_CALL eCall) { m_Judgement.AciveCall(eCall); };
    switch (static_cast<P>(ePlayEvent)) {
        case P::ePE_TBO_BASE_OUT:
            // This event counts as an out here only when the out came by a throw; with the flag
            // false, neither the count nor the judge call changes. The event below ignores the
            // flag.
            if (!bBaseOutByThrow) return;
            [[fallthrough]];
        case P::ePE_TBA_BASE_OUT:
            CountRefresh();
            // A slot of -1 skips only the runner board; the count and the out call still follow,
            // for instance when the event carries no field player.
            if (const int32_t slot = IGRunnerSlotOf(tbeObj); slot >= 0) m_RunnerBoard.SetRunnerOut(slot);
            call(E_UI_JUDGE_CALL::eUJC_OUT);
            return;
        // Strike and ball events raise only the call; the numbers on the score panel change with
        // the separate count event.
        case P::ePE_TBA_STRIKE: call(E_UI_JUDGE_CALL::eUJC_STRIKE); return;
        case P::ePE_TBA_BALL: call(E_UI_JUDGE_CALL::eUJC_BALL); return;
        case P::ePE_TBA_UPDATE_COUNT: CountRefresh(); return;
        case P::ePE_TBA_BASE_ON_BALLS: call(E_UI_JUDGE_CALL::eUJC_BASE_ON_BALLS); return;
        case P::ePE_TBA_STRIKE_OUT: call(E_UI_JUDGE_CALL::eUJC_STRIKE_OUT); return;
        case P::ePE_TBA_RUNNER_CLEAR_ADVANCE:
            if (const int32_t slot = IGRunnerSlotOf(tbeObj); slot >= 0) m_RunnerBoard.SetRunnerNormal(slot);
            return;
        case P::ePE_TBA_RUNNER_ACTIVE_ADVANCE:
            if (const int32_t slot = IGRunnerSlotOf(tbeObj); slot >= 0) m_RunnerBoard.SetRunnerAdvance(slot);
            return;
        case P::ePE_TBA_FOUL_BALL: call(E_UI_JUDGE_CALL::eUJC_FOUL); return;
        case P::ePE_TBA_HIT_BY_PITCH: call(E_UI_JUDGE_CALL::eUJC_HIT_BY_PITCH); return;
        case P::ePE_TBA_HOME_RUN: call(E_UI_JUDGE_CALL::eUJC_HOME_RUN); return;
        case P::ePE_TBA_2BASE_RUN: call(E_UI_JUDGE_CALL::eUJC_GROUND_DOUBLE); return;
        case P::ePE_FORMATION_CHANGE:
        case P::ePE_CLEAR_UI_RUNNER_LEAD:
        case P::ePE_UPDATE_UI_RUNNER_LEAD:
        case P::ePE_UPDATE_UI_BUNT_TO_HIT:
        case P::ePE_UPDATE_UI_HIT_TO_BUNT:
        case P::ePE_STICK_HIDE_BY_SWING:
        case P::ePE_UPDATE_UI_SWITCH_BATTING_MODE: m_GameInput.OnPlayEvent(ePlayEvent, tbeObj); return;
        case P::ePE_TBA_FROCE_UPDATE:
            CountRefresh();
            // Rewrites count, both totals and inning from the play state, which brings the score
            // panel back in line whatever it showed before.
            if (const TBAEPlayInfo* play = CurrentPlayInfo()) {
                m_InGameScore.SetTeamScore(0, TotalOf(play->AWAY_TEAM()));
                m_InGameScore.SetTeamScore(1, TotalOf(play->HOME_TEAM()));
                m_InGameScore.SetCurrentInning(play->CURR_INNING());
            }
            return;
        default: return;
    }
}

// The member definitions live in this source file, so each input type needs its own instantiation
// here; using the group with another type would fail at link time.
template class LocalInGameGroup<TPU_IGInput>;
template class LocalInGameGroup<TPU_IGPracticeInput>;

}  // namespace ballpark
