/*
 * Finds the panel's left and right groups by name and shows or hides the whole panel through its
 * root.
 */
#include "ui/ingame/TPU_IGDefencePlay.h"

#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

void TPU_IGDefencePlay::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_LeftGroup = ObjectAt(root, "LGroup");
    m_RightGroup = ObjectAt(root, "RGroup");
}

void TPU_IGDefencePlay::SetActive(bool bActive) { ShowObject(m_RootObj.get(), bActive); }

}  // namespace ballpark
