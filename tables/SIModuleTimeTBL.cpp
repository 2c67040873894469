/*
 * Fills a map from state number to seconds, out of either a text table or a counted binary one,
 * and writes it back in both forms. Both loaders apply the same check on the seconds and add
 * through TBLRows::Add, so lookups see the same kind of data whichever form was read.
 */
#include "tables/SIModuleTimeTBL.h"

#include <cmath>

#include "engine/io/File.h"
#include "engine/text/Format.h"
#include "tables/TBLForms.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool SIModuleTimeTBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& row) {
        TMATCHPLAYER_STATE state = TMATCHPLAYER_STATE::eTPS_NONE;
        if (!Enum<TMATCHPLAYER_STATE>::TryParse(row.String(0), state)) state = TMATCHPLAYER_STATE::eTPS_NONE;
        const float seconds = row.Get<float>(1);
        // A state's wait is a time: a negative or non-finite one would never end, or end at once.
        if (!std::isfinite(seconds) || seconds < 0.0f) row.Fail(1, "a state lasts a finite, non-negative time");
        TBLRows::Add(m_ModuleTimeList, static_cast<std::int32_t>(state), seconds, row);
    });
    return true;
}

void SIModuleTimeTBL::SaveDataBin(const std::string& tblName) {
    TBLCountedRows::Write(tblName, static_cast<std::int32_t>(m_ModuleTimeList.Count()), [&](TBLBinaryOut& out) {
        // The order of state and then seconds has to match the two reads in LoadDataBin.
        for (const auto& [state, seconds] : m_ModuleTimeList) out(state)(seconds);
    });
}

void SIModuleTimeTBL::LoadDataBin(const std::string& tblName) {
    (void)TBLCountedRows::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        const std::int32_t state = in.Read<std::int32_t>();
        const float seconds = in.Read<float>();
        // NaN compares false with 0.0f, so the isfinite test is the one that catches it.
        if (!std::isfinite(seconds) || seconds < 0.0f) in.Fail("a state lasts a finite, non-negative time");
        TBLRows::Add(m_ModuleTimeList, state, seconds, in);
    });
}

bool SIModuleTimeTBL::FindFromTBL(TMATCHPLAYER_STATE state, float& seconds) const {
    const float* found = m_ModuleTimeList.Find(static_cast<std::int32_t>(state));
    // On a miss the caller's seconds is left as it was, so a default set beforehand survives.
    if (!found) return false;
    seconds = *found;
    return true;
}

void SIModuleTimeTBL::SaveData(const std::string& path) const {
    std::string text;
    for (const auto& [state, seconds] : m_ModuleTimeList) {
        // Keys are stored as int32, hence the cast back to the enum to get a name.
        text += Format("{0},{1}", Enum<TMATCHPLAYER_STATE>::ToString(static_cast<TMATCHPLAYER_STATE>(state)), seconds);
        text += "\n";
    }
    File::WriteAllText(path, text);
}

}  // namespace ballpark
