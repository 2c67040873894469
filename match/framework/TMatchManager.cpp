#include "match/framework/TMatchManager.h"

#include "foundation/TINFO.h"

namespace ballpark {

TBAEPlayInfo* TMatchManager::CurrentPlayInfo() {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    return match ? match->TPLAY_INFO() : nullptr;
}

}  // namespace ballpark
