/*
 * Runs the customizing system on the sample tables, the project's assets and an image database,
 * and checks the pictures that come back. Most tests follow one path: a card or team is given its
 * text, the system draws and saves it, and a getter reads the stored image, which is decoded and
 * compared by pixel, size or texture name. The getters also keep what they found, so several tests
 * check the size of those lists as well as the picture. The photo tests at the end add a
 * collection of twelve cards and step a job through it by a rising count, which has to start at 0.
 */
#include "ui/custom/CustomizeSystem.h"
#include "ui/custom/TBAEUIPlayer.h"

#include <gtest/gtest.h>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/resources/Resources.h"
#include "presentation/camera/CameraLookAt.h"
#include "support/net/SampleTables.h"
#include "engine/text/Utf.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "match/realtime/RTPlayManager.h"
#include "ui/custom/EmblemSystem.h"
#include "ui/custom/NameSystem.h"

namespace ballpark {
namespace {

using engine::ImageConversion;

// Builds a card outside any collection, owned by the caller. Team key and uid are what tell the
// cards of these tests apart; the player name is derived from the uid, so uid 5 becomes "Player
// 5".
std::unique_ptr<PlayerCard> Card(std::uint32_t teamKey, std::uint32_t uid, const std::string& backName) {
    auto card = std::make_unique<PlayerCard>();
    card->TEAM_DBKEY(teamKey);
    card->UNIQUE_ID(uid);
    card->COSTUME_INFO()->m_BackName = backName;
    card->COSTUME_INFO()->m_PlayerName = "Player " + std::to_string(uid);
    return card;
}

// A null texture or one of another type records a failure and gives an empty image. The checks are
// EXPECT because a gtest ASSERT cannot be used in a function that returns a value, so a caller has
// to check the size before it reads pixels.
ImageConversion::Image Decode(const std::shared_ptr<Texture>& texture) {
    ImageConversion::Image image;
    auto* picture = dynamic_cast<Texture2D*>(texture.get());
    EXPECT_NE(picture, nullptr);
    if (picture) {
        EXPECT_TRUE(ImageConversion::DecodePNG(picture->encoded(), image));
    }
    return image;
}

// Points at the four channel bytes of a pixel, rows from the top. In a 128 x 64 image, (127, 63)
// is (63 * 128 + 127) * 4 = 32764, the last pixel of 32768 bytes. Nothing checks the range, and
// the pointer is valid only while the image lives.
const std::uint8_t* Pixel(const ImageConversion::Image& image, int x, int y) {
    return &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
}

class CustomizeSystemTest : public test::SampleTablesFixture {
public:
    void SetUp() override {
        SampleTablesFixture::SetUp();
        // The asset root and the template name have to be set before Initialize, which loads the
        // template by that name. A failed ASSERT here keeps the test body from running.
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        custom.PREFAB_NAME("UIPrefabs/CustomizeSystem");
        ASSERT_TRUE(custom.Initialize());
        db = R27_GLOBAL::DB_MANAGER();
        ASSERT_NE(db, nullptr);
    }
    void TearDown() override {
        SampleTablesFixture::TearDown();
        engine::Resources::Reset();
    }
    // As a member of the fixture it is destroyed only after TearDown, when the tables and the
    // resources have already been reset.
    CustomizeSystem custom;
    DBManager* db = nullptr;
};

TEST_F(CustomizeSystemTest, InitializeTakesTheMakersAndSwitchesTheFaceCameraOff) {
    EXPECT_EQ(custom.INSTANCE()->name(), "CustomizeSystem");
    for (CUST_TYPE type : {CUST_TYPE::eCT_BIG_EMBLERM, CUST_TYPE::eCT_SMALL_EMBLERM, CUST_TYPE::eCT_CAP_EMBLERM,
                           CUST_TYPE::eCT_UNIFORM_EMBLERM})
        EXPECT_NE(custom.GetSystem(type), nullptr);
    ASSERT_NE(custom.FACE_CAMERA(), nullptr);
    EXPECT_FALSE(custom.FACE_CAMERA()->gameObject()->activeSelf());
    EXPECT_EQ(custom.BACKNAME_SYSTEM()->CurrentFontInfo()->m_Target, FONT_TARGET_TYPE::E_BACKNAME);
    // Initialize also registers the object as the photo outlet, so other code reaches it without
    // being handed a pointer.
    EXPECT_EQ(TINFO::PHOTO_OUTLET(), &custom);

    CustomizeSystem missing;
    missing.PREFAB_NAME("UIPrefabs/NoSuchTemplate");
    // Has to stand before the failing Initialize, since it catches the messages logged during its
    // lifetime.
    engine::ConsoleCapture console;
    EXPECT_FALSE(missing.Initialize());
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "UIPrefabs/NoSuchTemplate"));
}

TEST_F(CustomizeSystemTest, ABackNameIsStoredAsWhiteLetteringAndOnlyInItsColumn) {
    // The uid is above 2147483647, the largest signed 32-bit value, so it comes back only if it is
    // stored and looked up as unsigned or wider.
    auto card = Card(77, 3000000001u, "KIM");
    custom.SaveBacknameImageData(*card);
    std::unique_ptr<DBImage> face;
    // The query returns true because the row exists, while the picture stays null because its
    // column is empty. The two results have to be read separately.
    ASSERT_TRUE(db->QueryPlayerFaceImage(*card, face));
    EXPECT_FALSE(face) << "a new row holds only the back name";

    const std::shared_ptr<Texture> back = custom.GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_BACKNAME, *card);
    const ImageConversion::Image image = Decode(back);
    ASSERT_EQ(image.width, 128);
    ASSERT_EQ(image.height, 64);
    for (auto [x, y] : {std::pair{0, 0}, {127, 0}, {0, 63}, {127, 63}}) EXPECT_EQ(Pixel(image, x, y)[3], 0);
    int white = 0;
    // Counts only pixels that are pure white and fully opaque. Softened letter edges drop out, so
    // the limit is a low 100 of the 8192 pixels.
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        white += image.pixels[i] == 255 && image.pixels[i + 1] == 255 && image.pixels[i + 2] == 255 && image.pixels[i + 3] == 255;
    EXPECT_GT(white, 100);
    EXPECT_EQ(custom.PLAYER_DATA_LIST().size(), 1u);
    // The face is still missing although the row exists and its back name has just been read.
    EXPECT_EQ(custom.GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_FACE, *card), nullptr);

    auto hangul = Card(77, 3000000002u, "\xEA\xB9\x80");  // 김
    custom.SaveBacknameImageData(*hangul);
    const ImageConversion::Image letter = Decode(custom.GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_BACKNAME, *hangul));
    int covered = 0;
    // Starts at byte 3 and steps by 4, so it reads alpha alone. Any coverage counts here, which
    // suits a single letter better than the test for pure white.
    for (std::size_t i = 3; i < letter.pixels.size(); i += 4) covered += letter.pixels[i] > 0;
    EXPECT_GT(covered, 50);
}

TEST_F(CustomizeSystemTest, ACardWithoutARowGivesNoneAndCachesNothing) {
    auto card = Card(77, 5, "LEE");
    EXPECT_EQ(custom.GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_FACE, *card), nullptr);
    EXPECT_EQ(custom.GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_BACKNAME, *card), nullptr);
    // A miss is not remembered, so an image saved later can still be found.
    EXPECT_TRUE(custom.PLAYER_DATA_LIST().empty());

    // With a database open that has no image tables every image is missing, and nothing is stored.
    db->OpenAccountDB();
    // Neither save may throw without the tables; the lookup after them shows that nothing was
    // kept.
    custom.SaveBacknameImageData(*card);
    custom.OnSaveAllImageDatas(77);
    EXPECT_EQ(custom.GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_BACKNAME, *card), nullptr);
    EXPECT_NE(custom.GetEmblem(77, 0)->m_EmblemBig, nullptr) << "the built-in logos";
}

TEST_F(CustomizeSystemTest, AStoredPictureThatDoesNotDecodeCountsAsMissing) {
    auto card = Card(77, 9, "PARK");
    // The bytes end right after the IHDR name, so the data looks like a PNG at its start but has
    // no width or height to decode.
    const std::vector<std::uint8_t> broken = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    db->InsertPlayerImage(*card, broken, broken);
    engine::ConsoleCapture console;
    EXPECT_EQ(custom.GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_BACKNAME, *card), nullptr);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "does not decode"));
}

TEST_F(CustomizeSystemTest, KeyZeroLoadsTheLogosAnewEachCallAndKeepsOneEntry) {
    EmblemTexture* first = custom.GetEmblem(0, 4);
    // Holds the first texture itself, because the next call replaces the entry and the pointer in
    // first should not be used after it. Keeping the old texture alive also means a new one cannot
    // get the same address, which makes the comparison below sound.
    const std::shared_ptr<Texture> firstBig = first->m_EmblemBig;
    EmblemTexture* second = custom.GetEmblem(0, 4);
    ASSERT_NE(firstBig, nullptr);
    // Logo files count from 1 and the argument from 0, so 4 gives the files numbered 5.
    EXPECT_EQ(firstBig->name(), "TeamLogo/team_logo_b5");
    EXPECT_NE(second->m_EmblemBig, firstBig) << "a new entry with new textures";
    EXPECT_EQ(second->m_EmblemSmall->name(), "TeamLogo/team_logo_s5");
    EXPECT_EQ(second->m_EmblemCap->name(), "TeamLogo/Logo_C5");
    EXPECT_EQ(second->m_EmblemUniform->name(), "TeamLogo/UTL_5");
    EXPECT_EQ(custom.EMBLEM_LIST().size(), 1u);

    // Number 255 takes logos 256.
    engine::Resources::Add("TeamLogo/team_logo_b256", std::make_shared<Texture2D>("TeamLogo/team_logo_b256", 4, 4));
    // 255 + 1 has to be worked out in more than 8 bits; in a byte it would wrap to 0 and ask for a
    // logo b0.
    EXPECT_EQ(custom.GetEmblem(0, 255)->m_EmblemBig->name(), "TeamLogo/team_logo_b256");
    // Takes the added texture out again so that it does not stay among the resources.
    engine::Resources::Remove("TeamLogo/team_logo_b256");
}

TEST_F(CustomizeSystemTest, ATeamWithoutStoredImagesKeepsTheLogosItFirstGot) {
    EmblemTexture* entry = custom.GetEmblem(41, 2);
    ASSERT_NE(entry->m_EmblemBig, nullptr);
    EXPECT_EQ(entry->m_EmblemBig->name(), "TeamLogo/team_logo_b3");
    // With a key other than 0 the entry is kept: asking with logo 6 returns the same object, still
    // with logo 3 from the first call.
    EXPECT_EQ(custom.GetEmblem(41, 6), entry);
    EXPECT_EQ(entry->m_EmblemBig->name(), "TeamLogo/team_logo_b3");
}

TEST_F(CustomizeSystemTest, TheSavedEmblemsAreTheMakersPicturesAtTheirSizes) {
    CompactTeamCustomizingData team;
    team.m_TeamEmblemName = "BEARS";
    auto* big = dynamic_cast<EmblemSystem*>(custom.GetSystem(CUST_TYPE::eCT_BIG_EMBLERM));
    ASSERT_NE(big, nullptr);
    // The makers have to be filled first, because the save below stores the pictures they hold at
    // that moment.
    big->ApplyBigEmblemMaker(0, team, 1);
    dynamic_cast<NameSystem*>(custom.GetSystem(CUST_TYPE::eCT_SMALL_EMBLERM))->ApplySmallEmblemMaker(team, 1);
    dynamic_cast<NameSystem*>(custom.GetSystem(CUST_TYPE::eCT_CAP_EMBLERM))->ApplyCapEmblemMaker(team);
    dynamic_cast<NameSystem*>(custom.GetSystem(CUST_TYPE::eCT_UNIFORM_EMBLERM))->ApplyUniformEmblemMaker(team);
    custom.OnSaveAllImageDatas(41);
    // Entries for a team are kept once loaded, so the refresh comes between saving and reading to
    // get the stored pictures.
    custom.RefreshEmblem(41, 0);
    EmblemTexture* entry = custom.GetEmblem(41, 0);
    struct Size {
        std::shared_ptr<Texture> texture;
        int w, h;
    };
    for (const Size& s : {Size{entry->m_EmblemBig, 256, 256}, Size{entry->m_EmblemSmall, 32, 32},
                          Size{entry->m_EmblemCap, 128, 128}, Size{entry->m_EmblemUniform, 256, 128}}) {
        const ImageConversion::Image image = Decode(s.texture);
        EXPECT_EQ(std::pair(image.width, image.height), std::pair(s.w, s.h));
    }
    // The big emblem stands on its background (logo 1's disc, beside the lettering) and is
    // transparent beyond it.
    const ImageConversion::Image bigImage = Decode(entry->m_EmblemBig);
    ImageConversion::Image background;
    ASSERT_TRUE(ImageConversion::DecodePNG(
        engine::File::ReadAllBytes(BALLPARK_SOURCE_DIR "/assets/TeamLogo/team_logo_bg1.png"), background));
    // Makes sure the chosen point is opaque in the background. If it were transparent, the
    // comparison below could pass without showing that the disc was drawn.
    EXPECT_EQ(Pixel(background, 128, 20)[3], 255);
    EXPECT_EQ(std::vector<std::uint8_t>(Pixel(bigImage, 128, 20), Pixel(bigImage, 128, 20) + 4),
              std::vector<std::uint8_t>(Pixel(background, 128, 20), Pixel(background, 128, 20) + 4));
    EXPECT_EQ(Pixel(bigImage, 0, 0)[3], 0);
}

TEST_F(CustomizeSystemTest, OpponentBackNamesAreCleanedCappedAndKeptOncePerName) {
    // The literals are split because a \x escape takes every hex digit after it: written together,
    // the B and the C would become part of the escapes. Control characters, the line break and the
    // three bytes that are not valid UTF-8 are all dropped.
    EXPECT_EQ(CustomizeSystem::SanitizeBackName("A\x01" "B\n\xED\xA0\x80" "C"), "ABC");
    // The limit is in UTF-16 units, and each W is one unit, so 100 of them are cut to exactly the
    // limit.
    EXPECT_EQ(engine::Utf16Length(CustomizeSystem::SanitizeBackName(std::string(100, 'W'))), CustomizeSystem::kMaxBackNameUnits);
    custom.CreateBacknameTexture("CHOI");
    // Cleaning turns this into "CHOI" as well, so it finds the entry of the call before and adds
    // none.
    custom.CreateBacknameTexture("CHOI\x07");
    ASSERT_EQ(custom.BACKNAME_DATA_LIST().size(), 1u);
    const std::shared_ptr<Texture> texture = custom.GetBacknameTextureData("CHOI");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(std::pair(texture->width(), texture->height()), std::pair(128, 64));
    custom.ClearVSTeamPlayerBackName();
    EXPECT_EQ(custom.GetBacknameTextureData("CHOI"), nullptr);
}

TEST_F(CustomizeSystemTest, TheRealTimeMatchHasItsOpponentsBackNamesDrawnAndForgotten) {
    auto owned = std::make_unique<RTPlayManager>();
    // Kept because the next line moves the ownership away; the manager is used through this
    // pointer from then on.
    RTPlayManager* rt = owned.get();
    TINFO::RTPLAY(std::move(owned));
    auto player = std::make_shared<SD_USER_PLAYER_BASE_INFO>();
    player->m_CardUID = 901;
    player->m_TblCardID = 20011;
    // The base info, the costume and the build have to come in this order, the first two under the
    // same uid 901, so that the built card has a back name to draw.
    rt->VsTeamAddPitcherBaseInfo(901, player);
    PlayerCostumeData look;
    look.m_BackName = "PARK";
    ASSERT_TRUE(rt->VsTeamAddCostumeData(901, look));
    rt->VsTeamBuildPlayerCard();
    // The match was never given the system under test, yet the name is found there: building the
    // cards is enough to have it drawn.
    EXPECT_NE(custom.GetBacknameTextureData("PARK"), nullptr);
    // The match's end clears its opponent, and his back names with him.
    rt->ClearVSTeamInfo();
    EXPECT_EQ(custom.GetBacknameTextureData("PARK"), nullptr);
}

// Fills the card collection with exactly twelve cards, uids 1 to 12, for the photo job. The
// collection and the ace are cleared first, because cards left from the sample tables would change
// the number of steps.
class PhotoJobTest : public CustomizeSystemTest {
public:
    void SetUp() override {
        CustomizeSystemTest::SetUp();
        cards = R27_GLOBAL::PLAYERCARD_MANAGER();
        ASSERT_NE(cards, nullptr);
        cards->m_AllCardList.Clear();
        cards->m_AcePlayerCardUID = 0;
        for (std::uint32_t uid = 1; uid <= 12; ++uid) {
            auto card = Card(88, uid, "NAME" + std::to_string(uid));
            card->COSTUME_INFO()->m_fHeight = uid == 3 ? 0.5f : 1.0f;
            cards->m_AllCardList.Add(uid, std::move(card));
        }
    }
    PlayerCardManager* cards = nullptr;
};

TEST_F(PhotoJobTest, TwelveCardsStepThirteenTimesAndEachStepPhotographsOne) {
    // The second pass runs on the same system with card 2 as the ace. It expects three bodies at
    // count 3 again, so the lists have to start afresh with each job.
    for (const bool ace : {false, true}) {
        SCOPED_TRACE(ace);
        cards->m_AcePlayerCardUID = ace ? 2 : 0;
        custom.SetBacknameText("BEFORE");
        // Count 0 photographs no card: three bodies stand at count 3, one for each of the counts 1
        // to 3. That makes thirteen calls that continue, and count 13 ends the job.
        for (std::int32_t count = 0; count <= 12; ++count) {
            ASSERT_EQ(custom.BuildPlayerPhotoAll(count), PlayerPhotoOutlet::kStepContinue) << count;
            if (count == 3) {
                ASSERT_EQ(custom.PLAYER_FACE_LIST().size(), 3u);
                EXPECT_FLOAT_EQ(custom.PLAYER_FACE_LIST()[2]->transform()->position().x, 6.0f);
                // Each model is a lobby player model on a right-handed fielder's body from the pool.
                ASSERT_EQ(custom.PLAYER_FACE_MODELS().size(), 3u);
                EXPECT_EQ(custom.PLAYER_FACE_MODELS()[2]->BODY_KIND(), PLDATA_TYPE::ePLT_DEFENDER_R);
                EXPECT_EQ(custom.PLAYER_FACE_MODELS()[2]->OBJECT(), custom.PLAYER_FACE_LIST()[2].get());
                const Vector3 camera = custom.FACE_CAMERA()->transform()->position();
                EXPECT_FLOAT_EQ(camera.x, 6.065f);
                EXPECT_FLOAT_EQ(camera.y, 1.82f);
                EXPECT_FLOAT_EQ(camera.z, 1.79f);
                EXPECT_FLOAT_EQ(custom.FACE_CAMERA()->gameObject()->GetComponent<CameraLookAt>()->m_v3Delta.y, 1.67f);
            }
        }
        EXPECT_EQ(custom.BuildPlayerPhotoAll(13), PlayerPhotoOutlet::kStepFinished);
        // The last lettering drawn stays in the maker; "BEFORE" is not put back. It belongs to the
        // ace if there is one, otherwise to card 12.
        EXPECT_EQ(custom.BACKNAME_SYSTEM()->OriginalText(), ace ? "NAME2" : "NAME12");
        // The reference reads as null once its object is destroyed, which is how the check after
        // DestroyFaceObj sees it. The list of models keeps its entries, but they no longer point
        // at a body.
        Ref<GameObject> body = custom.PLAYER_FACE_LIST()[0];
        custom.DestroyFaceObj();
        EXPECT_EQ(body.get(), nullptr);
        EXPECT_EQ(custom.PLAYER_FACE_MODELS()[0]->OBJECT(), nullptr);
    }
    // Every card has a face photo now: a stand-in of the face camera's size with more than one colour.
    const ImageConversion::Image face =
        Decode(custom.GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_FACE, *cards->m_AllCardList[5]));
    ASSERT_EQ(std::pair(face.width, face.height), std::pair(256, 256));
    bool lettering = false;
    // Compares the first three channels of each pixel with those of the first pixel and leaves
    // alpha out, so one differing pixel is enough to show that the picture is not a single flat
    // colour.
    for (std::size_t i = 0; i < face.pixels.size(); i += 4)
        lettering |= std::equal(face.pixels.begin() + static_cast<long>(i), face.pixels.begin() + static_cast<long>(i) + 3,
                                face.pixels.begin()) == false;
    EXPECT_TRUE(lettering);
    // Position 0 means that the name begins with this text, not merely that it contains it.
    EXPECT_EQ(custom.GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_BACKNAME, *cards->m_AllCardList[5])->name().find("f_backname"),
              0u);
}

// The job runs over several frames: a play-information notice read meanwhile refills the collection
// and frees the cards the job took. Each step finds its card again by its id: one that left is
// skipped, one the notice brought anew is photographed as it now is.
TEST_F(PhotoJobTest, EachStepPhotographsTheCardTheCollectionHoldsNowUnderItsId) {
    // Count 0 has to run before the collection changes, since that is when the job takes its
    // cards.
    ASSERT_EQ(custom.BuildPlayerPhotoAll(0), PlayerPhotoOutlet::kStepContinue);
    ASSERT_TRUE(cards->m_AllCardList.Remove(5));
    ASSERT_TRUE(cards->m_AllCardList.Remove(6));
    // A different object under the same id: a pointer kept from count 0 would be dangling here, so
    // the step has to look the card up by id.
    cards->m_AllCardList.Add(6, Card(88, 6, "NEW6"));
    // The number of steps stays as it was at the start. The step of the removed card still answers
    // that the job goes on.
    for (std::int32_t count = 1; count <= 12; ++count)
        ASSERT_EQ(custom.BuildPlayerPhotoAll(count), PlayerPhotoOutlet::kStepContinue) << count;
    EXPECT_EQ(custom.BuildPlayerPhotoAll(13), PlayerPhotoOutlet::kStepFinished);
    // Twelve cards less the one that left: a skipped step adds no body.
    EXPECT_EQ(custom.PLAYER_FACE_LIST().size(), 11u);
    // Card 5 is gone from the collection, so a new card with the same team key and uid is built to
    // ask for its picture.
    EXPECT_EQ(custom.GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_FACE, *Card(88, 5, "NAME5")), nullptr);
    EXPECT_NE(custom.GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_FACE, *cards->m_AllCardList[6]), nullptr);
    EXPECT_NE(custom.GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_BACKNAME, *cards->m_AllCardList[6]), nullptr);
}

}  // namespace
}  // namespace ballpark
