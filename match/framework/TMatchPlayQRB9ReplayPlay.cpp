/*
 * Runs one recorded plate appearance as a developer tool, with a replayer doing nearly all the
 * work. Initialize builds the replayer and gives its play state the match's settings and teams;
 * the queries for play state, umpires, recorder and player are then answered from that replayer. A
 * button only pushes a state on the match; the work happens when the match comes back through
 * OnEnter or OnUpdate. Loading and resetting are done once on entry, while playback advances one
 * step per update of the play state.
 */
#include "match/framework/TMatchPlayQRB9ReplayPlay.h"

#include <stdexcept>
#include <string>

#include "foundation/BTC_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/TINFO.h"
#include "foundation/UI_EVENT.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/framework/StadiumOutlet.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchReplayer.h"
#include "match/physics/BBBallManager.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBDGameInfo.h"
#include "tables/GameCameraOutlet.h"
#include "tables/SIMatchGradeTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;

TMatchPlayQRB9ReplayPlay::TMatchPlayQRB9ReplayPlay() = default;

// An explicit Destroy may already have run; the second pass then finds no replayer and does
// nothing more.
TMatchPlayQRB9ReplayPlay::~TMatchPlayQRB9ReplayPlay() { Destroy(); }

// These four answer none before Initialize and after Destroy, so callers have to check the result.
TBAEPlayInfo* TMatchPlayQRB9ReplayPlay::TPLAY_INFO() const { return m_Replayer ? m_Replayer->TPLAY_INFO() : nullptr; }
UmpireCrew* TMatchPlayQRB9ReplayPlay::UP_MANAGER() const { return m_Replayer ? m_Replayer->UP_MANAGER() : nullptr; }
TBARecoder* TMatchPlayQRB9ReplayPlay::RECORDER() const { return m_Replayer ? m_Replayer->RECORDER() : nullptr; }
TBAPlayer* TMatchPlayQRB9ReplayPlay::PLAYER() const { return m_Replayer ? m_Replayer->PLAYER() : nullptr; }

bool TMatchPlayQRB9ReplayPlay::Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) {
    m_Match = match;
    m_Replayer = std::make_unique<TMatchReplayer>();
    // This creates the play state, which is why the reference below can be taken without a check.
    m_Replayer->Initialize(true);
    TBAEPlayInfo& play = *m_Replayer->TPLAY_INFO();
    play.Initialize(false);
    if (match) play.CONTEXT(match->PLAY_CONTEXT());
    // The ball manager keeps a pointer into this play state, so Destroy has to take it back before
    // the replayer goes.
    if (BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(TPLAY_INFO())) balls->PLAY_CONTEXT(&play.CONTEXT());
    play.SetMatchInfo(matchInfo);
    // A match whose team data cannot field both sides leaves the tool without teams: it says so,
    // and a replay loaded later rebuilds its teams from the match or is refused.
    try {
        if (gameInfo) play.CreateTeam(*gameInfo);
    } catch (const std::runtime_error& e) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string("TMatchPlayQRB9ReplayPlay: ") + e.what());
    }
    StadiumOutlet* stadium = TINFO::STADIUM_OUTLET();
    if (matchInfo && stadium) stadium->InitializeFromHomeTeamUID(TMatch::StadiumHomeTeamID(*matchInfo));
    // The half-inning needs both sides; without team data, or after the error above, it is left
    // out and the mode still starts.
    if (play.ATTACK_TEAM() && play.DEFENSE_TEAM()) {
        play.InitializeInning();
        play.NextBatter();
    }
    return true;
}

void TMatchPlayQRB9ReplayPlay::Destroy() {
    m_Match = nullptr;
    if (m_Replayer) {
        // The link is cut while the play state still exists, and only if it points to this mode's
        // context, so a context set by another owner stays.
        BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(TPLAY_INFO());
        if (balls && m_Replayer->TPLAY_INFO() && balls->PLAY_CONTEXT() == &m_Replayer->TPLAY_INFO()->CONTEXT())
            balls->PLAY_CONTEXT(nullptr);
        m_Replayer->Destroy();
        m_Replayer.reset();
    }
}

void TMatchPlayQRB9ReplayPlay::OnEnter(TMATCHPLAYER_STATE eState) {
    switch (eState) {
        case S::eTPS_QRB9_REPLAYTOOL_PREPARE: OnEnterStart(); break;
        case S::eTPS_QRB9_REPLAYTOOL_LOAD: OnEnterLoad(); break;
        case S::eTPS_QRB9_REPLAYTOOL_RESET: OnEnterReset(); break;
        default: break;
    }
}

void TMatchPlayQRB9ReplayPlay::OnUpdate(TMATCHPLAYER_STATE eState) {
    // A loaded replay stands still in the load state: its clock moves only while the play state is
    // being updated.
    if (eState == S::eTPS_QRB9_REPLAYTOOL_PLAY && m_Replayer) m_Replayer->UpdateReplayEngine();
}

void TMatchPlayQRB9ReplayPlay::OnClick(int32_t iButton) {
    if (!m_Match) return;
    switch (static_cast<BTC_TYPE>(iButton)) {
        case BTC_TYPE::eBTC_QRB9_REPLAYTOOL_LOAD: m_Match->PushState(S::eTPS_QRB9_REPLAYTOOL_LOAD, true); break;
        case BTC_TYPE::eBTC_QRB9_REPLAYTOOL_PLAY: m_Match->PushState(S::eTPS_QRB9_REPLAYTOOL_PLAY, true); break;
        case BTC_TYPE::eBTC_QRB9_REPLAYTOOL_RESET: m_Match->PushState(S::eTPS_QRB9_REPLAYTOOL_RESET, true); break;
        default: break;
    }
}

void TMatchPlayQRB9ReplayPlay::OnEnterStart() {
    if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->PushUIEvent(UI_EVENT::eUE_QRB9_REPLAY_MATCH_START, 0);
    if (GameCameraOutlet* cameras = TINFO::CAMERA_OUTLET())
        cameras->ActiveCamera(E_CAMERA_TYPE::eCT_DIRECTOR_CAM1, CAMERA_ACTION::eCA_INSTANCE, 0.0f, -1);
}

void TMatchPlayQRB9ReplayPlay::OnEnterLoad() {
    MatchUIOutlet* ui = TINFO::UI_OUTLET();
    // The load comes before the test of ui, so it runs even without a UI; only the popup is
    // dropped.
    if (m_Replayer && !m_Replayer->LoadReplayFromFile() && ui)
        ui->ShowPopup(m_Replayer->LOAD_ERROR(), POPUP_CASE::ePC_SHOW_MESSAGE);
}

void TMatchPlayQRB9ReplayPlay::OnEnterReset() {
    if (m_Replayer) m_Replayer->Clear();
}

}  // namespace ballpark
