#pragma once
// TPU_TeamInfoCustomizing: a look panel for a team screen, with the customizing screen's skin,
// face, hair and beard toggles; no screen builds it yet. Its objects below the root:
//
//     MainGroup, SkinAndFaceGroup, BackNumberGroup, HairAndBeardGroup                 panels
//     SkinAndFaceGroup/SkinGroup/Item{0-2}, SkinAndFaceGroup/FaceGroup/Item{0-9}      toggles
//     HairAndBeardGroup/HairGroup/Item{0-3}, HairAndBeardGroup/BeardGroup/Item{0-3}   toggles
#include <array>

#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_TeamInfoCustomizing : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_TEAMINFO_CUSTOMIZING; }
    void ClearData() {}

    // Toggle i of each group on exactly when i is the given value, silently.
    void FillData(int skinType, int faceIndex, int hairIndex, int beardIndex);

    engine::Toggle* SKIN(int i) const { return m_UISkinGroup.at(static_cast<std::size_t>(i)).get(); }
    engine::Toggle* FACE(int i) const { return m_UIFaceGroup.at(static_cast<std::size_t>(i)).get(); }
    engine::Toggle* HAIR(int i) const { return m_UIHairGroup.at(static_cast<std::size_t>(i)).get(); }
    engine::Toggle* BEARD(int i) const { return m_UIBeardGroup.at(static_cast<std::size_t>(i)).get(); }

private:
    Ref<Transform> m_RootObj;
    Ref<GameObject> m_MainGroup;
    Ref<GameObject> m_SkinAndFaceGroup;
    Ref<GameObject> m_BackNumberGroup;
    Ref<GameObject> m_HairAndBeardGroup;
    std::array<Ref<engine::Toggle>, 3> m_UISkinGroup;
    std::array<Ref<engine::Toggle>, 10> m_UIFaceGroup;
    std::array<Ref<engine::Toggle>, 4> m_UIHairGroup;
    std::array<Ref<engine::Toggle>, 4> m_UIBeardGroup;
};

}  // namespace ballpark
