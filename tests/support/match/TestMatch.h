#pragma once
// A current match for tests of the code that reads the running match's play state: a match added to
// the registry's match manager with a mode object that owns a play state (bound to the match's
// settings and, once the match's team data holds both sides, with both teams in play) and, when a
// test sets them, umpires and an action-status recorder. The mode keeps the play events the match
// hands it, and for a simulated play the batted and the thrown ball models, the pitch result and the
// thrown ball's flight as a director keeps them (the ball is flying from its creation event to the
// balls' destruction event), with a hook on the play events; everything else it answers as an
// unbuilt mode. Both sides are computer sides, so with the fixture line-up tables loaded
// (CardFixture::AddMatchSides) each is the default line-up.
//
//     TestMatchPlayer& mode = StartTestMatch();        // the match runs mode.play
//     mode.umpires = &umpires;
//     SetUpHalfInning(mode.play, 17);                  // the bottom of the ninth: home bats
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/MATCH_INFO.h"
#include "foundation/MATCH_PARAM.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/framework/TMatchPlayer.h"
#include "match/framework/TMatchPlayerDefaults.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBThrowBall.h"
#include "match/players/PLAY_EVENT.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBDGameInfo.h"

namespace ballpark::test {

class TestMatchPlayer : public TMatchPlayerDefaults {
public:
    // Its own play state, unless a test points it at another one (a second client's).
    TBAEPlayInfo* TPLAY_INFO() const override { return current ? current : &play; }
    UmpireCrew* UP_MANAGER() const override { return umpires; }
    TBARecoder* RECORDER() const override { return recorder; }
    TBAPlayer* PLAYER() const override { return nullptr; }
    void Destroy() override { m_Match = nullptr; }
    bool Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) override {
        m_Match = match;
        play.Initialize(useTBE);
        // The play state's objects reach the match through its context, as the balls do.
        if (match) play.CONTEXT(match->PLAY_CONTEXT());
        if (BBBallManager* balls = R27_GLOBAL::PS_BALLMAMANAGER()) balls->PLAY_CONTEXT(&play.CONTEXT());
        play.SetMatchInfo(matchInfo);
        if (gameInfo && Fielded(gameInfo->AWAY_TEAM()) && Fielded(gameInfo->HOME_TEAM())) play.CreateTeam(*gameInfo);
        return true;
    }
    ~TestMatchPlayer() override {
        BBBallManager* balls = R27_GLOBAL::PS_BALLMAMANAGER();
        if (balls && balls->PLAY_CONTEXT() == &play.CONTEXT()) balls->PLAY_CONTEXT(nullptr);
        play.Destroy();
    }

    // The match hands its play events on to its mode: they are kept in order.
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override {
        playEvents.push_back(ePlayEvent);
        if (ePlayEvent == static_cast<int32_t>(PLAY_EVENT::ePE_TBE_CREATE_THROW_BALL)) throwBallFlying = true;
        if (ePlayEvent == static_cast<int32_t>(PLAY_EVENT::ePE_TBE_DESTROY_ALL_ABALL)) throwBallFlying = false;
        if (onPlayEvent) onPlayEvent(ePlayEvent, tbeObj);
    }
    void SendParameter(IPARAM_TYPE eParamType, int32_t iValue) override {
        if (eParamType == IPARAM_TYPE::eIPT_SIRESULT) siResult = iValue;
        if (eParamType == IPARAM_TYPE::eIPT_TBE_THROWBALL_TIME && throwBall) throwBall->CREATE_TIME_4SIMUL(iValue);
    }
    // The simulated result, whether a thrown ball flies, and the computer batter's decision (as the
    // real-time and AI modes answer it).
    int32_t RetriveParameter(IPARAM_TYPE eParamType) override {
        if (eParamType == IPARAM_TYPE::eIPT_SIRESULT) return siResult;
        if (eParamType == IPARAM_TYPE::eIPT_ACTION_AIBATTTER_RESULT) return aiBatterResult;
        if (eParamType == IPARAM_TYPE::eIPT_TBE_THROWBALL_EXIST) return throwBallFlying ? 1 : 0;
        return 0;
    }
    TBEObject* RetriveParameterObject(IPARAM_TYPE eParamType) override {
        if (eParamType == IPARAM_TYPE::eIPT_TBE_HITBALL) return hitBall;
        if (eParamType == IPARAM_TYPE::eIPT_TBE_THROWBALL) return throwBall;
        return nullptr;
    }

    mutable TBAEPlayInfo play;
    TBAEPlayInfo* current = nullptr;
    std::vector<int32_t> playEvents;
    UmpireCrew* umpires = nullptr;
    TBARecoder* recorder = nullptr;
    int32_t aiBatterResult = 0;
    bool useTBE = false;
    BBHitBall* hitBall = nullptr;
    BBThrowBall* throwBall = nullptr;
    int32_t siResult = 0;
    bool throwBallFlying = false;
    std::function<void(int32_t, const std::any&)> onPlayEvent;

private:
    static bool Fielded(const TBDTeam* team) { return team && team->GetBatterLineUPPlayer(0); }
};

// Makes one TestMatchPlayer, whatever the type.
class TestMatchPlayerFactory : public TMatchPlayerFactory {
public:
    std::unique_ptr<TMatchPlayer> CreatePlayer(TPMATCHPLAYER_TYPE /*eType*/) override {
        auto player = std::make_unique<TestMatchPlayer>();
        player->useTBE = useTBE;
        made = player.get();
        return player;
    }
    TestMatchPlayer* made = nullptr;
    bool useTBE = false;
};

// The team keys of the two sides of a test match.
constexpr uint32_t kAwayGameIndex = 7001;
constexpr uint32_t kHomeGameIndex = 7002;

// The two sides' team keys and control types of a test match: computer sides by default; a side of
// no control whose key is the account's team key is the user's.
struct TestMatchSides {
    uint32_t awayGameIndex = kAwayGameIndex;
    uint32_t homeGameIndex = kHomeGameIndex;
    CONTROL_TYPE awayControl = CONTROL_TYPE::eCT_DATA;
    CONTROL_TYPE homeControl = CONTROL_TYPE::eCT_DATA;
    // The away side's team table row (a user's side is built from it); none by default.
    uint32_t awayTeamUID = 0;
};

// Replaces the current match (and any stacked one) by a new one of that game mode and inning count
// with a TestMatchPlayer as its mode object; makes the match manager when there is none.
inline TestMatchPlayer& StartTestMatch(GAME_MODE eGameMode = GAME_MODE::eGM_QRB9_AIPLAY, uint8_t innings = 9,
                                       bool useTBE = false, const TestMatchSides& sides = {}) {
    if (!TINFO::TMATCH_MANAGER()) TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    while (matches->CURR_MATCH()) matches->DestoryCurrMatch();
    MATCH_PARAM request;
    request.eGameMode = eGameMode;
    request.eMatchPlayerType = TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY;
    request.playInningCount = innings;
    request.aGameIndex = sides.awayGameIndex;
    request.aTeamName = "Away";
    request.aTeamUID = sides.awayTeamUID;
    request.aTeamControlType = static_cast<uint8_t>(sides.awayControl);
    request.hGameIndex = sides.homeGameIndex;
    request.hTeamName = "Home";
    request.hTeamControlType = static_cast<uint8_t>(sides.homeControl);
    TMatch* match = matches->AddMatch(request);
    TestMatchPlayerFactory factory;
    factory.useTBE = useTBE;
    TINFO::MATCHPLAYER_FACTORY(&factory);
    match->BuildPlayer();
    TINFO::MATCHPLAYER_FACTORY(nullptr);
    return *factory.made;
}

// The play state set up for a half-inning, as a mode does it: the counter, then InitializeInning.
inline TBAEPlayInfo& SetUpHalfInning(TBAEPlayInfo& play, int32_t inning) {
    play.SetCurrInning(inning);
    play.InitializeInning();
    return play;
}

}  // namespace ballpark::test
