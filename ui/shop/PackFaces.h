#pragma once
// PackFaces: the fixed look of the pack opening views. It holds the one table of the money entries
// (gold and gems: card back, icon number, name string), the animator states of a pack by its
// package type and of the revealed card by its entry, and the lookups of the gacha atlas and the
// item icon textures.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"
#include "tables/ItemTypes.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace ballpark {

class PACK_ITEM_DATA;

// The look of a pack (the package type of its item row, read from m_EffectCondition).
#define ENUM_TYPE PACKAGE_TYPE
#define ENUM_BASE std::int32_t
#define ENUM_DEF "ui/shop/PACKAGE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class PackFaces {
public:
    // A money entry's look. The icon numbers are item ids of the item table's money rows.
    struct Money {
        ITEM_TYPE eType;
        std::uint8_t cardBack;       // "FX_Gacha_CardBack_{0}"
        std::uint32_t icon;          // "UIPrefabs/Texture/NewItemIcon/{0}"
        std::uint32_t nameStringID;  // NMStringTBL
    };
    static constexpr std::array<Money, 2> kMoney{{
        {ITEM_TYPE::E_MONEY, 6, 40000002, 1100039},
        {ITEM_TYPE::E_CASH, 7, 40000001, 1100040},
    }};
    // The back of equipment and emblems.
    static constexpr std::uint8_t kItemCardBack = 8;

    // What a gold, gem or item entry shows.
    struct Face {
        std::string background;  // sprite of the gacha atlas
        std::string count;       // "+{0:n0}" for money, "+{0}" for items
        std::uint32_t icon = 0;
        std::uint32_t nameStringID = 0;
        bool bItem = false;      // equipment or an emblem (its new mark always shows on the grid)
    };
    // The face of a gold, gem or item entry; none for a card, a type the views do not draw (4, 8
    // and above) or an item without a row.
    static std::optional<Face> ItemFace(const PACK_ITEM_DATA& data);

    // The pack animator's states of a package type: intro, its loop, opening; none outside 1-9.
    struct PackStates {
        std::string intro;
        std::string loop;
        std::string open;
    };
    static std::optional<PackStates> PackAnimation(PACKAGE_TYPE eType);
    // The card animator's state for an entry: its open state when forced, else its flip state;
    // none for entries that play nothing (a card the user does not own, a grade outside 1-5, a type
    // outside 1-3 and 5-7, an item without a row).
    static std::optional<std::string> CardAnimation(const PACK_ITEM_DATA& data, bool bForceOpen);

    // The named sprite of the gacha atlas, or none.
    static std::shared_ptr<engine::Sprite> GachaSprite(const std::string& name);
    // The item icon texture of that number, or none.
    static std::shared_ptr<engine::Texture> ItemIcon(std::uint32_t icon);
};

}  // namespace ballpark
