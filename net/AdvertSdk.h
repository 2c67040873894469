#pragma once
// The two rewarded-video advert networks the advert adapters use, and their local stand-ins.
//
// First network: rewarded adverts created per unit id and loaded ahead; each raises loaded, failed
// to load, opening, failed to show, user earned reward and closed. Second network: a ready check
// and a show whose result is failed, skipped or finished.
//
// The stand-ins answer as the networks do, on the calling (main) thread. What a load or a show
// brings is scripted: the next load of a unit is loaded at once (the default), fails, or stays
// pending until CompleteLoad; a show opens, rewards and closes (the default), closes without
// reward, or fails to show. The second network is ready once initialised with a game id, and a
// show finishes unless a result is scripted.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Engine.h"

namespace ballpark {

// The events of one rewarded advert of the first network.
struct RewardedAdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& error)> failedToShow;
    std::function<void(const std::string& type, double amount)> earnedReward;
    std::function<void()> closed;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class RewardedAdNetwork {
public:
    virtual ~RewardedAdNetwork() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId, RewardedAdEvents events) = 0;
};

enum class VideoShowResult : uint8_t { Failed = 0, Skipped = 1, Finished = 2 };

class VideoAdNetwork {
public:
    virtual ~VideoAdNetwork() = default;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady() const = 0;
    virtual void Show(std::function<void(VideoShowResult)> resultCallback) = 0;
};

class LocalRewardedAdNetwork : public RewardedAdNetwork {
public:
    enum class LoadOutcome : uint8_t { Loaded, Failed, Pending };
    enum class ShowOutcome : uint8_t { Rewarded, ClosedWithoutReward, FailedToShow };

    void Initialize(const std::string& appId) override { m_AppId = appId; }
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId, RewardedAdEvents events) override;

    // The outcome of every later load (Loaded until set).
    void ScriptLoad(LoadOutcome outcome) { m_LoadOutcome = outcome; }
    // The outcome of the next show; shows beyond the scripted ones reward.
    void ScriptShow(ShowOutcome outcome) { m_ShowOutcomes.push_back(outcome); }
    // Answers every pending load as loaded.
    void CompleteLoad();

    const std::string& AppId() const { return m_AppId; }
    int ShownCount() const { return m_ShownCount; }

private:
    class Ad;
    friend class Ad;
    std::string m_AppId;
    LoadOutcome m_LoadOutcome = LoadOutcome::Loaded;
    std::deque<ShowOutcome> m_ShowOutcomes;
    std::vector<std::weak_ptr<Ad>> m_Pending;
    int m_ShownCount = 0;
};

class LocalVideoAdNetwork : public VideoAdNetwork {
public:
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady() const override { return m_bReady; }
    void Show(std::function<void(VideoShowResult)> resultCallback) override;

    void ScriptReady(bool ready) { m_bReady = ready; }
    // The result of the next show; shows beyond the scripted ones finish.
    void ScriptShow(VideoShowResult result) { m_Results.push_back(result); }

    const std::string& GameId() const { return m_GameId; }
    bool TestMode() const { return m_bTestMode; }
    int ShownCount() const { return m_ShownCount; }

private:
    std::string m_GameId;
    bool m_bTestMode = false;
    bool m_bReady = false;
    std::deque<VideoShowResult> m_Results;
    int m_ShownCount = 0;
};

}  // namespace ballpark
