/*
 * Binds the time menu's root and its quit dialog, and switches that root on or off with no
 * transition.
 */
#include "ui/ingame/TPU_IGTimeMenuGroup.h"

#include "ui/ingame/IGWidgetBinding.h"
#include "ui/ingame/IGWidgetParts.h"

namespace ballpark {

void TPU_IGTimeMenuGroup::SetUIObject(Transform* root) {
    m_Root = root;
    m_QuitDialog = IGComponentAt<engine::RectTransform>(root, "QuitDialog");
}

void TPU_IGTimeMenuGroup::SetActive(bool bActive) { IGSetActive(m_Root.get(), bActive); }

}  // namespace ballpark
