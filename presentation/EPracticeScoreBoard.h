#pragma once
// EPracticeScoreBoard (TINFO::EPRACTICE_SCORE(), made for one batting practice): the holder of the
// stadium's practice score board. Initialize instantiates the canvas template (PREFAB_NAME) under
// the stadium's scoreboard anchor and binds the board widget to it; the practice's results go to
// that widget, which keeps the set's list and shows its last three (GetPracticeScoreBoard). Destory
// destroys the canvas. Every call on a holder without a board (none built yet, the template missing,
// or destroyed) changes nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/Engine.h"
#include "match/modes/PracticeScoreOutlet.h"
#include "ui/ingame/TPU_PracticeScoreBoard.h"

namespace ballpark {

class EPracticeScoreBoard : public PracticeScoreOutlet {
public:
    EPracticeScoreBoard() = default;
    ~EPracticeScoreBoard() override;

    const std::string& PREFAB_NAME() const { return m_PrefabName; }
    void PREFAB_NAME(const std::string& value) { m_PrefabName = value; }
    engine::Canvas* CANVAS() const { return m_Canvas.get(); }

    // The canvas made from the template under the parent (the scene root for none), named after the
    // template's last path part, at the parent's origin, then the board bound to it; false, with a
    // log line and no board, when the template cannot be loaded or has no canvas. A board built
    // before is destroyed first.
    bool Initialize(GameObject* parent);
    void Destory();
    // The board widget; none without a canvas.
    TPU_PracticeScoreBoard* GetPracticeScoreBoard() const {
        return m_Canvas.get() ? m_PracticeScoreBoard.get() : nullptr;
    }

    void FillData(uint8_t throwCnt, uint32_t iTypeID, SI_RESULT type, float fDistance) override;
    void ClearPracticeData() override;
    // The board's entries; none without a board.
    const std::vector<PracticeData>& GetPracticeData() const override;

private:
    Ref<engine::Canvas> m_Canvas;
    std::string m_PrefabName;
    std::unique_ptr<TPU_PracticeScoreBoard> m_PracticeScoreBoard;
};

}  // namespace ballpark
