#pragma once
// EPracticeScoreBoard: batting practice's board on the stadium's score board, TINFO::EPRACTICE_SCORE().
// It keeps one row per pitch as the mode fills it: the pitch number, the pitch kind's ball type id,
// the result's text (lobby texts 216 a hit, 1100055 a home run, 217 a strike, 215 a foul, empty for
// anything else) and the distance as "{0:f1}m". Its drawing is the stadium's.
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "match/modes/PracticeScoreOutlet.h"

namespace ballpark {

class EPracticeScoreBoard : public PracticeScoreOutlet {
public:
    struct ROW {
        int32_t number = 0;
        int32_t ballTypeID = 0;
        SI_RESULT result = SI_RESULT::eSI_NONE;
        std::string resultText;
        std::string distanceText;
    };

    EPracticeScoreBoard() = default;

    void FillData(int32_t iNumber, int32_t iBallTypeID, SI_RESULT eResult, float fDistance) override;
    void ClearPracticeData() override { m_Rows.clear(); }

    const std::vector<ROW>& ROWS() const { return m_Rows; }
    // The lobby text id of a recorded result, 0 for one the board leaves empty.
    static uint32_t ResultStringID(SI_RESULT eResult);

private:
    std::vector<ROW> m_Rows;
};

}  // namespace ballpark
