/*
 * Reads reward rows from text or binary into one dictionary, writes them back as binary and finds
 * them by id. Both readers and the writer go through Fields, so the field order is set in one
 * place and a change to it alters all three together.
 */
#include "tables/SIRewardTBL.h"

#include "foundation/LOG_MANAGER.h"
#include "tables/TBLRows.h"

namespace ballpark {

namespace {

// The reward record is the match framework's plain record; its fields in file order.
template <class IO>
void Fields(IO& io, SD_REWARD_INFO& row) {
    // The type of io decides whether this chain reads or writes. Row is therefore a non-const
    // reference, and the save loop has to iterate over non-const rows too.
    io(row.m_UID)(row.m_ItemTBLID)(row.m_Count);
}

}  // namespace

bool SIRewardTBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& text) {
        SD_REWARD_INFO row;
        TBLTextIn in(text);
        Fields(in, row);
        TBLRows::Add(m_RewardListTBL, row.m_UID, row, text);
    });
    return true;
}

void SIRewardTBL::Destroy() {}

void SIRewardTBL::SaveDataBin(const std::string& tblName) {
    TBLBinary::Write(tblName, [&](TBLBinaryOut& out) {
        for (auto& [id, row] : m_RewardListTBL) Fields(out, row);
    });
}

void SIRewardTBL::LoadDataBin(const std::string& tblName) {
    TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        SD_REWARD_INFO row;
        Fields(in, row);
        // The key is taken from the row after Fields has filled it; before that, m_UID holds
        // nothing from the file.
        TBLRows::Add(m_RewardListTBL, row.m_UID, row, in);
    });
}

bool SIRewardTBL::FindFromTBL(std::uint32_t rewardID, const SD_REWARD_INFO*& rewardInfo) const {
    rewardInfo = m_RewardListTBL.Find(rewardID);
    if (!rewardInfo) LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "SIRewardTBL ID not Exist!! ID : " + std::to_string(rewardID));
    return true;
}

}  // namespace ballpark
