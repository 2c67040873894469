#pragma once
// TPU_IGDevTool: a developer panel of the match screen with no contents. Every operation leaves
// the scene as it is, and no in-game group builds it; it only names its kind.
#include <any>
#include <cstdint>

#include "engine/ui/RectTransform.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_IGDevTool : public TPUIObject {
public:
    void SetUIObject(Transform*) override {}
    void SetActive(bool) override {}
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_DEV_TOOL; }

    void Destory() {}
    void SetParent(RectTransform*) {}
    void ApplyPhysic() {}
    void OnPlayEvent(int32_t, const std::any&) {}
    void OnValueChange(int32_t, int32_t) {}
    void RetriveStat() {}
    void ApplyStat() {}
    void OnClick(int32_t) {}
};

}  // namespace ballpark
