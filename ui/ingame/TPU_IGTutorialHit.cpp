/*
 * Looks up the parts of one lesson panel by path under its root, then shows, hides or repositions
 * them through the stored references. SetUIObject has to run before the other methods, which have
 * nothing to act on until then.
 */
#include "ui/ingame/TPU_IGTutorialHit.h"

#include "ui/ingame/IGWidgetBinding.h"
#include "ui/ingame/IGWidgetParts.h"

namespace ballpark {

namespace {

Transform* Find(Transform* root, const char* path) { return root ? root->Find(path) : nullptr; }

}  // namespace

void TPU_IGTutorialHit::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_HitButton = ObjectAt(root, "HitButton");
    m_HitStick = ObjectAt(root, "HitStick");
    m_HitStickBack = Find(root, "HitStick/BackGround");
    m_HitStickFront = Find(root, "HitStick/Graphic");
    m_HitPStickBack = Find(root, "HitButton/BackGround");
    m_HitPStickFront = Find(root, "HitButton/Graphic");
    m_TutFinger = Find(root, "Finger");
    if (GameObject* button = m_HitButton.get()) IGSetActive(button->transform(), false);
}

void TPU_IGTutorialHit::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }

void TPU_IGTutorialHit::ActiveHitStick() {
    if (GameObject* stick = m_HitStick.get()) IGSetActive(stick->transform(), true);
    if (GameObject* button = m_HitButton.get()) IGSetActive(button->transform(), false);
    // Both images are children of HitStick and localPosition is relative to it, so this drops
    // whatever offset they had gained there.
    for (Transform* image : {m_HitStickBack.get(), m_HitStickFront.get()})
        if (image) image->localPosition(Vector3(0.0f, kStickImageY, 0.0f));
}

void TPU_IGTutorialHit::SetActiveFinger(bool bActive) { IGSetActive(m_TutFinger.get(), bActive); }

}  // namespace ballpark
