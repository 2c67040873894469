/*
 * Makes random player looks, either a single one or a country's squad. Both ways fetch names from
 * the name table first and then let Dress put a costume and a name on each look. For a squad, the
 * country's language decides the mix of name types and skins, while the names themselves are drawn
 * in the option language.
 */
#include "tables/GameUtilLook.h"

#include <array>
#include <utility>

#include "engine/random/Random.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "tables/SICountryTBL.h"
#include "tables/SIGlobalNameTBL.h"

namespace ballpark {

namespace {

// A null name leaves the look's names as they are after the costume is set.
void Dress(PlayerCostumeData& look, CS_SKIN_TYPE skin, const SI_RANDOM_NAME_DATA* name) {
    look.SetRandomCostumeData(skin);
    if (name) {
        look.m_PlayerName = name->m_Name;
        look.m_BackName = name->m_BackName;
    }
}

}  // namespace

PlayerCostumeData GameUtilLook::GetRandomCostumeDataNew(SI_LANGUAGE_TYPE eLType, CS_SKIN_TYPE eSkinType) {
    const auto language = static_cast<std::uint8_t>(eLType);
    const std::vector<SI_RANDOM_NAME_DATA> names =
        SIGlobalNameTBL::GetRandomNameData(language, static_cast<std::uint8_t>(language + 1), 1);
    PlayerCostumeData look;
    Dress(look, eSkinType, names.empty() ? nullptr : &names.front());
    look.m_BackNo = static_cast<std::uint8_t>(engine::Random::Range(0, 99));
    return look;
}

void GameUtilLook::SetRandomCostumeDataNew(std::vector<PlayerCostumeData>& playerCostumeDataList, std::uint32_t countryCode) {
    const SI_COUNTRY_INFO* country = SICountryTBL::GetCountryInfo(static_cast<std::uint16_t>(countryCode));
    if (!country) return;
    // counts[type - 1] is the number of looks wanted for name types 1 to 6. Type 2 is split by
    // skin instead, skins[1] E_BLACK and skins[2] E_WHITE, so those two must add up to counts[1].
    // Language 2 gives one look of type 1, five and five of type 2, and one of type 3.
    std::array<int, 6> counts{};
    std::array<int, 3> skins{};
    switch (country->m_language) {
        case 1: counts = {10, 2, 0, 0, 0, 0}; skins = {10, 1, 1}; break;
        case 2: counts = {1, 10, 1, 0, 0, 0}; skins = {2, 5, 5}; break;
        case 3: counts = {0, 2, 10, 0, 0, 0}; skins = {10, 1, 1}; break;
        case 5:
        case 6: counts = {0, 2, 0, 0, 10, 0}; skins = {10, 1, 1}; break;
        default: return;
    }
    const auto language = static_cast<std::uint8_t>(GAME_OPTION_MANAGER::LANGUAGE_TYPE());
    // Runs on across the types, so numbers do not repeat within one call: a full squad of 12 gets
    // 1 to 12.
    int backNo = 1;
    for (int type = 1; type <= 6; ++type) {
        const int count = counts[static_cast<std::size_t>(type - 1)];
        if (count <= 0) continue;
        const std::vector<SI_RANDOM_NAME_DATA> names =
            SIGlobalNameTBL::GetRandomNameData(language, static_cast<std::uint8_t>(type), count);
        std::vector<CS_SKIN_TYPE> looks;
        if (type == 2) {
            looks.insert(looks.end(), static_cast<std::size_t>(skins[1]), CS_SKIN_TYPE::E_BLACK);
            looks.insert(looks.end(), static_cast<std::size_t>(skins[2]), CS_SKIN_TYPE::E_WHITE);
        } else {
            looks.assign(static_cast<std::size_t>(count), CS_SKIN_TYPE::E_YELLOW);
        }
        // Looks and names are paired by position, and the shorter list ends the pairing, so no
        // look is added without a name.
        for (std::size_t i = 0; i < looks.size() && i < names.size(); ++i) {
            PlayerCostumeData look;
            Dress(look, looks[i], &names[i]);
            look.m_BackNo = static_cast<std::uint8_t>(backNo++);
            playerCostumeDataList.push_back(std::move(look));
        }
    }
}

}  // namespace ballpark
