#pragma once
// UmpireAttachList: the equipment parts of an umpire body (a component of the umpire template, whose
// references the template sets): cap, face, hair, upper body, pants, arm, shoes, left hand and right
// hand, and the list built from them in that order.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class UmpireAttachList : public Cloneable<UmpireAttachList> {
public:
    static constexpr int kPartCount = 9;

    void Awake() override { useGUILayout(false); }

    // The nine parts in equipment order (a part the template lacks stands as none); kept until
    // ClearAttachList.
    const std::vector<Ref<GameObject>>& BuildAttachList();
    void ClearAttachList() { m_AttachList.clear(); }
    const std::vector<Ref<GameObject>>& ATTACH_LIST() const { return m_AttachList; }

    Ref<GameObject> m_CAP;
    Ref<GameObject> m_FACE;
    Ref<GameObject> m_HAIR;
    Ref<GameObject> m_UP_BODY;
    Ref<GameObject> m_PANTS;
    Ref<GameObject> m_ARM;
    Ref<GameObject> m_SHOES;
    Ref<GameObject> m_HAND_L;
    Ref<GameObject> m_HAND_R;

private:
    std::vector<Ref<GameObject>> m_AttachList;
};

}  // namespace ballpark
