#pragma once
// The interface's pictures: what the client names, and the drawing of each.
//
// ReadArtList derives the list from the shipped sources under an assets folder: the sprite tables
// (Sprites/*.sprites: every sprite of every atlas), the item and shop tables' icon columns (the item
// icons under UIPrefabs/Texture/ItemIcon, NewItemIcon and ShopItemIcon, drawn by the item's kind and
// tinted by its grade), the emblem numbers the item table's emblems use (the team logos), and the
// fixed picture names of the code (the lobby panels, the league guide pages, the detail pages), and
// the players' uniform and number pictures.
// DrawInterfaceArt draws every picture of the list, as PNG bytes by file path under the assets
// folder ("Sprites/Q9_CTRL_A.png", "UIPrefabs/Texture/NewItemIcon/10000001.png", ...). The same
// sources give the same bytes.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/SpriteAtlas.h"
#include "tools/art/interface/ArtStyle.h"

namespace ballpark::art {

// What an item icon shows.
enum class IconKind {
    Coin, Gem, Card, Ticket, Uniform, Pants, Cap, Helmet, Mask, Shoe, Guard, Glove, Bat, Band, Emblem, Pack, Box,
    Name, Full
};

struct IconSource {
    std::string path;  // resource path without extension
    IconKind kind = IconKind::Box;
    int grade = 1;
    int amount = 0;    // a shop bundle's count (more coins or gems for more), 0 for one item
};

struct AtlasSource {
    std::string path;  // "Sprites/Q9_CTRL_A"
    std::shared_ptr<engine::SpriteAtlas> atlas;
    int width = 0, height = 0;  // the picture: the sprites' extent
};

// A whole picture other than an icon: its path, size and what it shows.
struct PageSource {
    std::string path;
    int width = 0, height = 0;
};

// The uniform pictures (drawn as ReadArtList finds them): one cloth picture for each uniform colour
// row of a uniform top, at kUniformPictures + the part id ("Uniform/Textures/60010100"), which the
// part templates of the top and of the pants of that look show; and the white digit pictures the
// numbers are painted from in their colours, at kDigitPictures + the names the back number's
// digits take ("BNumber/L_1", "BNumber/RS_7", their strokes "BNumber/SL_1", ...).
inline constexpr const char* kUniformPictures = "Uniform/Textures/";
inline constexpr const char* kDigitPictures = "BNumber/";
struct UniformSource {
    std::string path;
    Rgb cloth;   // the home or away cloth
    Rgb stripe;  // the row's first number colour: the pinstripes
    Rgb piping;  // its second: down the sides
};

struct ArtList {
    std::vector<AtlasSource> atlases;
    std::vector<IconSource> icons;
    std::vector<PageSource> pages;
    std::vector<PageSource> fields;  // the window field's pictures
    std::vector<int> emblems;  // team logo numbers, ascending
    std::vector<UniformSource> uniforms;
};

// std::runtime_error naming the file when a source is missing or broken (an unreadable table, two
// sprites of one atlas that overlap).
ArtList ReadArtList(const std::string& assetsFolder);

// Every picture resource path of the list (without extension): the atlases, icons, pages and logos.
std::vector<std::string> PicturePaths(const ArtList& list);

std::map<std::string, std::vector<std::uint8_t>> DrawInterfaceArt(const ArtList& list);

// The pictures of one atlas, one icon, one page and one emblem number's logos (by file path).
std::vector<std::uint8_t> DrawAtlas(const AtlasSource& atlas);
std::vector<std::uint8_t> DrawIcon(const IconSource& icon);
std::vector<std::uint8_t> DrawPage(const PageSource& page);
// The window field's pictures (app/FieldPictures.h): the grounds and the sky, and their drawing.
std::vector<PageSource> FieldPages();
std::vector<std::uint8_t> DrawFieldPicture(const PageSource& page);
std::map<std::string, std::vector<std::uint8_t>> DrawTeamLogos(int emblem);
// The logo resource paths of one emblem number ("TeamLogo/team_logo_b3", ...).
std::vector<std::string> TeamLogoPaths(int emblem);
// The uniform pictures of the shipped tables (the parts, uniform and team colour tables), one cloth
// picture's drawing, and the digit pictures' paths (without extension) and drawings.
std::vector<UniformSource> UniformSources(const std::string& assetsFolder);
std::vector<std::uint8_t> DrawUniform(const UniformSource& uniform);
std::vector<std::string> DigitPaths();
std::map<std::string, std::vector<std::uint8_t>> DrawDigits();

}  // namespace ballpark::art
