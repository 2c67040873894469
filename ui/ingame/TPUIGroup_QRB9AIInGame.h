#pragma once
// TPUIGroup_QRB9AIInGame: the in-game screen of the two local whole-match modes, the match against
// an AI team and the simulated match (group 21, template "UIPrefabs/UIGroupQRB9AIInGame"). The
// router opens it in place of the developer launcher when either match enters its preparation
// state, and it follows the match from there to the game-end pages:
//
//     OnEnterModule  the match's states   -> show, hide, fade and fill widgets, then the input switcher
//     OnPlayEvent    the play events      -> the shared table of the local screens
//     OnClick        the buttons          -> time menu, game-end detail, else the input switcher
//     OnUIEvent      the screen's events  -> the end of the screen transition
//
// State 4 entered while the UI manager's in-game fade background shows starts the screen
// transition: the group pushes itself event 49, and 0.5 s of real time later event 50, which
// switches the background off. The game end's confirm and the time menu's quit reach the match
// after this group, which ends with event 214 back to the launcher.
//
// It reads no packet: while it is current the game channel's packets (mail, friends, shop) go on
// to their readers.
#include <any>
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "ui/ingame/LocalInGameGroup.h"
#include "ui/ingame/TPU_IGInput.h"

namespace ballpark {

class TPUIGroup_QRB9AIInGame : public LocalInGameGroup<TPU_IGInput> {
public:
    static constexpr const char* kTemplatePath = "UIPrefabs/UIGroupQRB9AIInGame";
    // Real time from event 49 to event 50.
    static constexpr float kTransitionWait = 0.5f;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_QRB9AI_INGAME; }
    // Loads and binds the template and shows the screen with its creation fill; a template that
    // does not load leaves the group without a root.
    void Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) override;

    void OnClick(int32_t iButton) override;
    void OnClick(int32_t, int32_t) override {}
    using LocalInGameGroup::OnValueChange;
    // The substitution sub-controls (221, 231) are ignored; every other control goes to the input.
    void OnValueChange(int32_t iControl, int32_t iValue) override;
    void OnUpdate() override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    void OnEnterModule(int32_t eState) override;
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;
    bool OnProcessPacket(PACKET_TYPE) override { return false; }

private:
    // State 36: the attacking side's total on the board and the banner, the stadium board's inning.
    void ScoringState();
};

}  // namespace ballpark
