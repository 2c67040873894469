// The art generator: the pictures under assets/ are its output byte for byte, every sprite is drawn,
// the digit families are distinct glyphs, and broken sources are clear errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "engine/io/File.h"
#include "engine/render/ImageConversion.h"
#include "support/TestTempDir.h"
#include "tools/art/interface/InterfaceArt.h"

namespace ballpark::art {
namespace {

// Draws the interface pictures in memory from the sources under assets/ and checks them in two
// ways: byte for byte against the shipped files, and by counting or sampling pixels after
// decoding. The source list is read once and shared; the sprite tests pick an atlas from it by
// path, decode its drawing and turn sprite rectangles into masks of true and false pixels. The
// error cases use a temporary folder or a hand-made atlas, so they leave the shared list alone.
const std::string kAssets = BALLPARK_SOURCE_DIR "/assets";

// The static is filled on the first call and lives until the program ends, so references into it
// stay valid across tests. If the read throws, the static stays unset and the next caller reads
// again.
const ArtList& List() {
    static const ArtList list = ReadArtList(kAssets);
    return list;
}

// Hands out a reference into the shared list, not a copy, so the same path gives the same address
// each time; the digit test compares addresses on that basis. An unknown path throws.
const AtlasSource& Atlas(const std::string& path) {
    for (const AtlasSource& atlas : List().atlases)
        if (atlas.path == path) return atlas;
    throw std::runtime_error("no atlas " + path);
}

// The check is non-fatal because a function that returns a value cannot use an ASSERT macro; after
// a failed decode the caller goes on with whatever the image holds.
engine::ImageConversion::Image Decode(const std::vector<std::uint8_t>& png) {
    engine::ImageConversion::Image image;
    EXPECT_TRUE(engine::ImageConversion::DecodePNG(png, image));
    return image;
}

// The pixels of a sprite's rectangle that pass a test of their RGBA bytes, as a mask.
template <class Test>
std::vector<bool> Mask(const engine::ImageConversion::Image& image, const engine::Sprite& sprite, Test test) {
    const engine::Rect r = sprite.rect();
    std::vector<bool> mask;
    // Pixels are taken row by row, four bytes each: in a picture 64 wide, pixel (3, 2) starts at
    // byte (2 * 64 + 3) * 4 = 524. The rectangle must lie inside the picture, as the index is used
    // directly.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
            mask.push_back(test(&image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4]));
    return mask;
}

// Counts even the faintest edge pixel and the dark outline, which the stricter fill test below
// leaves out.
bool Seen(const std::uint8_t* p) { return p[3] > 0; }
// A glyph's fill: opaque and light (the outline around it is dark).
bool Fill(const std::uint8_t* p) { return p[3] > 128 && p[0] + p[1] + p[2] > 3 * 140; }

TEST(InterfaceArt, TheShippedPicturesAreTheGeneratorsOutputAndTheSameSourcesGiveTheSameBytes) {
    const auto files = DrawInterfaceArt(List());
    // Keeps the list of expected paths in step with what is really drawn.
    EXPECT_EQ(files.size(), PicturePaths(List()).size());
    for (const auto& [path, bytes] : files) {
        const auto shipped = engine::File::TryReadAllBytes(kAssets + "/" + path);
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(shipped) << path << " is not in assets/ (the build draws it)";
        EXPECT_TRUE(*shipped == bytes) << path << " differs from the generator's picture";
    }
    // Drawing one atlas a second time, alone, must repeat the bytes it had in the full run, so a
    // picture may not depend on what was drawn before it.
    const AtlasSource& fixed = Atlas("Sprites/Q9_FIXED_A");
    EXPECT_EQ(DrawAtlas(fixed), files.at("Sprites/Q9_FIXED_A.png"));
}

TEST(InterfaceArt, EverySpriteIsDrawnInsideItsRectangle) {
    for (const AtlasSource& atlas : List().atlases) {
        const auto image = Decode(DrawAtlas(atlas));
        // The sprite rectangles are used as coordinates in the decoded picture, so its size has to
        // be the atlas's own.
        EXPECT_EQ(image.width, atlas.width);
        EXPECT_EQ(image.height, atlas.height);
        for (const auto& sprite : atlas.atlas->sprites()) {
            const std::vector<bool> ink = Mask(image, *sprite, Seen);
            EXPECT_NE(std::count(ink.begin(), ink.end(), true), 0) << atlas.path << " " << sprite->name() << " is blank";
        }
    }
}

TEST(InterfaceArt, DigitFamiliesAreTenDistinctGlyphs) {
    const AtlasSource& atlas = Atlas("Sprites/Q9_FIXED_A");
    const auto image = Decode(DrawAtlas(atlas));
    for (const char* family : {"num_{0}", "num_{0}_f", "score_{0}_w", "count_{0}", "FX_Gacha_Overroll_Num_{0}"}) {
        // The position argument 0 makes rfind a prefix test: families starting with FX_ are looked
        // up in the gacha atlas, the others in the fixed one.
        const AtlasSource& in = std::string(family).rfind("FX_", 0) == 0 ? Atlas("Sprites/Q9_FIXED_GACHA") : atlas;
        const auto picture = &in == &atlas ? image : Decode(DrawAtlas(in));
        std::vector<std::vector<bool>> glyphs;
        for (int d = 0; d <= 9; ++d) {
            std::string name = family;
            // Replaces the three characters of the placeholder, so "num_{0}_f" with 7 becomes
            // "num_7_f".
            name.replace(name.find("{0}"), 3, std::to_string(d));
            std::shared_ptr<engine::Sprite> sprite;
            for (const auto& s : in.atlas->sprites())
                if (s->name() == name) sprite = s;
            ASSERT_NE(sprite, nullptr) << name;
            glyphs.push_back(Mask(picture, *sprite, Fill));
            // The share of the rectangle that is light fill. For a 10 by 20 sprite, 200 pixels,
            // the two limits allow 7 to 99 filled pixels.
            const double cover = static_cast<double>(std::count(glyphs.back().begin(), glyphs.back().end(), true)) /
                                 static_cast<double>(glyphs.back().size());
            EXPECT_GT(cover, 0.03) << name;
            EXPECT_LT(cover, 0.5) << name;  // strokes, not a filled block
        }
        // Any two digits differ in a good part of their strokes (as 8 differs from 0 by its bar).
        auto strokes = [](const std::vector<bool>& g) { return static_cast<std::size_t>(std::count(g.begin(), g.end(), true)); };
        // Starting b at a + 1 compares each of the 45 pairs once and never a digit with itself.
        for (int a = 0; a <= 9; ++a)
            for (int b = a + 1; b <= 9; ++b) {
                std::size_t differ = 0;
                // Both masks are read at the same index, so the ten sprites of a family need the
                // same size.
                for (std::size_t i = 0; i < glyphs[a].size(); ++i) differ += glyphs[a][i] != glyphs[b][i];
                // The differing pixels must exceed a sixth of the thinner digit's strokes: with
                // 120 and 90 stroke pixels, 15 differences fail (90 is not above 90) and 16 pass.
                EXPECT_GT(differ * 6, std::min(strokes(glyphs[a]), strokes(glyphs[b])))
                    << family << " " << a << " and " << b << " look alike";
            }
    }
}

// Each uniform top's cloth picture is its row's: the home or away cloth with the row's piping down
// the sides and its pinstripes between, so two teams' tops differ; the digits of the numbers are
// white, each digit its own shape, a stroke wider than its digit, and a lone digit's two halves
// sit on either side of the plates' seam.
TEST(InterfaceArt, UniformPicturesShowTheirRowsColoursAndTheDigitsTheirShapes) {
    const std::vector<UniformSource>& uniforms = List().uniforms;
    ASSERT_EQ(uniforms.size(), 40u);  // a home and an away top for each of the twenty teams
    // Scales colour parts from 0..1 to the picture's 0..255 and rounds to nearest, so 0.5 gives
    // 128; truncating could miss the drawn byte by one.
    auto bytes = [](Rgb c) {
        return std::vector<int>{static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                                static_cast<int>(std::lround(c.b * 255))};
    };
    std::set<std::vector<std::uint8_t>> pictures;
    for (const UniformSource& uniform : uniforms) {
        const auto image = Decode(DrawUniform(uniform));
        auto at = [&](int x, int y) {
            const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            return std::vector<int>{p[0], p[1], p[2]};
        };
        // The samples sit at fixed columns of row 10: piping at 0 and 32, plain cloth at 10, a
        // pinstripe at 12. Moving the stripes in the drawing means moving these columns too.
        EXPECT_EQ(at(0, 10), bytes(uniform.piping)) << uniform.path;
        EXPECT_EQ(at(32, 10), bytes(uniform.piping)) << uniform.path;
        EXPECT_EQ(at(10, 10), bytes(uniform.cloth)) << uniform.path;
        EXPECT_NE(at(12, 10), bytes(uniform.cloth)) << uniform.path << ": no pinstripe";
        pictures.insert(image.pixels);
    }
    // Some tops may look the same, but if each team's home and away pictures were equal there
    // could be at most 20 distinct ones.
    EXPECT_GT(pictures.size(), 20u);

    const auto digits = DrawDigits();
    EXPECT_EQ(digits.size(), DigitPaths().size());
    auto ink = [&](const std::string& name) {
        const auto image = Decode(digits.at(std::string(kDigitPictures) + name + ".png"));
        std::vector<bool> mask;
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
            // The mask keeps only pixels more than half opaque, while the white check below also
            // covers faint edges, by their red byte.
            mask.push_back(image.pixels[i + 3] > 128);
            if (image.pixels[i + 3] > 0) {
                EXPECT_GT(image.pixels[i], 250) << name << " is not white";
            }
        }
        return mask;
    };
    auto count = [](const std::vector<bool>& m) { return std::count(m.begin(), m.end(), true); };
    std::set<std::vector<bool>> shapes;
    for (int d = 0; d <= 9; ++d) {
        const std::string n = std::to_string(d);
        const auto digit = ink("L_" + n), stroke = ink("SL_" + n), left = ink("LS_" + n), right = ink("RS_" + n);
        EXPECT_GT(count(digit), 60) << d;
        // The stroke must cover over a quarter more than its digit: for 100 pixels, more than 125.
        EXPECT_GT(count(stroke), count(digit) * 5 / 4) << d;
        EXPECT_GT(count(left), 0) << d;
        EXPECT_GT(count(right), 0) << d;
        shapes.insert(digit);
    }
    // Equal masks collapse in the set, so ten entries prove ten different shapes.
    EXPECT_EQ(shapes.size(), 10u);
}

TEST(InterfaceArt, IconsDifferByKindAndByGrade) {
    // Each comparison changes one value of the icon source, first the kind and then the 1 to a 4,
    // so a difference can only come from that value.
    const auto glove = DrawIcon({"x", IconKind::Glove, 1, 0});
    EXPECT_NE(glove, DrawIcon({"x", IconKind::Bat, 1, 0}));
    EXPECT_NE(glove, DrawIcon({"x", IconKind::Glove, 4, 0}));
    std::set<IconKind> kinds;
    for (const IconSource& icon : List().icons) kinds.insert(icon.kind);
    for (IconKind k : {IconKind::Coin, IconKind::Gem, IconKind::Glove, IconKind::Bat, IconKind::Uniform, IconKind::Cap,
                       IconKind::Emblem, IconKind::Pack})
        EXPECT_TRUE(kinds.count(k)) << "the shipped tables name an icon of every kind; missing " << static_cast<int>(k);
}

TEST(InterfaceArt, BrokenSourcesAreErrorsNamingWhatIsWrong) {
    test::TestTempDir dir{"art-sources"};
    // Sprite a covers 0 to 31 on both axes and b starts at 16, so they share a 16 by 16 square.
    dir.Write("Sprites/A.sprites", "a 0 0 32 32\nb 16 16 32 32\n");
    try {
        ReadArtList(dir.path().string());
        ADD_FAILURE() << "overlapping sprites were read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("'a' and 'b' overlap"), std::string::npos) << e.what();
    }
    // Built by hand so that the unknown name reaches the drawing step directly, without the list
    // reader.
    AtlasSource unknown{"Sprites/A", engine::SpriteAtlas::Parse("Sprites/A", "mystery_thing 0 0 8 8\n"), 8, 8};
    try {
        DrawAtlas(unknown);
        ADD_FAILURE() << "a sprite no drawing knows was drawn";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no drawing for the sprite 'mystery_thing'"), std::string::npos) << e.what();
    }
    // Overwrites the overlapping list with a valid one, so the overlap can no longer be the cause
    // of the throw.
    dir.Write("Sprites/A.sprites", "a 0 0 32 32\n");
    EXPECT_THROW(ReadArtList(dir.path().string()), std::runtime_error);  // no tables beside it
}

}  // namespace
}  // namespace ballpark::art
