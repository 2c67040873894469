/*
 * Holds a widget's root and rect transform from load to destruction. LoadRoot only creates the
 * hidden object, so a derived class has to call BindRoot before showing or moving reaches the
 * scene. With no root bound, those calls change nothing there.
 */
#include "ui/friend/FriendUpperWidget.h"

#include "engine/scene/Scene.h"
#include "ui/friend/FriendWidgetLoad.h"

namespace ballpark {
namespace {

constexpr float kArrived = 1.0f;

}  // namespace

GameObject* FriendUpperWidget::LoadRoot(Transform* parent, const std::string& path, int32_t siblingIndex) {
    GameObject* go = LoadFriendWidget(parent, path, siblingIndex);
    if (!go) return nullptr;
    go->SetActive(false);
    return go;
}

void FriendUpperWidget::BindRoot(Transform* root) {
    m_RootObj = root;
    m_rectTr = root ? root->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void FriendUpperWidget::ShowRoot(bool bShow) {
    Transform* root = m_RootObj.get();
    if (root && root->gameObject()->activeSelf() != bShow) root->gameObject()->SetActive(bShow);
}

bool FriendUpperWidget::RootShown() const {
    const Transform* root = m_RootObj.get();
    return root && root->gameObject()->activeSelf();
}

void FriendUpperWidget::SetAnchored(const Vector3& position) {
    if (engine::RectTransform* rect = m_rectTr.get()) rect->anchoredPosition(Vector2(position.x, position.y));
}

bool FriendUpperWidget::SlideStep(Vector3& cur, const Vector3& target, float step) {
    cur = Vector3::MoveTowards(cur, target, step);
    SetAnchored(cur);
    // With step 5 and 5.5 units to go, the move leaves 0.5, which is below kArrived, so cur snaps
    // to the target.
    if (Vector3::Distance(cur, target) >= kArrived) return false;
    cur = target;
    SetAnchored(cur);
    return true;
}

void FriendUpperWidget::DestroyRoot() {
    // Both references are dropped after this, so later calls find no root and do nothing.
    if (Transform* root = m_RootObj.get()) DestroyImmediate(root->gameObject());
    m_RootObj = nullptr;
    m_rectTr = nullptr;
}

}  // namespace ballpark
