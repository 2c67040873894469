#pragma once
// TPU_IGBallType: the six pitch buttons "BType0" … "BType5" of the pitch choice stage, the pitching
// lesson and the practice input. Each button shows a pitch of the pitcher in slot order: its grade
// ("Back/Grade"), its spin direction ("Dir", mirrored by the camera side and the pitching hand), its
// top speed ("Speed") and its name ("Name"). The buttons carry their button ids in the template.
//
//     pitches.SetUIObject(stageRoot);
//     pitches.FillData(*pitcher->PLAYER_CARD());
#include <array>
#include <cstdint>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class PlayerCard;

struct BALL_TYPE {
    Ref<engine::Button> m_Button;
    Ref<engine::Image> m_Grade;
    Ref<engine::Image> m_SpinDir;
    Ref<engine::Text> m_MaxSpeed;
    Ref<engine::Text> m_PitchNmae;
};

class TPU_IGBallType : public TPUIObject {
public:
    static constexpr int kButtons = 6;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_BALLTYPE; }

    // Shows one button per pitch of the card (at most six) and hides the rest.
    void FillData(const PlayerCard& card);
    // The card's top speed for the ball id: "{n}KM", or "{n}MPH" with the metric option on; "None"
    // when the ball data table has no row for the id.
    static std::string GetMaxBallSpeed(const PlayerCard& card, int32_t ballID);
    // The spin-direction sprite name of a pitch: the mirrored "_2" form when the batter camera is on
    // for a left-handed pitcher or off for a right-handed one.
    static std::string GetSpinDirSprName(int32_t pitch, bool leftPitcher);

    void HideEffect() {}
    void ShowEffect() {}
    void OnEnterModule(int32_t) {}
    void OnClick(int32_t) {}
    void OnValueChange(int32_t, bool) {}
    void OnValueChange(int32_t, int32_t) {}

    const BALL_TYPE& Ball(int i) const { return m_BallType[static_cast<size_t>(i)]; }

private:
    Ref<Transform> m_RootObj;
    std::array<BALL_TYPE, kButtons> m_BallType;
};

}  // namespace ballpark
