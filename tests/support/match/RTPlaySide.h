#pragma once
// One client of an online match in a test: the real-time mode fixture (RTPlayModeFixture) made in
// the client's own context and connected to a battle server, the server's packets dispatched to its
// mode, the state time it spent in each state it left, in order, and (when on) the auto-player
// acting for its user after each step. A test holds one per client and runs its frames with that
// client's context current.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "match/modes/ActionPlayAutoPlayer.h"
#include "net/PACKET_TYPE.h"
#include "presentation/TestStadium.h"
#include "presentation/animation/UmpireManager.h"
#include "support/match/RTPlayModeFixture.h"
#include "support/match/RTPlayUserHost.h"

namespace ballpark::test {

class RTPlaySide : public RTPlayModeFixture {
public:
    void TestBody() override {}

    void Start(GameServerDouble& seat, bool bHome) {
        battle = &seat;
        userHome = bHome;
        connectAs = NetworkClient::ESERVER_TYPE::eST_GAME_2_BATTLE_CHANNEL;
        // The umpires of a client: their calls end the plays. The stadium: its fence decides which
        // balls leave the park.
        beforeMatch = [this] {
            TINFO::UMPIRE_MAKER(&umpires);
            TestStadium::Build();
            if (alsoBeforeMatch) alsoBeforeMatch();
        };
        SetUp();
        if (HasFatalFailure()) return;
        dispatch.onPacket = [this](const RecordingPacketInterface::Packet& p) {
            mode->OnProcessPacket(static_cast<PACKET_TYPE>(p.type));
        };
        entered = match->MD_STATE();
        GiveBattersUniqueIds();
        user = engine::GameObject::Create("User")->AddComponent<RTPlayUserHost>();
        user->match = match;
        TINFO::PMANAGER(user);
    }
    // One frame (the connection drained, the packets dispatched) and one step of the match; false
    // once the match stopped on an error, which it keeps.
    bool Frame() {
        if (stopped) return false;
        engine::PlayerLoop::RunFrame();
        try {
            // The scene host's order: the global step (the match clock), then the match.
            R27_GLOBAL::FixedUpdate();
            match->Update();
            if (autoPlay) player.Update(*user, *match);
        } catch (const std::exception& e) {
            stopped = true;
            error = e.what();
        }
        if (match->MD_STATE() != entered) {
            left.push_back({entered, stateTime});
            entered = match->MD_STATE();
            stateTime = 0.0f;
        } else {
            stateTime += R27_GLOBAL::UPDATE_TIME();
        }
        return !stopped;
    }
    // The state time spent in the states from `from` (included) to `to` (excluded) the first time
    // the road passed them.
    float TimeBetween(TMATCHPLAYER_STATE from, TMATCHPLAYER_STATE to) const {
        float total = 0.0f;
        bool in = false;
        for (const auto& [state, time] : left) {
            if (state == from) in = true;
            if (state == to) return total;
            if (in) total += time;
        }
        ADD_FAILURE() << "the road never went from " << Enum<TMATCHPLAYER_STATE>::ToString(from) << " to " << Enum<TMATCHPLAYER_STATE>::ToString(to);
        return -1.0f;
    }
    bool Passed(TMATCHPLAYER_STATE state) const {
        for (const auto& [s, time] : left)
            if (s == state) return true;
        return entered == state;
    }

    TMATCHPLAYER_STATE entered = TMATCHPLAYER_STATE::eTPS_NONE;
    float stateTime = 0.0f;
    std::vector<std::pair<TMATCHPLAYER_STATE, float>> left;
    bool stopped = false;
    std::string error;
    bool autoPlay = false;
    ActionPlayAutoPlayer player;
    ClientUmpireCrewMaker umpires;
    RTPlayUserHost* user = nullptr;
    // Runs just before the match is made, after the client's own set-up (set before Start).
    std::function<void()> alsoBeforeMatch;
};

}  // namespace ballpark::test
