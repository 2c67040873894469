/*
 * Gathers the pictures the interface needs from the asset tables and from constants in the code,
 * then names them and draws them. ReadArtList comes first, and its ArtList is what PicturePaths
 * and DrawInterfaceArt work from. Icons are collected in a map by path where the first entry
 * stays, so the order of the sources decides an icon's look: items, then shop rows, then fixed
 * icons, then the pack screen's money. An unreadable sprite table, a bad number in a row or
 * overlapping sprites end the reading with an exception.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "tools/art/interface/InterfaceArt.h"
#include "tools/lib/TableText.h"
#include "ui/custom/TeamPlayerBuilder.h"
#include "ui/lobby/TPUIGroup_VsAI.h"
#include "ui/shop/PackFaces.h"

namespace ballpark::art {

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads one cell and names the table and column in the error, so a bad row can be found. std::stol
// throws for an empty cell as well as for a value out of range, and both become the same
// runtime_error.
long Number(const std::vector<std::string>& row, std::size_t column, const std::string& table) {
    if (column >= row.size()) throw std::runtime_error(table + ": a row has no column " + std::to_string(column));
    try {
        return std::stol(row[column]);
    } catch (const std::exception&) {
        throw std::runtime_error(table + ": '" + row[column] + "' in column " + std::to_string(column) + " is no number");
    }
}

// The item table's columns the art reads (its text form's field order).
namespace item_column {
constexpr std::size_t kUID = 0, kGrade = 1, kType = 4, kEffectCondition = 9, kEquipType = 10, kIcon = 13;
}
// ITEM_TYPE and EQUIP_ITEM_TYPE values.
constexpr long kMoney = 1, kCash = 2, kPlayerCard = 3, kOperationCard = 4, kEquipTeam = 5, kEquipPlayer = 6,
               kEmblem = 7, kGachaEquip = 8, kConsumable = 9, kEmblemCoin = 10, kNameChange = 11;

IconKind KindOfEquipment(long equip) {
    switch (equip) {
        case 1: return IconKind::Uniform;
        case 2: return IconKind::Pants;
        case 3: return IconKind::Cap;
        case 4: return IconKind::Helmet;
        case 5: return IconKind::Mask;
        case 6: return IconKind::Shoe;
        case 7:
        case 8: return IconKind::Guard;
        case 9:
        case 11: return IconKind::Glove;
        case 10: return IconKind::Bat;
        // Unknown numbers end here, and so does 0 on player equipment.
        default: return IconKind::Band;
    }
}

IconKind KindOfItem(long type, long equip) {
    switch (type) {
        case kMoney:
        case kEmblemCoin: return IconKind::Coin;
        case kCash: return IconKind::Gem;
        case kPlayerCard: return IconKind::Card;
        case kOperationCard: return IconKind::Ticket;
        // Equip type 0 on team equipment gives a uniform; without this test KindOfEquipment would
        // turn it into a band.
        case kEquipTeam: return equip == 0 ? IconKind::Uniform : KindOfEquipment(equip);
        case kEquipPlayer: return KindOfEquipment(equip);
        case kEmblem: return IconKind::Emblem;
        case kGachaEquip: return IconKind::Pack;
        case kConsumable: return IconKind::Box;
        case kNameChange: return IconKind::Name;
        default: return IconKind::Box;
    }
}

struct ItemLook {
    IconKind kind;
    int grade;
    long icon;
};

// The icon folders the code fills from an item's icon number, and its fixed icon names.
constexpr const char* kItemIconFolders[] = {"UIPrefabs/Texture/ItemIcon/", "UIPrefabs/Texture/NewItemIcon/",
                                            "UIPrefabs/Texture/ShopItemIcon/"};
constexpr const char* kShopIcons = "UIPrefabs/Texture/ShopItemIcon/";

AtlasSource ReadAtlas(const std::filesystem::path& file) {
    AtlasSource source;
    source.path = "Sprites/" + file.stem().string();
    source.atlas = engine::SpriteAtlas::Parse(source.path, ReadFile(file));
    const auto& sprites = source.atlas->sprites();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const engine::Rect a = sprites[i]->rect();
        // The picture's size grows to the farthest right and bottom edges of its sprites: two
        // sprites 64 wide at x 0 and 64 need a width of 128.
        source.width = std::max(source.width, static_cast<int>(a.x + a.width));
        source.height = std::max(source.height, static_cast<int>(a.y + a.height));
        for (std::size_t j = 0; j < i; ++j) {
            const engine::Rect b = sprites[j]->rect();
            // The strict comparisons let sprites share an edge: one from 0 to 64 and one from 64
            // to 128 pass, while a second one starting at 63 in the same rows is refused. Since j
            // stays below i, each pair is tested once.
            if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
                throw std::runtime_error(file.string() + ": the sprites '" + sprites[j]->name() + "' and '" +
                                         sprites[i]->name() + "' overlap");
        }
    }
    return source;
}

}  // namespace

ArtList ReadArtList(const std::string& assets) {
    ArtList list;
    std::vector<std::filesystem::path> tables;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(assets) / "Sprites"))
        if (entry.path().extension() == ".sprites") tables.push_back(entry.path());
    // A directory is listed in no set order, so the sort keeps the atlases in the same order from
    // run to run.
    std::sort(tables.begin(), tables.end());
    for (const auto& file : tables) list.atlases.push_back(ReadAtlas(file));

    // Items: every icon number in the three item icon folders; emblems name their logo number.
    std::map<long, ItemLook> items;
    std::set<int> emblems;
    for (const auto& row : ReadTableRows(assets, "SIItemTBL")) {
        const long type = Number(row, item_column::kType, "SIItemTBL");
        const ItemLook look{KindOfItem(type, Number(row, item_column::kEquipType, "SIItemTBL")),
                            static_cast<int>(Number(row, item_column::kGrade, "SIItemTBL")),
                            Number(row, item_column::kIcon, "SIItemTBL")};
        // For a UID that appears twice the first row's look stays, but an emblem number is
        // collected from both rows.
        items.emplace(Number(row, item_column::kUID, "SIItemTBL"), look);
        if (type == kEmblem) {
            const long n = Number(row, item_column::kEffectCondition, "SIItemTBL");
            // Logos are numbered from 1, so a row with 0 or less adds none.
            if (n > 0) emblems.insert(static_cast<int>(n));
        }
    }
    std::map<std::string, IconSource> icons;
    // Items come in UID order and emplace keeps what is already there, so when two items share an
    // icon number the lower UID decides the kind and grade.
    for (const auto& [uid, look] : items)
        for (const char* folder : kItemIconFolders)
            icons.emplace(folder + std::to_string(look.icon), IconSource{folder + std::to_string(look.icon), look.kind, look.grade, 0});
    // Shop rows: their icon number shows what they sell, as many as they sell.
    auto shop = [&](const std::string& table, std::size_t itemColumn, std::size_t countColumn, std::size_t iconColumn) {
        for (const auto& row : ReadTableRows(assets, table)) {
            const long icon = Number(row, iconColumn, table);
            // A row with icon number 0 gets no picture.
            if (icon == 0) continue;
            const auto item = items.find(Number(row, itemColumn, table));
            // A row that sells something the item table lacks is drawn as a pack of grade 1.
            const ItemLook look = item != items.end() ? item->second : ItemLook{IconKind::Pack, 1, icon};
            const std::string path = kShopIcons + std::to_string(icon);
            // The shop's folder is also one of the item folders, so an item with this icon number
            // has already filled the path. The count therefore reaches the picture only for
            // numbers that no item uses.
            icons.emplace(path, IconSource{path, look.kind, look.grade, static_cast<int>(Number(row, countColumn, table))});
        }
    };
    // The arguments are the columns of the item's UID, the count and the icon number. This table
    // goes first, so its look stays where both shops use the same icon number.
    shop("SIShopTBL", 3, 4, 13);
    shop("NMShopTBL", 2, 3, 16);
    // The code's fixed icons: the greyed uniform and emblem of an empty slot, the full-slot mark.
    for (const IconSource& fixed : {IconSource{"UIPrefabs/Texture/NewItemIcon/UniformTop_dis", IconKind::Uniform, -1, 0},
                                    IconSource{"UIPrefabs/Texture/NewItemIcon/item_emblem_dis", IconKind::Emblem, -1, 0},
                                    IconSource{"UIPrefabs/Texture/ShopItemIcon/fullslot", IconKind::Full, 0, 0}})
        icons.emplace(fixed.path, fixed);
    // The pack screen's money entries show icons of their own numbers.
    for (const PackFaces::Money& money : PackFaces::kMoney) {
        const std::string path = "UIPrefabs/Texture/NewItemIcon/" + std::to_string(money.icon);
        // A number that an item already uses in this folder keeps the item's picture.
        icons.emplace(path, IconSource{path, money.eType == ITEM_TYPE::E_CASH ? IconKind::Gem : IconKind::Coin, 1, 0});
    }
    // The map hands the icons over sorted by path, whichever source they came from.
    for (auto& [path, icon] : icons) list.icons.push_back(icon);

    // The lobby's entrance panels, the league guide's pages and the card detail pages.
    for (const char* panel : {"main_pannel_training", "main_pannel_match", "main_pannel_event"})
        list.pages.push_back({std::string("UIPrefabs/Texture/UI/") + panel, 512, 256});
    for (int page = 1; page <= 5; ++page)
        list.pages.push_back({"UIPrefabs/Texture/UI/img_leagueinfo_" + std::to_string(page), 512, 320});
    for (int slot = 0; slot < 9; ++slot) {
        list.pages.push_back({"UIPrefabs/Texture/UI/detail_pitch" + std::to_string(slot), 256, 160});
        list.pages.push_back({"UIPrefabs/Texture/UI/detail_stat" + std::to_string(slot), 256, 160});
    }
    // The window field's grounds and sky.
    list.fields = FieldPages();

    // Team logos: every number up to the highest of the emblem items' numbers and the team lists of
    // the team creation and AI match screens, which offer their emblems in order.
    const int highest = std::max({emblems.empty() ? 0 : *emblems.rbegin(), static_cast<int>(TPU_VsAI::kTeamCount),
                                  static_cast<int>(TeamPlayerBuilder::kTeamCells)});
    // The numbers run without gaps, even where no item names one: emblem items 3 and 12 with
    // shorter team lists give 1 to 12. With no emblem items at all, the highest comes from the
    // team lists alone.
    for (int n = 1; n <= highest; ++n) list.emblems.push_back(n);
    list.uniforms = UniformSources(assets);
    return list;
}

// The paths built from the list carry no ".png"; DrawInterfaceArt adds it. Both functions walk the
// same groups, so a group added to ArtList has to be added to both, or a picture is named but not
// drawn or the reverse.
std::vector<std::string> PicturePaths(const ArtList& list) {
    std::vector<std::string> paths;
    for (const AtlasSource& atlas : list.atlases) paths.push_back(atlas.path);
    for (const IconSource& icon : list.icons) paths.push_back(icon.path);
    for (const PageSource& page : list.pages) paths.push_back(page.path);
    for (const PageSource& page : list.fields) paths.push_back(page.path);
    for (int emblem : list.emblems)
        for (const std::string& path : TeamLogoPaths(emblem)) paths.push_back(path);
    for (const UniformSource& uniform : list.uniforms) paths.push_back(uniform.path);
    // The digits do not depend on the list, so they are named even when it is empty.
    for (const std::string& path : DigitPaths()) paths.push_back(path);
    return paths;
}

std::map<std::string, std::vector<std::uint8_t>> DrawInterfaceArt(const ArtList& list) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const AtlasSource& atlas : list.atlases) files[atlas.path + ".png"] = DrawAtlas(atlas);
    for (const IconSource& icon : list.icons) files[icon.path + ".png"] = DrawIcon(icon);
    for (const PageSource& page : list.pages) files[page.path + ".png"] = DrawPage(page);
    for (const PageSource& page : list.fields) files[page.path + ".png"] = DrawFieldPicture(page);
    // One logo number can give several files. merge moves them over but leaves a path that is
    // already present as it is, whereas the assignments around it replace the earlier picture.
    for (int emblem : list.emblems) files.merge(DrawTeamLogos(emblem));
    for (const UniformSource& uniform : list.uniforms) files[uniform.path + ".png"] = DrawUniform(uniform);
    files.merge(DrawDigits());
    return files;
}

}  // namespace ballpark::art
