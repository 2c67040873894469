// The message list: a play sent by the opponent in a real-time match, a recorded director scene. A
// list is read whole, or refused with a clear error (a cut list keeps its whole records); every
// message kept is one the writer takes, and it writes and reads back to the same message.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/io/Stream.h"
#include "engine/text/Format.h"
#include "fuzz/FuzzSupport.h"
#include "match/timeline/TBEMessageSave.h"

using namespace ballpark;

namespace {

std::string Line(const TBEMessage& m) {
    std::string text = std::to_string(m.tLine) + "|" + engine::ToString(m.fDur) + "|" +
                       std::to_string(static_cast<int>(m.eTMsg)) + "|" + std::to_string(m.RoleIndex) + "|" +
                       std::to_string(static_cast<int>(m.eNotify)) + "|" + std::to_string(static_cast<int>(m.eDType));
    m.D.AppendText(text, m.eDType, "|");
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    const std::vector<std::uint8_t> bytes(data, data + size);
    TBEMessageList list;
    try {
        TBEMessageSave().LoadTBEMessageromBufferBin(list, bytes);
    } catch (const engine::InvalidDataError&) {
        if (!list.empty()) std::abort();  // a corrupt list adds nothing
        return 0;
    } catch (const engine::EndOfStream&) {
        // cut: the whole records before the end are kept
    }
    const std::vector<std::uint8_t> again = TBEMessageSave::EncodeList(list);
    TBEMessageList back;
    TBEMessageSave().LoadTBEMessageromBufferBin(back, again);
    if (back.size() != list.size()) std::abort();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (Line(*back[i]) != Line(*list[i])) std::abort();
    return 0;
}
