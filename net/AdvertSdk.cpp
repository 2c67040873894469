/*
 * Plays adverts from scripted outcomes and reports each step through the caller's callbacks, which
 * run inside the Load, Show or CompleteLoad call itself. An Ad holds a plain reference to its
 * network, so the network must outlive the adverts it creates, while the network keeps only weak
 * pointers back. Loads read one standing outcome, whereas each show takes the next outcome off a
 * queue.
 */
#include "net/AdvertSdk.h"

#include <utility>

namespace ballpark {

class LocalRewardedAdNetwork::Ad : public RewardedAd, public std::enable_shared_from_this<Ad> {
public:
    Ad(LocalRewardedAdNetwork& network, std::string unitId, RewardedAdEvents events)
        : m_Network(network), m_UnitId(std::move(unitId)), m_Events(std::move(events)) {}

    void Load() override {
        // Cleared first, so a reload that fails or stays pending leaves the advert unloaded even
        // if it was loaded before.
        m_bLoaded = false;
        switch (m_Network.m_LoadOutcome) {
            case LoadOutcome::Loaded: Loaded(); break;
            case LoadOutcome::Failed:
                if (m_Events.failedToLoad) m_Events.failedToLoad("No fill");
                break;
            // The weak pointer lets a waiting advert be dropped by its owner. It relies on the
            // shared ownership that CreateRewardedAd sets up.
            case LoadOutcome::Pending: m_Network.m_Pending.push_back(weak_from_this()); break;
        }
    }
    bool IsLoaded() const override { return m_bLoaded; }
    void Show() override {
        if (!m_bLoaded) {
            if (m_Events.failedToShow) m_Events.failedToShow("The advert is not loaded");
            return;
        }
        ShowOutcome outcome = ShowOutcome::Rewarded;
        if (!m_Network.m_ShowOutcomes.empty()) {
            outcome = m_Network.m_ShowOutcomes.front();
            m_Network.m_ShowOutcomes.pop_front();
        }
        // Each load pays for one show, even one that fails. Clearing before the callbacks means a
        // closed handler that calls Load keeps the newly loaded state.
        m_bLoaded = false;
        if (outcome == ShowOutcome::FailedToShow) {
            if (m_Events.failedToShow) m_Events.failedToShow("The advert could not be shown");
            return;
        }
        ++m_Network.m_ShownCount;
        if (m_Events.opening) m_Events.opening();
        if (outcome == ShowOutcome::Rewarded && m_Events.earnedReward) m_Events.earnedReward("Reward", 1.0);
        if (m_Events.closed) m_Events.closed();
    }
    void Loaded() {
        m_bLoaded = true;
        if (m_Events.loaded) m_Events.loaded();
    }

private:
    LocalRewardedAdNetwork& m_Network;
    std::string m_UnitId;
    RewardedAdEvents m_Events;
    bool m_bLoaded = false;
};

std::shared_ptr<RewardedAd> LocalRewardedAdNetwork::CreateRewardedAd(const std::string& unitId,
                                                                     RewardedAdEvents events) {
    return std::make_shared<Ad>(*this, unitId, std::move(events));
}

void LocalRewardedAdNetwork::CompleteLoad() {
    std::vector<std::weak_ptr<Ad>> pending;
    // Emptying the member list first lets a loaded handler call Load again: a new pending entry
    // joins the next round instead of changing the vector being walked.
    pending.swap(m_Pending);
    for (const std::weak_ptr<Ad>& weak : pending)
        if (std::shared_ptr<Ad> ad = weak.lock()) ad->Loaded();
}

void LocalVideoAdNetwork::Initialize(const std::string& gameId, bool testMode) {
    m_GameId = gameId;
    m_bTestMode = testMode;
    m_bReady = !gameId.empty();
}

void LocalVideoAdNetwork::Show(std::function<void(VideoShowResult)> resultCallback) {
    VideoShowResult result = VideoShowResult::Finished;
    if (!m_Results.empty()) {
        result = m_Results.front();
        m_Results.pop_front();
    }
    // A skipped video still counts as shown.
    if (result != VideoShowResult::Failed) ++m_ShownCount;
    if (resultCallback) resultCallback(result);
}

}  // namespace ballpark
