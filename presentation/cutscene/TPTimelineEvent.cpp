/*
 * Parses the authored id once on waking, then offers it to the scene host's click handler at every
 * activation.
 */
#include "presentation/cutscene/TPTimelineEvent.h"

#include "engine/log/Console.h"
#include "foundation/BehaviourExt.h"
#include "foundation/TINFO.h"

namespace ballpark {

void TPTimelineEvent::Awake() {
    // Reset first, so an empty string returns with eBTC_NONE, which OnEnable treats as nothing to
    // send.
    eBType = BTC_TYPE::eBTC_NONE;
    if (BTEventString.empty()) return;
    try {
        eBType = ParseControlId(BTEventString);
    } catch (const UnknownControlError&) {
        eBType = BTC_TYPE::eBTC_NONE;
    }
}

void TPTimelineEvent::OnEnable() {
    if (eBType == BTC_TYPE::eBTC_NONE) return;
    if (!IsAllowed(eBType)) {
        engine::Console::LogWarning("TPTimelineEvent: a timeline may not send " + BTEventString);
        return;
    }
    if (BehaviourExt* handler = TINFO::PMANAGER()) handler->OnClick(static_cast<int32_t>(eBType));
}

}  // namespace ballpark
