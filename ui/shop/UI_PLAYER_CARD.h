#pragma once
// UI_PLAYER_CARD: one card picture of the shop's widgets (a player offer in the buy popup, a daily
// player slot), bound under the picture's transform.
#include <array>

#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"

namespace ballpark {

class PlayerCard;

class UI_PLAYER_CARD {
public:
    void SetUIObject(Transform* root);
    // The whole card: back, level, overall, photo, copies toward the next upgrade, position, name.
    void FillData(const PlayerCard& card);

    Ref<Transform> m_RootObj;
    Ref<engine::Image> m_GradeBG;
    Ref<engine::RawImage> m_Photo;
    Ref<GameObject> m_UpgradeGroup;
    Ref<GameObject> m_CardMark;
    std::array<Ref<engine::Image>, 2> m_ImageLevel;
    std::array<Ref<engine::Image>, 3> m_ImageOverall;
    Ref<engine::Slider> m_CountGauge;
    Ref<engine::Image> m_MainPosition;
    Ref<engine::Text> m_PlayerName;
    Ref<engine::Text> m_Count;
};

}  // namespace ballpark
