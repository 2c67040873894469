/*
 * Holds the shop's special products in one map keyed by shop id, with id lists in arrival order
 * for the event, league-up and daily kinds, and a list of purchase counts. InsertProduct and
 * InsertBuyProduct both check the purchase limit, so products and purchases may arrive in either
 * order. GetRandomDailyProductList draws a daily proposal from the tables and returns it without
 * storing it. The same three kinds have a countdown, set by SetExpireTime and measured by
 * GetProductExpireTime against unscaled time.
 */
#include "data/ShopProductManager.h"

#include <algorithm>
#include <string>

#include "data/ItemManager.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/DailyCardSource.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/NMShopCountGetTBL.h"
#include "tables/NMShopDailyGetTBL.h"
#include "tables/NMShopDailyProductTBL.h"
#include "tables/NMShopTBL.h"
#include "tables/SHOP_SELL_TYPE.h"
#include "tables/SIRandomGradeGetTBL.h"

namespace ballpark {
namespace {

// The daily-get table's payment choices as stored (the choice plus one).
constexpr std::uint8_t kMoneyGold = 1;
constexpr std::uint8_t kMoneyGem = 2;
constexpr std::uint8_t kMoneyRandom = 3;
constexpr std::uint8_t kMoneyFree = 4;

// The shop table stores the kind plus one; DrawDailyProduct subtracts it again.
std::uint8_t KindPlusOne(SHOP_PRODUCT_TYPE type) { return static_cast<std::uint8_t>(static_cast<int>(type) + 1); }

}  // namespace

void ShopProductManager::Initialize() {
    ClearAllProduct();
    m_bInitialized = true;
}

// Countdowns and received flags keep their values.
void ShopProductManager::ClearAllProduct() {
    m_SpecialProductList.Clear();
    m_EventProductList.clear();
    m_LeagueUpProductList.clear();
    m_DailyProductList.clear();
    m_BuyProductList.clear();
}

// Kinds without an id list give null; their products are held in the map alone, so callers must
// check the result.
std::vector<std::uint32_t>* ShopProductManager::KindList(SHOP_PRODUCT_TYPE type) {
    switch (type) {
        case SHOP_PRODUCT_TYPE::E_EVENT: return &m_EventProductList;
        case SHOP_PRODUCT_TYPE::E_LEAGUE_UP: return &m_LeagueUpProductList;
        case SHOP_PRODUCT_TYPE::E_DAILY: return &m_DailyProductList;
        default: return nullptr;
    }
}

const std::vector<std::uint32_t>* ShopProductManager::KindList(SHOP_PRODUCT_TYPE type) const {
    return const_cast<ShopProductManager*>(this)->KindList(type);
}

void ShopProductManager::ClearProductList(SHOP_PRODUCT_TYPE type) {
    std::vector<std::uint32_t>* list = KindList(type);
    if (!list) return;
    for (std::uint32_t shopID : *list) {
        m_SpecialProductList.Remove(shopID);
        // A daily row can be offered again. If its old count stayed and had reached the limit,
        // InsertProduct would mark the new offer as already bought.
        if (type == SHOP_PRODUCT_TYPE::E_DAILY) RemoveBuyProductList(shopID);
    }
    list->clear();
}

void ShopProductManager::RemoveBuyProductList(std::uint32_t shopID) {
    std::erase_if(m_BuyProductList, [&](const ITEM_BUY_LIMIT& buy) { return buy.m_ShopUID == shopID; });
}

// With a limit of 3, counts of 3 and above reach it. A shop id without a table row never does.
bool ShopProductManager::ReachedLimit(std::uint32_t count, std::uint32_t shopID) {
    const NM_SHOP_ITEM* row = NMShopTBL::GetItem(shopID);
    return row && count >= row->m_LimitValue;
}

void ShopProductManager::InsertProduct(const SpecialShopProduct& product) {
    // The first entry wins, which also keeps an id from entering its kind list twice.
    if (m_SpecialProductList.ContainsKey(product.m_ShopID)) return;
    if (!NMShopTBL::GetItem(product.m_ShopID)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              " Not Found ShopTBL!! InsertSpecialProduct shopID = " + std::to_string(product.m_ShopID));
        return;
    }
    SpecialShopProduct held = product;
    // The caller's m_bGet is replaced by what the purchases held so far say; purchases that come
    // later set it in InsertBuyProduct.
    held.m_bGet = IsLimitShopItem(product.m_ShopID);
    m_SpecialProductList.Add(held.m_ShopID, held);
    if (std::vector<std::uint32_t>* list = KindList(held.m_ShopType)) list->push_back(held.m_ShopID);
}

bool ShopProductManager::IsLimitShopItem(std::uint32_t shopID) const {
    for (const ITEM_BUY_LIMIT& buy : m_BuyProductList)
        if (buy.m_ShopUID == shopID) return ReachedLimit(buy.m_Count, shopID);
    return false;
}

// Counts for the same product add up: 2 held plus 1 new is 3, which sets m_bGet at a limit of 3.
// The flag is not cleared here, and a purchase whose product is not held yet is kept for
// InsertProduct to find.
void ShopProductManager::InsertBuyProduct(const ITEM_BUY_LIMIT& buy) {
    auto it = std::find_if(m_BuyProductList.begin(), m_BuyProductList.end(),
                           [&](const ITEM_BUY_LIMIT& held) { return held.m_ShopUID == buy.m_ShopUID; });
    std::uint32_t count = buy.m_Count;
    if (it != m_BuyProductList.end()) {
        it->m_Count += buy.m_Count;
        count = it->m_Count;
    } else {
        m_BuyProductList.push_back(buy);
    }
    SpecialShopProduct* product = m_SpecialProductList.Find(buy.m_ShopUID);
    if (product && ReachedLimit(count, buy.m_ShopUID)) product->m_bGet = true;
}

// Overwrites the flag directly and leaves the purchase counts alone, so a later InsertBuyProduct
// at the limit sets it again.
bool ShopProductManager::UpdateProduct(std::uint32_t shopID, bool bBuy) {
    SpecialShopProduct* product = m_SpecialProductList.Find(shopID);
    if (!product) return false;
    product->m_bGet = bBuy;
    return true;
}

std::vector<SpecialShopProduct> ShopProductManager::GetProductList(SHOP_PRODUCT_TYPE type) const {
    std::vector<SpecialShopProduct> out;
    if (static_cast<int>(type) < 0 || static_cast<int>(type) > static_cast<int>(SHOP_PRODUCT_TYPE::E_PACKAGE)) return out;
    // Scans the map, so kinds without an id list are found too.
    for (const auto& [id, product] : m_SpecialProductList)
        if (product.m_ShopType == type) out.push_back(product);
    return out;
}

const SpecialShopProduct* ShopProductManager::GetProduct(std::uint32_t shopID) const {
    return m_SpecialProductList.Find(shopID);
}

// The index counts in arrival order within the kind. The pointer leads into the held products, so
// do not keep it past a clear.
const SpecialShopProduct* ShopProductManager::GetProduct(SHOP_PRODUCT_TYPE type, std::int32_t index) const {
    const std::vector<std::uint32_t>* list = KindList(type);
    if (!list || index < 0 || index >= static_cast<std::int32_t>(list->size())) return nullptr;
    return m_SpecialProductList.Find((*list)[static_cast<std::size_t>(index)]);
}

// ---------------------------------------------------------------- the daily proposal

std::vector<SpecialShopProduct> ShopProductManager::GetRandomDailyProductList() {
    const std::uint8_t leagueLevel = TINFO::LEAUGE_LEVEL();
    // Both resets run once before the loop and not per row, so that marks made while drawing one
    // row still hold for the next.
    if (DailyCardSource* cards = R27_GLOBAL::DAILY_CARD_SOURCE()) cards->ResetPick();
    NMShopDailyProductTBL::ResetPick();
    std::vector<SpecialShopProduct> out;
    for (const auto& [id, row] : NMShopTBL::m_ShopItemList())
        if (row.m_Type == KindPlusOne(SHOP_PRODUCT_TYPE::E_DAILY)) out.push_back(DrawDailyProduct(row, leagueLevel));
    return out;
}

// Draws the goods type first, then a grade from the grade data chosen by that type, then the
// product and count. The payment choice comes last and does not depend on the goods drawn.
SpecialShopProduct ShopProductManager::DrawDailyProduct(const NM_SHOP_ITEM& row, std::uint8_t leagueLevel) {
    SpecialShopProduct product;
    product.m_ShopID = row.m_UID;
    product.m_ShopType = static_cast<SHOP_PRODUCT_TYPE>(row.m_Type - 1);
    // Without its draw rules the row is proposed empty.
    const NM_SHOP_DAILY_GET* rules = NMShopDailyGetTBL::GetItem(row.m_ItemUID);
    if (!rules) return product;

    // Runs at most kMaxDailyRedraws + 1 times, the first draw included. Type and grade are drawn
    // anew each time, so a redraw can turn into a player offer, which ends the loop even without a
    // card.
    for (int draw = 0; draw <= kMaxDailyRedraws; ++draw) {
        product.m_ProductType = rules->GetRandomGetType();
        const std::size_t type = static_cast<std::size_t>(product.m_ProductType);
        const SI_GRADE_GET_DATA* grades = SIRandomGradeGetTBL::GetData(rules->m_RandomGradeID[type]);
        const std::uint8_t grade = grades ? grades->GetRandomGrade() : 1;
        if (product.m_ProductType == SHOP_DAILY_PRODUCT_TYPE::E_PLAYER) {
            DailyCardSource* cards = R27_GLOBAL::DAILY_CARD_SOURCE();
            product.m_ProductID = cards ? cards->GetRandomDailyCard(grade) : 0;
            product.m_Count = static_cast<std::uint32_t>(NMShopCountGetTBL::GetRandomCount(rules->m_RandomCountID, grade));
            break;
        }
        product.m_ProductID = GetRandomProductIDByFilter(static_cast<std::uint8_t>(type), grade, leagueLevel);
        product.m_Count = 1;
        // No product of that type and grade: the row is drawn again, up to the bound, after which
        // it is proposed with product id 0 as a player offer without a card is.
        if (product.m_ProductID != 0) break;
    }

    switch (rules->m_GetMoneyType) {
        case kMoneyGold: product.m_MoneyType = static_cast<std::uint8_t>(SHOP_SELL_TYPE::E_GOLD); break;
        case kMoneyGem: product.m_MoneyType = static_cast<std::uint8_t>(SHOP_SELL_TYPE::E_GEM); break;
        case kMoneyRandom: product.m_MoneyType = static_cast<std::uint8_t>(engine::Random::Range(1, 3)); break;
        case kMoneyFree: product.m_MoneyType = static_cast<std::uint8_t>(SHOP_SELL_TYPE::E_FREE); break;
        default: product.m_MoneyType = 0; break;
    }
    return product;
}

std::uint32_t ShopProductManager::GetRandomProductIDByFilter(std::uint8_t type, std::uint8_t grade,
                                                             std::uint8_t leagueLv) {
    // Without an item manager the user owns nothing to leave out.
    if (ItemManager* items = R27_GLOBAL::ITEM_MANAGER()) {
        // Equipment the user owns in these four slots is marked as picked before the draw. The
        // marking is repeated on each call and is not undone here.
        for (ITEM_EQUIP_SLOT slot : {ITEM_EQUIP_SLOT::E_UNIFORM, ITEM_EQUIP_SLOT::E_GLOVE, ITEM_EQUIP_SLOT::E_BAT,
                                     ITEM_EQUIP_SLOT::E_EMBLEM}) {
            for (const ItemData* item : items->GetItemList(slot))
                NMShopDailyProductTBL::SetProductPick(item->ITEM_INFO().m_tblID);
        }
    }
    return NMShopDailyProductTBL::GetRandomProductIDByFilter(type, grade, leagueLv);
}

// ---------------------------------------------------------------- countdowns

bool ShopProductManager::KindCountdown(SHOP_PRODUCT_TYPE type, Countdown& out) {
    // Hands out pointers to this manager's members, so writes through them change the manager. For
    // other kinds out is left untouched.
    switch (type) {
        case SHOP_PRODUCT_TYPE::E_EVENT:
            out = {&m_EventProductRemainSec, &m_EventProductStartTime, &m_isEventExpireSec, &m_IsRecvEventItem};
            return true;
        case SHOP_PRODUCT_TYPE::E_LEAGUE_UP:
            out = {&m_LeagueUpProductRemainSec, &m_LeagueUpProductStartTime, &m_isLeagueUpExpireSec,
                   &m_IsRecvLeagueUpItem};
            return true;
        case SHOP_PRODUCT_TYPE::E_DAILY:
            out = {&m_DailyProductRemainSec, &m_DailyProductStartTime, &m_isDailyExpireSec, &m_IsRecvDailyItem};
            return true;
        default: return false;
    }
}

// An event list with _recvData 0 and 3600 seconds counts as received and running; a daily list
// with the same values is running but not received. With 0 seconds the countdown does not run.
void ShopProductManager::SetExpireTime(SHOP_PRODUCT_TYPE type, std::uint8_t _recvData, std::uint32_t _remainSec) {
    Countdown countdown{};
    if (!KindCountdown(type, countdown)) return;
    // The event and league-up lists count as received once the server gives them a time.
    *countdown.received = _recvData == 1 || (type != SHOP_PRODUCT_TYPE::E_DAILY && _remainSec != 0);
    *countdown.remainSec = _remainSec;
    *countdown.startTime = engine::Time::unscaledTime();
    *countdown.running = _remainSec != 0;
}

// 600 seconds received at time 100 give 450 at time 250 and 0 from time 700 on. Asking after the
// end also clears the running flag, so this is not a pure read.
float ShopProductManager::GetProductExpireTime(SHOP_PRODUCT_TYPE type) {
    Countdown countdown{};
    if (!KindCountdown(type, countdown)) return 0;
    const float elapsed = engine::Time::unscaledTime() - *countdown.startTime;
    const auto remain = static_cast<float>(*countdown.remainSec);
    if (elapsed < remain) return remain - elapsed;
    *countdown.running = false;
    return 0;
}

// Looks in the shop table, not in the held products, so true does not mean that one has been
// inserted.
bool ShopProductManager::IsExistEventProduct() { return NMShopTBL::ExistProduct(SHOP_PRODUCT_TYPE::E_EVENT, 0); }

bool ShopProductManager::IsExistLeagueUpProduct(std::uint8_t leagueLevel) {
    return NMShopTBL::ExistProduct(SHOP_PRODUCT_TYPE::E_LEAGUE_UP, leagueLevel);
}

}  // namespace ballpark
