#include "tools/server/ScriptedShop.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace ballpark::server {

namespace {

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

constexpr std::uint8_t kResultNotExist = 4;
constexpr std::uint8_t kResultUnknownOrder = 6;
constexpr std::uint8_t kResultNoMoney = 7;
constexpr std::uint8_t kLadderLength = 7;

PacketBody& EmptyPack(PacketBody& b) { return b.U8(0).U8(0); }

}  // namespace

ScriptedShop::ScriptedShop(GameServerDouble& channel, std::uint32_t gold, std::uint32_t gems)
    : m_Gold(gold), m_Gems(gems) {
    auto guarded = [this](auto handler) {
        return [this, handler](GameServerDouble& s, const GameServerDouble::Frame& f) {
            try {
                handler(s, f);
            } catch (const std::out_of_range&) {
            }
        };
    };
    channel.On(kShopPackageOpen, guarded([this](GameServerDouble& s, const auto& f) { OnPackageOpen(s, f); }));
    channel.On(kRewardPackageOpen, guarded([this](GameServerDouble& s, const auto& f) { OnRewardOpen(s, f); }));
    channel.On(kShopPackagePurchase, guarded([this](GameServerDouble& s, const auto& f) { OnPurchase(s, f, false); }));
    channel.On(kCashPurchase, guarded([this](GameServerDouble& s, const auto& f) { OnPurchase(s, f, true); }));
    channel.On(kAdsReward, guarded([this](GameServerDouble& s, const auto& f) { OnAdsReward(s, f); }));
}

void ScriptedShop::AddProduct(std::uint32_t shopID, const Product& product) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Products[shopID] = product;
}

void ScriptedShop::AddProducts(const std::string& assetsDir) {
    const std::string path = assetsDir + "/TBL/NMShopTBL.txt";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("ScriptedShop: cannot read " + path);
    static const std::string kSep = "\xE3\x86\x8D";
    constexpr std::uint8_t kGemRowType = 5;  // SHOP_PRODUCT_TYPE E_GEM + 1
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        for (std::size_t from = 0;;) {
            const std::size_t at = line.find(kSep, from);
            fields.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + kSep.size();
        }
        if (fields.size() < 6) continue;
        try {
            Product product;
            const auto type = static_cast<std::uint8_t>(std::stoul(fields[1]));
            product.m_MoneyType = static_cast<std::uint8_t>(std::stoul(fields[4]));
            product.m_Price = static_cast<std::uint32_t>(std::stoul(fields[5]));
            product.m_Gems = type == kGemRowType ? static_cast<std::uint32_t>(std::stoul(fields[3])) : 0;
            AddProduct(static_cast<std::uint32_t>(std::stoul(fields[0])), product);
        } catch (const std::logic_error&) {
            throw std::runtime_error("ScriptedShop: a row of " + path + " is not a shop row");
        }
    }
}

void ScriptedShop::ConfirmEveryOrder(bool bEvery) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_bConfirmEvery = bEvery;
}

void ScriptedShop::ConfirmOrder(const std::string& orderID) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Confirmed.insert(orderID);
}

void ScriptedShop::SetOpenNowPrice(std::uint32_t gems) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_OpenNowPrice = gems;
}

std::uint32_t ScriptedShop::Gold() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Gold;
}

std::uint32_t ScriptedShop::Gems() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Gems;
}

int ScriptedShop::Grants(const std::string& orderID) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    const auto found = m_Grants.find(orderID);
    return found == m_Grants.end() ? 0 : found->second;
}

int ScriptedShop::Requests(const std::string& orderID) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    const auto found = m_Requests.find(orderID);
    return found == m_Requests.end() ? 0 : found->second;
}

bool ScriptedShop::PayLocked(std::uint8_t moneyType, std::uint32_t price) {
    std::uint32_t& purse = moneyType == 1 ? m_Gold : m_Gems;
    if (moneyType != 1 && moneyType != 2) return true;  // real money or free: paid elsewhere
    if (purse < price) return false;
    purse -= price;
    return true;
}

PacketBody& ScriptedShop::Totals(PacketBody& b) const { return b.U32(m_Gold).U32(m_Gems); }

void ScriptedShop::OnPackageOpen(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::uint32_t shopID = r.U32();
    PacketBody b;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        const auto product = m_Products.find(shopID);
        if (product == m_Products.end()) {
            b.U8(kResultNotExist);
        } else if (!PayLocked(product->second.m_MoneyType, product->second.m_Price)) {
            b.U8(kResultNoMoney);
        } else {
            b.U8(0).U32(0);
            EmptyPack(Totals(b));
        }
    }
    s.Send(kShopPackageOpenAnswer, b.bytes);
}

void ScriptedShop::OnRewardOpen(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::uint8_t slot = r.U8();
    const std::uint8_t useGems = r.U8();
    PacketBody b;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (useGems != 0 && !PayLocked(2, m_OpenNowPrice)) {
            b.U8(kResultNoMoney);
        } else {
            b.U8(0).U8(slot).U8(1).U32(0).U32(1);
            EmptyPack(Totals(b));
        }
    }
    s.Send(kRewardPackageOpenAnswer, b.bytes);
}

void ScriptedShop::OnPurchase(GameServerDouble& s, const GameServerDouble::Frame& f, bool bCash) {
    BodyReader r(f.body);
    const std::uint32_t shopID = r.U32();
    r.Str();  // the member id
    const std::string orderID = r.Str();
    PacketBody b;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        ++m_Requests[orderID];
        std::uint32_t added = 0;
        const auto product = m_Products.find(shopID);
        if ((!m_bConfirmEvery && !m_Confirmed.count(orderID)) || product == m_Products.end()) {
            b.U8(kResultUnknownOrder);
        } else if (m_Grants[orderID] == 0) {
            m_Grants[orderID] = 1;
            added = bCash ? product->second.m_Gems : 0;
            m_Gems += added;
        }
        if (b.bytes.empty() && bCash) {
            b.U8(0).U32(0).U32(added).U32(m_Gems);
        } else if (b.bytes.empty()) {
            b.U8(0).U32(shopID);
            EmptyPack(Totals(b));
        }
    }
    s.Send(bCash ? kCashPurchaseAnswer : kShopPackagePurchaseAnswer, b.bytes);
}

void ScriptedShop::OnAdsReward(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::uint8_t ladder = r.U8();
    const std::uint8_t viewed = r.U8();
    const std::uint8_t next = viewed < kLadderLength ? static_cast<std::uint8_t>(viewed + 1) : kLadderLength;
    PacketBody b;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        b.U8(0);
        Totals(b).U8(ladder).U8(next).U32(next >= kLadderLength ? kAdsCoolTimeSec : 0);
        EmptyPack(b);
    }
    s.Send(kAdsRewardAnswer, b.bytes);
}

}  // namespace ballpark::server
