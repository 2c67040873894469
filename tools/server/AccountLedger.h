#pragma once
// What the shop, mail and achievement answers of a scripted game channel keep of one account: its
// wallet, its cards (which the packs add to) and every grant it is given once. The game server keeps it on the signed-in account in
// its store, written before the answer that grants leaves, so a grant is made once however often
// the client asks again, across the server's restarts too.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/server/PlayInfoBody.h"
#include "tools/server/TeamCardRules.h"

namespace ballpark::server {

struct AccountLedger {
    // What the achievements and event leagues leave on an account (ScriptedAchievements).
    struct Progress {
        std::vector<std::uint32_t> m_Claimed;  // achievements whose reward was collected
        std::vector<PlayInfoBody::Challenge> m_Challenges;
        std::vector<PlayInfoBody::Reward> m_PastRewards;
    };

    std::uint32_t m_Gold = 0;
    std::uint32_t m_Gems = 0;
    // The account's cards, in the list order the play information carries.
    std::vector<StoredCard> m_Cards;
    // Each store order granted, by its order id, with the gems its grant added (0 for a package).
    std::map<std::string, std::uint32_t> m_Orders;
    // The mails received, by mail id.
    std::vector<std::uint32_t> m_ReceivedMails;
    Progress m_Progress;
    // The advert ladder handed out: its uid, the rewards of it granted (0 to 7, in order) and, once
    // all seven are, when its cool-down started (seconds since the epoch; 0 while it has not).
    struct Ads {
        std::uint8_t m_Ladder = 1;
        std::uint8_t m_Views = 0;
        std::uint32_t m_CoolStart = 0;
        bool operator==(const Ads&) const = default;
    };
    Ads m_Ads;
    // When each of the lobby's fixed boxes (the free, advert and win-ball boxes) was last opened
    // (seconds since the epoch; 0 never).
    std::array<std::uint32_t, 3> m_BoxOpened{};
    // The four reward slots (numbers 1 to 4) with what game ends put into them: the package item
    // (0: an empty slot), its level and its PACKAGE_SLOT_STATE (1 locked, 2 unlocking, 3 open).
    struct RewardSlot {
        std::uint32_t m_ItemID = 0;
        std::uint8_t m_ItemLv = 0;
        std::uint8_t m_State = 0;
        bool operator==(const RewardSlot&) const = default;
    };
    static constexpr std::size_t kRewardSlots = 4;
    std::array<RewardSlot, kRewardSlots> m_RewardSlots{};
    // The win-ball box's count: kWinBallsPerWin for each won normal or event match, up to the goal
    // of the package-open table; its opening empties it.
    static constexpr std::uint32_t kWinBallsPerWin = 2;
    std::uint32_t m_WinBalls = 0;
};

// Runs `edit` on the ledger of the account an answer is for, and keeps the ledger when `edit`
// returns true (it changed), before the caller answers; false, and nothing run, when there is no
// such account or the ledger cannot be kept.
using LedgerKeeper = std::function<bool(const std::function<bool(AccountLedger&)>& edit)>;

}  // namespace ballpark::server
