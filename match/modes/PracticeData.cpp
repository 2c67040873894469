/*
 * Builds the display texts of a practice row once, when the pitch is recorded; the row then holds
 * finished strings, not the values behind them.
 */
#include "match/modes/PracticeData.h"

#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "tables/NMStringTBL.h"

namespace ballpark {

PracticeData PracticeData::FromResult(uint8_t throwCount, uint32_t ballTypeID, SI_RESULT result, float distance) {
    PracticeData row;
    // to_string widens the byte to an integer, so 3 becomes the text "3" and not a character code.
    // A distance of 12.34 becomes "12.3m".
    row.SetText(std::to_string(throwCount), GameUtil::GetPitchTypeEngNameByUID(ballTypeID), GetResultText(result),
                engine::Format("{0:f1}m", distance));
    return row;
}

std::string PracticeData::GetResultText(SI_RESULT result) {
    switch (result) {
        case SI_RESULT::eSI_HIT: return NMStringTBL::GetString(216);
        case SI_RESULT::eSIH_HOMERUN: return NMStringTBL::GetString(1100055);
        case SI_RESULT::eSI_STRIKE: return NMStringTBL::GetString(217);
        case SI_RESULT::eSI_FOULBALL: return NMStringTBL::GetString(215);
        default: return {};
    }
}

// Taken by value and moved, so a caller's temporaries reach the fields without a copy.
void PracticeData::SetText(std::string throwCount, std::string ballType, std::string hitResult, std::string flyingDist) {
    m_ThrowCount = std::move(throwCount);
    m_BallType = std::move(ballType);
    m_HitResult = std::move(hitResult);
    m_FlyingDist = std::move(flyingDist);
}

}  // namespace ballpark
