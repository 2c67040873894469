#pragma once
// TPU_PracticeScoreBoard: the widget of the stadium's practice score board. It keeps every result
// of the current practice set, oldest first (the result popup lists them), and shows the last three
// on the canvas rows "ResultGroup/PracticeResult_0" to "_2": the first pitch of a set in row 0, the
// second in row 1, every later one in row 2 once rows 1 and 2 have moved up a row. The row that
// takes a result plays its "Result" animation. ScoreBoardData binds the four texts of one row.
//
//     board.SetUIObject(canvas->transform());
//     board.FillData(1, pitchTypeUID, SI_RESULT::eSI_HIT, 33.2f);   // row 0: "1", the pitch, 216, "33.2m"
//
// A pitch number of 0 has no row: its result is only kept in the list. Rows or texts the canvas
// lacks are not bound, and writes to them go nowhere.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "match/players/SI_RESULT.h"
#include "ui/framework/TPUIObject.h"
#include "match/modes/PracticeData.h"

namespace ballpark {

// The four texts of one practice row: "ThrowCount", "BallType", "BatterHitResult" and
// "FlyingDistance" under the row object.
class ScoreBoardData {
public:
    void SetComponent(Transform* row);
    void SetText(const PracticeData& data);
    void SetTextClear();
    // Writes this row's four texts into the destination row.
    void CopyToComponent(ScoreBoardData& destination) const;

    engine::Text* ThrowCount() const { return m_ThrowCount.get(); }
    engine::Text* BallType() const { return m_BallType.get(); }
    engine::Text* HitResult() const { return m_HitResult.get(); }
    engine::Text* FlyDist() const { return m_FlyDist.get(); }

private:
    Ref<engine::Text> m_ThrowCount;
    Ref<engine::Text> m_BallType;
    Ref<engine::Text> m_HitResult;
    Ref<engine::Text> m_FlyDist;
};

class TPU_PracticeScoreBoard : public TPUIObject {
public:
    static constexpr int kRows = 3;

    void SetUIObject(Transform* root) override;
    void SetActive(bool /*bActive*/) override {}
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_EPRACTICE_SCORE_BOARD; }

    // Keeps the pitch's result and shows it in its row.
    void FillData(uint8_t throwCnt, uint32_t iTypeID, SI_RESULT type, float fDistance);
    // Forgets the set's results and empties the three rows.
    void ClearPracticeData();
    const std::vector<PracticeData>& GetPracticeData() const { return m_practiceData; }

    // The texts of a row (0 to 2) as the canvas shows them.
    const ScoreBoardData& ROW(int row) const { return m_scoreBoardData.at(static_cast<std::size_t>(row)); }

private:
    std::array<Ref<Transform>, kRows> m_praticeResultTr;
    std::array<Ref<engine::Animator>, kRows> m_practiceResultAni;
    std::array<ScoreBoardData, kRows> m_scoreBoardData;
    std::vector<PracticeData> m_practiceData;
};

}  // namespace ballpark
