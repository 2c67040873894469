#pragma once
// ShopProductManager: the shop state that changes per user and per day, reached as
// R27_GLOBAL::SHOP_MANAGER(). It holds the special products the server offers (event, league-up and
// daily ones, and any other kind in the map only), the buy counts of limited products, and a
// countdown per special kind; and it draws the client's proposal of the next daily offers from the
// daily-shop tables, the user's own cards (R27_GLOBAL::DAILY_CARD_SOURCE()) and items.
//
// A countdown is the seconds left as received and the engine's unscaled time at receipt; the time
// left is worked out on demand. All draws go through engine::Random.
#include <cstdint>
#include <vector>

#include "data/SHOP_SCROLL_POS_TYPE.h"
#include "engine/collections/OrderedMap.h"
#include "foundation/Engine.h"
#include "tables/SHOP_DAILY_PRODUCT_TYPE.h"
#include "tables/SHOP_PRODUCT_TYPE.h"

namespace ballpark {

class NM_SHOP_ITEM;

// One special product.
class SpecialShopProduct {
public:
    std::uint32_t m_ShopID = 0;  // NMShopTBL row id, the key
    SHOP_PRODUCT_TYPE m_ShopType = SHOP_PRODUCT_TYPE::E_EVENT;
    SHOP_DAILY_PRODUCT_TYPE m_ProductType = SHOP_DAILY_PRODUCT_TYPE::E_PLAYER;
    std::uint32_t m_ProductID = 0;  // a card table id (player offers) or a daily-product id
    std::uint32_t m_Count = 0;
    std::uint8_t m_MoneyType = 0;   // SHOP_SELL_TYPE
    bool m_bGet = false;            // bought up: the buy count reached the row's limit
    bool m_bLocked = false;

    bool operator==(const SpecialShopProduct&) const = default;
};

// How often the user bought one limited product.
class ITEM_BUY_LIMIT {
public:
    std::uint32_t m_ShopUID = 0;
    std::uint32_t m_Count = 0;
    std::uint32_t m_uiElapsedSec = 0;
    double m_LastBuyTime = 0;
};

class ShopProductManager {
public:
    // Redraws of one daily row whose type and grade yield no product, before it is proposed with
    // product id 0.
    static constexpr int kMaxDailyRedraws = 100;

    ShopProductManager() = default;
    virtual ~ShopProductManager() = default;

    // Creates the empty map and lists.
    void Initialize();
    bool IsInitialized() const { return m_bInitialized; }

    void ClearAllProduct();
    // Drops the products of kind 0, 1 or 2 (and for the daily kind their buy counts); other kinds
    // change nothing.
    void ClearProductList(SHOP_PRODUCT_TYPE type);
    void RemoveBuyProductList(std::uint32_t shopID);
    void InsertProduct(const SpecialShopProduct& product);
    bool IsLimitShopItem(std::uint32_t shopID) const;
    void InsertBuyProduct(const ITEM_BUY_LIMIT& buy);
    bool UpdateProduct(std::uint32_t shopID, bool bBuy);
    // The map's products of that kind, in map order; empty for a kind outside 0 to 3.
    std::vector<SpecialShopProduct> GetProductList(SHOP_PRODUCT_TYPE type) const;
    const SpecialShopProduct* GetProduct(std::uint32_t shopID) const;
    // Entry index of the kind's list (kinds 0 to 2), or none.
    const SpecialShopProduct* GetProduct(SHOP_PRODUCT_TYPE type, std::int32_t index) const;
    const std::vector<ITEM_BUY_LIMIT>& BuyProductList() const { return m_BuyProductList; }

    // The proposal of the next daily offers: one product per daily shop row, in row order.
    std::vector<SpecialShopProduct> GetRandomDailyProductList();
    // Marks the user's owned uniforms, gloves, bats and emblems (the item manager's lists, in that
    // order; nothing without an item manager) as picked in the daily product table, then draws one
    // of its qualifying rows (NMShopDailyProductTBL::GetRandomProductIDByFilter) and returns its
    // product id; 0 when no row qualifies. The marks stay until the table's ResetPick.
    static std::uint32_t GetRandomProductIDByFilter(std::uint8_t type, std::uint8_t grade, std::uint8_t leagueLv);

    // Seconds left of the kind's countdown (kinds 0 to 2); at 0 its running flag clears.
    float GetProductExpireTime(SHOP_PRODUCT_TYPE type);
    void SetExpireTime(SHOP_PRODUCT_TYPE type, std::uint8_t _recvData, std::uint32_t _remainSec);
    static bool IsExistEventProduct();
    static bool IsExistLeagueUpProduct(std::uint8_t leagueLevel);

    std::uint32_t EVENT_PRODUCT_REAMAIN_SEC() const { return m_EventProductRemainSec; }
    void EVENT_PRODUCT_REAMAIN_SEC(std::uint32_t v) { m_EventProductRemainSec = v; }
    std::uint32_t LEAGUEUP_PRODUCT_REAMAIN_SEC() const { return m_LeagueUpProductRemainSec; }
    void LEAGUEUP_PRODUCT_REAMAIN_SEC(std::uint32_t v) { m_LeagueUpProductRemainSec = v; }
    std::uint32_t DAILY_PRODUCT_REAMAIN_SEC() const { return m_DailyProductRemainSec; }
    void DAILY_PRODUCT_REAMAIN_SEC(std::uint32_t v) { m_DailyProductRemainSec = v; }
    bool IS_RECV_EVENT_ITEM() const { return m_IsRecvEventItem; }
    void IS_RECV_EVENT_ITEM(bool v) { m_IsRecvEventItem = v; }
    bool IS_RECV_LEAGUE_UP_ITEM() const { return m_IsRecvLeagueUpItem; }
    void IS_RECV_LEAGUE_UP_ITEM(bool v) { m_IsRecvLeagueUpItem = v; }
    bool IS_RECV() const { return m_IsRecvDailyItem; }
    void IS_RECV(bool v) { m_IsRecvDailyItem = v; }
    bool IS_EVENT_EXPIRE_SEC() const { return m_isEventExpireSec; }
    bool IS_LEAGUEUP_EXPIRE_SEC() const { return m_isLeagueUpExpireSec; }
    bool IS_DAILY_EXPIRE_SEC() const { return m_isDailyExpireSec; }
    SHOP_SCROLL_POS_TYPE SHOP_START_POS_TYPE() const { return m_ScrollPosType; }
    void SHOP_START_POS_TYPE(SHOP_SCROLL_POS_TYPE v) { m_ScrollPosType = v; }

private:
    // The countdown of one special kind.
    struct Countdown {
        std::uint32_t* remainSec;
        float* startTime;
        bool* running;
        bool* received;
    };
    // The list of kind 0, 1 or 2, or none.
    std::vector<std::uint32_t>* KindList(SHOP_PRODUCT_TYPE type);
    const std::vector<std::uint32_t>* KindList(SHOP_PRODUCT_TYPE type) const;
    bool KindCountdown(SHOP_PRODUCT_TYPE type, Countdown& out);
    // The daily offer of one daily shop row.
    SpecialShopProduct DrawDailyProduct(const NM_SHOP_ITEM& row, std::uint8_t leagueLevel);
    static bool ReachedLimit(std::uint32_t count, std::uint32_t shopID);

    bool m_bInitialized = false;
    OrderedMap<std::uint32_t, SpecialShopProduct> m_SpecialProductList;
    // The shop ids of kinds 0, 1 and 2 in arrival order; each names a product of the map.
    std::vector<std::uint32_t> m_EventProductList;
    std::vector<std::uint32_t> m_LeagueUpProductList;
    std::vector<std::uint32_t> m_DailyProductList;
    std::vector<ITEM_BUY_LIMIT> m_BuyProductList;
    std::uint32_t m_EventProductRemainSec = 0;
    std::uint32_t m_LeagueUpProductRemainSec = 0;
    std::uint32_t m_DailyProductRemainSec = 0;
    float m_EventProductStartTime = 0;
    float m_LeagueUpProductStartTime = 0;
    float m_DailyProductStartTime = 0;
    bool m_IsRecvEventItem = false;
    bool m_IsRecvLeagueUpItem = false;
    bool m_IsRecvDailyItem = false;
    bool m_isEventExpireSec = false;
    bool m_isLeagueUpExpireSec = false;
    bool m_isDailyExpireSec = false;
    SHOP_SCROLL_POS_TYPE m_ScrollPosType = SHOP_SCROLL_POS_TYPE::E_NONE;
};

}  // namespace ballpark
