#pragma once
// Layout: layout groups that place their children, size fitters that size an element to its content,
// and the sizes elements ask for. Computed with no renderer.
//
// - An element's min, preferred and flexible sizes per axis (LayoutUtility): the largest that a
//   layout source on its object gives (a Text gives its preferred width and height, an Image its
//   sprite's size, a layout group what its children need); a LayoutElement's values at 0 or above
//   override them. An element with a LayoutElement that ignores layout, or an inactive one, is left
//   out of its parent's group.
// - HorizontalLayoutGroup / VerticalLayoutGroup place the children in sibling order along their axis
//   from the padding inward, spacing between; with childControlWidth/Height they size the children
//   (preferred size, plus a share of the room left by flexible size or, with childForceExpand, shared
//   equally), else they keep the children's sizes. childAlignment places the block in the room left.
//   Children are anchored at the group's top left.
// - GridLayoutGroup places cellSize cells in rows from the top left (constraint: a fixed number of
//   columns or rows, else as many columns as fit).
// - ContentSizeFitter sizes its own element to its min or preferred size per axis.
// Layout is rebuilt top-down, all widths first and then all heights (a text's height follows its
// width), by LayoutRebuilder::ForceRebuildLayoutImmediate on an element at once, and in the frame:
// an element marked for rebuild (LayoutRebuilder::MarkLayoutForRebuild) is laid out at the frame's
// layout step, after LateUpdate (engine/loop/PlayerLoop.h), once however often it was marked. A mark
// climbs to the layout root: from the element up through the parents that hold an enabled layout
// group, since each of them sizes or places what is below; nothing is marked when the element is
// neither a layout group or size fitter itself nor in a group. What marks by itself:
// - a Text's text or any setting that changes its size, an Image's sprite (Graphic::SetLayoutDirty);
// - a RectTransform's size, anchors or pivot set to new values outside a rebuild;
// - a layout group, size fitter, layout element or graphic becoming enabled and active, or ending so.
// Everything else that changes a layout (the public fields of a layout group or layout element, the
// children's order, a destroyed child, a child with neither a graphic nor a layout element
// activated) marks through MarkLayoutForRebuild. Marks made while a rebuild runs are ignored (the
// rebuild itself sets sizes). The interface dump (engine/ui/UiDump.h) rebuilds every canvas first.
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

class LayoutElement : public Cloneable<LayoutElement> {
public:
    LayoutElement() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Below 0: not set.
    float minWidth = -1, minHeight = -1, preferredWidth = -1, preferredHeight = -1, flexibleWidth = -1,
          flexibleHeight = -1;
    bool ignoreLayout = false;
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Sizes this group needs for its children along an axis (0 horizontal, 1 vertical).
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int axis) const = 0;
    // Places (and sizes) the children along the axis.
    virtual void SetLayout(int axis) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
    // The active children that take part in layout, in sibling order.
    std::vector<RectTransform*> Children() const;
    RectTransform* Rect() const { return GetComponent<RectTransform>(); }
    // The alignment fraction along the axis (0 left/top, 0.5 centre, 1 right/bottom).
    float Alignment(int axis) const;
    // Puts the child's edge at pos from the group's left (axis 0) or top (axis 1), with that size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    float Padding(int axis) const { return axis == 0 ? float(padding.left + padding.right) : float(padding.top + padding.bottom); }
    float PaddingStart(int axis) const { return axis == 0 ? float(padding.left) : float(padding.top); }
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    float MinSize(int axis) const override { return Total(axis, 0); }
    float PreferredSize(int axis) const override { return Total(axis, 1); }
    float FlexibleSize(int axis) const override { return Total(axis, 2); }
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : m_mainAxis(mainAxis) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    // kind 0 min, 1 preferred, 2 flexible.
    float Total(int axis, int kind) const;
    float ChildSize(RectTransform* child, int axis, int kind) const;
    int m_mainAxis;
};

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    HorizontalLayoutGroup() : Cloneable(0) {}
};

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() : Cloneable(1) {}
};

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    GridLayoutGroup() = default;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // at least 1 is used

    float MinSize(int axis) const override { return PreferredSize(axis); }
    float PreferredSize(int axis) const override;
    float FlexibleSize(int) const override { return 0.0f; }
    void SetLayout(int axis) override;

private:
    // Columns and rows for n children in the given width.
    void Grid(int n, float width, int& columns, int& rows) const;
};

class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    ContentSizeFitter() = default;
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void OnEnable() override;
    void OnDisable() override;
};

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rt, int axis);
    static float GetPreferredSize(const RectTransform* rt, int axis);
    static float GetFlexibleSize(const RectTransform* rt, int axis);
    static float GetPreferredWidth(const RectTransform* rt) { return GetPreferredSize(rt, 0); }
    static float GetPreferredHeight(const RectTransform* rt) { return GetPreferredSize(rt, 1); }
};

class LayoutRebuilder {
public:
    // Rebuilds the layout of the element and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform* rt);
    // Marks the element's layout root for the frame's layout step (see the notes at the top); null,
    // a destroyed element and one of a template are ignored.
    static void MarkLayoutForRebuild(RectTransform* rt);
    // A new size, anchors or pivot of the element (RectTransform's setters): as above, and the
    // element's own subtree is laid out again even when the element controls no layout, since what
    // stretches with it below may hold groups and fitters.
    static void MarkDimensionsChanged(RectTransform* rt);
    // The frame's layout step: rebuilds the roots marked since the last one, each element once (a
    // root below another is laid out with it); those destroyed or inactive meanwhile are dropped.
    // The frame loop runs it.
    static void RebuildMarked();
    // Whether a rebuild is running.
    static bool rebuilding();
};

}  // namespace engine
