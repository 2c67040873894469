#pragma once
// InfiniteScrollExt: the endless cyclic scroll of a developer sample scene (a prototype). At set-up
// the active children of the content become the row templates (in reverse order) and are hidden;
// rows are then made from the templates in turn until they cover the view, each labelled
// "번호={n}" in its child "lab_Name" with a running number. A drag that reaches the content's
// leading edge puts a row made from the previous template (cyclically) first, and one that reaches
// the trailing edge adds a row from the next template at the end, so the list never ends. A row's
// size is its layout element's minimum size plus the content grid's spacing. Every frame the
// content's position and size and the view's size are written into the texts named
// "LocalPosition", "ContensSize" and "ViewSize", when the scene has them.
//
// InfiniteHorizontalScroll is the same along x: rows are added leftward, the content moves by minus
// the row's width.
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"

namespace ballpark {

class InfiniteScrollExt : public Cloneable<InfiniteScrollExt, engine::ScrollRect> {
public:
    InfiniteScrollExt() = default;

    bool initOnAwake = false;
    Ref<RectTransform> _t;
    std::vector<Ref<RectTransform>> prefabItems;  // the row templates
    int itemTypeStart = 0;  // the template of the next row put first
    int itemTypeEnd = 0;    // the template of the next row added at the end
    bool init = false;
    Vector2 dragOffset;
    Ref<engine::Text> m_LocalPosition;
    Ref<engine::Text> m_ContensSize;
    Ref<engine::Text> m_ViewSize;
    int makeCount = 0;
    Ref<RectTransform> theFirst;  // the fifth row made

    void Awake() override;
    void Update() override;
    void OnDrag(engine::PointerEventData& eventData) override;

    // Takes the templates and fills the view; once.
    void Init();
    // A row from the previous template put first, the content and the drag offset moved by its
    // size so that the rows stay in place.
    void NewItemAtStart();
    // A row from the next template added at the end.
    void NewItemAtEnd();
    // The vertical normalised position.
    void CenterToItem(float rate) { verticalNormalizedPosition(rate); }

protected:
    // The row's size along the scroll axis.
    virtual float ItemSize(const RectTransform* item) const;
    // Moves the content along the scroll axis by a row's size, towards the end.
    virtual void MoveContent(float size);
    // How far the content has moved along the axis from its start.
    virtual float ContentOffset() const;

    Vector2 Spacing() const;
    // The minimum size of a row's layout element (0 without one) per axis.
    static Vector2 MinSize(const RectTransform* item);

private:
    RectTransform* MakeItem(int templateIndex);
    float m_lastReported = 0.0f;
};

class InfiniteHorizontalScroll : public Cloneable<InfiniteHorizontalScroll, InfiniteScrollExt> {
public:
    InfiniteHorizontalScroll() = default;

protected:
    float ItemSize(const RectTransform* item) const override;
    void MoveContent(float size) override;
    float ContentOffset() const override;
};

}  // namespace ballpark
