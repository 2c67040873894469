/*
 * Grows a scroll list without end by copying hidden template rows. Init collects the templates and
 * fills the view, then each drag event adds at most one row at the edge that was reached. The base
 * code is written against three virtuals (ItemSize, MoveContent, ContentOffset), which the
 * horizontal class overrides to work along x. Rows are added and not removed here, so the content
 * keeps growing while the user drags.
 */
#include "ui/framework/InfiniteScrollExt.h"

#include <cmath>

#include "engine/log/Verbose.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Layout.h"

namespace ballpark {

namespace {

engine::Text* TextNamed(const char* name) {
    GameObject* go = GameObject::Find(name);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void InfiniteScrollExt::Awake() {
    if (initOnAwake) Init();
}

void InfiniteScrollExt::Init() {
    if (init) return;
    _t = GetComponent<RectTransform>();
    RectTransform* c = content();
    // Leaves init false when the content or the own rect is missing, so a later call can try
    // again.
    if (c == nullptr || _t.get() == nullptr) return;
    prefabItems.clear();
    Transform* ct = c->transform();
    // Walking backwards stores the templates in reverse sibling order: active children A, B, C
    // become C, B, A. Children already inactive are not taken as templates.
    for (int i = ct->childCount() - 1; i >= 0; --i) {
        GameObject* child = ct->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) prefabItems.push_back(rt);
        child->SetActive(false);
    }
    init = true;
    m_LocalPosition = TextNamed("LocalPosition");
    m_ContensSize = TextNamed("ContensSize");
    m_ViewSize = TextNamed("ViewSize");
    if (prefabItems.empty()) return;

    const Rect view = _t->rect();
    const Vector2 spacing = Spacing();
    Vector2 covered;
    while (covered.x < view.width || covered.y < view.height) {
        // Reads the template that NewItemAtEnd is about to copy, so it must come before that call
        // advances itemTypeEnd.
        const Vector2 size = MinSize(prefabItems[static_cast<size_t>(itemTypeEnd)].get()) + spacing;
        if (size.x <= 0.0f && size.y <= 0.0f) break;  // rows without a size never cover the view
        NewItemAtEnd();
        covered = covered + size;
    }
    m_lastReported = ContentOffset();
}

RectTransform* InfiniteScrollExt::MakeItem(int templateIndex) {
    RectTransform* prefab = prefabItems[static_cast<size_t>(templateIndex)].get();
    if (prefab == nullptr || content() == nullptr) return nullptr;
    GameObject* go = Object::Instantiate(prefab->gameObject(), content()->transform(), false);
    // Init hid the template, so its copy has to be switched on.
    go->SetActive(true);
    if (Transform* label = go->transform()->Find("lab_Name"))
        if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->text(engine::Format("번호={0}", makeCount));
    ++makeCount;
    auto* rt = go->GetComponent<RectTransform>();
    if (makeCount == 5) theFirst = rt;
    return rt;
}

void InfiniteScrollExt::NewItemAtEnd() {
    if (prefabItems.empty()) return;
    const int index = itemTypeEnd;
    itemTypeEnd = (itemTypeEnd + 1) % static_cast<int>(prefabItems.size());
    MakeItem(index);
    // Rebuilds at once so that the content's length already includes the new row when it is next
    // compared with the view.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content());
}

void InfiniteScrollExt::NewItemAtStart() {
    if (prefabItems.empty()) return;
    const int n = static_cast<int>(prefabItems.size());
    // Adding n keeps the index from going negative: with 3 templates, 0 steps back to (0 - 1 + 3)
    // % 3 = 2.
    itemTypeStart = (itemTypeStart - 1 + n) % n;
    RectTransform* item = MakeItem(itemTypeStart);
    if (item == nullptr) return;
    item->transform()->SetAsFirstSibling();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content());
    const float size = ItemSize(item);
    MoveContent(size);
    // A non-zero dragOffset tells the next OnDrag that the content was moved and the base drag
    // must be restarted.
    dragOffset = dragOffset + (vertical() ? Vector2(0.0f, size) : Vector2(-size, 0.0f));
}

void InfiniteScrollExt::OnDrag(engine::PointerEventData& eventData) {
    if (dragOffset.x != 0.0f || dragOffset.y != 0.0f) {
        // The content moved under the drag: the drag starts again from here.
        ScrollRect::OnEndDrag(eventData);
        ScrollRect::OnBeginDrag(eventData);
        dragOffset = Vector2();
    }
    ScrollRect::OnDrag(eventData);
    if (!init || prefabItems.empty() || content() == nullptr || _t.get() == nullptr) return;
    // Measured after the base class has moved the content. With a length of 500 and a view of 300,
    // an offset of 200 reaches the end and adds a row; the leading edge is tested first.
    const float offset = ContentOffset();
    const float length = vertical() ? content()->rect().height : content()->rect().width;
    const float view = vertical() ? _t->rect().height : _t->rect().width;
    if (offset <= 0.0f) NewItemAtStart();
    else if (offset + view >= length) NewItemAtEnd();
}

void InfiniteScrollExt::Update() {
    RectTransform* c = content();
    if (c == nullptr) return;
    const Vector2 p = c->anchoredPosition();
    const Rect cr = c->rect();
    if (engine::Text* t = m_LocalPosition.get()) t->text(engine::Format("LP = {0},{1}", p.x, p.y));
    if (engine::Text* t = m_ContensSize.get()) t->text(engine::Format("CS = {0},{1}", cr.width, cr.height));
    if (RectTransform* view = _t.get())
        if (engine::Text* t = m_ViewSize.get()) t->text(engine::Format("TS = {0},{1}", view->rect().width, view->rect().height));
    const float offset = ContentOffset();
    // The step is a tenth of the content's width: at 400 wide, the offset must differ by more than
    // 40 from the last logged one.
    if (std::fabs(offset - m_lastReported) > cr.width * 0.1f) {
        engine::LogDebug("이벤트 발생");
        m_lastReported = offset;
    }
}

Vector2 InfiniteScrollExt::Spacing() const {
    RectTransform* c = content();
    auto* grid = c ? c->GetComponent<engine::GridLayoutGroup>() : nullptr;
    return grid ? grid->spacing : Vector2();
}

Vector2 InfiniteScrollExt::MinSize(const RectTransform* item) {
    auto* element = item ? item->GetComponent<engine::LayoutElement>() : nullptr;
    if (element == nullptr) return Vector2();
    // A negative minimum counts as 0, so it cannot reduce the length covered in Init.
    return Vector2(std::fmax(element->minWidth, 0.0f), std::fmax(element->minHeight, 0.0f));
}

float InfiniteScrollExt::ItemSize(const RectTransform* item) const { return MinSize(item).y + Spacing().y; }

void InfiniteScrollExt::MoveContent(float size) {
    RectTransform* c = content();
    c->anchoredPosition(c->anchoredPosition() + Vector2(0.0f, size));
}

float InfiniteScrollExt::ContentOffset() const {
    RectTransform* c = content();
    return c ? c->anchoredPosition().y : 0.0f;
}

float InfiniteHorizontalScroll::ItemSize(const RectTransform* item) const { return MinSize(item).x + Spacing().x; }

void InfiniteHorizontalScroll::MoveContent(float size) {
    RectTransform* c = content();
    c->anchoredPosition(c->anchoredPosition() + Vector2(-size, 0.0f));
}

float InfiniteHorizontalScroll::ContentOffset() const {
    RectTransform* c = content();
    // The content moves to negative x as the list advances, so the sign is flipped: x = -120 gives
    // 120, and OnDrag can use the same edge tests on both axes.
    return c ? -c->anchoredPosition().x : 0.0f;
}

}  // namespace ballpark
