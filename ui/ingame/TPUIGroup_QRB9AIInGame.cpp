/*
 * Drives the widgets of the match screen from four inputs: state changes, play events, clicks and
 * the per-frame update. A state change first sets up the shared widgets from the current play
 * state and is then passed to the input switcher, which also receives the clicks and value changes
 * not taken here. The play state is fetched afresh on each state change and may be null, so the
 * parts that depend on it are guarded. The screen transition spans three methods: a turn's
 * preparation pushes its start event, the update waits it out, and the UI event handler ends it.
 */
#include "ui/ingame/TPUIGroup_QRB9AIInGame.h"

#include "cards/PlayerRecordManager.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/TINFO.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/CHANGED_PLAYER_TYPE.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/ingame/IGWidgetParts.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using S = TMATCHPLAYER_STATE;

// Turns a null player into a null card, so a call site needs to test only the team before it asks
// for the current pitcher or batter.
const PlayerCard* CardOf(const TBAEPlayer* player) { return player ? player->PLAYER_CARD() : nullptr; }

}  // namespace

void TPUIGroup_QRB9AIInGame::Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) {
    // Show runs the creation fill on the bound widgets, so it must come after a successful bind;
    // on failure the group is left without a root.
    if (!LoadAndBind(canvasRoot, path, siblingIndex)) return;
    Show(TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
}

// ---- buttons, values and the screen's events

void TPUIGroup_QRB9AIInGame::OnClick(int32_t iButton) {
    // Tested before the switch, so these ids reach neither a case nor the input switcher. The
    // ranges have gaps: 220, 221 and 231 pass this test and go on to the switch.
    const bool ignored = (iButton >= 213 && iButton <= 219) || (iButton >= 222 && iButton <= 230) ||
                         (iButton >= 232 && iButton <= 242) || iButton == static_cast<int32_t>(B::eBTC_CHEET_ALL_AUTO);
    if (ignored) return;
    switch (static_cast<B>(iButton)) {
        case B::eBTC_ACTION_TIME_MENU: m_TimeMenu.ShowDialog(); return;
        case B::eBTC_ACTION_GAME_CONTINUE: m_TimeMenu.HideDialog(); return;
        case B::eBTC_QRB9AI_GAMEEND_DETAIL: m_GameEnd.ViewDetail(); return;
        default: m_GameInput.OnClick_Button(iButton); return;
    }
}

void TPUIGroup_QRB9AIInGame::OnValueChange(int32_t iControl, int32_t iValue) {
    const auto eControl = static_cast<B>(iControl);
    // Dropped here because everything past this line is forwarded to the input switcher unchecked.
    if (eControl == B::eBTC_COMMON_ATTACK_CHANGE_SUB || eControl == B::eBTC_COMMON_DEFENSE_CHANGE_SUB) return;
    m_GameInput.OnValueChange(iControl, iValue);
}

void TPUIGroup_QRB9AIInGame::OnUIEvent(UI_EVENT eEvent, uint32_t /*uiParam*/) {
    // Event 49, the start of the transition, needs no handling here: OnUpdate polls for it as the
    // current UI event. Only its end has work to do.
    if (eEvent != UI_EVENT::eUE_GAME_SCREEN_TRANSITION_END) return;
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->SetActiveBGTween(false, nullptr);
}

void TPUIGroup_QRB9AIInGame::OnUpdate() {
    LocalInGameGroup::OnUpdate();
    // Called on each frame for as long as the start event is the current one; after 0.5 s the end
    // event follows and OnUIEvent switches the background off. Outside a transition this costs one
    // comparison.
    if (CUI_EVENT() == UI_EVENT::eUE_GAME_SCREEN_TRANSITION)
        PassedTime(kTransitionWait, UI_EVENT::eUE_GAME_SCREEN_TRANSITION_END, 0);
}

// ---- the table of states

void TPUIGroup_QRB9AIInGame::ScoringState() {
    const TBAEPlayInfo* play = CurrentPlayInfo();
    const TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
    // Comes before the null check, so the input is hidden even when there is no attacking side to
    // score for.
    m_GameInput.SetActive(false);
    if (attack == nullptr) return;
    // The attacking team's type serves as the board's side index: 0 is the away team and 1 the
    // home team, as in the game-end case below. The total is written before the board fades out
    // and the banner takes over.
    m_InGameScore.SetTeamScore(static_cast<int32_t>(play->CURR_ATTACK_TEAM_TYPE()), attack->TOTAL_SCORE());
    m_InGameScore.DelayActive(false);
    m_RunnerBoard.DelayActive(false);
    IGShowScoring(*play, m_AddScore);
}

void TPUIGroup_QRB9AIInGame::OnEnterModule(int32_t eState) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    TBAEPlayInfo* play = CurrentPlayInfo();
    TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
    TBAETeam* defence = play ? play->DEFENSE_TEAM() : nullptr;
    switch (static_cast<S>(eState)) {
        case S::eTPS_ACTION_GAME_END:
            // A game that ends on the play that scores (a walk-off) enters no scoring state: the
            // board takes the final totals here.
            if (play) {
                // Both sides are written, since either may have changed last; a side without a
                // team shows 0.
                m_InGameScore.SetTeamScore(0, play->AWAY_TEAM() ? play->AWAY_TEAM()->TOTAL_SCORE() : 0);
                m_InGameScore.SetTeamScore(1, play->HOME_TEAM() ? play->HOME_TEAM()->TOTAL_SCORE() : 0);
            }
            m_GameInput.SetActive(false);
            m_GameEnd.ShowData();
            m_GameEnd.DelayActive(true);
            break;
        case S::eTPS_ACTION_INNING_APP:
            PlayLayout(false);
            m_PlayerInfo.SetActive(false);
            break;
        case S::eTPS_ACTION_PITCHER_APP:
            PlayLayout(false);
            m_PlayerInfo.FillPitcher(static_cast<int32_t>(RECORD_TYPE::eRT_INSTANCE_RECORD),
                                     CardOf(defence ? defence->CURR_PITCHER() : nullptr));
            m_PlayerInfo.ActiveInfoTypePitcher();
            m_PlayerInfo.DelayActive(true);
            break;
        case S::eTPS_ACTION_TURN_PREPARE:
            // The transition starts only if the fade background is up, so an ordinary turn within
            // an inning pushes no event.
            if (ui && ui->GetActiveBGWteen()) PushUIEvent(UI_EVENT::eUE_GAME_SCREEN_TRANSITION, 0);
            CountRefresh();
            InningRefresh();
            // Without an attacking team the base marks on the score board stay as they were; the
            // rest of the layout is still applied.
            if (attack)
                m_InGameScore.SetRunner(attack->IsExistRunner(RUNNER_TYPE::eRT_1ST_BASE),
                                        attack->IsExistRunner(RUNNER_TYPE::eRT_2ST_BASE),
                                        attack->IsExistRunner(RUNNER_TYPE::eRT_3ST_BASE));
            PlayLayout(true);
            m_PlayerInfo.DelayActive(false);
            // Slot 0 is the batter's. The new batter's card goes in first, then the marker returns
            // to its start and earlier "advancing" or "out" looks are cleared, and only then are
            // the markers placed from the team's actual runners. Updating earlier would let the
            // resets undo it.
            m_RunnerBoard.SetInfo(0, CardOf(attack ? attack->CURR_BATTER() : nullptr));
            m_RunnerBoard.ResetPosition(0);
            m_RunnerBoard.SetAllRunner2Normal();
            m_RunnerBoard.UpdateActionRunners(attack);
            break;
        case S::eTPS_ACTION_CHANGE_INNING:
            m_InGameScore.DelayActive(true);
            m_RunnerBoard.DelayActive(false);
            m_PitchingResult.SetActive(false);
            CountRefresh();
            // Filled before it fades in, so the panel does not appear with the previous inning's
            // batters.
            m_NextBatter.FillData();
            m_NextBatter.DelayActive(true);
            break;
        case S::eTPS_ACTION_CHANGE_INNING_END:
            // The inning is taken from the play state here, while the state that starts the change
            // refreshes only the counts.
            InningRefresh();
            m_NextBatter.DelayActive(false);
            m_PitchingResult.SetActive(false);
            break;
        case S::eTPS_ACTION_PITCHER_CHANGE_APP:
            PlayLayout(false);
            m_AddScore.SetActive(false);
            break;
        case S::eTPS_ACTION_BATTER_CHANGE_APP:
        case S::eTPS_ACTION_RUNNER_CHANGE_APP:
        case S::eTPS_ACTION_DEFENDER_CHANGE_APP: PlayLayout(false); break;
        case S::eTPS_ACTION_BATTER_APP:
            PlayLayout(false);
            m_PlayerInfo.FillBatter(static_cast<int32_t>(RECORD_TYPE::eRT_INSTANCE_RECORD),
                                    static_cast<int32_t>(CHANGE_PLAYER_TYPE::E_BATTER),
                                    CardOf(attack ? attack->CURR_BATTER() : nullptr));
            m_PlayerInfo.ActiveInfoTypeBatter();
            m_PlayerInfo.DelayActive(true);
            m_AddScore.SetActive(false);
            break;
        case S::eTPS_ACTION_THROW_START:
            // Release grade and aim belong to the user's pitching, so nothing happens while the
            // user's team bats or when there is no play state.
            if (play && !play->IsMyTeamAttack()) {
                ShowReleaseCall();
                SetAim(false);
            }
            break;
        case S::eTPS_ACTION_THROW_END_RESULT:
            m_PitchingResult.DelayActive(true);
            m_InGameScore.FillBallSpeed();
            m_PitchingResult.FillData();
            break;
        case S::eTPS_ACTION_THROW_END_VISUAL1: m_GameInput.SetActive(false); break;
        case S::eTPS_ACTION_THROW_END_STEALBASE: m_PitchingResult.SetActive(false); break;
        case S::eTPS_ACTION_TURN_RESULT: CountRefresh(); break;
        case S::eTPS_ACTION_GET_POINT: ScoringState(); break;
        case S::eTPS_ACTION_HIT_PLAY:
        case S::eTPS_SIM_HIT_PLAY: m_RunnerBoard.DelayActive(true); break;
        case S::eTPS_ACTION_HOMERUN_1:
            m_InGameScore.DelayActive(true);
            m_GameInput.SetActive(false);
            m_RunnerBoard.DelayActive(false);
            break;
        case S::eTPS_QRB9_AIPLAY_SETTING:
            CountRefresh();
            InningRefresh();
            break;
        default: break;
    }
    // Runs for every state, including those without a case above, and after the switch, so the
    // input switcher acts on top of any show or hide just made. An early return added to a case
    // would cut it off from that state.
    m_GameInput.OnEnterModule(eState);
}

void TPUIGroup_QRB9AIInGame::OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) {
    // True means that event 43, the out on a throw, is taken on this screen.
    PlayEventTable(ePlayEvent, tbeObj, true);
}

}  // namespace ballpark
