#pragma once
// The real-time match mode on the sample teams, built as a client builds it: the shipped tables and
// registries, the match services recorded, the real-time manager with the match id and both teams'
// indices, the match watchdog, and the network client connected to a battle server as the battle
// channel. The match is built and in its preparation (the load-ready request sent) once SetUp is
// done. The battle server is the fixture's own (it answers the connect with index 70) unless a test
// names one first; the user's team is the away side unless it sets userHome.
//
// A fixture of one client per test, or one of several: a test that holds two clients makes one in
// each client's context (ClientContext), with that context current around its SetUp, frames and
// TearDown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchCheckManager.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/realtime/RTPlayManager.h"
#include "match/realtime/TMatchPlayQRB9RTPlay.h"
#include "cards/PlayerCard.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBE_Recorder.h"
#include "net/TAccountManager.h"
#include "support/match/RecordingHost.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/SampleDataMatchRegistry.h"
#include "support/net/SampleTables.h"

namespace ballpark::test {

class RTPlayModeFixture : public SampleTablesFixture {
public:
    static constexpr uint32_t kMatchUID = 7001;

    void SetUp() override {
        SampleTablesFixture::SetUp();
        if (HasFatalFailure()) return;
        engine::Resources::root(std::string(BALLPARK_SOURCE_DIR) + "/assets");
        R27_GLOBAL::PS_BALLMAMANAGER(std::make_unique<BBBallManager>());
        R27_GLOBAL::PS_BALLMAMANAGER()->Initilaize();
        TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
        TINFO::TBE_RECORDER(std::make_unique<TBE_Recorder>());
        services.Install();
        TINFO::PITCH_TRACK(engine::GameObject::Create("PitchTrack")->AddComponent<PitchTrack>());
        TINFO::RTPLAY(std::make_unique<RTPlayManager>());
        rt()->SetMatcUID(kMatchUID);
        rt()->REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_NORMAL);
        watchdog = engine::GameObject::Create("MatchCheck")->AddComponent<MatchCheckManager>();
        TINFO::data()->m_MatchCheckManager = watchdog;
        if (!battle) {
            server.AnswerConnect(70);
            battle = &server;
        }
        if (beforeConnect) beforeConnect();
        ConnectTo(*battle, connectAs);
        if (HasFatalFailure()) return;

        host = engine::GameObject::Create("Host")->AddComponent<RecordingHost>();
        TINFO::PMANAGER(host);
        MATCH_PARAM request = SampleTeamsMatchRequest(matchPlayerType);
        request.eMatchType = MATCH_TYPE::eMT_RTPLAY;
        // The user's side is the one whose game index is the account's team key.
        (userHome ? request.hTeamControlType : request.aTeamControlType) = static_cast<uint8_t>(CONTROL_TYPE::eCT_NONE);
        TINFO::ACCOUNT()->ACCOUNT_INFO().m_TeamDBKey = userHome ? request.hGameIndex : request.aGameIndex;
        rt()->SetTeamIndex(TEAM_TYPE::eTM_AWAY, request.aGameIndex);
        rt()->SetTeamIndex(TEAM_TYPE::eTM_HOME, request.hGameIndex);
        if (beforeMatch) beforeMatch();
        match = TINFO::TMATCH_MANAGER()->AddMatch(request);
        match->PrepareModule(host);
        match->BuildPlayer();
        mode = dynamic_cast<TMatchPlayQRB9RTPlay*>(match->MATCH_PLAYER());
        ASSERT_NE(mode, nullptr);
        match->Update();  // enters the preparation
        ASSERT_EQ(match->MD_STATE(), TMATCHPLAYER_STATE::eTPS_QRB9_RTPLAY_PREPARE);
    }
    void TearDown() override {
        engine::Time::timeScale(1.0f);
        if (TMatchManager* matches = TINFO::TMATCH_MANAGER())
            while (matches->CURR_MATCH()) matches->DestoryCurrMatch();
        TINFO::PMANAGER(nullptr);
        services.Uninstall();
        TINFO::PITCH_TRACK(nullptr);
        SampleTablesFixture::TearDown();
        engine::Resources::Reset();
    }

    static RTPlayManager* rt() { return TINFO::RTPLAY(); }
    // The batters' cards given unique ids, as the server's cards have (the sample cards have
    // none): the turn results name the runners by them. The same ids on every client.
    void GiveBattersUniqueIds() {
        for (TBAETeam* team : {Play().AWAY_TEAM(), Play().HOME_TEAM()})
            for (int i = 0; i < TBAETeam::kLineupCount; ++i)
                if (TBAEPlayer* batter = team->GetBatterLineup(i); batter && batter->PLAYER_CARD())
                    batter->PLAYER_CARD()->UNIQUE_ID((team == Play().HOME_TEAM() ? 9000u : 8000u) + static_cast<uint32_t>(i));
    }
    TBAEPlayInfo& Play() const { return *mode->TPLAY_INFO(); }
    TBParameter& Param() const { return *TBAEPlayInfo::MATCH_PARAM(mode->TPLAY_INFO()); }

    // The mode's match-player type (set before SetUp): the real-time match unless a test names its
    // twin against the substitute.
    TPMATCHPLAYER_TYPE matchPlayerType = TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY;
    // The user's team: the away side (it bats in the top of the ninth) unless a test says home.
    bool userHome = false;
    // The battle server the client connects to (set before SetUp); the fixture's own when none.
    GameServerDouble* battle = nullptr;
    // How the client comes to the battle server: as the battle channel already (its connect result
    // then asks to resume a connection, which the fixture's own server leaves unanswered), or by the
    // hop from a game channel, as a client joining a room does (the connect result logs in).
    NetworkClient::ESERVER_TYPE connectAs = NetworkClient::ESERVER_TYPE::eST_BATTLE_CHANNEL;
    // Runs once the services are in place, just before the match is made (set before SetUp): a
    // test puts its own services in then.
    std::function<void()> beforeMatch;
    // Runs just before the client connects (set before SetUp): what the connect result's login
    // carries, such as the account's name, is set then, since the login may leave at once.
    std::function<void()> beforeConnect;

    RecordingMatchServices services;
    RecordingHost* host = nullptr;
    MatchCheckManager* watchdog = nullptr;
    TMatch* match = nullptr;
    TMatchPlayQRB9RTPlay* mode = nullptr;
};

}  // namespace ballpark::test
