#include "ui/framework/P_CurveText.h"

#include "engine/ui/Text.h"
#include "foundation/LOG_MANAGER.h"

namespace ballpark {

void P_CurveText::CURVE_VALUE(float value) {
    curveMultiplier = value;
    enabled(false);
    enabled(true);
}

void P_LetterSpace::OnEnable() {
    if (GetComponent<engine::Text>() == nullptr)
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, "P_LetterSpace: no text on " + name());
}

}  // namespace ballpark
