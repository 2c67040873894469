/*
 * Keeps results in a list that grows through the set, while the canvas acts as a three-row window
 * on its end. FillData picks the row from the pitch number but decides on moving rows from the
 * list's size, so the two have to count from the same start: ClearPracticeData belongs before
 * pitch 1 of a new set.
 */
#include "ui/ingame/TPU_PracticeScoreBoard.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

void Write(engine::Text* text, const std::string& value) {
    if (text) text->text(value);
}

std::string Read(const engine::Text* text) { return text ? text->text() : std::string(); }

}  // namespace

void ScoreBoardData::SetComponent(Transform* row) {
    m_ThrowCount = ComponentAt<engine::Text>(row, "ThrowCount");
    m_BallType = ComponentAt<engine::Text>(row, "BallType");
    m_HitResult = ComponentAt<engine::Text>(row, "BatterHitResult");
    m_FlyDist = ComponentAt<engine::Text>(row, "FlyingDistance");
}

void ScoreBoardData::SetText(const PracticeData& data) {
    Write(ThrowCount(), data.ThrowCount());
    Write(BallType(), data.BallType());
    Write(HitResult(), data.HitResult());
    Write(FlyDist(), data.FlyingDist());
}

void ScoreBoardData::SetTextClear() { SetText(PracticeData()); }

// A row keeps no PracticeData of its own, so the entry is rebuilt from the texts on the canvas; a
// missing text reads as empty.
void ScoreBoardData::CopyToComponent(ScoreBoardData& destination) const {
    PracticeData shown;
    shown.SetText(Read(ThrowCount()), Read(BallType()), Read(HitResult()), Read(FlyDist()));
    destination.SetText(shown);
}

void TPU_PracticeScoreBoard::SetUIObject(Transform* root) {
    for (int i = 0; i < kRows; ++i) {
        const auto row = static_cast<std::size_t>(i);
        Transform* tr = root ? root->Find("ResultGroup/PracticeResult_" + std::to_string(i)) : nullptr;
        m_praticeResultTr[row] = tr;
        m_practiceResultAni[row] = tr ? tr->gameObject()->GetComponent<engine::Animator>() : nullptr;
        m_scoreBoardData[row].SetComponent(tr);
    }
}

void TPU_PracticeScoreBoard::FillData(uint8_t throwCnt, uint32_t iTypeID, SI_RESULT type, float fDistance) {
    m_practiceData.push_back(PracticeData::FromResult(throwCnt, iTypeID, type, fDistance));
    if (m_practiceData.size() > static_cast<std::size_t>(kRows)) {
        // Row 0 must take row 1 before row 1 is overwritten. With pitches 1, 2, 3 shown, the
        // fourth moves 2 and 3 up here and takes row 2 below.
        m_scoreBoardData[1].CopyToComponent(m_scoreBoardData[0]);
        m_scoreBoardData[2].CopyToComponent(m_scoreBoardData[1]);
    }
    // Pitch 0 would give row -1, which the cast turns into a huge index.
    if (throwCnt == 0) return;
    // Pitches 1, 2, 3 map to rows 0, 1, 2, and pitch 7 gives min(6, 2) = 2.
    const auto row = static_cast<std::size_t>(std::min(throwCnt - 1, kRows - 1));
    m_scoreBoardData[row].SetText(m_practiceData.back());
    if (engine::Animator* animator = m_practiceResultAni[row].get(); animator && animator->isInitialized())
        animator->Play("Result");
}

void TPU_PracticeScoreBoard::ClearPracticeData() {
    m_practiceData.clear();
    for (ScoreBoardData& row : m_scoreBoardData) row.SetTextClear();
}

}  // namespace ballpark
