/*
 * Stores a block of floats for each tutorial step id. SITutorialUIData holds neither the id nor a
 * Serialize function, so the two loaders and the save each spell out the row, and all three have
 * to change together.
 */
#include "tables/SITutorialUITBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SITutorialUITBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& text) {
        TBLTextIn in(text);
        std::uint32_t key = 0;
        SITutorialUIData data;
        in(key)(data.m_fDataList);
        TBLRows::Add(m_DataList, key, data, text);
    });
    return true;
}

void SITutorialUITBL::Destroy() {}

void SITutorialUITBL::SaveDataBin(const std::string& tblName) {
    TBLBinary::Write(tblName, [&](TBLBinaryOut& out) {
        for (const auto& [key, data] : m_DataList) out(key)(data.m_fDataList);
    });
}

void SITutorialUITBL::LoadDataBin(const std::string& tblName) {
    TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        std::uint32_t key = 0;
        SITutorialUIData data;
        // Reads 4 + 29 * 4 = 120 bytes. Data that ends early throws here, before Add, so no
        // half-filled step is stored.
        in(key)(data.m_fDataList);
        TBLRows::Add(m_DataList, key, data, in);
    });
}

const SITutorialUIData* SITutorialUITBL::GetData(std::uint32_t uid) const { return m_DataList.Find(uid); }

}  // namespace ballpark
