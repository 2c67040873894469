#pragma once
// The lobby's shop, mail, attendance, gathering-event and statistics answers as plain records: each
// body is read whole into its record before anything is applied, so a body that is cut, or names a
// kind that does not exist, raises one PacketReadError and changes nothing.
//
// Bodies (little-endian; a string is a uint16 byte count and UTF-16LE):
//   A_SHOP_SPECIAL_ITEM_LIST 4040  uint8 result; on 0: uint8 list type (1 event, 2 league-up,
//                                  3 daily); for types 1 to 3 uint32 seconds left; uint8 n; per
//                                  product uint32 shop id, uint8 shop type + 1, uint8 product type
//                                  + 1, uint32 product id, uint32 count, uint8 money type
//   A_SHOP_BUY 4019                uint8 result; 0: uint32 points, uint32 cash, uint32 shop id,
//                                  uint32 bought count, uint8 n cards (uint8 type, int32 uid, int32
//                                  table id, uint8 level, int16 count, uint8 batting order, uint8
//                                  position, uint8 rest count), uint8 m items (uint32 uid, uint32
//                                  table id, uint32 count, float64 expiry); 1 and 2: uint32 points,
//                                  cash, balls, item uid, item count, shop id, bought count; other
//                                  results nothing more
//   A_CASH_PURCHASE 4132           uint8 result; 0: int32 (not used), int32 gems added, uint32 gem
//                                  total
//   E_NEW_MAIL 4026                uint8 new mails
//   N_CHECK_ATTENDANCE 4042        int32 attendance count; uint32 item uid; uint32 item table id;
//                                  int32 item count
//   E_GATHERING_EVENT 4043         uint8 event type (0 to 4); uint32 play count maximum; int32 (unused)
//   A_STATISTICS_SELECT 4149       uint8 result; on 0: uint8 n; per statistic uint8 type, uint8 value
#include <cstdint>
#include <utility>
#include <vector>

#include "cards/PlayerCard.h"
#include "data/ITEM_BASE.h"
#include "data/ShopProductManager.h"
#include "foundation/Engine.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TODAY_PLAYCHECK_INFO.h"

namespace ballpark {

class PacketReader;

class ShopSpecialItemListAnswer {
public:
    // The highest list type a product-kind byte can name (SHOP_PRODUCT_TYPE E_GOLD + 1).
    static constexpr std::uint8_t kLastListType = 6;

    std::uint8_t m_Result = 0;
    std::uint8_t m_ListType = 0;  // 1 to 6; the products' kind is one less
    bool m_HasRemainSec = false;  // list types 1 to 3
    std::uint32_t m_RemainSec = 0;
    std::vector<SpecialShopProduct> m_Products;  // the kinds as held (without the + 1)

    // The list's kind: the list type less one.
    SHOP_PRODUCT_TYPE Kind() const { return static_cast<SHOP_PRODUCT_TYPE>(m_ListType - 1); }
    static ShopSpecialItemListAnswer Read(PacketReader& r);
};

class ShopBuyAnswer {
public:
    // What a bought card carries; the team key and index come from the account record.
    struct Card {
        std::uint8_t m_CardType = 0;
        std::uint32_t m_CardUID = 0;
        std::uint32_t m_TblCardID = 0;
        std::uint8_t m_Level = 0;
        std::uint16_t m_CardCount = 0;
        std::uint8_t m_BattingOrder = 0;
        std::uint8_t m_DefPosition = 0;
        std::uint8_t m_RestCount = 0;
    };

    std::uint8_t m_Result = 0;
    std::uint32_t m_Point = 0;
    std::uint32_t m_Cash = 0;
    std::uint32_t m_Ball = 0;       // results 1 and 2
    std::uint32_t m_ItemUID = 0;    // results 1 and 2: the item used, 0 for none
    std::uint32_t m_ItemCount = 0;  // results 1 and 2: how many of it were used
    ITEM_BUY_LIMIT m_Buy;           // the shop id and its bought count
    std::vector<Card> m_Cards;      // result 0
    std::vector<ITEM_BASE> m_Items; // result 0, container 0 (the inventory)

    // The card as the player-card manager takes it, on the account's team.
    static MAKE_PLAYERCARD_INFO MakeInfo(const Card& card, std::uint32_t teamDBKey, std::uint32_t teamIndex);
    static ShopBuyAnswer Read(PacketReader& r);
};

class CashPurchaseAnswer {
public:
    std::uint8_t m_Result = 0;
    std::int32_t m_Amount = 0;  // gems the purchase added
    std::uint32_t m_Cash = 0;   // the gem total
    static CashPurchaseAnswer Read(PacketReader& r);
};

// A_EXCHANGE_CASHTOPOINT 4021: uint8 result; when 0 the gem and the gold totals.
class ExchangeCashToPointAnswer {
public:
    std::uint8_t m_Result = 0;
    std::uint32_t m_Cash = 0;
    std::uint32_t m_Point = 0;
    static ExchangeCashToPointAnswer Read(PacketReader& r);
};

class NewMailEvent {
public:
    std::uint8_t m_NewMailCount = 0;
    static NewMailEvent Read(PacketReader& r);
};

class AttendanceNotice {
public:
    TODAY_PLAYCHECK_INFO m_Info;
    static AttendanceNotice Read(PacketReader& r);
};

class GatheringEventNotice {
public:
    GATHERING_EVENT_TYPE m_EventType = GATHERING_EVENT_TYPE::E_NONE;
    std::uint32_t m_EventPlayCountMax = 0;
    static GatheringEventNotice Read(PacketReader& r);
};

class StatisticsSelectAnswer {
public:
    std::uint8_t m_Result = 0;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> m_Values;  // type, value
    static StatisticsSelectAnswer Read(PacketReader& r);
};

}  // namespace ballpark
