#pragma once
// TutorialGuideOutlet: what the lobby guide tells the rest of the client of its progress, reached as
// TPUIManager::TUTORIAL_UI() while the guide is shown. The guide registers itself with the UI manager
// when it opens and takes itself off when it closes.
//
// LobbyGuideOutlet: the guide as the UI manager and the screens drive it. The layer that builds the
// guide gives one to the UI manager (TPUIManager::TUTORIAL_GUIDE), which keeps it for its whole life
// and builds, steps and destroys its overlay on the tutorial's UI events.
#include <cstdint>
#include <string>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

// The lobby guide's steps; step n shows panel n.
#define ENUM_TYPE TUTORIAL_UI_STEP
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/TUTORIAL_UI_STEP.def"
#include "engine/enum/EnumDefine.inc"

class TutorialGuideOutlet {
public:
    virtual ~TutorialGuideOutlet() = default;
    // True once the guide's open-pack button has been pressed.
    virtual bool OPEN_PACK_CLICK() const = 0;
};

class LobbyGuideOutlet {
public:
    // The steps the lobby names.
    static constexpr int32_t kMatchPlayStep = static_cast<int32_t>(TUTORIAL_UI_STEP::E_MATCH_PLAY);
    static constexpr int32_t kOpenPackageStep = static_cast<int32_t>(TUTORIAL_UI_STEP::E_OPEN_PACKAGE);
    static constexpr int32_t kGoTeamInfoStep = static_cast<int32_t>(TUTORIAL_UI_STEP::E_GO_TEAMINFO);

    virtual ~LobbyGuideOutlet() = default;
    // Builds the overlay under the parent from the template (or shows it again when it exists).
    virtual void Initialize(Transform* parent, const std::string& templateName) = 0;
    virtual void Destroy() = 0;
    virtual void SetActive(bool bActive) = 0;
    // True while the overlay exists and shows.
    virtual bool IsShown() const = 0;
    virtual void SetActive_TutorialUI(int32_t step, bool bActive) = 0;
    virtual void SetTutorialStep(int32_t step) = 0;
    virtual void NextStep() = 0;
    virtual int32_t CURRENT_STEP() const = 0;
    // The open-pack press of step 1, and the finger put back on the current step.
    virtual void Setp1_OepnBTClick() = 0;
    virtual void Step1_FingerActive() = 0;
};

}  // namespace ballpark
