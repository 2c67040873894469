#pragma once
// RTPlayServerOutlet: the real-time match manager as the battle-server packets reach it, above them
// in the real-time match: the match uid, league levels, requested game type, battle status, team
// keys, substitute and match-success flags that matchmaking fills, the opponent's team as its
// records arrive, the opponent's cards built and the online match created. The registry hands out
// the client's (TINFO::RTPLAY_SERVER(): the real-time match manager, none before it exists).
#include <cstdint>
#include <memory>

#include "foundation/Engine.h"
#include "foundation/TEAM_TYPE.h"
#include "foundation/TPMATCHPLAYER_TYPE.h"
#include "net/E_BATTLE_STATUS.h"
#include "net/E_REQUEST_GAME_TYPE.h"

namespace ballpark {

class ITEM_BASE;
class PlayerCostumeData;
class SD_USER_PLAYER_BASE_INFO;
class SD_USER_TEAM_BASE_INFO;

// How an online match's creation ended: it started, or it was refused, the opponent's base info
// at fault (none arrived, or it names a team the tables do not hold) or something else (the
// opponent's line-up or the user's own fields no team). A refused match leaves nothing behind: no
// match of it stays current (one it pushed down is current again) and the session is cleared.
enum class E_CREATE_MATCH_RESULT : uint8_t {
    eCMR_STARTED = 0,
    eCMR_REFUSED_BASE_INFO = 1,
    eCMR_REFUSED = 2,
};

class RTPlayServerOutlet {
public:
    virtual ~RTPlayServerOutlet() = default;

    virtual uint32_t GetMatchUID() const = 0;
    virtual void SetMatcUID(uint32_t uid) = 0;
    virtual uint8_t LEAGUE_LEVEL() const = 0;
    virtual void LEAGUE_LEVEL(uint8_t value) = 0;
    virtual void OLD_LEAGUE_LEVEL(uint8_t value) = 0;
    virtual uint8_t EVENT_LEAGUE_LEVEL() const = 0;
    virtual void EVENT_LEAGUE_LEVEL(uint8_t value) = 0;
    virtual E_REQUEST_GAME_TYPE REQUEST_GAME_TYPE() const = 0;
    virtual void REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE value) = 0;
    virtual void BATTLE_STATUS(E_BATTLE_STATUS value) = 0;
    virtual void AI_Battle(bool value) = 0;
    virtual bool AI_Battle() const = 0;
    virtual void MatchSucc(bool value) = 0;
    virtual void SetTeamIndex(TEAM_TYPE eSide, uint32_t teamKey) = 0;

    // The opponent's received team: its base info (control type 2 from then on), each player under
    // its card uid as a pitcher or a batter, one costume per card uid (false, and nothing kept, for a
    // second), every item, and the items put into the team's or a player's equipment slot.
    virtual void VsTeamSetTeamBaseInfo(const SD_USER_TEAM_BASE_INFO& info) = 0;
    virtual void VsTeamSetControlType(uint8_t controlType) = 0;
    virtual void VsTeamAddPitcherBaseInfo(uint32_t uid, std::shared_ptr<SD_USER_PLAYER_BASE_INFO> info) = 0;
    virtual void VsTeamAddBatterBaseInfo(uint32_t uid, std::shared_ptr<SD_USER_PLAYER_BASE_INFO> info) = 0;
    virtual bool VsTeamAddCostumeData(uint32_t uid, const PlayerCostumeData& costume) = 0;
    virtual void VsTeamAddEquip(const ITEM_BASE& item) = 0;
    virtual void VsTeamRegistTeamItem(const ITEM_BASE& item) = 0;
    virtual void VsTeamRegistPlayerItem(uint32_t cardUID, const ITEM_BASE& item) = 0;

    // The opponent's player cards made from the received records.
    virtual void VsTeamBuildPlayerCard() = 0;
    // The online match of that match-player type made, added to the match manager and started, or
    // refused with the reason logged.
    virtual E_CREATE_MATCH_RESULT CreateMatch(TPMATCHPLAYER_TYPE matchPlayerType) = 0;
};

}  // namespace ballpark
