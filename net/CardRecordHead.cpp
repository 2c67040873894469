/*
 * Decodes the shared start of a card record, where the order of the reads is the wire layout.
 * Values are stored as they arrive, so a false return or a throw leaves the record partly filled.
 */
#include "net/CardRecordHead.h"

#include "net/PacketReader.h"

namespace ballpark {

bool ReadCardRecordHead(PacketReader& r, MAKE_PLAYERCARD_INFO& info) {
    info.m_CardType = r.ReadByte();
    info.m_CardUID = static_cast<std::uint32_t>(r.ReadInt32());
    info.m_TblCardID = static_cast<std::uint32_t>(r.ReadInt32());
    for (std::uint32_t& skill : info.m_SkillUID) skill = static_cast<std::uint32_t>(r.ReadInt32());
    const std::uint8_t entries = r.ReadByte();
    std::size_t positionSkills = 0;
    for (std::uint8_t i = 0; i < entries; ++i) {
        const auto skillID = static_cast<std::uint32_t>(r.ReadInt32());
        const std::uint8_t points = r.ReadByte();
        // With skills 10, 20, 30 and 40, an entry for 20 stops at index 1 and sets the points
        // there, while an entry for 50 runs to the end and takes the next position place. A
        // repeated skill overwrites its points; a repeated position skill takes another place.
        std::size_t own = 0;
        while (own < info.m_SkillUID.size() && info.m_SkillUID[own] != skillID) ++own;
        if (own < info.m_SkillUID.size()) {
            info.m_SkillUsedPoint[own] = points;
            continue;
        }
        // Full places alone are no error; only a further entry that matches no skill fails, after
        // its five bytes are consumed.
        if (positionSkills >= info.m_PositionSkillUID.size()) return false;
        info.m_PositionSkillUID[positionSkills] = skillID;
        info.m_PositionSkillUsedPoint[positionSkills] = points;
        ++positionSkills;
    }
    info.m_RemainAP = r.ReadUInt16();
    info.m_StatChangeCount = r.ReadUInt16();
    info.m_Level = r.ReadByte();
    info.m_CardCount = static_cast<std::uint16_t>(r.ReadInt16());
    info.m_CardExp = static_cast<std::uint32_t>(r.ReadInt32());
    info.m_Grade = r.ReadByte();
    info.m_GradeExp = static_cast<std::uint32_t>(r.ReadInt32());
    info.m_BattingOrder = r.ReadByte();
    info.m_DefPosition = r.ReadByte();
    info.m_Stamina = r.ReadByte();
    info.m_Condition = r.ReadByte();
    return true;
}

}  // namespace ballpark
