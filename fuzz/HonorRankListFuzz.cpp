// The achievements popup's honour list answer on arbitrary bodies. A body the reader cannot read
// whole may only raise PacketReadError; one it reads holds honour kinds 1 to 10 only, each with its
// uid equal to its kind, and nothing after a failed result.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "net/PacketReader.h"
#include "ui/social/HonorRankListAnswer.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    static PacketReader reader;
    reader.DeSerializeStart(std::vector<std::uint8_t>(data, data + size));
    try {
        const HonorRankListAnswer a = HonorRankListAnswer::Read(reader);
        if (a.m_Result != 0 && !a.m_List.empty()) std::abort();
        for (const HONOR_RANK_DATA& honour : a.m_List) {
            const int kind = static_cast<int>(honour.m_Type);
            if (kind < 1 || kind > 10 || honour.m_UID != static_cast<std::uint32_t>(kind)) std::abort();
        }
    } catch (const PacketReadError&) {
    }
    reader.DeSerializeEnd();
    return 0;
}
