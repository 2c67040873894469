#pragma once
// TPUIGroup_ReviewPopup (eTG_REVIEW_POPUP): the question whether to rate the app in the store, a
// passive panel on the upper canvas. It never becomes the current group: its yes, no and later
// buttons reach the main lobby, which sends the answer and reads the server's reply with the two
// operations here.
//   R_MARKET_REVIEW 4088 (plain)  uint8 answer: 2 yes, 1 no, 0 later
//   A_MARKET_REVIEW 4089          uint8 result; 0: uint8 review state, uint32 cash
// An accepted reply stores the review state and the cash and refreshes the top bar; a stored state
// of 2 (yes) opens the app's store page (the store-page setting, nothing when it is not set). A
// failed or cut reply shows UI string 1101393 and changes nothing.
#include <cstdint>

#include "ui/framework/TPUIGroup.h"

namespace ballpark {

class TPUIGroup_ReviewPopup : public TPUIGroup {
public:
    static constexpr uint32_t kFailStringID = 1101393;
    static constexpr uint8_t kAnswerYes = 2;
    static constexpr uint8_t kAnswerNo = 1;
    static constexpr uint8_t kAnswerLater = 0;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_REVIEW_POPUP; }
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;

    // Sends the answer; false when there is no connection.
    static bool REQ_MARKET_REVIEW(uint8_t answer);
    // Reads and applies the reply the packet reader holds; true when it was accepted.
    static bool ANS_MARKET_REVIEW();
};

}  // namespace ballpark
