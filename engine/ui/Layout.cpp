/*
 * Collects layout roots as elements change, then measures and places what lies below them. A mark
 * climbs to its root and waits in a list kept per engine context; the late frame service empties
 * that list and rebuilds the outermost roots. A rebuild walks the tree once for widths and once
 * for heights, running fitters and then groups on each element. Groups ask LayoutUtility for their
 * children's sizes, and it asks the groups on those children in turn, so measuring recurses down
 * the tree and is done afresh each time.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

float RectSize(const RectTransform* rt, int axis) { return axis == 0 ? rt->rect().width : rt->rect().height; }

bool IgnoresLayout(const GameObject* go) {
    for (LayoutElement* e : go->GetComponents<LayoutElement>())
        if (e->enabled() && e->ignoreLayout) return true;
    return false;
}

// Pre-order over the active elements below rt (rt included).
template <class Visit>
void ForEachElement(RectTransform* rt, Visit visit) {
    // An inactive element ends the walk for its whole subtree. So does a child without a
    // RectTransform, which arrives here as null.
    if (!rt || !rt->gameObject()->activeInHierarchy()) return;
    visit(rt);
    Transform* t = rt->transform();
    for (int i = 0; i < t->childCount(); ++i) ForEachElement(t->GetChild(i)->gameObject()->GetComponent<RectTransform>(), visit);
}

// The layout roots marked for the frame's layout step, in the order marked.
struct LayoutMarks {
    // Held as Ref, since an element can be destroyed between its mark and the layout step.
    std::vector<Ref<RectTransform>> roots;
    int rebuilding = 0;  // depth of the rebuilds running
    bool serviceAdded = false;
};

LayoutMarks& Marks() { return EngineContext::Current().Get<LayoutMarks>(); }

// Counts a rebuild for as long as the scope lives. A depth rather than a flag, so that the end of
// a nested rebuild does not let marks in while the outer one still runs.
struct RebuildScope {
    RebuildScope() { ++Marks().rebuilding; }
    ~RebuildScope() { --Marks().rebuilding; }
    RebuildScope(const RebuildScope&) = delete;
    RebuildScope& operator=(const RebuildScope&) = delete;
};

bool HasLayoutGroup(const RectTransform* rt) {
    for (LayoutGroup* g : rt->gameObject()->GetComponents<LayoutGroup>())
        if (g->isActiveAndEnabled()) return true;
    return false;
}

bool IsLayoutController(const RectTransform* rt) {
    if (HasLayoutGroup(rt)) return true;
    for (ContentSizeFitter* f : rt->gameObject()->GetComponents<ContentSizeFitter>())
        if (f->isActiveAndEnabled()) return true;
    return false;
}

// The element, or the highest of the unbroken line of parents above it that hold a layout group;
// null when that is the element itself and it controls no layout (unless `always`).
RectTransform* LayoutRoot(RectTransform* rt, bool always) {
    RectTransform* root = rt;
    // Stops at the first parent without an active group. With group A over plain B over group C, a
    // child of C climbs to C and not to A.
    while (RectTransform* parent = root->parentRect()) {
        if (!HasLayoutGroup(parent)) break;
        root = parent;
    }
    if (root == rt && !always && !IsLayoutController(rt)) return nullptr;
    return root;
}

void Mark(RectTransform* rt, bool always) {
    if (!rt || !rt->alive() || !rt->gameObject() || rt->gameObject()->isTemplate()) return;
    LayoutMarks& marks = Marks();
    if (marks.rebuilding > 0) return;
    RectTransform* root = LayoutRoot(rt, always);
    if (!root) return;
    // Keeps each root in the list once, which RebuildMarked relies on when it compares roots by
    // pointer.
    for (const Ref<RectTransform>& r : marks.roots)
        if (r.get() == root) return;
    marks.roots.emplace_back(root);
    // The first mark in a context registers the layout step; the flag keeps later marks from
    // adding it again.
    if (!marks.serviceAdded) {
        PlayerLoop::AddLateFrameService("engine.ui.layout", &LayoutRebuilder::RebuildMarked);
        marks.serviceAdded = true;
    }
}

}  // namespace

void LayoutElement::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(GetComponent<RectTransform>()); }
void LayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(GetComponent<RectTransform>()); }
void LayoutGroup::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(Rect()); }
void LayoutGroup::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(Rect()); }
void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(GetComponent<RectTransform>()); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(GetComponent<RectTransform>()); }

// Groups compete by maximum, but a LayoutElement value replaces the result even when smaller: a
// group needing 80 with minWidth 20 gives 20. With several such elements, the last one set wins.
float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) {
    GameObject* go = rt->gameObject();
    float v = 0.0f;
    for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
        if (g->enabled()) v = std::max(v, g->MinSize(axis));
    for (LayoutElement* e : go->GetComponents<LayoutElement>()) {
        float o = axis == 0 ? e->minWidth : e->minHeight;
        if (e->enabled() && o >= 0.0f) v = o;
    }
    return v;
}

float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
    GameObject* go = rt->gameObject();
    float v = 0.0f;
    for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
        if (g->enabled()) v = std::max(v, g->PreferredSize(axis));
    for (Text* t : go->GetComponents<Text>())
        if (t->enabled()) v = std::max(v, axis == 0 ? t->preferredWidth() : t->preferredHeight());
    for (Image* img : go->GetComponents<Image>())
        if (img->enabled())
            if (auto s = img->sprite()) v = std::max(v, axis == 0 ? s->rect().width : s->rect().height);
    for (LayoutElement* e : go->GetComponents<LayoutElement>()) {
        float o = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (e->enabled() && o >= 0.0f) v = o;
    }
    // Preferred is never below min, even when a LayoutElement says so: preferredWidth 50 with
    // minWidth 80 gives 80. The clamp in SetLayout needs this order of its bounds.
    return std::max(v, GetMinSize(rt, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
    GameObject* go = rt->gameObject();
    float v = 0.0f;
    for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
        if (g->enabled()) v = std::max(v, g->FlexibleSize(axis));
    for (LayoutElement* e : go->GetComponents<LayoutElement>()) {
        float o = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (e->enabled() && o >= 0.0f) v = o;
    }
    return v;
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* go = t->GetChild(i)->gameObject();
        // Tests the child's own active flag, so a group under an inactive parent can still be
        // measured.
        if (!go->activeSelf() || IgnoresLayout(go)) continue;
        if (RectTransform* rt = go->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

float LayoutGroup::Alignment(int axis) const {
    // The anchor values run row by row, three to a row: 5 is column 2 and row 1, so 1.0 across and
    // 0.5 down.
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Changes only the given axis of the anchors, size and position, so the height pass leaves the
// widths just set as they are.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    // Anchored at the parent's top left: x runs right from the left edge, y down from the top.
    Vector2 amin = child->anchorMin(), amax = child->anchorMax();
    SetAxis(amin, axis, axis == 0 ? 0.0f : 1.0f);
    SetAxis(amax, axis, axis == 0 ? 0.0f : 1.0f);
    child->anchorMin(amin);
    child->anchorMax(amax);
    Vector2 sd = child->sizeDelta();
    SetAxis(sd, axis, size);
    child->sizeDelta(sd);
    Vector2 ap = child->anchoredPosition();
    float pivot = Axis(child->pivot(), axis);
    // anchoredPosition runs from the anchor to the pivot, with y pointing up. For pos 10 and size
    // 100, a pivot of 0.25 gives x = 10 + 25 = 35, but y = -10 - 75 = -85.
    SetAxis(ap, axis, axis == 0 ? pos + size * pivot : -pos - size * (1.0f - pivot));
    child->anchoredPosition(ap);
}

float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform* child, int axis, int kind) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // A child whose size is not controlled reports its present size as both min and preferred, so
    // it can neither shrink nor grow.
    if (!control) return kind == 2 ? (expand ? 1.0f : 0.0f) : RectSize(child, axis);
    if (kind == 0) return LayoutUtility::GetMinSize(child, axis);
    if (kind == 1) return LayoutUtility::GetPreferredSize(child, axis);
    return std::max(LayoutUtility::GetFlexibleSize(child, axis), expand ? 1.0f : 0.0f);
}

// Adds the children up along the main axis and takes the largest across it. Children of 50 and 80
// with spacing 10 and padding 5 on each side need 150 along and 90 across. A flexible total is a
// sum of weights, so it gets no spacing or padding.
float HorizontalOrVerticalLayoutGroup::Total(int axis, int kind) const {
    std::vector<RectTransform*> children = Children();
    float total = 0.0f;
    for (RectTransform* c : children) {
        float s = ChildSize(c, axis, kind);
        total = axis == m_mainAxis ? total + s : std::max(total, s);
    }
    if (kind == 2) return total;
    if (axis == m_mainAxis && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return total + Padding(axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* rt = Rect();
    if (!rt) return;
    std::vector<RectTransform*> children = Children();
    float room = RectSize(rt, axis) - Padding(axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    if (axis != m_mainAxis) {
        for (RectTransform* c : children) {
            float pref = ChildSize(c, axis, 1);
            bool expand = ChildSize(c, axis, 2) > 0.0f;
            // An expanding child fills the room but keeps its min; otherwise the room is held
            // between min and preferred, so room 100 with min 20 and preferred 60 gives 60.
            float size = control ? (expand ? std::max(room, ChildSize(c, axis, 0)) : std::clamp(room, ChildSize(c, axis, 0), pref)) : pref;
            // A child larger than the room gets a negative offset here: 140 in a room of 100,
            // centred, starts 20 before the padding edge.
            SetChildAlongAxis(c, axis, PaddingStart(axis) + (room - size) * Alignment(axis), size);
        }
        return;
    }
    // Total includes the padding, which room has already lost, so it is taken off again. Spacing
    // stays in both totals and cancels out in the differences below.
    float minTotal = Total(axis, 0) - Padding(axis), prefTotal = Total(axis, 1) - Padding(axis);
    float flexTotal = Total(axis, 2);
    float spacingTotal = children.size() > 1 ? spacing * static_cast<float>(children.size() - 1) : 0.0f;
    // Between min and preferred first, then the room left goes to flexible children.
    float prefShare = prefTotal > minTotal ? std::clamp((room - minTotal) / (prefTotal - minTotal), 0.0f, 1.0f) : 1.0f;
    // The size handed out per unit of flexible weight: room 200 over a preferred total of 100,
    // with weights 1 and 3, gives 25 a unit, so 25 and 75.
    float extra = room > prefTotal && flexTotal > 0.0f ? (room - prefTotal) / flexTotal : 0.0f;
    float used = spacingTotal;
    std::vector<float> sizes;
    for (RectTransform* c : children) {
        float mn = ChildSize(c, axis, 0), pref = ChildSize(c, axis, 1);
        // With min and preferred sizes of 20 and 60, and 20 and 40, a room of 70 without spacing
        // gives a share of (70 - 40) / (100 - 40) = 0.5, so the children get 40 and 30.
        float size = control ? mn + (pref - mn) * prefShare + ChildSize(c, axis, 2) * extra : pref;
        if (!control) size = RectSize(c, axis);
        sizes.push_back(size);
        used += size;
    }
    // Once flexible children have taken the extra room, nothing is left to align. A block longer
    // than the room starts at the padding and runs over the far end.
    float pos = PaddingStart(axis) + (extra > 0.0f && control ? 0.0f : std::max(0.0f, room - used) * Alignment(axis));
    for (std::size_t i = 0; i < children.size(); ++i) {
        SetChildAlongAxis(children[i], axis, pos, sizes[i]);
        pos += sizes[i] + spacing;
    }
}

void GridLayoutGroup::Grid(int n, float width, int& columns, int& rows) const {
    int count = std::max(1, constraintCount);
    if (n <= 0) {
        columns = rows = 0;
        return;
    }
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up: 7 children in 2 rows need 4 columns.
        columns = (n + count - 1) / count;
    } else {
        float cell = cellSize.x + spacing.x;
        // The last column needs no gap after it, so one spacing is added to the width first: 320
        // wide with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
        columns = cell > 0.0f ? static_cast<int>(std::floor((width - float(padding.left + padding.right) + spacing.x) / cell)) : n;
        // At least one column, however narrow the group, also keeps the division for rows valid.
        columns = std::clamp(columns, 1, n);
    }
    columns = std::min(columns, n);
    // Rows follow from the columns even when the row count is fixed: 5 children with a count of 4
    // give 2 columns and so 3 rows.
    rows = (n + columns - 1) / columns;
}

// The preferred height depends on the group's present width, through the number of columns, so it
// is right only once the widths are set.
float GridLayoutGroup::PreferredSize(int axis) const {
    int n = static_cast<int>(Children().size());
    int columns = 0, rows = 0;
    RectTransform* rt = Rect();
    Grid(n, rt ? rt->rect().width : 0.0f, columns, rows);
    if (axis == 0 && constraint == Constraint::Flexible) columns = n;  // as wide as one row of all
    int cells = axis == 0 ? columns : rows;
    float cell = axis == 0 ? cellSize.x : cellSize.y, gap = axis == 0 ? spacing.x : spacing.y;
    return Padding(axis) + (cells > 0 ? cells * cell + (cells - 1) * gap : 0.0f);
}

void GridLayoutGroup::SetLayout(int axis) {
    RectTransform* rt = Rect();
    if (!rt) return;
    std::vector<RectTransform*> children = Children();
    int columns = 0, rows = 0;
    Grid(static_cast<int>(children.size()), rt->rect().width, columns, rows);
    float cell = axis == 0 ? cellSize.x : cellSize.y, gap = axis == 0 ? spacing.x : spacing.y;
    int cells = axis == 0 ? columns : rows;
    float block = cells > 0 ? cells * cell + (cells - 1) * gap : 0.0f;
    float start = PaddingStart(axis) + std::max(0.0f, RectSize(rt, axis) - Padding(axis) - block) * Alignment(axis);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Fills row by row: with 3 columns, child 4 lands in column 1 of row 1. Columns is 0 only
        // when there are no children, and then the loop does not run.
        int index = axis == 0 ? static_cast<int>(i) % columns : static_cast<int>(i) / columns;
        SetChildAlongAxis(children[i], axis, start + index * (cell + gap), cell);
    }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rt) { Mark(rt, false); }

void LayoutRebuilder::MarkDimensionsChanged(RectTransform* rt) { Mark(rt, true); }

bool LayoutRebuilder::rebuilding() { return Marks().rebuilding > 0; }

void LayoutRebuilder::RebuildMarked() {
    LayoutMarks& marks = Marks();
    if (marks.roots.empty() || marks.rebuilding > 0) return;
    std::vector<Ref<RectTransform>> marked;
    // Takes the list over before any rebuild, so the roots handled here are gone from it and later
    // marks start a new one.
    marked.swap(marks.roots);
    std::vector<RectTransform*> live;
    for (const Ref<RectTransform>& r : marked)
        if (RectTransform* rt = r.get(); rt && rt->gameObject()->activeInHierarchy()) live.push_back(rt);
    // A root below another marked root is laid out with it, so each element is laid out once.
    for (RectTransform* rt : live) {
        bool inside = false;
        // Compares each root with every other one; an ancestor at any height counts, not just the
        // direct parent.
        for (RectTransform* other : live)
            if (other != rt && rt->transform()->IsChildOf(other->transform())) inside = true;
        if (!inside) ForceRebuildLayoutImmediate(rt);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
    RebuildScope scope;
    // Both walks visit a parent before its children, so an element's own size is settled before
    // its content is laid out in it.
    for (int axis = 0; axis < 2; ++axis)
        ForEachElement(rt, [axis](RectTransform* e) {
            for (ContentSizeFitter* f : e->gameObject()->GetComponents<ContentSizeFitter>()) {
                // Checking enabled is enough here, since the walk has already skipped inactive
                // objects.
                if (!f->enabled()) continue;
                auto mode = axis == 0 ? f->horizontalFit : f->verticalFit;
                if (mode == ContentSizeFitter::FitMode::Unconstrained) continue;
                float size = mode == ContentSizeFitter::FitMode::MinSize ? LayoutUtility::GetMinSize(e, axis)
                                                                          : LayoutUtility::GetPreferredSize(e, axis);
                // The size the anchors leave, made up by sizeDelta.
                float parentSize = 0.0f;
                // Without a parent rectangle the anchors leave nothing, and sizeDelta becomes the
                // full size.
                if (RectTransform* p = e->parentRect()) parentSize = RectSize(p, axis);
                Vector2 sd = e->sizeDelta();
                SetAxis(sd, axis, size - (Axis(e->anchorMax(), axis) - Axis(e->anchorMin(), axis)) * parentSize);
                e->sizeDelta(sd);
            }
            // Groups run after the fitters on the same element, because SetLayout reads the size
            // the fitter has just set.
            for (LayoutGroup* g : e->gameObject()->GetComponents<LayoutGroup>())
                if (g->enabled()) g->SetLayout(axis);
        });
}

}  // namespace engine
