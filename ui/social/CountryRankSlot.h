#pragma once
// CountryRankSlot: the standalone slot of a country ranking (see TeamRankSlot.h): rank, the
// country's full name, rank points "{0:n0}" and rank points per member team "{0:n0}". A slot
// without an entry, of rank 0 or of no member teams is blank; the "my" form shows the rank points
// themselves where the country has no member teams.
#include <array>
#include <cstdint>
#include <string>

#include "ui/social/TeamRankSlot.h"

namespace ballpark {

class CountryRankSlot : public Cloneable<CountryRankSlot>, public RankSlotParts<4> {
public:
    CountryRankSlot() = default;

    void SetRankData(std::int32_t index, const COUNTRY_RANK_DATA* entry);
    void SetPrevRankData(std::int32_t index, const COUNTRY_RANK_DATA* entry);
    void SetMyRankData(const COUNTRY_RANK_DATA& entry);
    void SetPrevMyRankData(const COUNTRY_RANK_DATA& entry);
    void SetActive(bool bActive) { gameObject()->SetActive(bActive); }

    static std::array<std::string, 4> Texts(const COUNTRY_RANK_DATA& entry);
    static bool IsBlank(const COUNTRY_RANK_DATA* entry);
};

}  // namespace ballpark
