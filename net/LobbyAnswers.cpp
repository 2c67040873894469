/*
 * Turns lobby packet bodies into records. Each Read starts from a default-built record and takes
 * fields off the caller's reader in wire order, so the order of the statements is the format:
 * moving one misreads what follows it. Where a body opens with a result byte, that byte decides
 * how much more is read, and fields that were not sent keep their defaults; callers must therefore
 * look at m_Result before using the rest. Kind bytes are range-checked before they become enum
 * values. MakeInfo reads nothing: it joins a card already read with the team values its caller
 * supplies.
 */
#include "net/LobbyAnswers.h"

#include <string>

#include "net/PacketReader.h"

namespace ballpark {

namespace {

// A kind byte sent as the kind plus one: 1 to `last` names kind 0 to last - 1.
template <class E>
E KindPlusOne(std::uint8_t value, std::uint8_t last, const char* answer, const char* what) {
    // The lower bound matters as much as the upper one, since 0 less one would cast -1 to the
    // enum. With `last` at 6, byte 1 gives kind 0, byte 6 gives kind 5, and 0 or 7 throws.
    if (value < 1 || value > last)
        throw PacketReadError(std::string(answer) + ": " + what + " " + std::to_string(value) + " is outside 1 to " +
                              std::to_string(last));
    return static_cast<E>(value - 1);
}

}  // namespace

ShopSpecialItemListAnswer ShopSpecialItemListAnswer::Read(PacketReader& r) {
    constexpr const char* kAnswer = "A_SHOP_SPECIAL_ITEM_LIST";
    ShopSpecialItemListAnswer a;
    a.m_Result = r.ReadByte();
    if (a.m_Result != 0) return a;
    a.m_ListType = r.ReadByte();
    // Called for its check alone: the converted kind is dropped and m_ListType keeps the byte as
    // sent, because Kind() takes the one off later.
    KindPlusOne<SHOP_PRODUCT_TYPE>(a.m_ListType, kLastListType, kAnswer, "list type");
    // Decides whether four more bytes stand before the count. For list type 5 the next byte is
    // already the count, and reading seconds there would swallow it.
    a.m_HasRemainSec = a.m_ListType <= 3;
    if (a.m_HasRemainSec) a.m_RemainSec = r.ReadUInt32();
    const std::uint8_t count = r.ReadByte();
    a.m_Products.reserve(count);
    // A byte counter is wide enough: with the largest count, 255, it stops on reaching 255 and
    // never wraps.
    for (std::uint8_t i = 0; i < count; ++i) {
        SpecialShopProduct p;
        p.m_ShopID = r.ReadUInt32();
        p.m_ShopType = KindPlusOne<SHOP_PRODUCT_TYPE>(r.ReadByte(), 6, kAnswer, "shop type");
        p.m_ProductType = KindPlusOne<SHOP_DAILY_PRODUCT_TYPE>(r.ReadByte(), 6, kAnswer, "product type");
        p.m_ProductID = r.ReadUInt32();
        p.m_Count = r.ReadUInt32();
        p.m_MoneyType = r.ReadByte();
        a.m_Products.push_back(p);
    }
    return a;
}

MAKE_PLAYERCARD_INFO ShopBuyAnswer::MakeInfo(const Card& card, std::uint32_t teamDBKey, std::uint32_t teamIndex) {
    MAKE_PLAYERCARD_INFO info;
    // Must come before the assignments, which would otherwise be reset; fields not assigned below
    // keep what it sets.
    info.Initialize();
    info.m_CardType = card.m_CardType;
    info.m_CardUID = card.m_CardUID;
    info.m_TblCardID = card.m_TblCardID;
    info.m_TeamDBKey = teamDBKey;
    info.m_teamID = teamIndex;
    info.m_Level = card.m_Level;
    info.m_CardCount = card.m_CardCount;
    info.m_BattingOrder = card.m_BattingOrder;
    info.m_DefPosition = card.m_DefPosition;
    info.m_RestCount = card.m_RestCount;
    return info;
}

CashPurchaseAnswer CashPurchaseAnswer::Read(PacketReader& r) {
    CashPurchaseAnswer a;
    a.m_Result = r.ReadByte();
    if (a.m_Result != 0) return a;
    // Read for its place only: without it these four bytes would be taken as m_Amount.
    r.ReadInt32();  // not used
    a.m_Amount = r.ReadInt32();
    a.m_Cash = r.ReadUInt32();
    return a;
}

ExchangeCashToPointAnswer ExchangeCashToPointAnswer::Read(PacketReader& r) {
    ExchangeCashToPointAnswer a;
    a.m_Result = r.ReadByte();
    if (a.m_Result != 0) return a;
    // Cash comes before points here, the reverse of the order in ShopBuyAnswer.
    a.m_Cash = r.ReadUInt32();
    a.m_Point = r.ReadUInt32();
    return a;
}

ShopBuyAnswer ShopBuyAnswer::Read(PacketReader& r) {
    ShopBuyAnswer a;
    a.m_Result = r.ReadByte();
    if (a.m_Result == 0) {
        a.m_Point = r.ReadUInt32();
        a.m_Cash = r.ReadUInt32();
        a.m_Buy.m_ShopUID = r.ReadUInt32();
        a.m_Buy.m_Count = r.ReadUInt32();
        const std::uint8_t cards = r.ReadByte();
        a.m_Cards.reserve(cards);
        for (std::uint8_t i = 0; i < cards; ++i) {
            Card c;
            c.m_CardType = r.ReadByte();
            // Signed on the wire, unsigned in the record. The cast keeps the bit pattern, so -1
            // becomes 4294967295.
            c.m_CardUID = static_cast<std::uint32_t>(r.ReadInt32());
            c.m_TblCardID = static_cast<std::uint32_t>(r.ReadInt32());
            c.m_Level = r.ReadByte();
            c.m_CardCount = static_cast<std::uint16_t>(r.ReadInt16());
            c.m_BattingOrder = r.ReadByte();
            c.m_DefPosition = r.ReadByte();
            c.m_RestCount = r.ReadByte();
            a.m_Cards.push_back(c);
        }
        const std::uint8_t items = r.ReadByte();
        a.m_Items.reserve(items);
        for (std::uint8_t i = 0; i < items; ++i) {
            ITEM_BASE item;
            item.m_UID = r.ReadUInt32();
            item.m_tblID = r.ReadUInt32();
            item.m_Count = r.ReadUInt32();
            item.m_ExpireTime = r.ReadDouble();
            // Not part of the body, so it is set here rather than read.
            item.m_ContainerType = 0;
            a.m_Items.push_back(item);
        }
    } else if (a.m_Result == 1 || a.m_Result == 2) {
        // No lists follow for these results, so m_Cards and m_Items stay empty. For results above
        // 2 nothing is read, and the zero totals are defaults, not balances.
        a.m_Point = r.ReadUInt32();
        a.m_Cash = r.ReadUInt32();
        a.m_Ball = r.ReadUInt32();
        a.m_ItemUID = r.ReadUInt32();
        a.m_ItemCount = r.ReadUInt32();
        a.m_Buy.m_ShopUID = r.ReadUInt32();
        a.m_Buy.m_Count = r.ReadUInt32();
    }
    return a;
}

NewMailEvent NewMailEvent::Read(PacketReader& r) {
    NewMailEvent e;
    e.m_NewMailCount = r.ReadByte();
    return e;
}

AttendanceNotice AttendanceNotice::Read(PacketReader& r) {
    AttendanceNotice n;
    n.m_Info.m_AttendanceCount = r.ReadInt32();
    n.m_Info.m_AttendanceItemUID = r.ReadUInt32();
    n.m_Info.m_AttendanceItemTBLID = r.ReadUInt32();
    n.m_Info.m_AttendanceItemCount = r.ReadInt32();
    return n;
}

GatheringEventNotice GatheringEventNotice::Read(PacketReader& r) {
    GatheringEventNotice n;
    const std::uint8_t type = r.ReadByte();
    // Tested on the raw byte, before the cast: 4 is the last type accepted and 5 throws.
    if (type > static_cast<std::uint8_t>(GATHERING_EVENT_TYPE::E_HAPPY_DAY))
        throw PacketReadError("E_GATHERING_EVENT: event type " + std::to_string(type) + " is outside 0 to 4");
    n.m_EventType = static_cast<GATHERING_EVENT_TYPE>(type);
    n.m_EventPlayCountMax = r.ReadUInt32();
    r.ReadInt32();  // not used
    return n;
}

StatisticsSelectAnswer StatisticsSelectAnswer::Read(PacketReader& r) {
    StatisticsSelectAnswer a;
    a.m_Result = r.ReadByte();
    if (a.m_Result != 0) return a;
    const std::uint8_t count = r.ReadByte();
    a.m_Values.reserve(count);
    for (std::uint8_t i = 0; i < count; ++i) {
        // Two separate statements fix the order of the reads. As arguments of one call they could
        // be evaluated in either order, swapping type and value.
        const std::uint8_t type = r.ReadByte();
        const std::uint8_t value = r.ReadByte();
        a.m_Values.emplace_back(type, value);
    }
    return a;
}

}  // namespace ballpark
