#pragma once
// TPUIGroup_QRB9ReplayInGame: the replay tool's screen (group 23), a bare panel over the
// replay-tool match mode. Its buttons (load, play, reset) reach the mode only; the screen handles
// nothing itself and offers no way back.
#include <any>
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "ui/framework/TPUIGroup.h"

namespace ballpark {

class TPUIGroup_QRB9ReplayInGame : public TPUIGroup {
public:
    static constexpr const char* kTemplatePath = "UIPrefabs/UIGroupQRB9ReplayInGame";

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_QRB9_REPLAY_INGAME; }
    // Loads the template under the canvas and shows itself; a template that does not load is logged
    // and the group stays without a root.
    void Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) override;
    void Destroy() override;
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void Show(TPUIG_ACTION_EVENT eAction) override;

    void OnClick(int32_t) override {}
    void OnClick(int32_t, int32_t) override {}
    void OnValueChange(int32_t, bool) override {}
    void OnValueChange(int32_t, int32_t) override {}
    void OnValueChange(int32_t, float) override {}
    void OnValueChange(int32_t, const std::string&) override {}
    void OnUpdate() override {}
    void OnUIEvent(UI_EVENT, uint32_t) override {}
    void OnEnterModule(int32_t) override {}
    void OnPlayEvent(int32_t, const std::any&) override {}
    void ExecuteUICommand(TPUI_COMMAND) override {}
    bool OnProcessPacket(PACKET_TYPE) override { return false; }
};

}  // namespace ballpark
