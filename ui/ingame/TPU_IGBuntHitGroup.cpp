/*
 * Looks up the bunt stick and its cancel button by their paths under the root, and on request puts
 * the stick's background and knob back on one common start point.
 */
#include "ui/ingame/TPU_IGBuntHitGroup.h"

#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

void TPU_IGBuntHitGroup::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_BuntStick = ObjectAt(root, "BuntStick");
    m_BSBackGround = ComponentAt<RectTransform>(root, "BuntStick/BackGround");
    m_BSGraphic = ComponentAt<RectTransform>(root, "BuntStick/Graphic");
    m_BuntCancel = ComponentAt<engine::Button>(root, "BuntCancel");
}

void TPU_IGBuntHitGroup::SetActive(bool bActive) {
    ShowObject(m_RootObj.get(), bActive);
}

void TPU_IGBuntHitGroup::BuildUIFromPlayInfo() {
    // One shared point keeps the knob centred on its background; a part that was not found is
    // skipped.
    const Vector3 start(0.0f, -345.0f, 0.0f);
    if (RectTransform* back = m_BSBackGround.get()) back->transform()->localPosition(start);
    if (RectTransform* knob = m_BSGraphic.get()) knob->transform()->localPosition(start);
}

}  // namespace ballpark
