// A purchase row of the keyed local database, whose file lies outside the process: the four stored
// fields are any bytes. The input's first three bytes are the lengths of the first three fields (the
// rest is the fourth); they are stored with bound values, read back unchanged, and accepted only when
// well formed.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/io/Application.h"
#include "foundation/DBManager.h"
#include "fuzz/FuzzSupport.h"
#include "net/GamePotManager.h"

using namespace ballpark;

namespace {

DBManager& PurchaseDatabase() {
    static DBManager* db = [] {
        ::setenv(DBManager::kPassPhraseEnvironment, "fuzz-pass-phrase", 1);
        engine::Application::persistentDataPath(fuzz::ScratchFolder());
        auto* made = new DBManager();
        made->Initialize();
        made->OpenDataBase(1);
        return made;
    }();
    return *db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    std::vector<std::string> fields(4);
    std::size_t at = size < 3 ? size : 3;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t want = i < size ? data[i] : 0;
        const std::size_t take = std::min(want, size - at);
        fields[i].assign(reinterpret_cast<const char*>(data) + at, take);
        at += take;
    }
    fields[3].assign(reinterpret_cast<const char*>(data) + at, size - at);

    DBManager& db = PurchaseDatabase();
    // The shop row and kind come from the first bytes too, so every integer form is stored and read.
    std::uint32_t shopId = 0;
    for (std::size_t i = 0; i < 4 && i < size; ++i) shopId = shopId << 8 | data[i];
    const std::int32_t kind = size > 4 ? static_cast<std::int32_t>(data[4]) : -1;
    db.InsertPurchase(fields[0], fields[1], fields[2], fields[3], shopId, kind);
    db.QueryPurchaseRows([&](const DBManager::StoredPurchase& row) {
        if (row.shopId != shopId || row.kind != kind) std::abort();
    });
    int rows = 0;
    db.QueryPurchase([&](const std::string& order, const std::string& product, const std::string& price,
                         const std::string& name) {
        ++rows;
        if (order != fields[0] || product != fields[1] || price != fields[2] || name != fields[3]) std::abort();
        succPurchaseInfo info;
        if (succPurchaseInfo::FromStored(order, product, price, name, info) &&
            (info.orderId.empty() || info.productId.empty() || info.price.size() > succPurchaseInfo::kMaxFieldBytes))
            std::abort();
    });
    if (rows != (fields[0].empty() ? 0 : 1)) std::abort();
    db.DeletePurchase(fields[0]);
    return 0;
}
