#pragma once
// A current match for tests of the code that reads the running match's play state: a match added to
// the registry's match manager with a mode object that owns a play state (bound to the match's
// settings) and, when a test sets them, umpires and an action-status recorder. Everything else the
// mode answers as an unbuilt mode.
//
//     TestMatchPlayer& mode = StartTestMatch();        // TINFO::CurrentPlayInfo() is &mode.play
//     mode.umpires = &umpires;
#include <cstdint>
#include <memory>

#include "foundation/MATCH_INFO.h"
#include "foundation/MATCH_PARAM.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/framework/TMatchPlayer.h"
#include "match/framework/TMatchPlayerPlaceholder.h"
#include "match/team/TBAEPlayInfo.h"

namespace ballpark::test {

class TestMatchPlayer : public TMatchPlayerPlaceholder {
public:
    TBAEPlayInfo* TPLAY_INFO() const override { return &play; }
    UmpireManager* UP_MANAGER() const override { return umpires; }
    TBARecoder* RECORDER() const override { return recorder; }
    bool Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* /*gameInfo*/) override {
        m_Match = match;
        play.SetMatchInfo(matchInfo);
        return true;
    }

    mutable TBAEPlayInfo play;
    UmpireManager* umpires = nullptr;
    TBARecoder* recorder = nullptr;
};

// Makes one TestMatchPlayer, whatever the type.
class TestMatchPlayerFactory : public TMatchPlayerFactory {
public:
    std::unique_ptr<TMatchPlayer> CreatePlayer(TPMATCHPLAYER_TYPE /*eType*/) override {
        auto player = std::make_unique<TestMatchPlayer>();
        made = player.get();
        return player;
    }
    TestMatchPlayer* made = nullptr;
};

// The team keys of the two sides of a test match.
constexpr uint32_t kAwayGameIndex = 7001;
constexpr uint32_t kHomeGameIndex = 7002;

// Replaces the current match (and any stacked one) by a new one of that game mode and inning count
// with a TestMatchPlayer as its mode object; makes the match manager when there is none.
inline TestMatchPlayer& StartTestMatch(GAME_MODE eGameMode = GAME_MODE::eGM_QRB9_AIPLAY, uint8_t innings = 9) {
    if (!TINFO::TMATCH_MANAGER()) TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    while (matches->CURR_MATCH()) matches->DestoryCurrMatch();
    MATCH_PARAM request;
    request.eGameMode = eGameMode;
    request.eMatchPlayerType = TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY;
    request.playInningCount = innings;
    request.aGameIndex = kAwayGameIndex;
    request.aTeamName = "Away";
    request.aTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_DATA);
    request.hGameIndex = kHomeGameIndex;
    request.hTeamName = "Home";
    request.hTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_DATA);
    TMatch* match = matches->AddMatch(request);
    TestMatchPlayerFactory factory;
    TINFO::MATCHPLAYER_FACTORY(&factory);
    match->BuildPlayer();
    TINFO::MATCHPLAYER_FACTORY(nullptr);
    return *factory.made;
}

}  // namespace ballpark::test
