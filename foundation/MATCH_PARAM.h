#pragma once
// MATCH_PARAM: the request a lobby screen fills to start a local match (TMatchManager::AddMatch):
// the match's kind and level, the mode class's match-player type, and the same ten fields for each
// side (a... for away, h... for home). eTBEType and ePlayInfoType are set by the lobby and not read
// by the match.
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "foundation/MATCH_INFO.h"

namespace ballpark {

class MATCH_PARAM {
public:
    uint32_t matchUID = 0;  // 0 for local matches
    uint8_t matchLv = 0;
    GAME_MODE eGameMode = GAME_MODE::eGM_NONE;
    TBE_TYPE eTBEType = TBE_TYPE::eTBET_NONE;
    MATCH_TYPE eMatchType = MATCH_TYPE::eMT_NONE;
    EVENT_MATCH_TYPE eEventMatchType = EVENT_MATCH_TYPE::E_NONE;
    TPMATCHPLAYER_TYPE eMatchPlayerType = TPMATCHPLAYER_TYPE::eTPMT_NONE;

    uint32_t aGameIndex = 0;  // team key
    uint32_t aTeamUID = 0;
    uint32_t aTeamPUID = 0;   // uniform parts group
    uint8_t aTeamLogoID = 0;
    std::string aTeamName;
    uint8_t aTeamControlType = 0;  // a CONTROL_TYPE value
    uint16_t aCountryCode = 0;
    uint8_t aLeagueLv = 0;
    std::string aFacebookID;

    uint32_t hGameIndex = 0;
    uint32_t hTeamUID = 0;
    uint32_t hTeamPUID = 0;
    uint8_t hTeamLogoID = 0;
    std::string hTeamName;
    uint8_t hTeamControlType = 0;
    uint16_t hCountryCode = 0;
    uint8_t hLeagueLv = 0;
    std::string hFacebookID;

    uint8_t ePlayInfoType = 0;
    uint8_t playInningCount = 0;  // 0 means nine
};

}  // namespace ballpark
