#pragma once
// The pictures the window's field and sky are drawn with (the art generator draws them into
// assets/, tools/art/interface), and the ground one tile of each ground picture covers, in metres.
// The grass picture holds one light and one dark mowing stripe side by side.
namespace ballpark::app::FieldPictures {

inline constexpr const char* kGrass = "Field/Textures/grass";
inline constexpr const char* kDirt = "Field/Textures/dirt";
inline constexpr const char* kChalk = "Field/Textures/chalk";
// The sky's panorama: once round the horizon across its width, from straight up (its top row) to
// the horizon (its bottom row).
inline constexpr const char* kSky = "Field/Textures/sky";

inline constexpr float kGrassTile = 9.0f;
inline constexpr float kDirtTile = 3.0f;
inline constexpr float kChalkTile = 0.5f;

}  // namespace ballpark::app::FieldPictures
