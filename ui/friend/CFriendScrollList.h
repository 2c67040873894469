#pragma once
// CFriendScrollList: a component on the scrolled content of a friend-screen list. It keeps the
// content inside its bounds each frame and tells the list's owner when the user has scrolled (a
// move of more than m_fScrollNotiyY, looked at no more than every 0.1 s of game time): the friend
// list closes its per-friend menu, the message tab is told (OnScroll). Game time is the
// accumulated frame time of the mouse manager (the engine's time without one).
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Engine.h"

namespace ballpark {

class CFriendScrollList : public Cloneable<CFriendScrollList> {
public:
    enum class enumScollOwnerType : std::int32_t { none = 0, friend_list = 1, friend_battle = 2, friend_message = 3 };
    // Below this content height the content stays at the top.
    static constexpr float kMinScrollHeight = 400.0f;
    // The scroll limit is the rows' height plus this, and at least kMinViewHeight.
    static constexpr float kViewMargin = 500.0f;
    static constexpr float kMinViewHeight = 1800.0f;
    static constexpr float kReportSeconds = 0.1f;

    void Awake() override { useGUILayout(false); }
    void Update() override;

    // The content back at the top (its height position 0).
    void SetFirst();
    void SetType(enumScollOwnerType eOwner) { m_eOwnerType = eOwner; }
    // The rows' height and the scroll limit for that many rows; the report clock restarts.
    void SetHeight(std::int32_t nRows);
    float GetLocalPosY() const;
    // The accumulated game time the reports are timed on.
    static float GameTime();

    Ref<RectTransform> m_tr;
    float m_UnitHeight = 0.0f;
    float m_ViewHeight = 0.0f;
    Vector3 m_vPos;
    Vector3 m_vOldPos;
    float m_fDeltatTime = 0.0f;
    float m_Height = 0.0f;
    float m_RectHeight = 0.0f;
    float m_fScrollNotiyY = 5.0f;
    enumScollOwnerType m_eOwnerType = enumScollOwnerType::none;

private:
    void Report();
};

}  // namespace ballpark
