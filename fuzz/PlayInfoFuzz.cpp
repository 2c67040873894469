// The play-information notice's reader on arbitrary bodies: a body it cannot read whole may only
// raise its PlayInfoError, and a body it reads gives a snapshot within every record's capacity.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "net/GamePlayInfo.h"
#include "net/PacketReader.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    static PacketReader reader;
    reader.DeSerializeStart(std::vector<std::uint8_t>(data, data + size));
    try {
        const GamePlayInfo snapshot = GamePlayInfo::Read(reader);
        for (const GamePlayInfo::Card& card : snapshot.m_Cards)
            for (const LEVELUP_STAT& stat : card.m_Info.m_LevelUpStatList)
                if (stat.m_Type >= PlayerCard::kStatCount) std::abort();
        for (const PACKAGE_SLOT_ITEM& slot : snapshot.m_PackageSlots)
            if (slot.m_Index < 1 || slot.m_Index > GamePlayInfo::kPackageSlots) std::abort();
    } catch (const PlayInfoError&) {
    }
    reader.DeSerializeEnd();
    return 0;
}
