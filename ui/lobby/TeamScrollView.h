#pragma once
// TeamScrollView: the chooser of computer teams on the developer launcher, a list of
// TeamScrollViewCell (a plain CellListView). A press on a cell selects it at once and scrolls to it
// in 0.4 s; the scroll's end (CellSelected) selects it again and tells the UI manager the chosen index
// as a value change of eBTC_TEAMLOGO_SELECT_CHANGE, which the manager passes to its current group.
//
// A cell shows its item's message and the built-in big team logo of its team index, white for the
// selected item and grey for the others.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/lobby/CellListView.h"

namespace ballpark {

class TeamScrollViewCell;

struct TeamScrollCell {
    uint8_t TeamIndex = 0;
    std::string Message;
};

struct TeamScrollViewContext {
    std::function<void(TeamScrollViewCell*)> OnPressedCell;
    int32_t SelectedIndex = 0;
};

class TeamScrollViewCell : public Cloneable<TeamScrollViewCell> {
public:
    TeamScrollViewCell() = default;

    Ref<engine::Text> message;      // the cell's child "Text"
    Ref<engine::RawImage> m_Image;  // the cell's child "Image"
    Ref<engine::Button> button;     // on the cell
    TeamScrollViewContext* context = nullptr;
    int32_t DataIndex = -1;

    // Finds the children and listens to the button.
    void Bind();
    void SetContext(TeamScrollViewContext* value) { context = value; }
    void UpdateContent(const TeamScrollCell& item);
    void OnPressedCell();
};

class TeamScrollView : public Cloneable<TeamScrollView>,
                       public CellListView<TeamScrollCell, TeamScrollViewContext, TeamScrollViewCell> {
public:
    static constexpr float kPressScrollTime = 0.4f;
    static constexpr float kForceScrollTime = 1.0f;

    TeamScrollView();

    void Update() override { StepScroll(); }
    void UpdateData(std::vector<TeamScrollCell> items);
    void OnPressedCell(TeamScrollViewCell* cell);
    void CellSelected(int32_t index);
    void ForceSelect(int32_t index) { ScrollTo(index, kForceScrollTime); }
    int32_t GetSelectedIndex() const { return Context().SelectedIndex; }

protected:
    void OnItemSelected(int32_t index) override { CellSelected(index); }
};

}  // namespace ballpark
