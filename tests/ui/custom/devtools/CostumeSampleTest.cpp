// The costume tools: the fatness and face weights of a look, the height scale, where the model
// stands, the pages with their makers, and the batch export of 25 back-name pictures.
#include "ui/custom/devtools/CostumeSample.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/physics/Collider.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/random/Random.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "foundation/CacheFixture.h"
#include "match/physics/SCENE_LAYER.h"
#include "support/TestTempDir.h"
#include "ui/custom/EmblemSystem.h"
#include "ui/custom/NameSystem.h"

namespace ballpark {
namespace {

// Sends the tools' file output into a temporary folder and supplies parts with a chosen number of
// blend shapes, so that weights can be read back without real models.
class CostumeSampleTest : public test::CacheFixture {
protected:
    void SetUp() override {
        CacheFixture::SetUp();
        engine::Application::persistentDataPath(dir.str());
    }
    void TearDown() override {
        // Puts the application's path back before the base class cleans up, so that later tests do
        // not write into this folder.
        engine::Application::Reset();
        CacheFixture::TearDown();
    }
    // A part whose mesh has that many blend shapes.
    static GameObject* ShapedPart(const std::string& name, int shapes) {
        // Each part gets a mesh of its own, so adding shapes to one does not change another. With
        // 0 shapes the renderer exists but has nothing to weigh.
        GameObject* part = GameObject::Create(name);
        auto mesh = std::make_shared<Mesh>(name);
        for (int k = 0; k < shapes; ++k) mesh->AddBlendShape("shape" + std::to_string(k));
        part->AddComponent<engine::SkinnedMeshRenderer>()->sharedMesh(mesh);
        return part;
    }
    static float Weight(GameObject* part, int shape) {
        return part->GetComponent<engine::SkinnedMeshRenderer>()->GetBlendShapeWeight(shape);
    }

    // A member, so the folder exists before SetUp reads its path and lasts until after TearDown.
    test::TestTempDir dir{"costume"};
};

// Fatness 0.5 is the neutral middle. Below it the first shape grows and above it the second, by
// 200 per unit of distance: 0.25 is 0.25 away from the middle and gives 50.
TEST_F(CostumeSampleTest, FatnessWeighsTheTwoBodyShapes) {
    CostumeInventory inventory;
    GameObject* body = ShapedPart("Body", 2);
    GameObject* flat = ShapedPart("Flat", 0);
    inventory.AddBodyItem(body);
    inventory.AddBodyItem(flat);  // no shapes: skipped
    struct Case {
        float fat;
        float shape0, shape1;
    };
    // The same body goes through the cases in order, so the shape that is not used has to be set
    // back to 0: after 0.0 has put shape 0 at 100, the case 1.0 expects it at 0 again.
    for (const Case c : {Case{0.5f, 0, 0}, Case{0.0f, 100, 0}, Case{1.0f, 0, 100}, Case{0.25f, 50, 0}}) {
        SCOPED_TRACE(c.fat);
        inventory.CSDATA().SetBodyData(CS_BODY::eCB_FAT, c.fat);
        inventory.ApplyBodyData();
        EXPECT_NEAR(Weight(body, 0), c.shape0, 1e-3f);
        EXPECT_NEAR(Weight(body, 1), c.shape1, 1e-3f);
    }
}

// A slider value from 0 to 1 becomes a weight from 0 to 100 on the face, and some sliders also
// move shapes of hair and beard so that these keep fitting the face.
TEST_F(CostumeSampleTest, FaceSlidersWeighTheFaceAndTheShapesThatFollowIt) {
    CostumeSample& sample = *GameObject::Create("Sample")->AddComponent<CostumeSample>();
    // The shape counts differ by part: ten on the face, three on the hair, eight on the beard. A
    // face index therefore has to be converted before it is used on the other two.
    GameObject* face = ShapedPart("Face", 10);
    GameObject* hair = ShapedPart("Hair", 3);
    GameObject* beard = ShapedPart("Beard", 8);
    CostumeInventory& inventory = sample.Player().CINVEN();
    inventory.SetInventoryItem(COSTUME_INVENTORY::eCI_FACE, face);
    inventory.SetInventoryItem(COSTUME_INVENTORY::eCI_HAIR, hair);
    inventory.SetInventoryItem(COSTUME_INVENTORY::eCI_BEARD, beard);

    sample.OnEyesChangeSlider(0.3f);
    sample.OnNoseHChangeSlider(0.2f);
    EXPECT_NEAR(Weight(face, 5), 30.0f, 0.5f);
    EXPECT_NEAR(Weight(face, 7), 20.0f, 0.5f);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Weight(hair, k), 0.0f);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Weight(beard, k), 0.0f) << "eyes and nose height have no beard shape";

    // These three sliders do reach the hair, as its shapes 0, 1 and 2. The cheek also weighs beard
    // shape 5, so hair and beard indices differ for the same slider.
    sample.OnRoundChangeSlider(0.4f);
    sample.OnJawSChangeSlider(0.5f);
    sample.OnCheekChangeSlider(0.6f);
    EXPECT_NEAR(Weight(hair, 0), 40.0f, 0.5f);
    EXPECT_NEAR(Weight(hair, 1), 50.0f, 0.5f);
    EXPECT_NEAR(Weight(hair, 2), 60.0f, 0.5f);
    EXPECT_NEAR(Weight(beard, 5), 60.0f, 0.5f) << "the cheek's beard shape";
    // Index 10 is past the ten face shapes, and -1 says that no hair shape belongs to it.
    EXPECT_EQ(CostumeInventory::Conver2HairIndex(10), -1);
}

TEST_F(CostumeSampleTest, HeightScalesAndThePositionStaysOnTheGroundOrTheMound) {
    CostumePlayer player;
    EXPECT_FALSE(player.BuildPlayer()) << "no model template is shipped";
    EXPECT_EQ(player.GetPosition(), Vector3::zero());
    player.POBJECT(GameObject::Create("Model"));
    struct Case {
        float height, scale;
    };
    // The scale is 0.93 + 0.16 * height, so 0.5 gives 1.01. Heights outside 0 to 1 end at the
    // nearer limit: -2 gives 0.93 and 3 gives 1.09.
    for (const Case c : {Case{0.0f, 0.93f}, Case{1.0f, 1.09f}, Case{0.5f, 1.01f}, Case{-2.0f, 0.93f}, Case{3.0f, 1.09f}}) {
        player.CSDATA().SetHeight(c.height);
        player.ApplyHeight();
        EXPECT_NEAR(player.POBJECT()->transform()->localScale().x, c.scale, 1e-5f) << c.height;
    }

    // With no mound below, a height above the ground is brought down to 0, while one below the
    // ground is kept as given.
    player.SetPosition(Vector3(4, 2, 10));
    EXPECT_EQ(player.GetPosition(), Vector3(4, 0, 10));
    player.SetPosition(Vector3(4, -1, 10));
    EXPECT_EQ(player.GetPosition(), Vector3(4, -1, 10));
    GameObject* mound = GameObject::Create("Mound");
    // The layer marks the collider as the mound.
    mound->layer(static_cast<int>(SCENE_LAYER::eSL_MOUND));
    auto* box = mound->AddComponent<engine::BoxCollider>();
    // Centre 0.15 and height 0.3 put the top at 0.3. The box spans x from -3 to 3 and z from 15.44
    // to 21.44, so the point (1, 0, 18) lies over it and is lifted to the top.
    box->center(Vector3(0, 0.15f, 18.44f));
    box->size(Vector3(6, 0.3f, 6));
    player.SetPosition(Vector3(1, 0, 18));
    EXPECT_NEAR(player.GetPosition().y, 0.3f, 1e-5f);
}

TEST_F(CostumeSampleTest, PagesActivateTheirMakerAndTheBatchWritesTwentyFivePictures) {
    auto* emblem = GameObject::Create("EmblemSystem")->AddComponent<EmblemSystem>(64, 64);
    auto* name = GameObject::Create("NameSystem")->AddComponent<NameSystem>(128, 64);
    // The sample finds the camera and the panels by name, so they are created before it gets its
    // first frame.
    GameObject* camera = GameObject::Create("3DCamera");
    camera->AddComponent<engine::Camera>();
    for (const char* page : {"CustomPanel", "EmblemPanel", "NamePanel"}) GameObject::Create(page);
    auto* sample = GameObject::Create("Sample")->AddComponent<CostumeSample>();
    // The first frame shows the opening page, on which both makers are switched off.
    engine::PlayerLoop::RunFrames(1);
    EXPECT_TRUE(console.Contains("no model template"));
    EXPECT_FALSE(emblem->gameObject()->activeSelf());
    EXPECT_FALSE(name->gameObject()->activeSelf());
    EXPECT_NEAR(camera->GetComponent<engine::Camera>()->fieldOfView(), 9.6f, 1e-5f);

    // A page change activates the maker of that page and puts the other to rest.
    sample->OnEmblemPage();
    EXPECT_TRUE(emblem->gameObject()->activeSelf());
    EXPECT_FALSE(name->gameObject()->activeSelf());
    EXPECT_TRUE(GameObject::Find("EmblemPanel")->activeSelf());
    sample->OnBackNamePage();
    EXPECT_FALSE(emblem->gameObject()->activeSelf());
    EXPECT_TRUE(name->gameObject()->activeSelf());
    EXPECT_EQ(camera->transform()->position(), CostumeSample::kName.position);
    // Stepping back shows as a wider field of view, 15.6 against the 9.6 of the opening page.
    sample->OnCameraBackWard();
    EXPECT_NEAR(camera->GetComponent<engine::Camera>()->fieldOfView(), 15.6f, 1e-5f);

    for (int run = 0; run < 2; ++run) {  // a second export replaces the first
        const std::vector<std::string> files = sample->OnSaveBitmap();
        ASSERT_EQ(files.size(), 25u);  // all written in the routine's first step
        EXPECT_EQ(sample->runningCoroutineCount(), 1);  // then it waits one frame
        engine::PlayerLoop::RunFrames(1);
        EXPECT_EQ(sample->runningCoroutineCount(), 0);
        for (int i = 0; i < 25; ++i) {
            // The files are numbered from 0, so the last is File24.png, in the "tools" folder
            // under the persistent data path.
            EXPECT_EQ(files[static_cast<size_t>(i)], dir.str() + "/tools/File" + std::to_string(i) + ".png");
            engine::ImageConversion::Image image;
            // Decoding proves that a whole picture was written, and its width of 128 that it came
            // from the name maker and not from the 64-wide emblem maker.
            EXPECT_TRUE(engine::ImageConversion::DecodePNG(engine::File::ReadAllBytes(files[static_cast<size_t>(i)]), image)) << i;
            EXPECT_EQ(image.width, 128);
        }
    }
    // The export leaves the text of its last picture on the maker.
    EXPECT_EQ(name->DisplayedText(), "NAME=24");
}

TEST_F(CostumeSampleTest, TheEmblemAndNamePageControlsDriveTheirMakersAndTheFourthColourDiffers) {
    auto* emblem = GameObject::Create("EmblemSystem")->AddComponent<EmblemSystem>(64, 64);
    auto* name = GameObject::Create("NameSystem")->AddComponent<NameSystem>(128, 64);
    EmblemSampling& emblemOnly = *GameObject::Create("EmblemSample")->AddComponent<EmblemSampling>();
    // EmblemSampling gets its first frame while the makers are still active. The sample created
    // after it switches them off in its own first frame, so the order of these two matters.
    engine::PlayerLoop::RunFrames(1);
    CostumeSample& sample = *GameObject::Create("Sample")->AddComponent<CostumeSample>();
    engine::PlayerLoop::RunFrames(1);  // shows the first page: the makers rest
    // Both components drive the same emblem maker, so a colour set through one is replaced by the
    // next one set through the other.
    ASSERT_EQ(sample.m_EmblemSystem.get(), emblem);
    ASSERT_EQ(emblemOnly.m_EmblemSystem.get(), emblem);

    sample.OnColor2ValueChange(true);
    EXPECT_TRUE(emblem->TextColor() == Color::red());
    sample.OnColor3ValueChange(false);  // off does nothing
    EXPECT_TRUE(emblem->TextColor() == Color::red());
    // The two components disagree on the fourth colour alone in this test: black from
    // CostumeSample, green from EmblemSampling, for the text and the outline alike.
    sample.OnColor4ValueChange(true);
    EXPECT_TRUE(emblem->TextColor() == Color::black());
    emblemOnly.OnColor4ValueChange(true);
    EXPECT_TRUE(emblem->TextColor() == Color::green());
    sample.OnOutLine(true);
    sample.OnCOutLineColor4ValueChange(true);
    EXPECT_TRUE(emblem->OutLineColor() == Color::black());
    emblemOnly.OnCOutLineColor4ValueChange(true);
    EXPECT_TRUE(emblem->OutLineColor() == Color::green());
    // Control names count from 1 and font indices from 0, so the third font is index 2.
    sample.OnFont3ValueChange(true);
    EXPECT_EQ(emblem->FontIndex(), 2);
    sample.OnFontSizeChange(30.0f);
    EXPECT_EQ(emblem->FontSize(), 30);
    sample.OnEmblemTextChange("ACE");
    EXPECT_EQ(emblem->DisplayedText(), "ACE");

    // The name controls have a maker of their own; the emblem keeps the green it was given last.
    sample.OnNameColor2ValueChange(true);
    EXPECT_TRUE(name->TextColor() == Color::red());
    EXPECT_TRUE(emblem->TextColor() == Color::green()) << "the name page leaves the emblem alone";
    sample.OnNameTextLetterSpaceChange(1.5f);
    EXPECT_FLOAT_EQ(name->LetterSpace(), 1.5f);
    sample.OnNameRound(true);
    sample.OnNameRoundValueChange(0.4f);
    EXPECT_TRUE(name->RoundOn());
    EXPECT_FLOAT_EQ(name->RoundValue(), 0.4f);
}

TEST_F(CostumeSampleTest, TheShaderButtonSwitchesBothShadowShadersBetween100And300) {
    std::vector<std::shared_ptr<engine::Shader>> shaders;
    for (const char* objectName : CostumeSample::kShaderObjects) {
        // Each object has a shader of its own, so the two can start with different limits.
        auto shader = std::make_shared<engine::Shader>(std::string(objectName) + "Shader");
        auto material = std::make_shared<engine::Material>(shader);
        GameObject::Create(objectName)->AddComponent<engine::Renderer>()->sharedMaterial(material);
        shaders.push_back(shader);
    }
    // Unequal starting limits show that the button sets one common value. If each shader switched
    // by itself, they could drift apart; here 100 and 600 both become 300, then both 100.
    shaders[0]->maximumLOD(100);
    shaders[1]->maximumLOD(600);
    CostumeSample& sample = *GameObject::Create("Sample")->AddComponent<CostumeSample>();
    sample.OnShader();
    EXPECT_EQ(shaders[0]->maximumLOD(), 300);
    EXPECT_EQ(shaders[1]->maximumLOD(), 300);
    sample.OnShader();
    EXPECT_EQ(shaders[0]->maximumLOD(), 100);
    EXPECT_EQ(shaders[1]->maximumLOD(), 100);
}

TEST_F(CostumeSampleTest, TheBlendShapeTestScattersFiftyWeightedCopiesAndTakesThemAway) {
    // A fixed seed makes the scatter and the weights the same on each run.
    engine::Random::InitState(3);
    GameObject* shaped = ShapedPart("Shaped", 2);
    auto* test = GameObject::Create("Test")->AddComponent<BlendShapeTest>();
    test->m_BlendShape = shaped;
    engine::PlayerLoop::RunFrames(1);
    test->OnCreateBlendShape();
    ASSERT_EQ(test->m_List.size(), 50u);
    for (const Ref<GameObject>& copy : test->m_List) {
        const Vector3 at = copy->transform()->position();
        // The copies land on the ground plane, within 15 to either side and from 0 to 38 in depth.
        EXPECT_TRUE(at.x >= -15.0f && at.x <= 15.0f && at.z >= 0.0f && at.z <= 38.0f && at.y == 0.0f);
        // At least one of the two weights must be 0, as a copy is either one shape or the other
        // and not a mix.
        const float w0 = Weight(copy.get(), 0), w1 = Weight(copy.get(), 1);
        EXPECT_TRUE((w0 == 0.0f || w1 == 0.0f) && w0 <= 100.0f && w1 <= 100.0f) << "one shape weighted";
    }
    // Kept outside the list, which is about to be emptied. A Ref reads as null once its object is
    // destroyed, so this tells real removal from a mere clearing of the list.
    Ref<GameObject> first = test->m_List.front();
    test->OnDestroyBlendShape();
    EXPECT_TRUE(test->m_List.empty());
    EXPECT_EQ(first.get(), nullptr);
}

}  // namespace
}  // namespace ballpark
