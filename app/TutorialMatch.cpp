/*
 * Plays a tutorial by running main-loop frames until a callback inside them marks it done. Play
 * clears the per-tutorial fields, has Start build a match or takes the current one, and Attach
 * hooks two callbacks on it: OnEnterState, which only prints, and AfterStep, which presses, keeps
 * time and decides the end. Loop and callbacks meet in m_bDone and m_Stopped: the first ends the
 * loop, and an empty m_Stopped then means success. Both callbacks hold this object's address, so
 * Play calls Finish before it returns, to unhook them and end the match.
 */
#include "app/TutorialMatch.h"

#include <functional>
#include <sstream>

#include "app/SimMatchDriver.h"
#include "app/SimulatedMatch.h"
#include "engine/enum/Enum.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/text/Format.h"
#include "engine/scene/Behaviour.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/MATCH_PARAM.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/QRB_9Zavedud.h"
#include "match/framework/TMatch.h"
#include "match/framework/MatchServerOutlet.h"
#include "match/framework/TMatchManager.h"
#include "match/modes/TMatchPlayQRB9TUTPlay.h"
#include "net/NetworkClient.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/TBParameter.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "presentation/TestStadium.h"
#include "presentation/animation/PlayerTemplate.h"
#include "tables/SIAnimationNameTBL.h"

namespace ballpark::app {

using S = TMATCHPLAYER_STATE;

namespace {

// A match server with no game server behind it: every report comes back unsent.
class OfflineMatchServer : public MatchServerOutlet {
public:
    bool REQ_BSERVER_MATCH_ERROR(uint8_t) override { return false; }
};

// Relies on the script states filling one unbroken run of enum values, both ends included; a state
// numbered between the two counts as script wherever it belongs.
bool IsScriptState(S state) {
    const int id = static_cast<int>(state);
    return id >= static_cast<int>(S::eTPS_QRB9_TUT_BATTER_PREPARE) &&
           id <= static_cast<int>(S::eTPS_QRB9_TUT_PITCHING_THROW_POS);
}

}  // namespace

TutorialMatch::~TutorialMatch() { Finish(); }

int TutorialMatch::Run() {
    std::string why;
    if (!SimulatedMatch::SignInSampleUser(why)) {
        m_Out << "tutorial: not started: " << why << "\n";
        return 1;
    }
    // A batting tutorial that fails or is stopped ends the job with 1, and the pitching one is not
    // started.
    if (!Play(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER)) return 1;
    if (!Play(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_PITCHER)) return 1;
    m_Out << "tutorial: both tutorials played\n";
    return 0;
}

bool TutorialMatch::PlayStartedBatting() { return Play(TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER, true); }

void TutorialMatch::PrepareScene() {
    // The stadium is built once and kept for the next tutorial; Finish leaves it standing.
    if (!m_Stadium) m_Stadium = TestStadium::Build();
    if (const SIAnimationNameTBL* animations = MOTION_CONVERT::AnimationTable()) PlayerTemplate::AddBuiltIn(*animations);
}

bool TutorialMatch::Play(TPMATCHPLAYER_TYPE eType, bool started) {
    // Set before anything else because Start picks the teams by it and AfterStep picks the kind of
    // end.
    m_bPitching = eType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_PITCHER;
    const char* name = m_bPitching ? "pitching" : "batting";
    m_bDone = false;
    m_bConfirmPending = false;
    m_Stopped.clear();
    m_Steps = 0;
    m_eLastState = S::eTPS_NONE;
    m_fStateSeconds = 0.0f;
    m_fTutorialSeconds = 0.0f;
    // A new auto-player, so nothing it remembers from the batting tutorial reaches the pitching
    // one.
    m_AutoPlayer = ActionPlayAutoPlayer();
    // Offline there is no game server to tell the tutorial's end: the match's server sends nothing.
    if (const NetworkClient* client = TINFO::NET_CLIENT(); !client || !client->IsConnected()) {
        if (!m_OfflineServer) m_OfflineServer = std::make_unique<OfflineMatchServer>();
        // The outlet gets a plain pointer while m_OfflineServer keeps the ownership, so Finish has
        // to take it back. With a connected client the outlet is left as it is.
        TINFO::MATCH_SERVER_OUTLET(m_OfflineServer.get());
    }
    std::string why;
    if (!(started ? Attach(why) : Start(eType, why))) {
        m_Out << name << " tutorial: not started: " << why << "\n";
        Finish();
        return false;
    }
    m_Out << name << " tutorial: started\n";
    while (!m_bDone) {
        PlayerLoop::RunFrame();
        if (m_AfterFrame) m_AfterFrame();
        // The test of m_bDone lets an end that AfterStep reached on this same frame stand, with
        // its own reason, over an error seen afterwards.
        if (WatchException* watcher = m_Host.WATCH_EXCEPTION(); watcher && watcher->CheckHasException() && !m_bDone) {
            m_Stopped = "an error reached the watcher: " + watcher->ExceptionString();
            m_bDone = true;
        }
    }
    const bool ok = m_Stopped.empty();
    if (!ok) m_Out << name << " tutorial: stopped: " << m_Stopped << "\n";
    Finish();
    return ok;
}

bool TutorialMatch::Start(TPMATCHPLAYER_TYPE eType, std::string& why) {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    if (!matches) {
        why = "the client has no match manager";
        return false;
    }
    MATCH_PARAM request;
    request.matchLv = 1;
    request.eTBEType = TBE_TYPE::eTBET_ACTION;
    request.eMatchType = MATCH_TYPE::eMT_AIPLAY;
    request.eMatchPlayerType = eType;
    request.playInningCount = 0;
    request.aLeagueLv = 1;
    request.hLeagueLv = 1;
    if (!m_bPitching) {
        // The user bats at home for "YourTeam"; "Sharks" take the field.
        request.eGameMode = GAME_MODE::eGM_TUT_BATTER;
        request.aGameIndex = 1000;
        request.aTeamUID = kSharksTeamID;
        request.aTeamName = "Sharks";
        request.aTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_DATA);
        request.hGameIndex = 1001;
        request.hTeamUID = kYourTeamID;
        request.hTeamName = "YourTeam";
        request.hTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_USER);
    } else {
        // The user's own team away, pitching to "Sharks" at home.
        request.eGameMode = GAME_MODE::eGM_QRB9_AIPLAY;
        request.aGameIndex = SimulatedMatch::kUserTeamKey;
        request.aTeamUID = SimulatedMatch::kUserTeamID;
        request.aTeamName = "YourTeam";
        request.aTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_USER);
        request.hGameIndex = 0;
        request.hTeamUID = kSharksTeamID;
        request.hTeamName = "Sharks";
        request.hTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_DATA);
    }
    // The headless client has no stadium or player bundles: the built-in stadium and bodies stand in.
    PrepareScene();
    // The order matters: the scene stands before the match is added, the modules are prepared
    // before the players are built, and Attach comes last because it needs the mode and both
    // teams.
    TMatch* match = matches->AddMatch(request);
    match->PrepareModule(&m_Host);
    match->BuildPlayer();
    return Attach(why);
}

bool TutorialMatch::Attach(std::string& why) {
    TMatch* match = MATCH();
    TMatchPlayQRB9TUTPlay* mode = MODE();
    TBAEPlayInfo* play = mode ? mode->TPLAY_INFO() : nullptr;
    // Also covers a missing match or one of another mode: MODE() is then null and so is play,
    // which is why match can be used below unchecked. On false nothing has been hooked yet.
    if (!play || !play->AWAY_TEAM() || !play->HOME_TEAM()) {
        why = "the match could not take the field";
        return false;
    }
    match->ENTER_LISTENER([this](S state) { OnEnterState(state); });
    GameObject* driver = GameObject::Create("TutorialDriver");
    driver->AddComponent<SimMatchDriver>()->afterStep = [this] { AfterStep(); };
    m_Driver = driver;
    return true;
}

std::string TutorialMatch::CompleteLine(TMatchPlayQRB9TUTPlay& mode) {
    const TBAEPlayInfo* play = mode.TPLAY_INFO();
    std::ostringstream line;
    line << "batting tutorial: complete at step " << mode.BATTER_STEP() << ", YourTeam "
         << play->HOME_TEAM()->TOTAL_SCORE() << ", Sharks " << play->AWAY_TEAM()->TOTAL_SCORE() << "\n";
    return line.str();
}

void TutorialMatch::AfterStep() {
    if (m_bDone) return;
    TMatch* match = MATCH();
    TMatchPlayQRB9TUTPlay* mode = MODE();
    // Tested before the check for a missing match: after the confirm a match that is gone is the
    // expected end, while on any other step it stops the tutorial as a failure.
    if (m_bConfirmPending) {
        // The batting confirm was pressed on the frame before: the tutorial is complete, and the
        // UI manager may already have ended its match on the way to team creation.
        m_Out << (match && mode ? CompleteLine(*mode) : m_CompleteLine);
        m_bDone = true;
        return;
    }
    if (!match || !mode) {
        m_Stopped = "the match is gone";
        m_bDone = true;
        return;
    }
    ++m_Steps;
    // The presses come before the checks below, so an end request or a new state they bring about
    // is seen on this step and not one later.
    m_AutoPlayer.Update(m_Host, *match);
    // An unsent request ends the tutorial as well as a sent one: m_Stopped stays empty, so Play
    // returns true for both.
    if (m_bPitching && mode->END_REQUESTED()) {
        m_Out << "pitching tutorial: the tutorial-end request was " << (mode->END_SENT() ? "sent" : "not sent (offline)")
              << "\n";
        m_bDone = true;
        return;
    }
    const S state = match->MD_STATE();
    if (state != m_eLastState) {
        m_eLastState = state;
        m_fStateSeconds = 0.0f;
        // The batting confirm is pressed on this step; the tutorial is complete on the next.
        if (state == S::eTPS_ACTION_GAME_END && !m_bPitching) {
            m_bConfirmPending = true;
            // Kept as text now, because the mode and its scores may be gone by the next step.
            m_CompleteLine = CompleteLine(*mode);
        }
    } else {
        // Counts only steps that find the state unchanged. A state left after 59 s puts this back
        // to 0, so three such states give 177 s in all and no stall; a change of sub-step alone
        // does not reset it.
        m_fStateSeconds += R27_GLOBAL::UPDATE_TIME();
    }
    m_fTutorialSeconds += R27_GLOBAL::UPDATE_TIME();
    // Catches what the stall check cannot: states that keep changing, as in a pitch played over
    // and over, reset the other clock but not this one.
    if (m_fTutorialSeconds > kLongestSeconds) {
        m_Stopped = "the tutorial did not end within " + std::to_string(static_cast<int>(kLongestSeconds)) +
                    " s of match time, in " + Enum<S>::ToString(state);
        m_bDone = true;
        return;
    }
    if (m_fStateSeconds > kStallSeconds) {
        m_Stopped = "the tutorial waited in " + Enum<S>::ToString(state) + " for " +
                    std::to_string(static_cast<int>(kStallSeconds)) + " s of match time";
        m_bDone = true;
    }
}

void TutorialMatch::OnEnterState(TMATCHPLAYER_STATE state) {
    const TMatchPlayQRB9TUTPlay* mode = MODE();
    const std::string sub = mode ? Enum<E_TUT_PARAM>::ToString(mode->TUT_PARAM()) : std::string("none");
    if (IsScriptState(state))
        m_Out << "  state " << static_cast<int>(state) << " " << Enum<S>::ToString(state) << ", sub-step " << sub << "\n";
    else if (state == S::eTPS_ACTION_THROW_START)
        m_Out << "  pitch (14), sub-step " << sub << "\n";
    else if (state == S::eTPS_ACTION_GAME_END)
        m_Out << "  game end (1), sub-step " << sub << "\n";
    else if (state == S::eTPS_ACTION_HIT_TIMEMACHINE_PLAY)
        PrintHit(sub);
}

void TutorialMatch::PrintHit(const std::string& sub) {
    const TMatchPlayQRB9TUTPlay* mode = MODE();
    const TBAEPlayInfo* play = mode ? mode->TPLAY_INFO() : nullptr;
    const BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(play);
    const BBHitBallObject* hit = balls ? balls->HIT_BALL() : nullptr;
    const TBParameter* param = TBAEPlayInfo::MATCH_PARAM(play);
    // Without a ball or the match's parameters the hit goes unprinted, and the tutorial plays on.
    if (!hit || !param) return;
    m_Out << "  hit (37) at " << engine::Format("{0:0.##}", hit->BLRDegree()) << " deg across, "
          << engine::Format("{0:0.##}", hit->BLHDegree()) << " deg up, power " << engine::Format("{0:0.##}", param->HIT_POWER())
          << ", sub-step " << sub << "\n";
}

// Runs after each tutorial and again from the destructor, so each part first checks that there is
// something to undo.
void TutorialMatch::Finish() {
    // Clears the outlet only while it still points at this object's own server; one set by others
    // stays.
    if (m_OfflineServer && TINFO::MATCH_SERVER_OUTLET() == m_OfflineServer.get()) TINFO::MATCH_SERVER_OUTLET(nullptr);
    if (TMatch* match = MATCH()) match->ENTER_LISTENER(nullptr);
    if (m_Driver) {
        GameObject::Destroy(m_Driver.get());
        m_Driver = nullptr;
    }
    // Ends whichever match is current, including one the UI manager started, not only a match made
    // by Start.
    if (TMatchManager* matches = TINFO::TMATCH_MANAGER(); matches && matches->CURR_MATCH())
        matches->DestoryCurrMatch();
    PlayerLoop::RunFrame();
}

TMatch* TutorialMatch::MATCH() const {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    return matches ? matches->CURR_MATCH() : nullptr;
}

TMatchPlayQRB9TUTPlay* TutorialMatch::MODE() const {
    TMatch* match = MATCH();
    return match ? dynamic_cast<TMatchPlayQRB9TUTPlay*>(match->MATCH_PLAYER()) : nullptr;
}

}  // namespace ballpark::app
