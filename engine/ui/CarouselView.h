#pragma once
// CarouselView<TItem, TContext>: a carousel's recycled cells laid out along its position.
//
// The view holds the items (UpdateContents), one context shared by every cell (SetContext, given
// to each cell when it is made), and a pool of cells made on demand: each cell is a copy of the
// prototype object under the container, paired with a cell object from the factory, which binds
// its controls once (Initialize) when it is first placed.
//
// UpdatePosition (position, in items, as the ScrollPositionController reports it) places item i at
// the normalised place p = cellOffset + (i − position) × cellInterval; items with p within 0..1 are
// visible, each on a cell of the pool (the lowest index on the first cell), filled with its item
// (UpdateContent) and told its place (UpdatePosition); the cells left over are hidden. Refresh
// redraws at the last position; so does UpdateContents, with the new items.
//
//     view.Setup(content, prototype, [] { return std::make_unique<MyCell>(); }, &context);
//     controller->onPositionUpdated().AddListener([&](float p) { view.UpdatePosition(p); });
//     view.UpdateContents(items);
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

template <class TItem, class TContext>
class CarouselView;

template <class TItem, class TContext>
class CarouselCell {
public:
    virtual ~CarouselCell() = default;

    GameObject* gameObject() const { return m_Object.get(); }
    // The index of the item the cell shows.
    int DataIndex() const { return m_DataIndex; }

    // Once, when the cell is first placed.
    virtual void Initialize() {}
    virtual void SetContext(TContext* context) { m_Context = context; }
    virtual void UpdateContent(const TItem& item) = 0;
    // The cell's normalised place in the carousel, 0..1.
    virtual void UpdatePosition(float position) = 0;

protected:
    TContext* Context() const { return m_Context; }

private:
    friend class CarouselView<TItem, TContext>;
    Ref<GameObject> m_Object;
    TContext* m_Context = nullptr;
    int m_DataIndex = -1;
    bool m_Initialized = false;
};

template <class TItem, class TContext>
class CarouselView {
public:
    using Cell = CarouselCell<TItem, TContext>;
    using CellFactory = std::function<std::unique_ptr<Cell>()>;

    // The container the cells go under, the object each cell copies (hidden here, as it is only a
    // pattern) and the maker of the cell objects. A missing container or prototype makes no cells.
    void Setup(Transform* container, GameObject* prototype, CellFactory factory) {
        m_Container = container;
        m_Prototype = prototype;
        m_Factory = std::move(factory);
        if (prototype) prototype->SetActive(false);
    }
    // The context every cell shares (borrowed).
    void SetContext(TContext* context) {
        m_Context = context;
        for (auto& cell : m_Pool) cell->SetContext(context);
    }
    TContext* Context() const { return m_Context; }

    float cellInterval() const { return m_CellInterval; }
    void cellInterval(float value) { m_CellInterval = value > 0.0f ? value : m_CellInterval; }
    float cellOffset() const { return m_CellOffset; }
    void cellOffset(float value) { m_CellOffset = value; }

    const std::vector<TItem>& ItemsSource() const { return m_Items; }
    void UpdateContents(std::vector<TItem> items) {
        m_Items = std::move(items);
        Refresh();
    }
    void Refresh() { UpdatePosition(m_Position); }

    void UpdatePosition(float position) {
        m_Position = std::isfinite(position) ? position : 0.0f;
        size_t used = 0;
        for (size_t i = 0; i < m_Items.size(); ++i) {
            const float place = m_CellOffset + (static_cast<float>(i) - m_Position) * m_CellInterval;
            if (place < 0.0f || place > 1.0f) continue;
            Cell* cell = CellOf(used);
            if (!cell) break;
            ++used;
            cell->m_DataIndex = static_cast<int>(i);
            if (GameObject* object = cell->gameObject()) object->SetActive(true);
            if (!cell->m_Initialized) {
                cell->m_Initialized = true;
                cell->Initialize();
            }
            cell->UpdateContent(m_Items[i]);
            cell->UpdatePosition(place);
        }
        m_Visible = used;
        for (size_t i = used; i < m_Pool.size(); ++i) {
            m_Pool[i]->m_DataIndex = -1;
            if (GameObject* object = m_Pool[i]->gameObject()) object->SetActive(false);
        }
    }

    // The visible cell showing that item, or none.
    Cell* VisibleCell(int dataIndex) const {
        for (size_t i = 0; i < m_Visible; ++i)
            if (m_Pool[i]->DataIndex() == dataIndex) return m_Pool[i].get();
        return nullptr;
    }
    size_t VisibleCount() const { return m_Visible; }
    size_t PoolSize() const { return m_Pool.size(); }

private:
    Cell* CellOf(size_t slot) {
        if (slot < m_Pool.size()) return m_Pool[slot].get();
        if (!m_Factory || !m_Container || !m_Prototype) return nullptr;
        std::unique_ptr<Cell> cell = m_Factory();
        if (!cell) return nullptr;
        cell->m_Object = Instantiate(m_Prototype.get(), m_Container.get());
        cell->SetContext(m_Context);
        m_Pool.push_back(std::move(cell));
        return m_Pool.back().get();
    }

    Ref<Transform> m_Container;
    Ref<GameObject> m_Prototype;
    CellFactory m_Factory;
    TContext* m_Context = nullptr;
    std::vector<TItem> m_Items;
    std::vector<std::unique_ptr<Cell>> m_Pool;
    size_t m_Visible = 0;
    float m_Position = 0.0f;
    float m_CellInterval = 0.25f;
    float m_CellOffset = 0.5f;
};

}  // namespace engine
