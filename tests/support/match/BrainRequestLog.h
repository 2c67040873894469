#pragma once
// BrainRequestLog: the requests a player's brain receives, oldest first, each as "Name(arguments)":
// flags as true/false, numbers as the stream writes them, points as "(x,y,z)" and "(x,y)", players
// by their field role ("none" for no player), enumeration values by name. A test attaches one to the
// brain it reads:
//
//     BrainRequestLog log;
//     log.Watch(player.TBA_PLAYER());
//     player.DEFMoveStop();
//     EXPECT_EQ(log.Requests(), (std::vector<std::string>{"DEFMoveStop()"}));
//
// A brain forgets its observer when it is destroyed (back to the object pool).
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "match/status/BrainObserver.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/timeline/TBE_BBPlayer.h"

namespace ballpark::test {

class BrainRequestLog : public BrainObserver {
public:
    // Attaches the log to the brain (nothing for none); it then records what the brain receives.
    void Watch(TBAE_BBPlayer* brain) {
        if (brain) brain->OBSERVER(this);
    }
    void Watch(TBE_BBPlayer* brain) {
        if (brain) brain->OBSERVER(this);
    }

    void OnRequest(std::string_view request, std::span<const BrainArg> args) override;

    const std::vector<std::string>& Requests() const { return m_Requests; }
    void Clear() { m_Requests.clear(); }

private:
    std::vector<std::string> m_Requests;
};

// One log per brain for the players of a test: Watch attaches a log to each brain a player holds
// (a brain watched already keeps its log); the reads give a brain's requests (none for a brain not
// watched).
class BrainRequestLogs {
public:
    void Watch(TBAEPlayer& player);
    const std::vector<std::string>& Action(const TBAEPlayer& player) const;
    const std::vector<std::string>& Timeline(const TBAEPlayer& player) const;
    // The brain of the player's mode: the timeline brain in engine mode, else the action brain.
    const std::vector<std::string>& Of(const TBAEPlayer& player) const;
    void Clear() { m_Logs.clear(); }

private:
    const std::vector<std::string>& Requests(const void* brain) const;
    BrainRequestLog& LogOf(const void* brain, const BrainObserver* attached);

    std::map<const void*, std::unique_ptr<BrainRequestLog>> m_Logs;
};

}  // namespace ballpark::test
