/*
 * Picks which kind of offer a daily shop slot shows, by weighted draw over rows in a class-wide
 * dictionary. The draw relies on a stored weight total that the files do not contain, so each load
 * computes it before the row enters the dictionary. Code that changes a weight later must call
 * ComputeTotalRate again.
 */
#include "tables/NMShopDailyGetTBL.h"

#include "engine/random/Random.h"
#include "tables/TBLRows.h"

namespace ballpark {

namespace {

// The weights are summed and compared as signed 32-bit numbers that wrap.
std::int32_t AsInt32(std::uint32_t value) { return static_cast<std::int32_t>(value); }

}  // namespace

void NM_SHOP_DAILY_GET::ComputeTotalRate() {
    std::uint32_t total = 0;
    for (std::uint32_t rate : m_Rate) total += rate;
    m_TotalRateValue = total;
}

SHOP_DAILY_PRODUCT_TYPE NM_SHOP_DAILY_GET::GetRandomGetType() const {
    const std::int32_t r = engine::Random::Range(0, AsInt32(m_TotalRateValue));
    std::uint32_t sum = 0;
    for (std::size_t k = 0; k < m_Rate.size(); ++k) {
        sum += m_Rate[k];
        // With weights 50, 30 and 20, r = 65 fails against 50 and passes against 80, so kind 1 is
        // chosen. A kind of weight 0 leaves the sum unchanged and is passed over.
        if (r < AsInt32(sum)) return static_cast<SHOP_DAILY_PRODUCT_TYPE>(k);
    }
    return SHOP_DAILY_PRODUCT_TYPE::E_PLAYER;
}

bool NMShopDailyGetTBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& text) {
        NM_SHOP_DAILY_GET row = TBLRows::ReadText<NM_SHOP_DAILY_GET>(text);
        // Must come before Add, which takes the row by move.
        row.ComputeTotalRate();
        const std::uint32_t key = row.m_UID;
        TBLRows::Add(m_DailyGetList(), key, std::move(row), text);
    });
    return true;
}

void NMShopDailyGetTBL::Destroy() {}

void NMShopDailyGetTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_DailyGetList()); }

void NMShopDailyGetTBL::LoadDataBin(const std::string& tblName) {
    TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        NM_SHOP_DAILY_GET row = TBLRows::ReadBinary<NM_SHOP_DAILY_GET>(in);
        row.ComputeTotalRate();
        const std::uint32_t key = row.m_UID;
        TBLRows::Add(m_DailyGetList(), key, std::move(row), in);
    });
}

const NM_SHOP_DAILY_GET* NMShopDailyGetTBL::GetItem(std::uint32_t findID) { return m_DailyGetList().Find(findID); }

}  // namespace ballpark
