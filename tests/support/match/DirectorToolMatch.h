#pragma once
// The director tool's own match for tests: a match of type eTPMT_QRB9_DIRECTOR_PLAY between two
// computer sides, added as the current match, bound to a host and built with the client's factory;
// its first state is queued. The registry needs a match manager and the tables the sides come from.
//
//     TMatchPlayQRB9DirectorPlay& mode = StartDirectorTool(host, 9001, 9002, 2000001, 2000002);
//     mode.MATCH()->Update();                        // enters eTPS_QRB9_DIRECTOR1_PREPARE
#include <cstdint>
#include <stdexcept>

#include "foundation/BehaviourExt.h"
#include "foundation/MATCH_PARAM.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/framework/TMatchPlayQRB9DirectorPlay.h"

namespace ballpark::test {

// The sides by team key and team table id (0: the default side of the line-up table).
inline TMatchPlayQRB9DirectorPlay& StartDirectorTool(BehaviourExt* host, uint32_t awayKey, uint32_t homeKey,
                                                     uint32_t awayTeam = 0, uint32_t homeTeam = 0) {
    MATCH_PARAM request;
    request.eGameMode = GAME_MODE::eGM_QRB9_AIPLAY;
    request.eMatchPlayerType = TPMATCHPLAYER_TYPE::eTPMT_QRB9_DIRECTOR_PLAY;
    request.aGameIndex = awayKey;
    request.aTeamUID = awayTeam;
    request.aTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_DATA);
    request.hGameIndex = homeKey;
    request.hTeamUID = homeTeam;
    request.hTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_DATA);
    TMatch* match = TINFO::TMATCH_MANAGER()->AddMatch(request);
    match->PrepareModule(host);
    match->BuildPlayer();
    auto* mode = dynamic_cast<TMatchPlayQRB9DirectorPlay*>(match->MATCH_PLAYER());
    if (!mode) throw std::logic_error("StartDirectorTool: the match has no director tool mode");
    return *mode;
}

}  // namespace ballpark::test
