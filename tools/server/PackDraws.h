#pragma once
// What opening a package gives, as the scripted game channel decides it from the shipped pack
// tables: the package item's content row (NMDPPackageInfoTBL: its gold and its cards by grade,
// entry g - 1 for grade g) is paid into an account's ledger, each card drawn from the player
// table's cards of its grade (NMPlayerBaseTBL). A drawn card the account already holds (the same
// table id) adds one to that card's count; another becomes a new inventory card with the next
// free card uid. The draw is a fixed function of the account's cards, so the same account state
// draws the same cards.
//
// Which package a request opens: the item a shop product gives (NMShopTBL field 2) when it is a
// package item (a package row, or an event offer of one), an event league's reward for a clear
// level (NMEventMatchTBL field 7 + level - 1), an achievement's package reward, an advert ladder's
// package reward (NMAdsTBL, which also gives the ladders' gold and gem rewards and cool-downs).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/server/AccountLedger.h"
#include "tools/server/GameServerDouble.h"
#include "tools/server/TeamCardRules.h"

namespace ballpark::server {

class PackDraws {
public:
    // Reads the pack tables below `assetsDir`/TBL, with the cards' grades given (read here when
    // none are); std::runtime_error when one is missing or a row broken.
    explicit PackDraws(const std::string& assetsDir, std::shared_ptr<const CardGrades> grades = nullptr);

    // The package item a shop product gives; 0 when it gives no package.
    std::uint32_t ShopPackage(std::uint32_t shopID) const;
    // The package item an event league pays at that clear level (1 to 10); 0 when none.
    std::uint32_t EventPackage(std::uint32_t leagueID, std::uint8_t clearLevel) const;

    // One reward of an advert ladder (NMAdsTBL): its kind (1 gold, 2 gems, 3 a package) and value
    // (the gold, the gems, the package item).
    struct AdsReward {
        std::uint8_t m_Type = 0;
        std::uint32_t m_Value = 0;
    };
    static constexpr std::uint8_t kAdsGold = 1, kAdsGems = 2, kAdsPackage = 3;
    static constexpr std::size_t kAdsRewards = 7;
    // The reward of that ladder at that view (0 to 6); none for a ladder or view the table lacks.
    std::optional<AdsReward> AdsRewardOf(std::uint8_t ladder, std::uint8_t view) const;
    // The cool-down seconds of that ladder after its seventh reward; 0 for a ladder the table lacks.
    std::uint32_t AdsCoolTime(std::uint8_t ladder) const;

    // The lobby's fixed boxes, by their reward-package slot: the free box (5), the advert box (6) and
    // the win-ball box (7), and the package each holds.
    static constexpr std::uint8_t kFreeBoxSlot = 5, kAdsBoxSlot = 6, kWinBallBoxSlot = 7;
    static std::uint32_t BoxPackage(std::uint8_t slot);
    // The seconds the free box takes to fill again after it was opened (NMPackageOpenTBL: the free
    // slot's row at level 1, when it waits by time); 0 without such a row.
    std::uint32_t FreeBoxWait() const { return m_FreeBoxWait; }
    // The count that fills the win-ball box (NMPackageOpenTBL: the win-ball slot's row at level 1);
    // 0 without such a row.
    std::uint32_t WinBallGoal() const { return m_WinBallGoal; }
    // Whether the package item has a content row.
    bool Holds(std::uint32_t packageItemID) const { return m_Contents.count(packageItemID) != 0; }

    // Pays the package's gold into the ledger and adds its cards to the ledger's cards; the cards
    // as they now stand (one entry a drawn card, in draw order). Nothing for an unknown package.
    std::vector<StoredCard> Grant(AccountLedger& ledger, std::uint32_t packageItemID) const;
    // The cards and items part of a pack answer: the card count and each card's record, then no
    // items.
    void WritePack(PacketBody& b, const std::vector<StoredCard>& cards) const;

private:
    struct Content {
        std::uint32_t m_Gold = 0;
        std::array<std::uint32_t, 5> m_Count{};  // cards of grades 1 to 5
    };

    std::map<std::uint32_t, Content> m_Contents;                        // by package item id
    std::map<std::uint32_t, std::uint32_t> m_ShopPackages;              // shop id to package item id
    std::map<std::uint32_t, std::array<std::uint32_t, 10>> m_Events;    // league id to reward items
    std::shared_ptr<const CardGrades> m_Grades;
    struct Ladder {
        std::array<AdsReward, kAdsRewards> m_Rewards{};
        std::uint32_t m_CoolTimeSec = 0;
    };
    std::map<std::uint8_t, Ladder> m_Ladders;                           // advert ladders by uid
    std::uint32_t m_FreeBoxWait = 0;
    std::uint32_t m_WinBallGoal = 0;
};

}  // namespace ballpark::server
