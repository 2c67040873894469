/*
 * Answers the shop, reward-box, advert and reward-claim requests of one channel by reading the
 * request's body, editing an account ledger and sending what the edit wrote. The constructor binds
 * a handler to each request number. A handler that pays or grants copies prices, products and pack
 * tables out from under m_Mutex, then runs one lambda through Keep, where the wallet is charged,
 * packages are opened and the answer is built from the ledger as it then stands. The lambda
 * returns whether there is a change to store. Locks nest one way, the ledger's first and m_Mutex
 * inside it, so Keep is entered with m_Mutex free.
 */
#include "tools/server/ScriptedShop.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ballpark::server {

namespace {

// Each answer's number is its request's plus one, here and in the block below. The event and
// achievement request numbers also go to the reward gate, which tells the two claims apart by
// them.
constexpr std::uint16_t kShopPackageOpen = 4033;
constexpr std::uint16_t kShopPackageOpenAnswer = 4034;
constexpr std::uint16_t kRewardPackageOpen = 4035;
constexpr std::uint16_t kRewardPackageOpenAnswer = 4036;
constexpr std::uint16_t kAdsReward = 4129;
constexpr std::uint16_t kAdsRewardAnswer = 4130;
constexpr std::uint16_t kCashPurchase = 4131;
constexpr std::uint16_t kCashPurchaseAnswer = 4132;
constexpr std::uint16_t kShopPackagePurchase = 4137;
constexpr std::uint16_t kShopPackagePurchaseAnswer = 4138;

constexpr std::uint16_t kShopBuy = 4018;
constexpr std::uint16_t kShopBuyAnswer = 4019;
constexpr std::uint16_t kExchange = 4020;
constexpr std::uint16_t kExchangeAnswer = 4021;
constexpr std::uint16_t kUnlock = 4037;
constexpr std::uint16_t kUnlockAnswer = 4038;
constexpr std::uint16_t kSpecialList = 4039;
constexpr std::uint16_t kSpecialListAnswer = 4040;
constexpr std::uint16_t kReduction = 4074;
constexpr std::uint16_t kReductionAnswer = 4075;
constexpr std::uint16_t kEventReward = 4086;
constexpr std::uint16_t kEventRewardAnswer = 4087;
constexpr std::uint16_t kAchievementReward = 4123;
constexpr std::uint16_t kAchievementRewardAnswer = 4124;
constexpr std::uint16_t kAdsList = 4127;
constexpr std::uint16_t kAdsListAnswer = 4128;

// Compared with the request's list type less one, so the daily list arrives as 3.
constexpr std::uint8_t kDailyList = 2;  // SHOP_PRODUCT_TYPE E_DAILY
constexpr std::uint8_t kGoldRowType = 6;  // SHOP_PRODUCT_TYPE E_GOLD + 1
// A result code has its meaning within its own answer: a wallet that cannot pay is 1 in the
// exchange answer, 3 in the shop-buy answer and 7 in the package answers, so these are not
// interchangeable.
constexpr std::uint8_t kResultNoGems = 1;
constexpr std::uint8_t kResultBuyNoMoney = 3;
constexpr std::uint8_t kResultNotExist = 4;
constexpr std::uint8_t kResultUnknownOrder = 6;
constexpr std::uint8_t kResultNoMoney = 7;
// m_Views runs from 0 to 7: below 7 it is also the index of the next reward, and at 7 the ladder
// is used up and cooling down.
constexpr std::uint8_t kLadderLength = 7;

constexpr std::uint8_t kResultAdsRefused = 1;
constexpr std::uint8_t kResultBoxNotFilled = 2;
// The slot states of the answers (PACKAGE_SLOT_STATE).
constexpr std::uint8_t kSlotEmpty = 0, kSlotLocked = 1, kSlotUnlocking = 2, kSlotOpen = 3;

// The two zero counts of a pack without cards or items, for answers built while no pack tables are
// held.
PacketBody& EmptyPack(PacketBody& b) { return b.U8(0).U8(0); }


// The seconds left of the ladder's cool-down (0 while rewards are left). A cool-down that has run
// out starts the ladder afresh.
std::uint32_t CoolDownLeft(AccountLedger::Ads& ads, std::uint32_t coolTime, std::uint32_t now) {
    // m_CoolStart has a meaning only once all seven rewards are granted, so it is not looked at
    // before that.
    if (ads.m_Views < kLadderLength) return 0;
    // With the clock set back behind the start, the time passed counts as 0 and the full wait
    // remains. A plain unsigned subtraction would wrap to a huge number and end the cool-down at
    // once.
    const std::uint32_t passed = now >= ads.m_CoolStart ? now - ads.m_CoolStart : 0;
    // With a cool time of 43200, a start of 1000 and now 11000, 10000 seconds have passed and
    // 33200 are left.
    if (passed < coolTime) return coolTime - passed;
    // This changes the ledger even when the caller only wanted to read it, so callers compare the
    // ladder before and after to know whether there is something to store.
    ads.m_Views = 0;
    ads.m_CoolStart = 0;
    return 0;
}

}  // namespace

// Wall-clock time, because the ledger keeps these seconds and compares them after a restart, when
// a steady clock may count from another start. 32 bits hold the count until 2106.
std::uint32_t ScriptedShop::NowSeconds() {
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// The handlers registered here capture this, so the shop has to live for as long as the channel
// may call them.
ScriptedShop::ScriptedShop(GameServerDouble& channel, std::uint32_t gold, std::uint32_t gems) {
    m_Own.m_Gold = gold;
    m_Own.m_Gems = gems;
    // A body that ends too early makes the reader throw std::out_of_range, which is swallowed here
    // so that the request gets no answer. The handlers read their whole request before they enter
    // Keep, so such a request leaves the ledger as it was. Other exception types pass through.
    auto guarded = [](auto handler) {
        return [handler](GameServerDouble& s, const GameServerDouble::Frame& f) {
            try {
                handler(s, f);
            } catch (const std::out_of_range&) {
            }
        };
    };
    channel.On(kShopPackageOpen, guarded([this](GameServerDouble& s, const auto& f) { OnPackageOpen(s, f); }));
    channel.On(kRewardPackageOpen, guarded([this](GameServerDouble& s, const auto& f) { OnRewardOpen(s, f); }));
    // Both purchase requests have the same body and share one handler. The flag chooses between
    // gems and a package, and with that the shape of the answer.
    channel.On(kShopPackagePurchase, guarded([this](GameServerDouble& s, const auto& f) { OnPurchase(s, f, false); }));
    channel.On(kCashPurchase, guarded([this](GameServerDouble& s, const auto& f) { OnPurchase(s, f, true); }));
    channel.On(kAdsReward, guarded([this](GameServerDouble& s, const auto& f) { OnAdsReward(s, f); }));
    channel.On(kSpecialList, guarded([this](GameServerDouble& s, const auto& f) { OnSpecialList(s, f); }));
    channel.On(kShopBuy, guarded([this](GameServerDouble& s, const auto& f) { OnShopBuy(s, f); }));
    channel.On(kExchange, guarded([this](GameServerDouble& s, const auto& f) { OnExchange(s, f); }));
    channel.On(kUnlock, guarded([this](GameServerDouble& s, const auto& f) { OnUnlock(s, f); }));
    channel.On(kAdsList, guarded([this](GameServerDouble& s, const auto& f) { OnAdsList(s, f); }));
    channel.On(kReduction, guarded([this](GameServerDouble& s, const auto& f) { OnReduction(s, f); }));
    channel.On(kEventReward, guarded([this](GameServerDouble& s, const auto& f) { OnEventReward(s, f); }));
    channel.On(kAchievementReward, guarded([this](GameServerDouble& s, const auto& f) { OnAchievementReward(s, f); }));
}

// An empty keeper puts the shop's own ledger back in use.
void ScriptedShop::KeepLedgerWith(LedgerKeeper keeper) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Keeper = std::move(keeper);
}

// Returns whether the answer may be sent, which is not what the edit returned: a refused request
// edits nothing, yet its refusal still has to go out. An edit must not call Keep, Gold or Gems
// itself, since the own ledger's mutex is not recursive.
bool ScriptedShop::Keep(const std::function<bool(AccountLedger&)>& edit) {
    LedgerKeeper keeper;
    {
        // The keeper is copied and m_Mutex released before it runs, because edits may take m_Mutex
        // themselves (PassGate does). Holding it across the call would deadlock.
        std::lock_guard<std::mutex> lock(m_Mutex);
        keeper = m_Keeper;
    }
    if (keeper) return keeper(edit);
    std::lock_guard<std::mutex> lock(m_OwnMutex);
    // The own ledger lives in memory, so there is nothing to store and the edit's result is not
    // needed.
    edit(m_Own);
    return true;
}

void ScriptedShop::SetAchievementReward(std::uint32_t achievementUID, const AchievementReward& reward) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_AchievementRewards[achievementUID] = reward;
}

// The price is taken whole or not at all: a price of 30 leaves 20 of 50 gems, while a purse of 20
// stays at 20 and the result is false. A purse that equals the price goes to 0.
bool ScriptedShop::Pay(AccountLedger& ledger, std::uint8_t moneyType, std::uint32_t price) {
    if (moneyType != 1 && moneyType != 2) return true;  // real money or free: paid elsewhere
    std::uint32_t& purse = moneyType == 1 ? ledger.m_Gold : ledger.m_Gems;
    // Compared before subtracting, because the purses are unsigned and would wrap to a huge
    // balance.
    if (purse < price) return false;
    purse -= price;
    return true;
}

// Returns a copy, so a handler can go on using the product inside Keep after m_Mutex is released,
// even when AddProduct replaces the entry meanwhile.
std::optional<ScriptedShop::Product> ScriptedShop::FindProduct(std::uint32_t shopID) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    const auto product = m_Products.find(shopID);
    if (product == m_Products.end()) return std::nullopt;
    return product->second;
}

void ScriptedShop::AddProduct(std::uint32_t shopID, const Product& product) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Products[shopID] = product;
}

// Rows are listed as they are read. When a later row fails, the exception leaves the rows before
// it in the list, and a row whose shop id is listed already replaces that product.
void ScriptedShop::AddProducts(const std::string& assetsDir) {
    const std::string path = assetsDir + "/TBL/NMShopTBL.txt";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("ScriptedShop: cannot read " + path);
    // The separator is several bytes long, so the scan below steps over it by its size and not by
    // one.
    static const std::string kSep = "\xE3\x86\x8D";
    constexpr std::uint8_t kGemRowType = 5;  // SHOP_PRODUCT_TYPE E_GEM + 1
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        // Splits the line at each separator. The last field runs to the end of the line, and a
        // line without a separator gives one field.
        for (std::size_t from = 0;;) {
            const std::size_t at = line.find(kSep, from);
            fields.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + kSep.size();
        }
        // Columns up to index 5 are read below, so shorter rows, blank lines among them, are
        // passed over without an error.
        if (fields.size() < 6) continue;
        try {
            Product product;
            const auto type = static_cast<std::uint8_t>(std::stoul(fields[1]));
            product.m_MoneyType = static_cast<std::uint8_t>(std::stoul(fields[4]));
            product.m_Price = static_cast<std::uint32_t>(std::stoul(fields[5]));
            // Column 3 is converted for gem and gold rows alone, so in rows of another type it may
            // hold something that is not a number.
            product.m_Gems = type == kGemRowType ? static_cast<std::uint32_t>(std::stoul(fields[3])) : 0;
            product.m_Gold = type == kGoldRowType ? static_cast<std::uint32_t>(std::stoul(fields[3])) : 0;
            AddProduct(static_cast<std::uint32_t>(std::stoul(fields[0])), product);
        } catch (const std::logic_error&) {
            // std::stoul reports text without a number and a number out of range with two
            // exceptions that both derive from std::logic_error. They become a std::runtime_error,
            // the type the unreadable file gives as well.
            throw std::runtime_error("ScriptedShop: a row of " + path + " is not a shop row");
        }
    }
}

// The tables are read before the lock is taken and before the old ones are replaced, so a failed
// read leaves the packs in use as they were.
void ScriptedShop::AddPacks(const std::string& assetsDir) { AddPacks(std::make_shared<const PackDraws>(assetsDir)); }

void ScriptedShop::AddPacks(std::shared_ptr<const PackDraws> packs) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Packs = std::move(packs);
}

// The shared pointer keeps the tables alive for the handler that took it while AddPacks may put
// others in their place. A handler takes it once, so the draw and the written pack come from the
// same tables. Null until packs are added.
std::shared_ptr<const PackDraws> ScriptedShop::Packs() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Packs;
}

// Changes the ledger, so it belongs inside an edit, after the payment has succeeded and before
// Totals is written, so that the totals include what the package paid.
std::vector<StoredCard> ScriptedShop::Open(const std::shared_ptr<const PackDraws>& packs, AccountLedger& ledger,
                                           std::uint32_t packageItemID) {
    return packs ? packs->Grant(ledger, packageItemID) : std::vector<StoredCard>{};
}

PacketBody& ScriptedShop::Pack(PacketBody& b, const std::shared_ptr<const PackDraws>& packs,
                               const std::vector<StoredCard>& cards) {
    if (!packs) return EmptyPack(b);
    packs->WritePack(b, cards);
    return b;
}

// Turning this off again leaves the orders named to ConfirmOrder confirmed.
void ScriptedShop::ConfirmEveryOrder(bool bEvery) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_bConfirmEvery = bEvery;
}

void ScriptedShop::ConfirmOrder(const std::string& orderID) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Confirmed.insert(orderID);
}

// The list type counts from 0 here, one below the request's byte: offers set for type 1 answer a
// request for type 2. A second call replaces the whole list.
void ScriptedShop::SetOffers(std::uint8_t listType, const std::vector<Offer>& offers) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Offers[listType] = offers;
}

void ScriptedShop::SetListSeconds(std::uint32_t seconds) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_ListSeconds = seconds;
}

// Holds for one cash purchase. Called again before that purchase arrives, the later choice counts.
void ScriptedShop::WithholdNextCashAnswer(bool bGrant) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Withhold = bGrant ? Withhold::GrantThenDrop : Withhold::Drop;
}

void ScriptedShop::SetOpenNowPrice(std::uint32_t gems) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_OpenNowPrice = gems;
}

// Reads a purse under the ledger's own lock. The edit returns false because it changes nothing,
// and held stays 0 when a keeper does not run the edit.
std::uint32_t ScriptedShop::Held(std::uint32_t AccountLedger::*purse) {
    std::uint32_t held = 0;
    Keep([&](AccountLedger& l) {
        held = l.*purse;
        return false;
    });
    return held;
}

std::uint32_t ScriptedShop::Gold() { return Held(&AccountLedger::m_Gold); }
std::uint32_t ScriptedShop::Gems() { return Held(&AccountLedger::m_Gems); }

// Counted in this object and not in the ledger, so an order granted by an earlier shop on the same
// stored ledger shows 0 here.
int ScriptedShop::Grants(const std::string& orderID) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    const auto found = m_Grants.find(orderID);
    return found == m_Grants.end() ? 0 : found->second;
}

// Counts package and cash purchases alike, including refused and withheld ones, since the count
// goes up before either is decided.
int ScriptedShop::Requests(const std::string& orderID) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    const auto found = m_Requests.find(orderID);
    return found == m_Requests.end() ? 0 : found->second;
}

// Gold first, then gems. It writes the values of the moment, so payments and grants have to be
// done before it is called.
PacketBody& ScriptedShop::Totals(PacketBody& b, const AccountLedger& ledger) { return b.U32(ledger.m_Gold).U32(ledger.m_Gems); }

void ScriptedShop::OnPackageOpen(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::uint32_t shopID = r.U32();
    const std::optional<Product> product = FindProduct(shopID);
    const std::shared_ptr<const PackDraws> packs = Packs();
    PacketBody b;
    // Price and package content go into one edit, so they are stored together or not at all. The
    // refusals return before anything is changed and consist of the result byte alone.
    const bool kept = Keep([&](AccountLedger& l) {
        if (!product) {
            b.U8(kResultNotExist);
            return false;
        }
        if (!Pay(l, product->m_MoneyType, product->m_Price)) {
            b.U8(kResultNoMoney);
            return false;
        }
        const std::vector<StoredCard> cards = Open(packs, l, packs ? packs->ShopPackage(shopID) : 0);
        b.U8(0).U32(0);
        Pack(Totals(b, l), packs, cards);
        return true;
    });
    // The body may be complete although the ledger could not be kept; it is then dropped, so the
    // client is not told of a purchase that was not stored.
    if (kept) s.Send(kShopPackageOpenAnswer, b.bytes);
}

void ScriptedShop::OnRewardOpen(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::uint8_t slot = r.U8();
    const std::uint8_t useGems = r.U8();
    std::uint32_t price = 0;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        price = m_OpenNowPrice;
    }
    const std::shared_ptr<const PackDraws> packs = Packs();
    const std::uint32_t now = NowSeconds();
    PacketBody b;
    const bool kept = Keep([&](AccountLedger& l) {
        // Slots 1 to 4 are the ledger's reward slots and 5 to 7 the fixed boxes. The range check
        // also guards the array indexes taken from the slot below.
        if (slot < 1 || slot > PackDraws::kWinBallBoxSlot) {
            b.U8(kResultNotExist);
            return false;
        }
        // A reward slot opens the package a game end put there once it is unlocking or open, and
        // is emptied; a fixed box opens once it has filled again since its last opening (a request
        // again is granted nothing twice). Either opens at once for the open-now price.
        std::uint32_t package = 0;
        bool filled = false;
        if (slot <= AccountLedger::kRewardSlots) {
            const AccountLedger::RewardSlot& held = l.m_RewardSlots[slot - 1];
            if (held.m_ItemID == 0) {
                b.U8(kResultNotExist);
                return false;
            }
            package = held.m_ItemID;
            // A package that is still locked counts as not filled and opens only with the gem
            // flag.
            filled = held.m_State == kSlotUnlocking || held.m_State == kSlotOpen;
        } else {
            package = PackDraws::BoxPackage(slot);
            filled = BoxFilled(packs, l, slot, now);
        }
        // Decided before the payment, so a refusal costs nothing.
        if (!filled && useGems == 0) {
            b.U8(kResultBoxNotFilled);
            return false;
        }
        // The flag alone decides the payment: it is charged for a filled slot too. At the default
        // price of 0 it succeeds with an empty purse.
        if (useGems != 0 && !Pay(l, 2, price)) {
            b.U8(kResultNoMoney);
            return false;
        }
        // The slot as the opening leaves it: a reward slot empty; the free box unlocking for its
        // wait (its timer shows); the advert box locked until the next advert; the win-ball box
        // empty, counting wins again.
        std::uint8_t state = kSlotEmpty;
        std::uint32_t wait = 0;
        if (slot <= AccountLedger::kRewardSlots) {
            // The package id was copied out above, because this clears the slot it came from.
            l.m_RewardSlots[slot - 1] = {};
        } else {
            // The fixed boxes' opening times are indexed from the free box: slot 5 is entry 0,
            // slot 6 entry 1 and slot 7 entry 2.
            l.m_BoxOpened[slot - PackDraws::kFreeBoxSlot] = now;
            wait = BoxWait(packs, slot);
            if (slot == PackDraws::kFreeBoxSlot) state = kSlotUnlocking;
            if (slot == PackDraws::kAdsBoxSlot) state = kSlotLocked;
            // Wins beyond the goal are not carried over to the next filling.
            if (slot == PackDraws::kWinBallBoxSlot) l.m_WinBalls = 0;
        }
        const std::vector<StoredCard> cards = Open(packs, l, package);
        b.U8(0).U8(slot).U8(state).U32(wait).U32(1);
        Pack(Totals(b, l), packs, cards);
        return true;
    });
    if (kept) s.Send(kRewardPackageOpenAnswer, b.bytes);
}

bool ScriptedShop::BoxFilled(const std::shared_ptr<const PackDraws>& packs, const AccountLedger& ledger, std::uint8_t slot,
                             std::uint32_t now) {
    if (slot == PackDraws::kWinBallBoxSlot) {
        // A goal of 0 means the box does not fill by counting, where the bare comparison would
        // make it full at once.
        const std::uint32_t goal = WinBallGoal(packs);
        return goal != 0 && ledger.m_WinBalls >= goal;
    }
    const std::uint32_t opened = ledger.m_BoxOpened[slot - PackDraws::kFreeBoxSlot];
    // An opening time of 0 stands for a box not opened yet, which is full. The std::min makes the
    // time passed 0 when the clock is behind the opening. With a wait of 14400 and an opening at
    // 1000, the box is full from 15400 on.
    return opened == 0 || now - std::min(now, opened) >= BoxWait(packs, slot);
}

std::uint32_t ScriptedShop::WinBallGoal(const std::shared_ptr<const PackDraws>& packs) {
    return packs ? packs->WinBallGoal() : kWinBallGoal;
}

// A free-box wait of 0 in the tables falls back to kFreeBoxSeconds. The win-ball box gets 0, as it
// fills by count and not by time.
std::uint32_t ScriptedShop::BoxWait(const std::shared_ptr<const PackDraws>& packs, std::uint8_t slot) {
    if (slot == PackDraws::kFreeBoxSlot) return packs && packs->FreeBoxWait() != 0 ? packs->FreeBoxWait() : kFreeBoxSeconds;
    return slot == PackDraws::kAdsBoxSlot ? kAdvertSpacingSeconds : 0;
}

// Grants a confirmed order once per ledger. The order id is recorded in the same edit that adds
// the gems or opens the package, so a client that lost the answer can repeat the request without
// being paid twice.
void ScriptedShop::OnPurchase(GameServerDouble& s, const GameServerDouble::Frame& f, bool bCash) {
    BodyReader r(f.body);
    const std::uint32_t shopID = r.U32();
    r.Str();  // the member id
    const std::string orderID = r.Str();
    Withhold withhold = Withhold::None;
    bool bConfirmed = false;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        ++m_Requests[orderID];
        // Taking the setting also resets it, so one cash request uses it up. A package purchase in
        // between leaves it waiting.
        if (bCash) withhold = std::exchange(m_Withhold, Withhold::None);
        // An empty order id stays unconfirmed even when every order is taken as confirmed;
        // otherwise all requests without an id would share one ledger entry.
        bConfirmed = !orderID.empty() && (m_bConfirmEvery || m_Confirmed.count(orderID) != 0);
    }
    // Leaves before the ledger is touched, so the client's next try is still the first grant.
    if (withhold == Withhold::Drop) return;
    const std::optional<Product> product = FindProduct(shopID);
    const std::shared_ptr<const PackDraws> packs = Packs();
    PacketBody b;
    bool bGranted = false;
    const bool kept = Keep([&](AccountLedger& l) {
        if (!bConfirmed || !product) {
            b.U8(kResultUnknownOrder);
            return false;
        }
        // The first request grants the order; one that names it again gets that grant's answer.
        // A package's cards come with its first grant only; the same order again shows an empty pack.
        std::vector<StoredCard> cards;
        auto order = l.m_Orders.find(orderID);
        if (order == l.m_Orders.end()) {
            // A package purchase is recorded with 0 gems; its entry serves only to mark the order
            // as granted.
            const std::uint32_t added = bCash ? product->m_Gems : 0;
            l.m_Gems += added;
            if (!bCash) cards = Open(packs, l, packs ? packs->ShopPackage(shopID) : 0);
            order = l.m_Orders.emplace(orderID, added).first;
            bGranted = true;
        }
        if (bCash) {
            // Sends the gems of the first grant beside the present total. An order of 100 gems on
            // a purse of 20 answers 100 and 120; repeated after 50 were spent, it answers 100 and
            // 70.
            b.U8(0).U32(0).U32(order->second).U32(l.m_Gems);
        } else {
            b.U8(0).U32(shopID);
            Pack(Totals(b, l), packs, cards);
        }
        return bGranted;
    });
    if (!kept) return;
    // Counted after Keep has returned true, so a grant that could not be stored is not counted.
    if (bGranted) {
        std::lock_guard<std::mutex> lock(m_Mutex);
        ++m_Grants[orderID];
    }
    // The grant is stored by now and only the answer is held back, so the same order sent again
    // takes the repeat path above.
    if (withhold == Withhold::GrantThenDrop) return;
    s.Send(bCash ? kCashPurchaseAnswer : kShopPackagePurchaseAnswer, b.bytes);
}

std::uint32_t ScriptedShop::AdsCoolTime(const std::shared_ptr<const PackDraws>& packs, std::uint8_t ladder) {
    return packs ? packs->AdsCoolTime(ladder) : kAdsCoolTimeSec;
}

void ScriptedShop::OnAdsReward(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::uint8_t ladder = r.U8();
    const std::uint8_t viewed = r.U8();
    const std::shared_ptr<const PackDraws> packs = Packs();
    const std::uint32_t now = NowSeconds();
    PacketBody b;
    const bool kept = Keep([&](AccountLedger& l) {
        AccountLedger::Ads& ads = l.m_Ads;
        // Copied before CoolDownLeft, which may restart the ladder. A refused claim can therefore
        // still leave a change to store.
        const AccountLedger::Ads before = ads;
        std::uint32_t left = CoolDownLeft(ads, AdsCoolTime(packs, ads.m_Ladder), now);
        // The claim names the ladder's next reward. One granted already (its answer was lost) is
        // answered as the ladder stands and grants nothing; another ladder's, one past the next or
        // one in the cool-down is refused.
        if (ladder != ads.m_Ladder || viewed > ads.m_Views || viewed >= kLadderLength) {
            b.U8(kResultAdsRefused);
            return !(ads == before);
        }
        std::vector<StoredCard> cards;
        if (viewed == ads.m_Views) {
            // The view is counted below whether or not the tables name a reward for it.
            const std::optional<PackDraws::AdsReward> reward = packs ? packs->AdsRewardOf(ladder, viewed) : std::nullopt;
            switch (reward ? reward->m_Type : 0) {
                case PackDraws::kAdsGold: l.m_Gold += reward->m_Value; break;
                case PackDraws::kAdsGems: l.m_Gems += reward->m_Value; break;
                case PackDraws::kAdsPackage: cards = Open(packs, l, reward->m_Value); break;
                default: break;
            }
            if (++ads.m_Views >= kLadderLength) {
                ads.m_CoolStart = now;
                // The value taken at the top was 0, as the ladder was not cooling then, so the
                // answer to the seventh claim needs the full wait set here.
                left = AdsCoolTime(packs, ads.m_Ladder);
            }
        }
        b.U8(0);
        Totals(b, l).U8(ads.m_Ladder).U8(ads.m_Views).U32(left);
        Pack(b, packs, cards);
        return !(ads == before);
    });
    if (kept) s.Send(kAdsRewardAnswer, b.bytes);
}

// Works from its arguments alone, without a shop or a ledger. An empty result means that no answer
// is sent.
std::optional<std::vector<std::uint8_t>> ScriptedShop::SpecialListAnswer(const std::vector<std::uint8_t>& request,
                                                                       const std::map<std::uint8_t, std::vector<Offer>>& lists,
                                                                       std::uint32_t seconds) {
    BodyReader r(request);
    const std::uint8_t listType = r.U8();
    if (listType < 1 || listType > 3) return std::nullopt;
    std::vector<Offer> offers;
    if (listType - 1 == kDailyList) {
        // The count comes from the request. When fewer offers follow than it says, the reader
        // throws and no partial list is sent.
        const std::uint8_t count = r.U8();
        for (std::uint8_t i = 0; i < count; ++i) {
            Offer o;
            o.m_ShopID = r.U32();
            o.m_ShopType = r.U8();
            o.m_ProductType = r.U8();
            o.m_ProductID = r.U32();
            o.m_Count = r.U32();
            o.m_MoneyType = r.U8();
            offers.push_back(o);
        }
    } else if (const auto listed = lists.find(static_cast<std::uint8_t>(listType - 1)); listed != lists.end()) {
        offers = listed->second;
    }
    PacketBody b;
    b.U8(0).U8(listType).U32(seconds).U8(static_cast<std::uint8_t>(offers.size()));
    // The two type bytes are written one higher than they are held, so the daily offers do not go
    // back byte for byte: a shop type of 0 returns as 1. The money type goes out unchanged.
    for (const Offer& o : offers)
        b.U32(o.m_ShopID)
            .U8(static_cast<std::uint8_t>(o.m_ShopType + 1))
            .U8(static_cast<std::uint8_t>(o.m_ProductType + 1))
            .U32(o.m_ProductID)
            .U32(o.m_Count)
            .U8(o.m_MoneyType);
    return b.bytes;
}

void ScriptedShop::OnSpecialList(GameServerDouble& s, const GameServerDouble::Frame& f) {
    std::map<std::uint8_t, std::vector<Offer>> lists;
    std::uint32_t seconds = 0;
    {
        // Lists and seconds are copied under one lock, so an answer does not mix settings from
        // before and after a change. No ledger is involved, so this answer does not depend on
        // Keep.
        std::lock_guard<std::mutex> lock(m_Mutex);
        lists = m_Offers;
        seconds = m_ListSeconds;
    }
    if (const auto answer = SpecialListAnswer(f.body, lists, seconds)) s.Send(kSpecialListAnswer, *answer);
}

void ScriptedShop::OnShopBuy(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::uint32_t shopID = r.U32();
    const std::optional<Product> product = FindProduct(shopID);
    PacketBody b;
    const bool kept = Keep([&](AccountLedger& l) {
        // A shop id that is not listed skips the payment and gets result 0 with the totals as they
        // are; the edit then returns false, as nothing changed.
        if (product && !Pay(l, product->m_MoneyType, product->m_Price)) {
            b.U8(kResultBuyNoMoney);
            return false;
        }
        b.U8(0).U32(l.m_Gold).U32(l.m_Gems).U32(shopID).U32(1).U8(0).U8(0);
        return product.has_value();
    });
    if (kept) s.Send(kShopBuyAnswer, b.bytes);
}

void ScriptedShop::OnExchange(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::optional<Product> product = FindProduct(r.U32());
    PacketBody b;
    const bool kept = Keep([&](AccountLedger& l) {
        if (!product) {
            b.U8(kResultNotExist);
            return false;
        }
        // The price is taken in gems whatever money type the product carries.
        if (!Pay(l, 2, product->m_Price)) {
            b.U8(kResultNoGems);
            return false;
        }
        l.m_Gold += product->m_Gold;
        // Gems come before gold in this answer, the reverse of Totals, so that helper cannot be
        // used here.
        b.U8(0).U32(l.m_Gems).U32(l.m_Gold);
        return true;
    });
    if (kept) s.Send(kExchangeAnswer, b.bytes);
}

void ScriptedShop::OnUnlock(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::uint8_t slot = r.U8();
    PacketBody b;
    if (slot < 1 || slot > AccountLedger::kRewardSlots) {
        b.U8(kResultNotExist);
    } else {
        // A locked package of the ledger starts unlocking (the ledger kept, when there is one).
        Keep([&](AccountLedger& l) {
            AccountLedger::RewardSlot& held = l.m_RewardSlots[slot - 1];
            // Only the step from locked to unlocking is made, so a repeated request changes
            // nothing and a slot already open is not set back.
            if (held.m_ItemID == 0 || held.m_State != kSlotLocked) return false;
            held.m_State = kSlotUnlocking;
            return true;
        });
        b.U8(0).U8(slot).U8(kSlotUnlocking).U32(static_cast<std::uint32_t>(kUnlockSeconds));
    }
    s.Send(kUnlockAnswer, b.bytes);
}

void ScriptedShop::OnAdsList(GameServerDouble& s, const GameServerDouble::Frame& /*f*/) {
    const std::shared_ptr<const PackDraws> packs = Packs();
    const std::uint32_t now = NowSeconds();
    PacketBody b;
    const bool kept = Keep([&](AccountLedger& l) {
        const AccountLedger::Ads before = l.m_Ads;
        const std::uint32_t left = CoolDownLeft(l.m_Ads, AdsCoolTime(packs, l.m_Ads.m_Ladder), now);
        b.U8(0).U8(l.m_Ads.m_Ladder).U8(l.m_Ads.m_Views).U32(left);
        // Asking for the list can itself restart a ladder whose cool-down has run out; only then
        // is there something to store.
        return !(l.m_Ads == before);
    });
    if (kept) s.Send(kAdsListAnswer, b.bytes);
}

void ScriptedShop::OnReduction(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::uint8_t slot = r.U8();
    PacketBody b;
    // Answered from the slot number alone, without reading or changing the ledger, so a repeated
    // request again shows 1800 seconds, half of 3600.
    if (slot < 1 || slot > 4)
        b.U8(kResultNotExist);
    else
        b.U8(0).U8(slot).U8(2).U8(1).U32(static_cast<std::uint32_t>(kUnlockSeconds / 2));
    s.Send(kReductionAnswer, b.bytes);
}

void ScriptedShop::GateRewards(RewardGate gate) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_RewardGate = std::move(gate);
}

// Called from inside an edit, with the ledger's lock held, so a gate must use the ledger it is
// given and not call Keep. The gate is copied and m_Mutex released first, so it may call the
// shop's setters.
std::uint8_t ScriptedShop::PassGate(std::uint16_t request, const std::vector<std::uint8_t>& body, AccountLedger& ledger) const {
    RewardGate gate;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        gate = m_RewardGate;
    }
    return gate ? gate(request, body, ledger) : 0;
}

void ScriptedShop::OnEventReward(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::uint8_t leagueType = r.U8();
    const std::uint8_t leagueID = r.U8();
    const std::uint8_t clearLevel = r.U8();
    const std::shared_ptr<const PackDraws> packs = Packs();
    PacketBody b;
    const bool kept = Keep([&](AccountLedger& l) {
        // Asked before anything is granted. A refusal ends the edit with false, so a gate that
        // refuses should have left the ledger unchanged.
        if (const std::uint8_t refused = PassGate(kEventReward, f.body, l); refused != 0) {
            b.U8(refused);
            return false;
        }
        const std::vector<StoredCard> cards = Open(packs, l, packs ? packs->EventPackage(leagueID, clearLevel) : 0);
        Totals(b.U8(0), l).U8(leagueType).U8(leagueID).U8(3);
        Pack(b, packs, cards);
        return true;
    });
    if (kept) s.Send(kEventRewardAnswer, b.bytes);
}

void ScriptedShop::OnAchievementReward(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::uint32_t uid = r.U32();
    AchievementReward reward;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // An uid without an entry keeps the default reward of zeros; it still passes the gate and
        // is answered with result 0.
        if (const auto it = m_AchievementRewards.find(uid); it != m_AchievementRewards.end()) reward = it->second;
    }
    const std::shared_ptr<const PackDraws> packs = Packs();
    PacketBody b;
    const bool kept = Keep([&](AccountLedger& l) {
        if (const std::uint8_t refused = PassGate(kAchievementReward, f.body, l); refused != 0) {
            b.U8(refused);
            return false;
        }
        // Gold, gems and the package are added before Totals is written, in the same edit as the
        // gate's claim, so the answer shows the wallet after the whole reward.
        l.m_Gold += reward.m_Gold;
        l.m_Gems += reward.m_Gems;
        const std::vector<StoredCard> cards = Open(packs, l, reward.m_Package);
        Totals(b.U8(0), l).U32(uid).U32(reward.m_NextID).U32(reward.m_Count);
        Pack(b, packs, cards);
        return true;
    });
    if (kept) s.Send(kAchievementRewardAnswer, b.bytes);
}

}  // namespace ballpark::server
