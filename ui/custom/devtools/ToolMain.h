#pragma once
// ToolMain: the animation viewer's scene script. A player model ("Player/AniViewPlayer" of the
// player bundle, with an animator and an ItemAutoAttach) is built as a batter, a pitcher of one of
// the six forms or a first baseman and dressed from the attach file; any state of the name list
// "TBL/AnimListFile" (one state name a line) plays on it, or the slider holds it at a point of the
// selected state. It is the play manager of its scene, so the list and the buttons report to it.
//
// The client ships neither the model resource nor the name list: without the model the build writes
// "LoadedObject == nul Player/AniViewPlayer" to the error log and there is no model; without the
// list the list stays empty.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "foundation/SampleBehaviour.h"
#include "foundation/Engine.h"
#include "foundation/PlayerTypes.h"
#include "foundation/SIPLAYER_ROLE.h"

namespace ballpark {

class AniViewFiller;
class ItemAutoAttach;
class ScreenShot;

class ToolMain : public Cloneable<ToolMain, SampleBehaviour> {
public:
    static constexpr const char* kModelResource = "Player/AniViewPlayer";
    static constexpr const char* kNameList = "TBL/AnimListFile";

    Ref<AniViewFiller> m_Filler;
    Ref<ScreenShot> m_ScreenShot;
    Ref<GameObject> m_ClonePlayer;
    Ref<engine::Animator> m_Animator;
    Ref<ItemAutoAttach> m_AutoAttach;
    bool m_bLeftHand = false;
    SIPLAYER_ROLE m_ePlayerRole = SIPLAYER_ROLE::eSR_BATTER;
    PITCHER_HAND m_ePitcherHand = PITCHER_HAND::ePH_RP_OVER;

    // Registers as the scene's play manager (TINFO's, not the registry's) and sets the render
    // quality to 1.
    void Awake() override;
    // Fills the list from the name list.
    void Start() override;

    // The state names of the name list, every line as it stands; empty when the list is missing.
    static std::vector<std::string> LoadAnimListFile();
    // Builds the model again (the one before destroyed at once); false without the model resource.
    bool BuildPlayer();
    void OnSliderValueChange(float fValue);

    using SampleBehaviour::OnClick;
    using SampleBehaviour::OnValueChange;
    void OnClick(int32_t iButton) override;
    void OnValueChange(int32_t iControl, bool bOn) override;
    void OnValueChange(int32_t iControl, int32_t iValue) override;
};

}  // namespace ballpark
