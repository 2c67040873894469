#pragma once
// The practice match list of the main lobby: one carousel (PracticsScrollView, a plain
// CellListView) whose single cell is batting practice with the account's practice count out of 6.
// A cell shows the title (UI string 8000067), the info group while the count is below its maximum
// and the complete group once it is reached, the text "count/max", and one count image per step,
// blue ("4CAFF7") for those done and grey ("797979") for the others. Only batting items fill a cell.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"
#include "ui/lobby/CellListView.h"

namespace ballpark {

class PracticsScrollViewCell;

#define ENUM_TYPE PRACTICS_MODE_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/lobby/PRACTICS_MODE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

struct PracticsScrollDataCell {
    PRACTICS_MODE_TYPE Type = PRACTICS_MODE_TYPE::E_HITTING;
    uint8_t CurrentCount = 0;
    uint32_t MaxCount = 0;
};

struct PracticsScrollViewContext {
    std::function<void(PracticsScrollViewCell*)> OnPressedCell;
    int32_t SelectedIndex = 0;
};

class PracticsScrollViewCell : public Cloneable<PracticsScrollViewCell> {
public:
    static constexpr uint32_t kTitleStringID = 8000067;
    static constexpr size_t kCountImages = 6;

    PracticsScrollViewCell() = default;

    Ref<engine::Button> button;
    PracticsScrollViewContext* context = nullptr;
    Ref<engine::Text> m_TitleName;               // "TitleName"
    Ref<GameObject> m_InfoGroup;                 // "InfoGroup"
    Ref<GameObject> m_CompleteGroup;             // "CompleteGroup"
    std::array<Ref<engine::Image>, kCountImages> m_Count;  // "Count/Count{0}"
    Ref<engine::Text> m_TotalCount;              // "TotalCount"
    int32_t DataIndex = -1;

    void Bind();
    void SetContext(PracticsScrollViewContext* value) { context = value; }
    void UpdateContent(const PracticsScrollDataCell& item);
    void OnPressedCell();
};

class PracticsScrollView : public Cloneable<PracticsScrollView>,
                           public CellListView<PracticsScrollDataCell, PracticsScrollViewContext, PracticsScrollViewCell> {
public:
    static constexpr float kPressScrollTime = 0.4f;

    PracticsScrollView();

    void Update() override { StepScroll(); }
    void UpdateData(std::vector<PracticsScrollDataCell> items) { UpdateContents(transform(), std::move(items)); }
    void OnPressedCell(PracticsScrollViewCell* cell);
    // Selects the item and refreshes the cells; the UI manager is not told.
    void CellSelected(int32_t index);
    // Jumps to the item at once.
    void ForceSelect(int32_t index) { CellSelected(index); }
    void RefreshData() { RefreshCells(); }
    int32_t GetSelectedIndex() const { return Context().SelectedIndex; }

protected:
    void OnItemSelected(int32_t index) override { CellSelected(index); }
};

class TPU_PracticsGameList : public TPUIObject {
public:
    static constexpr uint32_t kMaxPracticeCount = 6;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_EVENT_MATCHUP_LIST; }
    void Destroy() {}

    // One batting item with the account's practice count, then RefreshData.
    void PrepareMatchSelect();
    void RefreshData();
    PracticsScrollView* VIEW() const { return m_PracticsScrollView.get(); }

private:
    Ref<Transform> m_Root;
    Ref<PracticsScrollView> m_PracticsScrollView;  // on the child "ScrollView"
};

}  // namespace ballpark
