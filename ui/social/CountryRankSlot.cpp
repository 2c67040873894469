/*
 * Fills a standalone country slot with four texts built from a ranking record, with separate forms
 * for current and previous rankings and for the user's own country.
 */
#include "ui/social/CountryRankSlot.h"

#include "engine/text/Format.h"
#include "tables/NMCountryTBL.h"

namespace ballpark {

namespace {

using C = E_COUNTRY_RECORD_TYPE;

std::uint32_t Points(const COUNTRY_RANK_DATA& e) { return e.m_Record[static_cast<size_t>(C::E_RANK_POINT)]; }
std::uint32_t Members(const COUNTRY_RANK_DATA& e) { return e.m_Record[static_cast<size_t>(C::E_JOIN_COUNT)]; }

}  // namespace

// The null test has to come first, because the other two read the entry. Callers rely on a false
// result to mean the pointer can be dereferenced.
bool CountryRankSlot::IsBlank(const COUNTRY_RANK_DATA* entry) {
    return !entry || entry->m_Rank == 0 || Members(*entry) == 0;
}

std::array<std::string, 4> CountryRankSlot::Texts(const COUNTRY_RANK_DATA& entry) {
    const NM_COUNTRY_DATA* country = NMCountryTBL::GetCountryInfo(entry.m_CountryCode);
    // Integer division drops the remainder: 1000 points over 3 members shows 333. With no members
    // the points are used as they are, which also avoids dividing by zero.
    const std::uint32_t perMember = Members(entry) == 0 ? Points(entry) : Points(entry) / Members(entry);
    return {std::to_string(entry.m_Rank), country ? country->m_IsoFullName : std::string(), Format("{0:n0}", Points(entry)),
            Format("{0:n0}", perMember)};
}

void CountryRankSlot::SetRankData(std::int32_t /*index*/, const COUNTRY_RANK_DATA* entry) {
    const bool bBlank = IsBlank(entry);
    // Texts runs only for a slot that is not blank, so a null entry is never dereferenced; a blank
    // slot gets four empty strings.
    FillSlot(bBlank, entry ? entry->m_CountryCode : 0, bBlank ? std::array<std::string, 4>{} : Texts(*entry));
    if (!bBlank) m_Change.Show(entry->m_RankVar);
}

void CountryRankSlot::SetPrevRankData(std::int32_t /*index*/, const COUNTRY_RANK_DATA* entry) {
    // Previous rankings show no rank change, so a mark left by an earlier SetRankData on this slot
    // is hidden first.
    m_Change.Hide();
    const bool bBlank = IsBlank(entry);
    FillSlot(bBlank, entry ? entry->m_CountryCode : 0, bBlank ? std::array<std::string, 4>{} : Texts(*entry));
}

void CountryRankSlot::SetMyRankData(const COUNTRY_RANK_DATA& entry) {
    FillMySlot(entry.m_Rank, entry.m_CountryCode, Texts(entry));
    // The user's own slot is filled even at rank 0, but the change mark is shown only for a real
    // rank.
    if (entry.m_Rank != 0) m_Change.Show(entry.m_RankVar);
}

void CountryRankSlot::SetPrevMyRankData(const COUNTRY_RANK_DATA& entry) {
    m_Change.Hide();
    FillMySlot(entry.m_Rank, entry.m_CountryCode, Texts(entry));
}

}  // namespace ballpark
