#pragma once
// TPTimelineEvent: the component on an object that a cut-scene's timeline activates: each time the
// object becomes active it sends its button id (BTEventString, a BTC_TYPE name or number, read when
// the component wakes; one that does not parse is eBTC_NONE) into the scene host's button routing
// (TINFO::PMANAGER()). A template may only raise the end of its own cut-scene: any other id is
// refused with a warning, so that authored data never buys, quits or opens a screen.
#include <string>

#include "engine/scene/Behaviour.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/Engine.h"

namespace ballpark {

class TPTimelineEvent : public Cloneable<TPTimelineEvent> {
public:
    TPTimelineEvent() = default;

    // Whether a timeline may send that id.
    static bool IsAllowed(BTC_TYPE eType) { return eType == BTC_TYPE::eBTC_PLAY_TIMELINE_COMPLETE; }

    void Awake() override;
    void OnEnable() override;

    std::string BTEventString;
    BTC_TYPE eBType = BTC_TYPE::eBTC_NONE;
};

}  // namespace ballpark
