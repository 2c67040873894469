#pragma once
// The shop's answers of a scripted game channel, from the ledger of the account they are for (its
// wallet of gold and gems and its once-only grants: AccountLedger) and the products a test or the
// program lists. The ledger is the shop's own, starting with the gold and gems given at
// construction, unless a keeper is given (KeepLedgerWith: the game server's, the signed-in
// account's in its store); each answer's change is kept before the answer leaves, and a request
// whose ledger cannot be kept (nobody signed in, a store that cannot be written) gets no answer.
// Every answer carries the wallet's totals (the client sets its totals from them) and a pack: with
// the pack tables read (AddPacks), a shop package, a store-bought package and an event league's
// reward give what their package holds (PackDraws: its gold, its cards, paid in the same keeping
// as the price); every other pack is empty (no cards, no items).
//
//   R_SHOP_PACKAGE_OPEN 4033      uint32 shop id. A product paid in gold or gems is paid from the
//                                 wallet: 4034 result 0; 7 when the wallet cannot pay; 4 for a shop
//                                 id the list lacks.
//   R_REWARD_PACKAGE_OPEN 4035    uint8 slot 1-7, uint8 use gems. The ledger's reward slots (1 to
//                                 4: what game ends put there) and the lobby's fixed boxes (slots 5
//                                 to 7: free, advert, win-ball; PackDraws::BoxPackage) pay their
//                                 package: 4036 with the slot as the opening leaves it (a reward
//                                 slot empty, state 0; the free box unlocking, state 2, for the
//                                 seconds it takes to fill; the advert box locked, state 1, for its
//                                 minute; the win-ball box empty, state 0, its count back to 0) and
//                                 the gem flag 1, the totals and the pack. A reward slot opens once
//                                 it is unlocking or open, a box once it has filled again since the
//                                 ledger's last opening of it (the free box by its wait, the advert
//                                 box a minute after, the win-ball box at the ledger's count reaching
//                                 the goal: WinBallGoal), either at once for the open-now price
//                                 (SetOpenNowPrice; 7 when it cannot be paid); one not filled is
//                                 refused with 2 and grants nothing, an empty reward slot with 4.
//   R_SHOP_PACKAGE_PURCHASE 4137  uint32 shop id, string member id, string order id: 4138 with the
//   R_CASH_PURCHASE 4131          shop id / 4132 (int32 0, int32 gems added, uint32 gem total). An
//                                 order the store confirmed (ConfirmOrder) is granted once: the
//                                 ledger keeps its order id with the gems it added; the same order
//                                 again is answered with that first grant (the same gems added, the
//                                 totals now) and adds nothing; an order the store never confirmed,
//                                 or without an order id, is refused with result 6.
//   R_ADS_REWARD_REWARD 4129      uint8 ladder, uint8 view count: the ledger's ladder grants the
//                                 reward of that view (the advert table's gold, gems or package,
//                                 with the pack tables read) when it is the ladder's next: 4130 with
//                                 the totals, the ladder, the views granted and, after the seventh,
//                                 the ladder's cool-down (kAdsCoolTimeSec without the tables); a
//                                 view granted already is answered as the ladder stands and grants
//                                 nothing; another ladder, a view past the next or one in the
//                                 cool-down is refused with result 1. A run-out cool-down starts
//                                 the ladder afresh.
//   R_SHOP_SPECIAL_ITEM_LIST 4039 uint8 list type + 1 (the daily list then carries the client's drawn
//                                 offers): 4040 with that list: the daily list echoes the offers, the
//                                 event and league-up lists are those SetOffers gave (none by default),
//                                 with the seconds SetListSeconds gave (kListSeconds by default).
//   R_SHOP_BUY 4018               uint32 shop id: 4019 result 0 with the totals, the shop id and a
//                                 buy count of 1 (the product's gold or gem price paid, 3 when the
//                                 wallet cannot pay).
//   R_EXCHANGE_CASHTOPOINT 4020   uint32 shop id of a gold row: its gem price paid, its gold added:
//                                 4021 result 0, uint32 gem total, uint32 gold total; 1 when the wallet
//                                 lacks the gems; 4 for a shop id the list lacks.
//   R_REWARD_PACKAGE_UNLOCK 4037  uint8 slot 1-4: 4038 with the slot unlocking (state 2) for
//                                 kUnlockSeconds; a locked package of the ledger's slot is kept
//                                 unlocking.
//   R_ADS_REWARD_LIST 4127        (no body): 4128 with the ledger's ladder, its views granted and
//                                 the cool-down's seconds left.
//   R_REWARD_PACKAGE_REDUCTION    uint8 slot 1-4: 4075 with the slot unlocking, the speed-up used
//     4074                        and half of kUnlockSeconds left.
//   R_EVENT_CHALLENGE_REWARD 4086 uint8 league type, uint8 league id, uint8 wins: 4087 with the
//                                 totals, the league finished (state 3) and the league's reward pack
//                                 for that many wins.
//   R_ACHIEVEMENT_REWARD 4123     int32 achievement uid: 4124 with the totals after the reward
//                                 SetAchievementReward gave for it (gold or gems added), that uid,
//                                 its next achievement and count, and the pack of a package reward
//                                 (else an empty pack); an uid without one gets no next achievement
//                                 and count 0.
// A gate (GateRewards) may refuse an event or achievement reward before it is granted; it takes the
// claim on the same ledger, so the claim and what the reward pays are kept together.
// A request that cannot be read gets no answer.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/server/AccountLedger.h"
#include "tools/server/GameServerDouble.h"
#include "tools/server/PackDraws.h"

namespace ballpark::server {

class ScriptedShop {
public:
    static constexpr std::uint32_t kAdsCoolTimeSec = 43200;
    static constexpr std::uint32_t kListSeconds = 86400;
    static constexpr std::int32_t kUnlockSeconds = 3600;
    // The free box's wait without the pack tables, and the advert box's: adverts come a minute apart.
    static constexpr std::uint32_t kFreeBoxSeconds = 14400;
    static constexpr std::uint32_t kAdvertSpacingSeconds = 60;
    // The win-ball box's goal without the pack tables.
    static constexpr std::uint32_t kWinBallGoal = 10;
    // The count that fills the win-ball box: the pack tables' goal when read, else kWinBallGoal.
    static std::uint32_t WinBallGoal(const std::shared_ptr<const PackDraws>& packs);
    // The seconds a fixed box (slot 5 to 7) takes to fill again after it was opened.
    static std::uint32_t BoxWait(const std::shared_ptr<const PackDraws>& packs, std::uint8_t slot);
    // Seconds since the epoch: the clock of the boxes and the advert cool-down, which outlives the server.
    static std::uint32_t NowSeconds();

    // One offer of a list the server sends (SHOP_PRODUCT_TYPE and SHOP_DAILY_PRODUCT_TYPE values as
    // the client keeps them; the answer writes them plus one).
    struct Offer {
        std::uint32_t m_ShopID = 0;
        std::uint8_t m_ShopType = 0;
        std::uint8_t m_ProductType = 0;
        std::uint32_t m_ProductID = 0;
        std::uint32_t m_Count = 1;
        std::uint8_t m_MoneyType = 0;
    };

    struct Product {
        std::uint8_t m_MoneyType = 0;  // SHOP_SELL_TYPE: 1 gold, 2 gems, 3 real money
        std::uint32_t m_Price = 0;
        std::uint32_t m_Gems = 0;      // gems a real-money gem product adds
        std::uint32_t m_Gold = 0;      // gold a gold product adds
    };

    // What collecting an achievement's reward gives: gold, gems or a package (its item id; opened
    // with the pack tables read), and the achievement that follows (0: none) with the count the
    // answer carries.
    struct AchievementReward {
        std::uint32_t m_NextID = 0;
        std::uint32_t m_Count = 0;
        std::uint32_t m_Gold = 0;
        std::uint32_t m_Gems = 0;
        std::uint32_t m_Package = 0;
    };

    // The shop's own ledger starts with that gold and those gems.
    ScriptedShop(GameServerDouble& channel, std::uint32_t gold, std::uint32_t gems);

    // From now on the answers read and change the ledger the keeper hands out in place of the
    // shop's own (set before clients connect).
    void KeepLedgerWith(LedgerKeeper keeper);
    // Runs `edit` on the ledger the answers use, as the keeper does (the other answers of the
    // channel, such as the mail's and the achievements', pay and grant through it).
    bool Keep(const std::function<bool(AccountLedger&)>& edit);

    void SetAchievementReward(std::uint32_t achievementUID, const AchievementReward& reward);
    // Asked before an event (4086) or achievement (4123) reward is granted, with the request's type
    // and body and the ledger the reward goes to: a result other than 0 is answered alone and
    // nothing is granted; 0 grants it (the gate has then taken the claim on the ledger). Without a
    // gate every reward is granted.
    using RewardGate =
        std::function<std::uint8_t(std::uint16_t request, const std::vector<std::uint8_t>& body, AccountLedger& ledger)>;
    void GateRewards(RewardGate gate);
    // Pays a gold (1) or gem (2) price from the ledger's wallet; false, and nothing paid, when it
    // cannot. Other money types (real money, free) are paid elsewhere.
    static bool Pay(AccountLedger& ledger, std::uint8_t moneyType, std::uint32_t price);

    void AddProduct(std::uint32_t shopID, const Product& product);
    // Every row of the shop table's text form "TBL/NMShopTBL.txt" under assetsDir (a gem row adds
    // its item count); std::runtime_error when the file cannot be read.
    void AddProducts(const std::string& assetsDir);
    // From now on the packages the answers open give their content, read from the pack tables of
    // the shipped data under assetsDir (PackDraws; std::runtime_error when they cannot be read).
    void AddPacks(const std::string& assetsDir);
    // The same with pack tables read before (a server double reads them once for all its seats).
    void AddPacks(std::shared_ptr<const PackDraws> packs);
    // The store has confirmed that order (its stand-in's order id).
    void ConfirmOrder(const std::string& orderID);
    // Takes every order as confirmed by the store (the program, whose clients buy from their own
    // store stand-in); each is still granted once.
    void ConfirmEveryOrder(bool bEvery);
    void SetOpenNowPrice(std::uint32_t gems);
    // The next R_CASH_PURCHASE is counted and left unanswered, as a connection lost before the
    // answer: granted first when bGrant (the answer lost on its way), else not even granted.
    void WithholdNextCashAnswer(bool bGrant);
    // The answer (A_SHOP_SPECIAL_ITEM_LIST 4040) to a list request's body (4039), as the top of this
    // file lays it out: the daily list echoes the offers the request carries, the event (0) and
    // league-up (1) lists are those `lists` holds (none when it has no entry); none for a list type
    // outside 1 to 3. A request cut short throws std::out_of_range.
    static std::optional<std::vector<std::uint8_t>> SpecialListAnswer(const std::vector<std::uint8_t>& request,
                                                                      const std::map<std::uint8_t, std::vector<Offer>>& lists,
                                                                      std::uint32_t seconds);
    // The event (0) or league-up (1) list, and the seconds every list answer carries.
    void SetOffers(std::uint8_t listType, const std::vector<Offer>& offers);
    void SetListSeconds(std::uint32_t seconds);

    // The totals of the ledger the answers use (0 when there is none).
    std::uint32_t Gold();
    std::uint32_t Gems();
    // How many times this shop granted the order (0 or 1) and how many requests named it.
    int Grants(const std::string& orderID) const;
    int Requests(const std::string& orderID) const;

private:
    void OnPackageOpen(GameServerDouble& s, const GameServerDouble::Frame& f);
    void OnRewardOpen(GameServerDouble& s, const GameServerDouble::Frame& f);
    void OnPurchase(GameServerDouble& s, const GameServerDouble::Frame& f, bool bCash);
    void OnAdsReward(GameServerDouble& s, const GameServerDouble::Frame& f);
    void OnSpecialList(GameServerDouble& s, const GameServerDouble::Frame& f);
    void OnShopBuy(GameServerDouble& s, const GameServerDouble::Frame& f);
    void OnExchange(GameServerDouble& s, const GameServerDouble::Frame& f);
    void OnUnlock(GameServerDouble& s, const GameServerDouble::Frame& f);
    void OnAdsList(GameServerDouble& s, const GameServerDouble::Frame& f);
    void OnReduction(GameServerDouble& s, const GameServerDouble::Frame& f);
    void OnEventReward(GameServerDouble& s, const GameServerDouble::Frame& f);
    void OnAchievementReward(GameServerDouble& s, const GameServerDouble::Frame& f);
    // The gate's result for a reward request (0 without a gate).
    std::uint8_t PassGate(std::uint16_t request, const std::vector<std::uint8_t>& body, AccountLedger& ledger) const;
    // What that purse of the ledger the answers use holds (0 when there is none).
    std::uint32_t Held(std::uint32_t AccountLedger::*purse);
    // The product of that shop id, if listed.
    std::optional<Product> FindProduct(std::uint32_t shopID) const;
    static PacketBody& Totals(PacketBody& b, const AccountLedger& ledger);
    // The cool-down of an advert ladder after its seventh reward.
    static std::uint32_t AdsCoolTime(const std::shared_ptr<const PackDraws>& packs, std::uint8_t ladder);
    // Whether the ledger's fixed box (slot 5 to 7) has filled again by now: the free and advert
    // boxes by their wait since their last opening, the win-ball box by its count.
    static bool BoxFilled(const std::shared_ptr<const PackDraws>& packs, const AccountLedger& ledger, std::uint8_t slot,
                          std::uint32_t now);
    // The pack tables, when read.
    std::shared_ptr<const PackDraws> Packs() const;
    // Grants that package to the ledger: the cards drawn, none without the pack tables.
    static std::vector<StoredCard> Open(const std::shared_ptr<const PackDraws>& packs, AccountLedger& ledger,
                                        std::uint32_t packageItemID);
    // The pack part of an answer: those cards, or an empty pack without the pack tables.
    static PacketBody& Pack(PacketBody& b, const std::shared_ptr<const PackDraws>& packs, const std::vector<StoredCard>& cards);

    mutable std::mutex m_Mutex;  // everything below but the own ledger; taken after a ledger's lock, never before
    std::uint32_t m_OpenNowPrice = 0;
    std::map<std::uint32_t, Product> m_Products;
    std::shared_ptr<const PackDraws> m_Packs;
    std::map<std::uint32_t, AchievementReward> m_AchievementRewards;
    std::map<std::uint8_t, std::vector<Offer>> m_Offers;
    std::uint32_t m_ListSeconds = kListSeconds;
    std::set<std::string> m_Confirmed;
    bool m_bConfirmEvery = false;
    enum class Withhold : std::uint8_t { None, Drop, GrantThenDrop };
    Withhold m_Withhold = Withhold::None;
    std::map<std::string, int> m_Grants;
    std::map<std::string, int> m_Requests;
    RewardGate m_RewardGate;
    LedgerKeeper m_Keeper;
    std::mutex m_OwnMutex;  // the own ledger
    AccountLedger m_Own;
};

}  // namespace ballpark::server
