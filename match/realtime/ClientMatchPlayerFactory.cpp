/*
 * Turns a match-player type into a newly built mode object, which the caller owns through the
 * returned pointer. The factory keeps no state, so each call stands alone and two calls with the
 * same type give two separate objects.
 */
#include "match/realtime/ClientMatchPlayerFactory.h"

#include "match/framework/TMatchPlayQRB9DirectorPlay.h"
#include "match/framework/TMatchPlayQRB9ReplayPlay.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/modes/TMatchPlayQRB9PracticePlay.h"
#include "match/modes/TMatchPlayQRB9SIMPlay.h"
#include "match/modes/TMatchPlayQRB9TUTPlay.h"
#include "match/realtime/TMatchPlayQRB9RTPlay.h"
#include "match/realtime/TMatchPlayQRB9RTPlayAI.h"

namespace ballpark {

// Paired types, such as batting and pitching practice, build the same class, and the type is not
// passed to the constructor. An object made here therefore does not learn from this call which of
// the two was asked for.
std::unique_ptr<TMatchPlayer> ClientMatchPlayerFactory::CreatePlayer(TPMATCHPLAYER_TYPE eType) {
    switch (eType) {
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY: return std::make_unique<TMatchPlayQRB9AIPlay>();
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY:
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_EVENT: return std::make_unique<TMatchPlayQRB9RTPlay>();
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_AI:
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_EVENT_AI: return std::make_unique<TMatchPlayQRB9RTPlayAI>();
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER:
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_PITCHER: return std::make_unique<TMatchPlayQRB9TUTPlay>();
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_PRACTICE_BATTER:
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_PRACTICE_PITCHER: return std::make_unique<TMatchPlayQRB9PracticePlay>();
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY: return std::make_unique<TMatchPlayQRB9SIMPlay>();
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_DIRECTOR_PLAY: return std::make_unique<TMatchPlayQRB9DirectorPlay>();
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_REPLAY_PLAY: return std::make_unique<TMatchPlayQRB9ReplayPlay>();
        // An unlisted type gives null, not an exception, so the caller must test the result before
        // using it.
        default: return nullptr;
    }
}

}  // namespace ballpark
