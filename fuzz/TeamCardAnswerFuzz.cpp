// The team card answers (the team screen's five, the position change popup's and the customizing
// screen's look and name answers) on arbitrary bodies: the first byte picks the reader, the rest is
// the body. A body a reader cannot read whole may only raise PacketReadError; one it reads gives
// slot kinds 1-3, change kinds 0-2, positions that name a place and looks whose bytes name values
// of their lists.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "net/PacketReader.h"
#include "engine/enum/Enum.h"
#include "ui/custom/CustomizingPackets.h"
#include "ui/team/TeamCardPackets.h"

using namespace ballpark;

namespace {

void CheckSide(const TeamCardSwapSide& side, bool placed) {
    if (side.m_Slot < 1 || side.m_Slot > 3) std::abort();
    if (placed && side.m_Position > 9 && side.m_Position != 100 && side.m_Position != 101) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    if (size < 1) return 0;
    static PacketReader reader;
    reader.DeSerializeStart(std::vector<std::uint8_t>(data + 1, data + size));
    try {
        switch (data[0] % 8) {
            case 0: {
                const TeamCardSwapAnswer a = TeamCardSwapAnswer::Read(reader);
                if (a.m_ChangeKind > 2) std::abort();
                CheckSide(a.m_First, a.m_Result == 0);
                CheckSide(a.m_Second, a.m_Result == 0);
                break;
            }
            case 1: {
                const TeamCardAutoSwapAnswer a = TeamCardAutoSwapAnswer::Read(reader);
                if (a.m_Result != 0 && !a.m_Entries.empty()) std::abort();
                for (const TeamCardSwapAnswer& e : a.m_Entries) {
                    CheckSide(e.m_First, true);
                    CheckSide(e.m_Second, true);
                }
                break;
            }
            case 2: {
                const TeamCardLevelUpAnswer a = TeamCardLevelUpAnswer::Read(reader);
                if (a.m_Result != 0 && (a.m_Level != 0 || a.m_Point != 0)) std::abort();
                break;
            }
            case 3: ItemEquipAnswer::Read(reader); break;
            case 4: {
                const TeamCardChangeAnswer a = TeamCardChangeAnswer::Read(reader);
                if (a.m_Result != 0 && (a.m_CardID != 0 || a.m_Cash != 0)) std::abort();
                break;
            }
            case 6: {
                const TeamCardCustomizeAnswer a = TeamCardCustomizeAnswer::Read(reader);
                if (a.m_HasLook && (a.m_Head.m_Result != 0 || a.m_Look.m_SkinType == CS_SKIN_TYPE::E_MAX ||
                                    !engine::Enum<CS_SKIN_TYPE>::IsDefined(a.m_Look.m_SkinType) ||
                                    !engine::Enum<PLAYER_HAND>::IsDefined(a.m_Look.m_HandType)))
                    std::abort();
                break;
            }
            case 7: {
                const TeamCardCustomizeNameAnswer a = TeamCardCustomizeNameAnswer::Read(reader);
                if (a.m_Head.m_Result != 0 && (a.m_Head.m_CardUID != 0 || !a.m_BackName.empty())) std::abort();
                break;
            }
            default: {
                const EmblemItemEquipAnswer a = EmblemItemEquipAnswer::Read(reader);
                if (a.m_Result != 0 && (a.m_EmblemItemID != 0 || a.m_SubItemID != 0)) std::abort();
                break;
            }
        }
    } catch (const PacketReadError&) {
    }
    reader.DeSerializeEnd();
    return 0;
}
