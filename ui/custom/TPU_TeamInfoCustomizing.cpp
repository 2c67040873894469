/*
 * Binds the panels and look toggles of a team screen by path and marks the toggles that match a
 * given look. SetUIObject has to run before FillData, which works on the bound groups.
 */
#include "ui/custom/TPU_TeamInfoCustomizing.h"

#include "ui/custom/LookToggles.h"

namespace ballpark {

using namespace look_toggles;

void TPU_TeamInfoCustomizing::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_MainGroup = ObjectAt(root, "MainGroup");
    m_SkinAndFaceGroup = ObjectAt(root, "SkinAndFaceGroup");
    m_BackNumberGroup = ObjectAt(root, "BackNumberGroup");
    m_HairAndBeardGroup = ObjectAt(root, "HairAndBeardGroup");
    Bind(m_UISkinGroup, root, "SkinAndFaceGroup/SkinGroup");
    Bind(m_UIFaceGroup, root, "SkinAndFaceGroup/FaceGroup");
    Bind(m_UIHairGroup, root, "HairAndBeardGroup/HairGroup");
    Bind(m_UIBeardGroup, root, "HairAndBeardGroup/BeardGroup");
}

void TPU_TeamInfoCustomizing::SetActive(bool bActive) {
    if (Transform* root = m_RootObj.get()) root->gameObject()->SetActive(bActive);
}

// Each group is marked on its own: skinType 2 turns on Item2 alone, while 3 leaves all three skin
// toggles off and the other groups unaffected.
void TPU_TeamInfoCustomizing::FillData(int skinType, int faceIndex, int hairIndex, int beardIndex) {
    Mark(m_UISkinGroup, skinType);
    Mark(m_UIFaceGroup, faceIndex);
    Mark(m_UIHairGroup, hairIndex);
    Mark(m_UIBeardGroup, beardIndex);
}

}  // namespace ballpark
