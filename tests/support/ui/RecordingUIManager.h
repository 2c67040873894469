#pragma once
// The UI manager for tests of the scene host: it records every frame step, input, notice, play event
// and packet it is offered, in order, as one line of text ("OnUpdate", "OnClick 7", ...), takes a
// packet when `takePackets` says so, and otherwise leaves the UI manager's own work alone (its
// overlays and its mode start pushes stay).
#include <any>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/framework/TPUIManager.h"

namespace ballpark::test {

class RecordingUIManager : public TPUIManager {
public:
    void OnUpdate() override {
        Add("OnUpdate");
        if (throwOnUpdate) throw std::runtime_error("the UI step failed");
    }
    void OnClick(int32_t iButton) override {
        Add("OnClick " + std::to_string(iButton));
        if (throwOnClick) throw std::runtime_error("the click failed");
    }
    void OnClick(int32_t iButton, int32_t iValue) override {
        Add("OnClick " + std::to_string(iButton) + " " + std::to_string(iValue));
    }
    void OnValueChange(int32_t iControl, bool bOn) override { Add("OnValueChange bool " + V(iControl, bOn)); }
    void OnValueChange(int32_t iControl, int32_t iValue) override { Add("OnValueChange int " + V(iControl, iValue)); }
    void OnValueChange(int32_t iControl, float fValue) override {
        Add("OnValueChange float " + V(iControl, static_cast<int>(fValue)));
    }
    void OnValueChange(int32_t iControl, const std::string& text) override {
        Add("OnValueChange text " + std::to_string(iControl) + " = " + text);
    }
    void OnEnterModule(int32_t eState) override {
        Add("OnEnterModule " + std::to_string(eState));
        TPUIManager::OnEnterModule(eState);
    }
    void OnPlayEvent(int32_t ePlayEvent, const std::any& /*tbeObj*/) override {
        Add("OnPlayEvent " + std::to_string(ePlayEvent));
    }
    bool OnProcessPacket(PACKET_TYPE ePacketType) override {
        Add("OnProcessPacket " + std::to_string(static_cast<int32_t>(ePacketType)));
        return takePackets;
    }

    std::vector<std::string> calls;
    bool takePackets = false;
    bool throwOnUpdate = false;
    bool throwOnClick = false;

private:
    static std::string V(int32_t a, int32_t b) { return std::to_string(a) + " = " + std::to_string(b); }
    void Add(std::string line) { calls.push_back(std::move(line)); }
};

}  // namespace ballpark::test
