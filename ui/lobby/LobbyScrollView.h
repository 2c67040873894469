#pragma once
// LobbyScrollView<TData>: the carousel pattern the lobby's lists share. A view owns the carousel's
// recycled cells (engine::CarouselView) and the scroll-position controller on its object, and a
// context shared by the cells: the pressed-cell callback and the selected item.
//
// Set-up (SetUp, on the list's "ScrollView" object): the controller found there (one with default
// settings is added when the object has none) drives the cells with its position and selects with
// its snaps; the cells are copies of "Content/Cell" under "Content". Then:
// - UpdateData (items): the items, the controller's count, the cells redrawn;
// - RefreshData: the cells redrawn;
// - OnPressedCell (cell): scrolls to the cell's item over 0.4 s, selects it, redraws;
// - CellSelected (index, from the controller): selects it, redraws;
// - ForceSelect (index, seconds): scrolls to the index over the seconds (0: at once);
// - GetSelectedIndex: the context's selected item.
//
// LobbyScrollCell<TData> is the base of the lists' cells: at its first placing it stretches its
// rectangle over its parent; UpdatePosition plays the cell animator's state "MatchUp_Animation" at
// the place as its normalised time and freezes it there (speed 0), so moving the carousel scrubs
// the card's animation.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CarouselView.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollPositionController.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/SpriteManager.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

template <class TData>
class LobbyScrollCell;

template <class TData>
class LobbyScrollContext {
public:
    std::function<void(LobbyScrollCell<TData>*)> OnPressedCell;
    int32_t SelectedIndex = 0;
};

// A component of a cell's object found by a path below it; none when either is missing.
template <class T>
T* CellChild(GameObject* cell, const std::string& path) {
    Transform* found = cell ? cell->transform()->Find(path) : nullptr;
    return found ? found->gameObject()->template GetComponent<T>() : nullptr;
}
inline GameObject* CellObject(GameObject* cell, const std::string& path) {
    Transform* found = cell ? cell->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// What a card's fill sets; each does nothing on a part the card lacks.
void SetCardText(engine::Text* text, const std::string& value);
void SetCardColor(engine::Graphic* graphic, std::string_view hex);
void SetCardColor(engine::Graphic* graphic, const Color& color);
void SetCardSprite(engine::Image* image, SPRITE_PACK ePack, const std::string& name);
void SetCardShown(GameObject* object, bool bShow);

template <class TData>
class LobbyScrollCell : public engine::CarouselCell<TData, LobbyScrollContext<TData>> {
public:
    static constexpr const char* kScrollState = "MatchUp_Animation";

    LobbyScrollCell() : scrollTriggerHash(engine::Animator::StringToHash(kScrollState)) {}

    void Initialize() override {
        GameObject* go = this->gameObject();
        if (auto* rt = go->GetComponent<engine::RectTransform>()) {
            rt->anchorMin({0.0f, 0.0f});
            rt->anchorMax({1.0f, 1.0f});
            rt->anchoredPosition({0.0f, 0.0f});
        }
        animator = go->GetComponent<engine::Animator>();
        Bind();
    }
    void UpdateContent(const TData& data) override {
        if (this->Context()) Fill(data);
    }
    void UpdatePosition(float position) override {
        if (!animator) return;
        animator->Play(scrollTriggerHash, -1, position);
        animator->speed(0.0f);
    }
    // Tells the context that this cell was pressed.
    void OnPressedCell() {
        if (auto* context = this->Context(); context && context->OnPressedCell) context->OnPressedCell(this);
    }

protected:
    // Finds the card's parts and binds its buttons (once).
    virtual void Bind() = 0;
    // Fills everything the card shows.
    virtual void Fill(const TData& data) = 0;
    // Presses of the button at the path select this cell.
    void BindPress(const std::string& path) {
        GameObject* go = path.empty() ? this->gameObject() : CellObject(this->gameObject(), path);
        if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr)
            button->onClick().AddListener([this] { OnPressedCell(); });
    }

    std::int32_t scrollTriggerHash;
    Ref<engine::Animator> animator;
};

template <class TData>
class LobbyScrollView {
public:
    using Cell = LobbyScrollCell<TData>;
    using Context = LobbyScrollContext<TData>;
    static constexpr float kPressScrollSeconds = 0.4f;

    LobbyScrollView() = default;
    LobbyScrollView(const LobbyScrollView&) = delete;
    LobbyScrollView& operator=(const LobbyScrollView&) = delete;
    ~LobbyScrollView() {
        if (engine::ScrollPositionController* controller = m_Controller.get()) {
            controller->onPositionUpdated().RemoveListener(m_PositionListener);
            controller->onItemSelected().RemoveListener(m_SelectListener);
        }
    }

    void SetUp(GameObject* scrollView, std::function<std::unique_ptr<Cell>()> factory) {
        if (!scrollView || m_Controller) return;
        engine::ScrollPositionController* controller = scrollView->GetComponent<engine::ScrollPositionController>();
        if (!controller) controller = scrollView->AddComponent<engine::ScrollPositionController>();
        m_Controller = controller;
        m_PositionListener = controller->onPositionUpdated().AddListener([this](float p) { m_View.UpdatePosition(p); });
        m_SelectListener = controller->onItemSelected().AddListener([this](int index) { CellSelected(index); });
        m_Context.OnPressedCell = [this](Cell* cell) { OnPressedCell(cell); };
        Transform* content = scrollView->transform()->Find("Content");
        Transform* prototype = content ? content->Find("Cell") : nullptr;
        m_View.Setup(content, prototype ? prototype->gameObject() : nullptr,
                     [factory = std::move(factory)]() -> std::unique_ptr<engine::CarouselCell<TData, Context>> {
                         return factory();
                     });
        m_View.SetContext(&m_Context);
    }

    void UpdateData(std::vector<TData> items) {
        const int count = static_cast<int>(items.size());
        m_View.UpdateContents(std::move(items));
        if (m_Controller) m_Controller->SetDataCount(count);
        m_View.Refresh();
    }
    void RefreshData() { m_View.Refresh(); }
    void OnPressedCell(Cell* cell) {
        if (!cell) return;
        const int index = cell->DataIndex();
        if (m_Controller) m_Controller->ScrollTo(index, kPressScrollSeconds);
        m_Context.SelectedIndex = index;
        m_View.Refresh();
    }
    void CellSelected(int index) {
        m_Context.SelectedIndex = index;
        m_View.Refresh();
    }
    void ForceSelect(int index, float seconds) {
        if (m_Controller)
            m_Controller->ScrollTo(index, seconds);
        else
            CellSelected(index);
    }
    int32_t GetSelectedIndex() const { return m_Context.SelectedIndex; }

    const std::vector<TData>& Items() const { return m_View.ItemsSource(); }
    engine::ScrollPositionController* Controller() const { return m_Controller.get(); }
    // The visible cell showing that item, or none.
    Cell* VisibleCell(int index) const { return static_cast<Cell*>(m_View.VisibleCell(index)); }

private:
    engine::CarouselView<TData, Context> m_View;
    Context m_Context;
    Ref<engine::ScrollPositionController> m_Controller;
    int m_PositionListener = 0;
    int m_SelectListener = 0;
};

// The lists' widget part: the root, the scroll view on its child "ScrollView" with cells of TCell,
// showing and hiding, and the selected item as a league index.
template <class TData, class TCell>
class LobbyList : public TPUIObject {
public:
    void SetUIObject(Transform* root) override {
        m_Root = root;
        Transform* view = root ? root->Find("ScrollView") : nullptr;
        m_MatchUpScrollView.SetUp(view ? view->gameObject() : nullptr, [] { return std::make_unique<TCell>(); });
    }
    void SetActive(bool bActive) override {
        if (m_Root) m_Root->gameObject()->SetActive(bActive);
    }
    void DelayActive(bool /*bActive*/) override {}
    void Destroy() {}
    uint8_t GetSelectedLeague() const { return static_cast<uint8_t>(m_MatchUpScrollView.GetSelectedIndex()); }
    LobbyScrollView<TData>& ScrollView() { return m_MatchUpScrollView; }

protected:
    Ref<Transform> m_Root;
    LobbyScrollView<TData> m_MatchUpScrollView;
};

// Whether the challenge event league's time has run out (the event lists rebuild then).
bool ChallengeLeagueRunOut();

}  // namespace ballpark
