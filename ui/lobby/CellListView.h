#pragma once
// CellListView: the plain list behind the lobby's team and practice choosers. It keeps the data
// items and the context every cell shares, makes one cell per item from the view's child "Cell"
// (kept hidden as the cell template; the made cells go next to it), tells each cell its data index
// and the context, gives it its item, and refreshes all cells at once.
// A scroll to an item is a jump on a timer: once the duration has passed on unscaled time (at the
// next step for 0) the item is the snapped one and the view's OnItemSelected runs, as a snapping
// scroll's item-selected event would. Nothing moves on the way, so the cells have no scroll
// position to show.
//
//     class MyView : public Cloneable<MyView>, public CellListView<Item, Context, MyCell> { ... };
//     view->UpdateContents(items);  view->ScrollTo(3, 0.4f);  // per frame: view->StepScroll()
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "foundation/Engine.h"

namespace ballpark {

template <class TItem, class TContext, class TCell>
class CellListView {
public:
    virtual ~CellListView() = default;

    const std::vector<TItem>& Items() const { return m_Items; }
    TContext& Context() { return m_Context; }
    const TContext& Context() const { return m_Context; }
    // The made cells, one per item, in item order.
    std::vector<TCell*> Cells() const {
        std::vector<TCell*> cells;
        for (const Ref<TCell>& cell : m_Cells)
            if (TCell* c = cell.get()) cells.push_back(c);
        return cells;
    }
    // The item a pending scroll goes to, none when no scroll is pending.
    std::optional<int32_t> ScrollTarget() const { return m_Target; }

    // Starts a scroll to the item; a later scroll replaces a pending one.
    void ScrollTo(int32_t index, float duration) {
        m_Target = index;
        m_TargetTime = engine::Time::unscaledTime() + duration;
    }
    // Ends a pending scroll whose time has come (the view's per-frame step).
    void StepScroll() {
        if (!m_Target || engine::Time::unscaledTime() < m_TargetTime) return;
        const int32_t index = *m_Target;
        m_Target.reset();
        OnItemSelected(index);
    }

protected:
    // The item-selected event of a finished scroll.
    virtual void OnItemSelected(int32_t index) = 0;

    // Takes the items, makes or drops cells so there is one per item, and refreshes them.
    void UpdateContents(Transform* viewRoot, std::vector<TItem> items) {
        m_Items = std::move(items);
        Transform* prototype = viewRoot ? viewRoot->Find("Cell") : nullptr;
        if (prototype) prototype->gameObject()->SetActive(false);
        std::vector<Ref<TCell>> kept;
        for (Ref<TCell>& cell : m_Cells)
            if (cell.get()) kept.push_back(cell);
        while (kept.size() > m_Items.size()) {
            engine::Object::Destroy(kept.back()->gameObject());
            kept.pop_back();
        }
        while (prototype && kept.size() < m_Items.size()) {
            GameObject* go = engine::Object::Instantiate(prototype->gameObject(), viewRoot, false);
            go->name("Cell" + std::to_string(kept.size()));
            go->SetActive(true);
            auto* cell = go->template AddComponent<TCell>();
            cell->Bind();
            kept.push_back(cell);
        }
        m_Cells = std::move(kept);
        for (size_t i = 0; i < m_Cells.size(); ++i) {
            m_Cells[i]->DataIndex = static_cast<int32_t>(i);
            m_Cells[i]->SetContext(&m_Context);
        }
        RefreshCells();
    }
    // Gives every cell its item again.
    void RefreshCells() {
        for (Ref<TCell>& cell : m_Cells)
            if (TCell* c = cell.get(); c && c->DataIndex >= 0 && static_cast<size_t>(c->DataIndex) < m_Items.size())
                c->UpdateContent(m_Items[static_cast<size_t>(c->DataIndex)]);
    }

private:
    std::vector<TItem> m_Items;
    TContext m_Context{};
    std::vector<Ref<TCell>> m_Cells;
    std::optional<int32_t> m_Target;
    float m_TargetTime = 0.0f;
};

}  // namespace ballpark
