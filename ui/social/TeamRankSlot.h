#pragma once
// The standalone rank slots, rows of rankings with more columns than the rank list shows; no screen
// of the client places them. TeamRankSlot shows a TEAM_RANK_DATA: rank, team name, wins "{0:n0}",
// winning rate "{0:F3}" and rank points "{0:n0}"; CountryRankSlot (CountryRankSlot.h) a
// COUNTRY_RANK_DATA. A slot without an entry, or of rank 0, is blank ("btn_ranklist_blank", no inner
// background, flag or change mark, empty texts). The "previous" forms hide the change mark; the "my"
// forms colour the background by the rank and show a medal for ranks 1 to 3.
//
// The parts under the slot's root: its own image (the background), "InnerBG", "Medal", "Flag",
// "Text0".."Text{n-1}" and "Compare/{Arrow,New,Value}" (BindParts).
#include <array>
#include <cstdint>
#include <string>

#include "cards/TeamRecordManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/social/RankChangeMark.h"

namespace ballpark {

// What both slots have, with N texts.
template <std::size_t N>
class RankSlotParts {
public:
    Ref<engine::Image> m_BG;
    Ref<GameObject> m_InnerBG;
    Ref<engine::Image> m_Medal;
    Ref<engine::Image> m_Flag;
    std::array<Ref<engine::Text>, N> m_Record;
    RankChangeMark m_Change;  // m_Compare, m_CompareArrow, m_CompareNew, m_CompareValue

    void BindParts(Transform* slot);

protected:
    // The blank look, or the filled one with the texts given (the flag of the country code).
    void FillSlot(bool bBlank, std::uint16_t countryCode, const std::array<std::string, N>& texts);
    // The "my" look: the background by the rank, the medal, the flag and the texts.
    void FillMySlot(std::uint32_t rank, std::uint16_t countryCode, const std::array<std::string, N>& texts);
};

class TeamRankSlot : public Cloneable<TeamRankSlot>, public RankSlotParts<5> {
public:
    TeamRankSlot() = default;

    void SetRankData(std::int32_t index, const TEAM_RANK_DATA* entry);
    void SetPrevRankData(std::int32_t index, const TEAM_RANK_DATA* entry);
    void SetMyRankData(const TEAM_RANK_DATA& entry);
    void SetPrevMyRankData(const TEAM_RANK_DATA& entry);
    void SetActive(bool bActive) { gameObject()->SetActive(bActive); }

    // The five texts of a ranked team.
    static std::array<std::string, 5> Texts(const TEAM_RANK_DATA& entry);
};

// The flag sprite of a country code ("world" for a code the country table lacks).
void SetFlag(engine::Image* flag, std::uint16_t countryCode);

}  // namespace ballpark
