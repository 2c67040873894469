#include "presentation/EPracticeScoreBoard.h"

#include "engine/text/Format.h"
#include "tables/NMStringTBL.h"

namespace ballpark {

uint32_t EPracticeScoreBoard::ResultStringID(SI_RESULT eResult) {
    switch (eResult) {
        case SI_RESULT::eSI_HIT: return 216;
        case SI_RESULT::eSIH_HOMERUN: return 1100055;
        case SI_RESULT::eSI_STRIKE: return 217;
        case SI_RESULT::eSI_FOULBALL: return 215;
        default: return 0;
    }
}

void EPracticeScoreBoard::FillData(int32_t iNumber, int32_t iBallTypeID, SI_RESULT eResult, float fDistance) {
    ROW row;
    row.number = iNumber;
    row.ballTypeID = iBallTypeID;
    row.result = eResult;
    const uint32_t text = ResultStringID(eResult);
    row.resultText = text ? NMStringTBL::GetString(text) : std::string();
    row.distanceText = Format("{0:f1}m", fDistance);
    m_Rows.push_back(std::move(row));
}

}  // namespace ballpark
