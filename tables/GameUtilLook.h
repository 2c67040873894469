#pragma once
// GameUtilLook: random player looks for the screens and the generated teams: a skin's costume with a
// name drawn from the name table, and a country's squad of them. Draws go through the engine Random.
#include <cstdint>
#include <vector>

#include "foundation/CS_SKIN_TYPE.h"
#include "foundation/Engine.h"
#include "foundation/SI_LANGUAGE_TYPE.h"
#include "tables/PlayerCostumeData.h"

namespace ballpark {

class GameUtilLook {
public:
    // A random look of the skin with a random name of the language (country type language + 1) and
    // a back number from 0 to 98; an empty name when the name table has none.
    static PlayerCostumeData GetRandomCostumeDataNew(SI_LANGUAGE_TYPE eLType, CS_SKIN_TYPE eSkinType);
    // Appends a random squad of looks for the country (by its name language), names in the option
    // language, back numbers from 1; nothing for a country the table does not hold. A name table
    // with fewer names than asked gives fewer looks.
    static void SetRandomCostumeDataNew(std::vector<PlayerCostumeData>& playerCostumeDataList, std::uint32_t countryCode);
};

}  // namespace ballpark
