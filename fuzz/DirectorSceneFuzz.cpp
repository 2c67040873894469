// The director scene from received bytes or a file: a scene is taken whole, in its own order (its
// time lines may step back), or refused with its reason and nothing in the play list; a scene taken
// plays back to its end or its first turn end.
#include <cstdlib>
#include <memory>
#include <vector>

#include "foundation/TINFO.h"
#include "fuzz/FuzzSupport.h"
#include "match/framework/TMatchDirector.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/timeline/TBE_Recorder.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    if (!TINFO::TBE_RECORDER()) TINFO::TBE_RECORDER(std::make_unique<TBE_Recorder>());
    TBE_Recorder& recorder = *TINFO::TBE_RECORDER();
    TBAEPlayInfo play;
    play.Initialize(false);
    TMatchDirector director;
    director.Initialize(&play);

    const std::vector<std::uint8_t> bytes(data, data + size);
    const bool loaded = director.PreparePlayForLoadFromBuffer(bytes);
    const TBEMessageList& list = recorder.QUEUE().PLAY_LIST();
    if (loaded != director.LOAD_ERROR().empty()) std::abort();
    if (!loaded) {
        if (!list.empty()) std::abort();  // a refused scene leaves nothing to play
        return 0;
    }
    // Playback ends at the list's first turn end and shows nothing after it, so only the messages
    // behind that turn end may be left once it has ended.
    std::size_t afterTurnEnd = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->eTMsg == TBE_MSG::eTMSG_TURN_END) {
            afterTurnEnd = list.size() - i - 1;
            break;
        }

    // The longest play a list can hold is 65.535 s.
    director.Play();
    for (int step = 0; step < 300 && !recorder.IS_PLAYED(); ++step) recorder.Update(0.25f);
    if (!recorder.IS_PLAYED() || list.size() > afterTurnEnd) std::abort();
    director.Clear();
    return 0;
}
