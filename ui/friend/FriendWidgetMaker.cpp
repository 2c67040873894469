/*
 * Creates a new popup object on each call and returns it as the outlet interface; ownership passes
 * to the caller and nothing is kept here, so a second call gives a second, separate widget.
 */
#include "ui/friend/FriendWidgetMaker.h"

#include "ui/friend/TPU_Friend_BattleNoticePopup.h"
#include "ui/friend/TPU_Friend_BattleRequestNoticePopup.h"
#include "ui/friend/TPU_Friend_BattleRequestPopup.h"

namespace ballpark {

std::unique_ptr<FriendNoticeBannerOutlet> FriendWidgetMaker::MakeNoticeBanner() {
    return std::make_unique<TPU_Friend_BattleNoticePopup>();
}

std::unique_ptr<FriendRequestBannerOutlet> FriendWidgetMaker::MakeRequestBanner() {
    return std::make_unique<TPU_Friend_BattleRequestNoticePopup>();
}

std::unique_ptr<FriendRequestPopupOutlet> FriendWidgetMaker::MakeRequestPopup() {
    return std::make_unique<TPU_Friend_BattleRequestPopup>();
}

}  // namespace ballpark
