// The status list stored with a plate-appearance replay: a list is read whole, or refused with a
// clear error (a cut list keeps its whole records); every status kept is one the writer takes, and
// it writes and reads back to the same status, text form included.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/io/Stream.h"
#include "fuzz/FuzzSupport.h"
#include "match/timeline/TBAMessageSave.h"

using namespace ballpark;

namespace {

TBAStatusList Read(const std::vector<std::uint8_t>& bytes) {
    engine::MemoryStream stream(bytes);
    TBAStatusList list;
    TBAMessageSave().LoadTBAMessageBin(list, stream);
    return list;
}

std::string Line(const TBAStatus& s) {
    std::string line;
    TBAMessageSave().BuildTBAMessageString(line, s);
    return line + "|" + std::to_string(s.m_PlayerKey);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    const std::vector<std::uint8_t> bytes(data, data + size);
    engine::MemoryStream stream(bytes);
    TBAStatusList list;
    try {
        TBAMessageSave().LoadTBAMessageBin(list, stream);
    } catch (const engine::InvalidDataError&) {
        if (!list.empty()) std::abort();  // a corrupt list adds nothing
        return 0;
    } catch (const engine::EndOfStream&) {
        // cut: the whole records before the end are kept
    }
    engine::MemoryStream written;
    TBAMessageSave().SaveTBAMsg2MemStream(written, list);
    const TBAStatusList back = Read(written.ToArray());
    if (back.size() != list.size()) std::abort();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (Line(*back[i]) != Line(*list[i])) std::abort();
    return 0;
}
