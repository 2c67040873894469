#pragma once
// ClientMatchPlayerFactory: the client's mode classes by match-player type, the factory the registry
// hands to every match (TINFO::MATCHPLAYER_FACTORY()):
//
//     1 AI team play                 TMatchPlayQRB9AIPlay
//     2, 3 real-time (event) play    TMatchPlayQRB9RTPlay
//     4, 5 real-time (event) vs AI   TMatchPlayQRB9RTPlayAI
//     6, 7 batting/pitching tutorial TMatchPlayQRB9TUTPlay
//     8, 9 batting/pitching practice TMatchPlayQRB9PracticePlay
//     10 simulated match             TMatchPlayQRB9SIMPlay
//     11 director tool               TMatchPlayQRB9DirectorPlay
//     12 replay tool                 TMatchPlayQRB9ReplayPlay
//     any other type                 none
#include <memory>

#include "foundation/Engine.h"
#include "match/framework/TMatchPlayer.h"

namespace ballpark {

class ClientMatchPlayerFactory : public TMatchPlayerFactory {
public:
    std::unique_ptr<TMatchPlayer> CreatePlayer(TPMATCHPLAYER_TYPE eType) override;
};

}  // namespace ballpark
