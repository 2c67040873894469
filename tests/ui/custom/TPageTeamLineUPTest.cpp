// The line-up preview on stand-in bodies and part templates: the shared preview group and its
// view camera filming into a texture an image shows, the working copies and look lists, the builds
// on the turntable, and the live changes slot by slot.
#include "ui/custom/TPageTeamLineUP.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/log/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTextureImage.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SyntheticTemplate.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/ui/Graphic.h"
#include "foundation/ObjectFinder.h"
#include "presentation/camera/CameraManager.h"
#include "support/tables/GameUtilFixture.h"
#include "tables/NMPlayerBaseTBL.h"
#include "tables/SIItemTBL.h"
#include "ui/custom/TBAEUIPlayer.h"

namespace ballpark::test {
namespace {

using AE = ATTACH_EQUIP;
using IE = ITEM_EQUIP;
using CI = COSTUME_INVENTORY;

// Skin items 11 and 12 (their hands and bare arms in parts groups 901 and 902), yellow faces 21 and
// 22, black face 31, beards 51 (no part) and 52, hairs 61 and 62.
constexpr uint32_t kSkin = 11, kOtherSkin = 12;

// A part list of the create-team dressing: entry e wears part 100 + e.
class ListItemManager : public ItemManager {
public:
    // Ignores the wearer, team and role and hands back `list`, as does the by-table variant below,
    // so a test decides what a build wears by writing that one array.
    PartsIDList GetPlayerPartsIDList2(const PartsWearer&, TEAM_TYPE, SIPLAYER_ROLE) override { return list; }
    PartsIDList GetPlayerPartsIDListByTBL(const PartsWearer&, TEAM_TYPE, SIPLAYER_ROLE, std::uint32_t) override {
        return list;
    }
    // Zeros until SetUp fills it; a test that wants another part overwrites the entry before it
    // builds.
    PartsIDList list{};
};

// An attached part is named after its mesh, so this string serves both AddPart and the comparisons
// with Slot: part 9021 is "M9021".
std::string Mesh(uint32_t part) { return "M" + std::to_string(part); }
// Follows the numbering SetUp gives the list, so Mesh(InList(entry)) is what a slot shows while it
// still wears its list part.
uint32_t InList(IE entry) { return 100 + static_cast<uint32_t>(entry); }

// A part template of one skinned mesh "M<part>" on the bone "Hips".
void AddPart(const std::string& path, uint32_t part) {
    engine::SyntheticTemplate::Add(
        path, {"Part", {{Mesh(part), {}, engine::SyntheticSkin{Mesh(part), {"Hips"}, {Mesh(part) + "_Cloth"}, {"Thin", "Fat"}}}}});
}

// Builds a small world in order: tables before the registry starts, then bodies, the item manager,
// the cameras and a look whose ids have rows in those tables. Tests dress a model through Build
// and read the result back by mesh name through Slot.
class TPageTeamLineUPTest : public GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        // The third column is the part an item puts on and the fourth its parts group. The skins
        // have a group and no part, the others a part and no group, except beard 51, which has
        // neither and so stands for an item that shows nothing.
        tables["TBL/SICostumeItemTBL"] = {
            TableRow({"11", "1", "0", "901", "0"}),  TableRow({"12", "1", "0", "902", "0"}),
            TableRow({"21", "2", "2101", "0", "0"}), TableRow({"22", "2", "2201", "0", "0"}),
            TableRow({"31", "3", "3101", "0", "0"}), TableRow({"51", "5", "0", "0", "0"}),
            TableRow({"52", "5", "5201", "0", "0"}), TableRow({"61", "6", "6101", "0", "0"}),
            TableRow({"62", "6", "6201", "0", "0"})};
        // A group's parts start in the third column. For the skins they are the bare arms and then
        // the two hands, so 902 gives 9020, 9021 and 9022. The groups from 910 on serve the
        // uniform's body and pants, the emblem, the bat and the glove.
        tables["TBL/SIItemPartsGroupTBL"] = {
            TableRow({"901", "0", "9010", "9011", "9012", "0", "0"}), TableRow({"902", "0", "9020", "9021", "9022", "0", "0"}),
            TableRow({"910", "0", "9100", "9101", "0", "0", "0"}),    TableRow({"920", "0", "9200", "9201", "0", "0", "0"}),
            TableRow({"930", "0", "9300", "9301", "0", "0", "0"}),    TableRow({"940", "0", "9400", "9401", "0", "0", "0"}),
            TableRow({"950", "0", "8888", "0", "0", "0", "0"})};
        // Row 77 mixes two kinds of id: 910 and 920 name parts groups, for body and pants, while
        // 7702 and 7705 are the cap and shoe parts themselves.
        tables["TBL/NMTeamItemGroupTBL"] = {TableRow({"77", "910", "920", "7702", "0", "0", "7705", "0", "0"})};
        // Part 8888 is absent here although group 950 refers to it; without a parts-item row it
        // has to be found through the folder fallback.
        std::vector<uint32_t> parts = {2101, 2201, 3101, 5201, 6101, 6201, 9010, 9011, 9012, 9020, 9021, 9022,
                                       9100, 9101, 9200, 9300, 9301, 9400, 9401, 7702, 7705, 30000000, 30000001};
        for (uint32_t e = 0; e < list.size(); ++e) parts.push_back(100 + e);
        std::vector<std::string> partRows, bones;
        for (uint32_t part : parts) {
            // The row and the template must agree on the path: part 2101 has "1" and "P2101" in
            // its row, so its template is added as "P2101/1". The bone data of a mesh goes in as
            // three separate entries, not as one TableRow.
            partRows.push_back(TableRow({std::to_string(part), "1", "P" + std::to_string(part)}));
            bones.insert(bones.end(), {Mesh(part), "1", "Hips"});
            AddPart("P" + std::to_string(part) + "/1", part);
        }
        tables["TBL/SIPartsItemTBL"] = partRows;
        // Part 8888 still gets its bone data, so its mesh can be put on the body once the template
        // is found.
        bones.insert(bones.end(), {Mesh(8888), "1", "Hips"});
        tables["TBL/SIBoneTBL"] = bones;
        StartRegistry();
        // A fatal assertion in a called function leaves just that function, so SetUp has to look
        // for one itself before it goes on.
        if (HasFatalFailure()) return;
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        // Batter and defender bodies for both sides, so a build finds a template whichever role
        // and hand a test picks. Each has the one bone the parts are skinned to.
        for (const char* name : {"MBatter_L", "MBatter_R", "MDefender_L", "MDefender_R"}) {
            GameObject* body = GameObject::CreateTemplate(name);
            GameObject::Create("Hips", body->transform());
            body->AddComponent<ObjectFinder>();
            engine::Resources::Add(std::string("Player/Prefabs/") + name, std::make_shared<engine::TemplateAsset>(name, body));
        }
        // The raw pointer is taken before the move, since the global owns the manager afterwards
        // and tests still need to reach its list.
        auto fake = std::make_unique<ListItemManager>();
        items = fake.get();
        R27_GLOBAL::ITEM_MANAGER(std::move(fake));
        items->Initialize();
        // The fixture keeps its own copy of the list. Tests alter items->list or a local copy, and
        // `list` stays as the untouched numbering.
        for (uint32_t e = 0; e < list.size(); ++e) list[e] = 100 + e;
        items->list = list;

        // The manager is given its game and view cameras before Initialize runs, and is published
        // through TINFO last, when it is complete.
        GameObject* rig = GameObject::Create("CameraManager");
        cameras = rig->AddComponent<CameraManager>();
        cameras->GAME_CAMERA(GameObject::Create("GameCamera", rig->transform()));
        cameras->GAME_CAMERA()->AddComponent<engine::Camera>();
        view = GameObject::Create("ViewCamera")->AddComponent<engine::Camera>();
        cameras->VIEW_CAMERA(view);
        cameras->Initialize();
        TINFO::CAMMANAGER(cameras);

        // Hand first, then a look with skin 11, face 21, hair 61 and beard 52; the tests below
        // change single values from this start.
        SetHand(PLAYER_HAND::ePH_RTRH);
        look.Inventory(CI::eCI_SKIN) = kSkin;
        look.Inventory(CI::eCI_FACE) = 21;
        look.Inventory(CI::eCI_HAIR) = 61;
        look.Inventory(CI::eCI_BEARD) = 52;
    }
    void TearDown() override {
        // The page goes first, while the camera manager is still registered and the tables are
        // still loaded; the pointer in TINFO is cleared next so that it does not outlast the rig.
        page.reset();
        TINFO::CAMMANAGER(nullptr);
        engine::Resources::Reset();
        GameUtilFixture::TearDown();
    }

    void SetHand(PLAYER_HAND hand) {
        // The hand is kept in three places: the card's costume, the look and the card's base data.
        // They are set together so that a build cannot meet two different hands.
        card.COSTUME_INFO()->m_HandType = hand;
        look.m_HandType = hand;
        auto base = std::make_shared<NM_PLAYER_CARD_BASE>();
        base->m_Hand = hand;
        card.SetCardData(1, 1, base);
    }
    // The page set up, the look copied and the create-team build of team 3 made.
    void Build(bool attacker) {
        // The page is made on first use and then kept, so a test that loops over cases calls Build
        // again on the same page and just the model is replaced.
        if (!page) {
            page = std::make_unique<TPageTeamLineUP>();
            ASSERT_TRUE(page->Initialize());
        }
        page->DestroyPlayer();
        page->CopyPCData(look);
        // The type of the first argument picks the overload: uint8_t is the create-team build by
        // team number, uint32_t the lobby build used further down.
        page->BuildPlayer(uint8_t{3}, TEAM_TYPE::eTM_AWAY, card, attacker);
        ASSERT_NE(page->SELECT_PLAYER(), nullptr);
    }
    std::string Slot(AE slot) const {
        // An empty slot reads as "-", so expectation tables can state "nothing worn" as a plain
        // string.
        GameObject* part = page->SELECT_PLAYER()->GetAttachedEquip(slot);
        return part ? part->name() : "-";
    }

    ItemManager::PartsIDList list{};
    ListItemManager* items = nullptr;
    CameraManager* cameras = nullptr;
    engine::Camera* view = nullptr;
    PlayerCard card;
    // The source look. Build copies it into the page, so a change made here after Build does not
    // reach the model until the next copy.
    PlayerCostumeData look;
    // Held by pointer so that TearDown can destroy the page ahead of the camera manager, and so
    // that tests may set one up without a build.
    std::unique_ptr<TPageTeamLineUP> page;
    engine::ConsoleCapture console;
};

TEST_F(TPageTeamLineUPTest, TheViewCameraFilmsTheModelOnTheTurntableIntoTheTextureAnImageShows) {
    Build(false);
    GameObject* root = page->ROOT();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "UIPlayerGroup");
    EXPECT_EQ(page->BG()->name(), "Cube");
    ASSERT_NE(page->SPIN_INPUT(), nullptr);
    EXPECT_TRUE(page->SPIN_INPUT()->m_Interactable);
    page->SetInterActableMouseInput(false);
    EXPECT_FALSE(page->SPIN_INPUT()->m_Interactable);

    // Build alone has switched the virtual camera on; Hide and Show then toggle it without
    // touching the model.
    EXPECT_TRUE(cameras->VCAMERA()->IsActive());
    const Vector3 eye = view->transform()->position();
    EXPECT_FLOAT_EQ(eye.y, 1.28f);
    EXPECT_FLOAT_EQ(eye.z, -7.36f);
    page->Hide();
    EXPECT_FALSE(cameras->VCAMERA()->IsActive());
    page->Show();
    EXPECT_TRUE(cameras->VCAMERA()->IsActive());

    // The model stands on the turntable at the origin, facing the camera; turning the turntable
    // turns it.
    GameObject* body = page->SELECT_PLAYER()->OBJECT();
    // Being a child of the turntable is what makes the model follow SetRotate. The eye is at z
    // -7.36, so facing it means a forward of (0, 0, -1), and half a turn makes that (0, 0, 1).
    EXPECT_EQ(body->transform()->parent(), page->SPINER()->transform());
    EXPECT_NEAR(body->transform()->position().magnitude(), 0.0f, 1e-6f);
    EXPECT_NEAR((body->transform()->forward() - Vector3(0, 0, -1)).magnitude(), 0.0f, 1e-5f);
    page->SetRotate(Quaternion::Euler(0, 180, 0));
    EXPECT_NEAR((body->transform()->forward() - Vector3(0, 0, 1)).magnitude(), 0.0f, 1e-5f);

    auto preview = std::make_shared<engine::RenderTextureImage>("Preview", 64, 64);
    // The page films into the target while the image holds the texture around it, so both see the
    // same pixels with no copying step between them.
    page->SetRenderTexture(preview->target());
    auto* image = GameObject::Create("PreviewImage")->AddComponent<engine::RawImage>();
    image->texture(preview);
    // Rendered by hand, as no frame loop runs in this test.
    view->Render();
    const auto* shown = dynamic_cast<const engine::RenderTextureImage*>(image->texture().get());
    ASSERT_NE(shown, nullptr);
    int dots = 0;
    const std::vector<std::uint8_t>& pixels = shown->target()->pixels();
    // Four bytes make one pixel. A pixel counts when its first two channels are both 255, and one
    // such pixel is enough.
    for (std::size_t i = 0; i < pixels.size(); i += 4) dots += pixels[i] == 255 && pixels[i + 1] == 255;
    EXPECT_GT(dots, 0) << "the dressed model is not in the picture";
}

// The group lives as long as some page uses it: the second Initialize joins the existing group,
// the first Destroy merely lets go of it, and the second Destroy removes it from the scene.
TEST_F(TPageTeamLineUPTest, PagesShareOneGroupThatTheLastPageToGoRemoves) {
    TPageTeamLineUP first, second;
    ASSERT_TRUE(first.Initialize());
    ASSERT_TRUE(second.Initialize());
    EXPECT_EQ(first.ROOT(), second.ROOT());
    first.Destroy();
    EXPECT_EQ(first.ROOT(), nullptr);
    ASSERT_NE(second.ROOT(), nullptr) << "the first page took the group away from the second";
    EXPECT_NE(GameObject::Find("UIPlayerGroup"), nullptr);
    second.Destroy();
    EXPECT_EQ(GameObject::Find("UIPlayerGroup"), nullptr);

    // A group template that cannot load is a load error naming it.
    engine::Resources::root(BALLPARK_SOURCE_DIR "/no-assets");
    // Both earlier pages are gone by now, so this Initialize has no group to join and must load
    // the template from the folder that lacks it.
    TPageTeamLineUP lost;
    EXPECT_FALSE(lost.Initialize());
    EXPECT_TRUE(console.Contains("UIPrefabs/UIPlayerGroup"));
}

// The page is not initialised here: the working copy and the look lists need neither the preview
// group nor a model.
TEST_F(TPageTeamLineUPTest, TheWorkingCopyAndTheLookListsAreThePagesOwn) {
    page = std::make_unique<TPageTeamLineUP>();
    page->CopyPCData(look);
    page->GetPCData().Inventory(CI::eCI_HAIR) = 62;
    EXPECT_EQ(look.Inventory(CI::eCI_HAIR), 61u);

    // This call fills the skin, hair and beard lists; faces depend on the skin type and have a
    // call of their own.
    page->BuildCustomizeGroupData();
    page->BuildFaceGroupData(CS_SKIN_TYPE::E_YELLOW);
    // The indices come from the working copy, not from the look: hair 62 is second of 61 and 62,
    // face 21 first of 21 and 22, beard 52 second of 51 and 52.
    EXPECT_EQ(page->FindHairIndex(), 1);
    EXPECT_EQ(page->FindFaceIndex(), 0);
    EXPECT_EQ(page->FindBreadIndex(), 1);
    struct Case {
        CI kind;
        int index;
        uint32_t id;
    };
    // Index 2 is one past the two hairs, -1 lies before the first skin, and kind 4 has no list.
    // They give id 0 instead of reading outside a list.
    for (const Case& c : {Case{CI::eCI_SKIN, 1, kOtherSkin}, Case{CI::eCI_FACE, 1, 22}, Case{CI::eCI_BEARD, 0, 51},
                          Case{CI::eCI_HAIR, 2, 0}, Case{CI::eCI_SKIN, -1, 0}, Case{static_cast<CI>(4), 0, 0}})
        EXPECT_EQ(page->GetCostumeItemID(c.kind, c.index), c.id) << static_cast<int>(c.kind) << " " << c.index;

    // Rebuilding replaces the face list, it does not add to it. The working copy still holds
    // yellow face 21, which the black list lacks, so its index becomes -1.
    page->BuildFaceGroupData(CS_SKIN_TYPE::E_BLACK);
    EXPECT_EQ(page->FACE_GROUP(), std::vector<uint32_t>{31});
    EXPECT_EQ(page->FindFaceIndex(), -1);
    page->BuildFaceGroupData(CS_SKIN_TYPE::E_MAX);
    EXPECT_TRUE(page->FACE_GROUP().empty());
    EXPECT_EQ(page->GetCostumeItemID(CI::eCI_FACE, 0), 0u);

    // A face value outside the ten is refused; one inside goes to the working copy as a weight.
    page->SetFaceValue(static_cast<CS_FACE_VALUE>(10), 0.5f);
    // 0.7 is stored as 70, on a scale of 100. There is no model on this page, so the value has to
    // be kept without one.
    page->SetFaceValue(CS_FACE_VALUE::eCFV_LIP, 0.7f);
    EXPECT_FLOAT_EQ(page->GetPCData().GetFaceData(CS_FACE_VALUE::eCFV_LIP), 70.0f);
}

// Height runs from 0 to 1 and the scale from 0.93 to 1.09. Both rounds use the same page, and the
// second build has to clear away the model of the first.
TEST_F(TPageTeamLineUPTest, TheLobbyBuildScalesTheModelByHeightAndABuildReplacesTheEarlierModel) {
    page = std::make_unique<TPageTeamLineUP>();
    ASSERT_TRUE(page->Initialize());
    for (const auto& [height, scale] : {std::pair{1.0f, 1.09f}, std::pair{0.0f, 0.93f}}) {
        look.m_fHeight = height;
        page->CopyPCData(look);
        page->BuildPlayer(uint32_t{0}, TEAM_TYPE::eTM_HOME, card, true);
        ASSERT_NE(page->SELECT_PLAYER(), nullptr);
        EXPECT_NEAR(page->SELECT_PLAYER()->OBJECT()->transform()->localScale().x, scale, 1e-6f) << height;
    }
    // Two builds without DestroyPlayer between them still leave one model on the turntable.
    EXPECT_EQ(page->SPINER()->transform()->childCount(), 1);
    page->DestroyPlayer();
    EXPECT_EQ(page->SPINER()->transform()->childCount(), 0);
}

// Checks which source wins per slot. A batter's glove slot carries his other hand, while a pitcher
// has a glove there from the list and takes just his bare hand from the skin.
TEST_F(TPageTeamLineUPTest, ASkinChangeTakesTheSkinsHandsAndArmsWhereTheListHasNone) {
    struct Case {
        const char* what;
        bool attacker;
        PLAYER_HAND hand;
        // The part written into the list's eIE_HAND_L entry. With 30000000 the batter keeps the
        // list's hands; with 30000001 he gets the skin's pair, 9021 and 9022.
        uint32_t handEntry;
        CS_UNDER_SHIRTS shirts;
        std::string hand_, glove, shirt;
    };
    const std::string listShirt = Mesh(InList(IE::eIE_UNDER_SHIRTS));
    // With E_USED the list's shirt stays and with E_NONE the skin's arms, 9020, go on. The
    // throwing hand picks the pitcher's skin hand: 9022 with the left glove for a right-hander,
    // 9021 with the right glove for a left-hander.
    const std::vector<Case> cases = {
        {"batter, list hand", true, PLAYER_HAND::ePH_RTRH, 30000000, CS_UNDER_SHIRTS::E_USED, Mesh(30000000),
         Mesh(InList(IE::eIE_HAND_R)), listShirt},
        {"batter, skin hand", true, PLAYER_HAND::ePH_RTRH, 30000001, CS_UNDER_SHIRTS::E_NONE, Mesh(9021), Mesh(9022),
         Mesh(9020)},
        {"right-throwing pitcher", false, PLAYER_HAND::ePH_RTRH, 30000000, CS_UNDER_SHIRTS::E_NONE, Mesh(9022),
         Mesh(InList(IE::eIE_GLOVE_L)), Mesh(9020)},
        {"left-throwing pitcher", false, PLAYER_HAND::ePH_LTLH, 30000000, CS_UNDER_SHIRTS::E_USED, Mesh(9021),
         Mesh(InList(IE::eIE_GLOVE_R)), listShirt},
    };
    for (const Case& c : cases) {
        SetHand(c.hand);
        look.m_UnderShirts = c.shirts;
        // Written before Build, because the build takes its parts from this list.
        items->list[static_cast<std::size_t>(IE::eIE_HAND_L)] = c.handEntry;
        Build(c.attacker);
        // Skin and face are both altered in the working copy but only the skin is announced as
        // changed; the new face must still appear, as a skin change dresses the face too.
        page->GetPCData().Inventory(CI::eCI_SKIN) = kOtherSkin;
        page->GetPCData().Inventory(CI::eCI_FACE) = 22;
        page->ChangeCostumeItem(CI::eCI_SKIN, false);
        EXPECT_EQ(Slot(AE::eAE_HAND), c.hand_) << c.what;
        EXPECT_EQ(Slot(AE::eAE_GLOVE), c.glove) << c.what;
        EXPECT_EQ(Slot(AE::eAE_UNDER_SHIRTS), c.shirt) << c.what;
        EXPECT_EQ(Slot(AE::eAE_FACE), Mesh(2201)) << c.what;
    }
    // The batter keeps his bat side: a right hitter's is entry eIE_BAT_L.
    SetHand(PLAYER_HAND::ePH_RTRH);
    // A fresh batter, since the last case left a left-throwing pitcher on the turntable.
    Build(true);
    page->ChangeCostumeItem(CI::eCI_SKIN, false);
    EXPECT_EQ(Slot(AE::eAE_BAT), Mesh(InList(IE::eIE_BAT_L)));

    // A beard item without a part takes the beard off and puts nothing on.
    page->GetPCData().Inventory(CI::eCI_BEARD) = 51;
    page->ChangeCostumeItem(CI::eCI_BEARD, false);
    EXPECT_EQ(Slot(AE::eAE_BEARD), "-");
    page->GetPCData().Inventory(CI::eCI_HAIR) = 62;
    page->ChangeCostumeItem(CI::eCI_HAIR, true);
    EXPECT_EQ(Slot(AE::eAE_HAIR), Mesh(6201));
}

TEST_F(TPageTeamLineUPTest, StyleChoicesPutOnTheLooksAlternativesOrTakeTheSlotOff) {
    Build(true);
    // The create-team build has no look alternatives: an armband or guard choice has nothing to put on.
    const std::string leftBand = Mesh(InList(IE::eIE_ARMBAND_L));
    page->GetPCData().m_ArmbandType = CS_ARMBAND::E_LEFT;
    // With nothing to put on, the call can still clear a slot: choosing left empties the right
    // arm, and choosing none empties the left one as well.
    page->ChangeArmband();
    EXPECT_EQ(Slot(AE::eAE_ARMBAND_L), leftBand) << "the worn left armband stays";
    EXPECT_EQ(Slot(AE::eAE_ARMBAND_R), "-");
    page->GetPCData().m_ArmbandType = CS_ARMBAND::E_NONE;
    page->ChangeArmband();
    EXPECT_EQ(Slot(AE::eAE_ARMBAND_L), "-");

    page->GetPCData().m_GuardsType = CS_GUARDS::eCG_FOOT;
    // The foot choice empties the arm slot and leaves the foot guard the build put on, which is
    // the list's eIE_GUARD_FOOT_L part.
    page->ChangeGuards();
    EXPECT_EQ(Slot(AE::eAE_GUARD_ARM), "-");
    EXPECT_EQ(Slot(AE::eAE_GUARD_FOOT), Mesh(InList(IE::eIE_GUARD_FOOT_L)));

    page->GetPCData().m_GogglesType = CS_GOGGLES::E_NONE;
    page->ChangeGoggles();
    EXPECT_EQ(Slot(AE::eAE_GOGGLE), "-");

    // Without under shirts the skin's bare arms go on, and the part list follows.
    page->GetPCData().m_UnderShirts = CS_UNDER_SHIRTS::E_NONE;
    page->ChangeUnderShirts();
    EXPECT_EQ(Slot(AE::eAE_UNDER_SHIRTS), Mesh(9010));
    // The page's own list must name what is worn. The look has skin 11, whose group 901 begins
    // with 9010, and that id replaces the shirt's list part.
    EXPECT_EQ(page->PARTS_LIST()[static_cast<std::size_t>(IE::eIE_UNDER_SHIRTS)], 9010u);
}

// One model takes four items in turn. The item's type decides where its parts go and which table
// its group id is looked up in.
TEST_F(TPageTeamLineUPTest, ChosenItemsReplaceTheirSlotsAndAMissingPartRowFallsBackToItsFolder) {
    SetHand(PLAYER_HAND::ePH_RTLH);
    Build(true);
    SI_ITEM emblem;
    emblem.m_Type = ITEM_TYPE::E_EMBLEM;
    emblem.m_PartsGroupID = 930;
    // One emblem fills two slots: the group's first part goes to eAE_FLOGO and its second to
    // eAE_CLOGO.
    page->ChangeParts(emblem, card);
    EXPECT_EQ(Slot(AE::eAE_FLOGO), Mesh(9300));
    EXPECT_EQ(Slot(AE::eAE_CLOGO), Mesh(9301));

    SI_ITEM bat;
    bat.m_Type = ITEM_TYPE::E_EQUIPPLAYER;
    bat.m_EquipType = EQUIP_ITEM_TYPE::E_BAT;
    bat.m_PartsGroupID = 940;
    page->ChangeParts(bat, card);
    EXPECT_EQ(Slot(AE::eAE_BAT), Mesh(9401)) << "a left hitter takes the group's second bat";

    SI_ITEM uniform;
    uniform.m_Type = ITEM_TYPE::E_EQUIPTEAM;
    // For a team item this id is a row of the team item-group table, not of the parts-group table
    // as for the items above.
    uniform.m_PartsGroupID = 77;
    // Set on the card handed to ChangeParts. The body is then expected to be the second part of
    // group 910, while the pants are the first of 920.
    card.COSTUME_INFO()->m_UnderShirts = CS_UNDER_SHIRTS::E_USED;
    page->ChangeParts(uniform, card);
    EXPECT_EQ(Slot(AE::eAE_BODY), Mesh(9101));
    EXPECT_EQ(Slot(AE::eAE_PANTS), Mesh(9200));
    EXPECT_EQ(Slot(AE::eAE_CAP), Mesh(7702));
    EXPECT_EQ(Slot(AE::eAE_SHOSE), Mesh(7705));

    // Part 8888 has no parts-item row: its template is looked for as "ItemA/8888".
    AddPart("ItemA/8888", 8888);
    SI_ITEM glove;
    glove.m_Type = ITEM_TYPE::E_EQUIPPLAYER;
    glove.m_EquipType = EQUIP_ITEM_TYPE::E_GLOVE;
    glove.m_PartsGroupID = 950;
    page->ChangeParts(glove, card);
    EXPECT_EQ(Slot(AE::eAE_GLOVE), Mesh(8888));

    // With the slot emptied there is no object to texture, so the call reports the slot by name
    // and returns; the null texture is not what is tested.
    page->SELECT_PLAYER()->DetachEquip(AE::eAE_GLOVE);
    page->SetEquipTexture(AE::eAE_GLOVE, nullptr);
    EXPECT_TRUE(console.Contains("SetEquipTexture CannotFound Object !! ATTACH_EQUIP = eAE_GLOVE"));
}

// The cases run on one model in turn, so a refresh must also clear the other side: the second case
// expects the left number of the first to be gone.
TEST_F(TPageTeamLineUPTest, TheFrontNumberGoesIntoTheSlotOfItsSideOrNowhere) {
    Build(true);
    struct Case {
        FRONT_NUMBER_ATTACH_TYPE place;
        uint32_t part;
        std::string left, right;
    };
    const std::string left = Mesh(InList(IE::eIE_FLNUMBER)), right = Mesh(InList(IE::eIE_FRNUMBER));
    for (const Case& c : {Case{FRONT_NUMBER_ATTACH_TYPE::E_LEFT, 1, left, "-"}, Case{FRONT_NUMBER_ATTACH_TYPE::E_RIGHT, 1, "-", right},
                          Case{FRONT_NUMBER_ATTACH_TYPE::E_LEFT, 0, "-", "-"}, Case{FRONT_NUMBER_ATTACH_TYPE::E_NONE, 1, "-", "-"}}) {
        // A copy per case, so the zero written for the third one does not carry over into the
        // fourth.
        ItemManager::PartsIDList parts = list;
        if (c.part == 0) parts[static_cast<std::size_t>(IE::eIE_FLNUMBER)] = 0;
        page->RefreshFrontNumber(TEAM_TYPE::eTM_HOME, c.place, parts);
        EXPECT_EQ(Slot(AE::eAE_FLNUMBER), c.left) << static_cast<int>(c.place) << " " << c.part;
        EXPECT_EQ(Slot(AE::eAE_FRNUMBER), c.right) << static_cast<int>(c.place) << " " << c.part;
    }
    page->SetAvtiveAttachObject(AE::eAE_BAT, false);
    // Hiding is not detaching: the bat is still found in its slot, merely inactive.
    EXPECT_FALSE(page->SELECT_PLAYER()->GetAttachedEquip(AE::eAE_BAT)->activeSelf());
    page->SetAvtiveAttachObject(AE::eAE_FLNUMBER, true);  // an empty slot: nothing happens
}

}  // namespace
}  // namespace ballpark::test
