// The network client's shop-list, cash-purchase, achievement and statistics requests.
#include <vector>

#include "data/ShopProductManager.h"
#include "foundation/R27_GLOBAL.h"
#include "net/NetworkClient.h"
#include "net/NetworkUI.h"
#include "net/PacketWriter.h"

namespace ballpark {

// Builds packets in the client's writer in fixed steps: a connection check, PacketPrepare with the
// packet type and encryption, the fields, then PacketEnd, whose result goes back to the caller.
// The order and width of the Write calls are the packet's layout, so moving or resizing one
// changes what goes over the wire. The shop list and the achievement count keep their layouts in
// separate functions that take the writer as a parameter and leave the connection check to their
// callers.
bool NetworkClient::REQ_SHOP_SPECIAL_ITEM_LIST(SHOP_PRODUCT_TYPE kind) {
    // Only the list answer hides the loading overlay, so it shows only for a request that goes out.
    if (!CheckConnect()) return false;
    if (m_UI) m_UI->ShowLoadingGroup(true);
    std::vector<SpecialShopProduct> products;
    ShopProductManager* shop = R27_GLOBAL::SHOP_MANAGER();
    // Only the daily kind carries products. Without a shop manager the list stays empty and the
    // request still goes out, with a product count of 0.
    if (kind == SHOP_PRODUCT_TYPE::E_DAILY && shop) products = shop->GetRandomDailyProductList();
    const bool sent = WriteShopSpecialItemList(*WRITER(), kind, products);
    // A packet that was not sent gets no answer to hide the overlay, so it is hidden here.
    if (!sent && m_UI) m_UI->ShowLoadingGroup(false);
    return sent;
}

bool NetworkClient::NOTIFY_ACHIEVEMENT_ADDCOUNT(uint32_t achievementID, uint8_t count) {
    if (achievementID == 0 || !IsConnected()) return false;
    return WriteAchievementAddCount(*WRITER(), achievementID, count);
}

bool NetworkClient::NOTIFY_STATISTICS_INSERT(uint8_t nType, uint8_t nValue) {
    if (!IsConnected()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::N_STATISTICS_INSERT, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(nType);
    w->Write(nValue);
    return w->PacketEnd();
}

bool NetworkClient::REQ_STATISTICS_SELECT() {
    if (!IsConnected()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_STATISTICS_SELECT, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    return w->PacketEnd();
}

bool NetworkClient::REQ_CASH_PURCHASE(uint32_t shopUid, const std::string& memberId, const std::string& orderId) {
    if (!IsConnected()) return false;
    PacketWriter* w = WRITER();
    // The member and order ids travel encrypted; the body is the plain layout.
    w->PacketPrepare(PACKET_TYPE::R_CASH_PURCHASE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_AESCIPHER);
    w->Write(shopUid);
    w->WriteUnicode(memberId);
    w->WriteUnicode(orderId);
    return w->PacketEnd();
}

bool NetworkClient::WriteShopSpecialItemList(PacketWriter& w, SHOP_PRODUCT_TYPE kind,
                                             const std::vector<SpecialShopProduct>& products) {
    w.PacketPrepare(PACKET_TYPE::R_SHOP_SPECIAL_ITEM_LIST, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    // The kind travels as its value plus one in a single byte: a kind of value 0 is sent as 1.
    w.Write(static_cast<uint8_t>(static_cast<int32_t>(kind) + 1));
    if (kind == SHOP_PRODUCT_TYPE::E_DAILY) {
        // One product per daily shop row: the tables hold far fewer than 256 of them.
        w.Write(static_cast<uint8_t>(products.size()));
        for (const SpecialShopProduct& product : products) {
            w.Write(product.m_ShopID);
            w.Write(static_cast<uint8_t>(product.m_ShopType));
            w.Write(static_cast<uint8_t>(product.m_ProductType));
            w.Write(product.m_ProductID);
            w.Write(product.m_Count);
            w.Write(product.m_MoneyType);
        }
    }
    return w.PacketEnd();
}

bool NetworkClient::WriteAchievementAddCount(PacketWriter& w, uint32_t achievementID, uint8_t count) {
    // Checked again for callers that bring their own writer, and before PacketPrepare, so a
    // refused id leaves no packet begun.
    if (achievementID == 0) return false;
    w.PacketPrepare(PACKET_TYPE::N_ACHIEVEMENT_ADDCOUNT, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w.Write(static_cast<int32_t>(achievementID));
    w.Write(count);
    return w.PacketEnd();
}

}  // namespace ballpark
