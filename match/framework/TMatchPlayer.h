#pragma once
// TMatchPlayer: the interface of every mode class, the object a match forwards its state entries,
// steps, input, play events, parameters and packets to (every mode is an IParameterHandler too).
// TMatchPlayerFactory makes the mode object of a match-player type; the registry hands out the
// client's factory (TINFO::MATCHPLAYER_FACTORY()), since the mode classes live in the layers above
// the match.
#include <any>
#include <cstdint>
#include <memory>

#include "foundation/Engine.h"
#include "foundation/TPMATCHPLAYER_TYPE.h"
#include "match/framework/IParameterHandler.h"
#include "tables/TMATCHPLAYER_STATE.h"

namespace ballpark {

class MATCH_INFO;
class TBAEPlayInfo;
class TBAPlayer;
class TBARecoder;
class TBDGameInfo;
class TMatch;
class UmpireCrew;
enum class PACKET_TYPE : int32_t;

class TMatchPlayer : public IParameterHandler {
public:
    ~TMatchPlayer() override = default;

    // The mode's play state, umpires, action-status recorder and status replay player; none where
    // the mode has none.
    virtual TBAEPlayInfo* TPLAY_INFO() const = 0;
    virtual UmpireCrew* UP_MANAGER() const = 0;
    virtual TBARecoder* RECORDER() const = 0;
    virtual TBAPlayer* PLAYER() const = 0;

    // Binds the mode to its match, the match's settings and both teams' data (all borrowed).
    virtual bool Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) = 0;
    virtual void Destroy() = 0;
    virtual void OnEnter(TMATCHPLAYER_STATE eState) = 0;
    virtual void OnUpdate(TMATCHPLAYER_STATE eState) = 0;
    virtual void OnClick(int32_t iButton) = 0;
    virtual void OnValueChange(int32_t iControl, bool bOn) = 0;
    virtual void OnValueChange(int32_t iControl, int32_t iValue) = 0;
    virtual void OnValueChange(int32_t iControl, float fValue) = 0;
    virtual void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) = 0;
    virtual int32_t BuildResult() = 0;
    // True when the packet was handled.
    virtual bool OnProcessPacket(PACKET_TYPE ePacketType) = 0;
};

class TMatchPlayerFactory {
public:
    virtual ~TMatchPlayerFactory() = default;
    // The mode object of the type; none for eTPMT_NONE and any value outside 1 to 12.
    virtual std::unique_ptr<TMatchPlayer> CreatePlayer(TPMATCHPLAYER_TYPE eType) = 0;
};

}  // namespace ballpark
