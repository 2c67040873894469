#pragma once
// MainLobbyOutlet: what the UI manager asks of the main lobby in slot eTG_MAIN (the friend mark of
// its bottom menu, the ends of the advert it asked for), implemented by the lobby's group.

namespace ballpark {

class MainLobbyOutlet {
public:
    virtual ~MainLobbyOutlet() = default;
    virtual void SetFriendNewMark(bool bShow) = 0;
    // The advert closed without a reward; the advert rewarded the selected package.
    virtual void RewardAdsClose() = 0;
    virtual void RewardAdsReward_DescTime() = 0;
};

}  // namespace ballpark
