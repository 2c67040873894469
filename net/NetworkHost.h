#pragma once
// What the network client needs of the application root around it: the scene host's pause flag and
// version, the match watchdog, the current match, the time scale, the sound and the real-time match
// manager. The scene host implements it (it may see every layer) and hands itself to the network
// client at scene start (NetworkClient::SetHost), as it makes itself the client's packet interface.
// Without a host the client runs as if nothing were paused, sends the version "0.0.0" and leaves
// match and sound alone.
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "net/E_BATTLE_STATUS.h"
#include "net/E_REQUEST_GAME_TYPE.h"

namespace ballpark {

class NetworkHost {
public:
    virtual ~NetworkHost() = default;

    // True while the application is out of focus (the scene host's Pause).
    virtual bool Pause() const = 0;
    // The scene's three version numbers joined as "{0}.{1}.{2}".
    virtual std::string ClientVersion() const = 0;
    // The application start is no longer the first (ReStartManager.Start).
    virtual void ReStartStart() = 0;

    // The match watchdog (MatchCheckManager): disarm; arm 35 s from now with a text; its battle state.
    virtual void MatchCheckClear() = 0;
    virtual void MatchCheckWait(const std::string& text) = 0;
    virtual void MatchCheckBattleState(bool value) = 0;

    // Destroys the current match (TMatchManager.DestoryCurrMatch).
    virtual void DestoryCurrMatch() = 0;
    // The time scale back to eTS_NORMAL.
    virtual void ApplyNormalTimeScale() = 0;
    // Stops every sound at once.
    virtual void StopAllSound() = 0;

    // The real-time match manager (RTPlayManager): the match uid, the battle status it last took
    // from the server, the game type it asked for, Clear, and its league level restored from the old
    // league level (after a friend match).
    virtual uint32_t GetMatchUID() const = 0;
    virtual E_BATTLE_STATUS BattleStatus() const = 0;
    virtual E_REQUEST_GAME_TYPE RequestGameType() const = 0;
    virtual void ClearRTPlay() = 0;
    virtual void RestoreLeagueLevel() = 0;
};

}  // namespace ballpark
