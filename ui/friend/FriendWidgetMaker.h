#pragma once
// FriendWidgetMaker: makes the friend manager's three widgets, the notice banner, the battle request
// banner and the battle request popup (each loads its template under the upper canvas on first use).
// The scene host hands one to the friend manager (FriendManager::SetPopupMaker).
#include <memory>

#include "data/FriendPopupOutlets.h"

namespace ballpark {

class FriendWidgetMaker : public FriendPopupMaker {
public:
    std::unique_ptr<FriendNoticeBannerOutlet> MakeNoticeBanner() override;
    std::unique_ptr<FriendRequestBannerOutlet> MakeRequestBanner() override;
    std::unique_ptr<FriendRequestPopupOutlet> MakeRequestPopup() override;
};

}  // namespace ballpark
