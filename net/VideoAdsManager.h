#pragma once
// The second advert network's adapter: a scene component referenced by the resource facade,
// TINFO::ads_video(). It shows an advert when the first network cannot; a finished advert grants the
// reward through the first network's adapter, exactly as one of its own would, and a failed, skipped
// or unready advert ends the caller's wait without reward.
//
// The game ids are settings (SdkSettings); only the Android id is used. The network is the local
// stand-in unless another is set before the component starts.
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "net/AdvertSdk.h"

namespace ballpark {

class VideoAdsManager : public Cloneable<VideoAdsManager> {
public:
    VideoAdsManager();

    void Start() override { Initializ(); }
    // Initialises the network with the Android game id, test mode off.
    void Initializ();
    void AD_Show();
    void HandleShowResult(VideoShowResult result);

    void SetNetwork(std::shared_ptr<VideoAdNetwork> network) { m_Network = std::move(network); }
    VideoAdNetwork* Network() const { return m_Network.get(); }

    std::string m_AOS_GameID;
    std::string m_IOS_GameID;
    bool m_bTestMode = true;

private:
    void CloseCallerWait();

    std::shared_ptr<VideoAdNetwork> m_Network;
};

}  // namespace ballpark
