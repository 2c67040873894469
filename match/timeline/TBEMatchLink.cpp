/*
 * Finds the current match link by asking the recorder service anew on each call.
 */
#include "match/timeline/TBEMatchLink.h"

#include "foundation/TINFO.h"
#include "match/timeline/TBE_Recorder.h"

namespace ballpark {

TBEMatchLink* TBEMatchLink::Current() {
    TBE_Recorder* recorder = TINFO::TBE_RECORDER();
    return recorder ? recorder->MATCH_LINK() : nullptr;
}

}  // namespace ballpark
