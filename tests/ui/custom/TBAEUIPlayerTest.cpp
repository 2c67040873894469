// The lobby player model on stand-in bodies and part templates: which part goes into which slot,
// the body kinds, the shapes, the placement, what replacing and detaching leave behind, the body's
// way back to the pool, the motions and the motion script.
#include "ui/custom/TBAEUIPlayer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/anim/AnimatorController.h"
#include "engine/log/Console.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SyntheticTemplate.h"
#include "engine/resources/TemplateAsset.h"
#include "foundation/ObjectFinder.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "match/physics/SCENE_LAYER.h"
#include "match/players/MOTION_CONVERT.h"
#include "support/match/StandInParts.h"
#include "support/tables/GameUtilFixture.h"
#include "tables/NMPlayerBaseTBL.h"
#include "tables/SIAnimationNameTBL.h"

namespace ballpark::test {
namespace {

using AE = ATTACH_EQUIP;
using IE = ITEM_EQUIP;
using PMT = PLAYER_MOTION_TYPE;

std::string Mesh(IE e) { return StandInParts::Mesh(e); }

class TBAEUIPlayerTest : public GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        StandInParts::AddTableRows(tables, list);
        // Gives the mesh used by the twin template its bone row, so its skins can be tied to the
        // body's spine.
        tables["TBL/SIBoneTBL"].insert(tables["TBL/SIBoneTBL"].end(), {"MTwin", "1", "Spine"});
        StartRegistry();
        if (HasFatalFailure()) return;
        StandInParts::AddTemplates();
        card.COSTUME_INFO()->m_BackNo = 7;
    }
    void TearDown() override {
        // The model goes first, while the registry and its body pool are still there to take the
        // body back.
        model.Destroy();
        // The motion tests point this static at a table that is a member of their fixture.
        // Clearing it here keeps the pointer from outliving that table.
        MOTION_CONVERT::UseAnimationTable(nullptr);
        engine::Resources::Reset();
        GameUtilFixture::TearDown();
    }

    // Writes the hand both into the card's look and into its base row, so the model finds the same
    // hand whichever of the two it reads. The position matters only to fielders; the default is
    // one that wears armbands.
    void SetHand(PLAYER_HAND hand, DEF_POSITION position = DEF_POSITION::ePDP_2STBASE) {
        card.COSTUME_INFO()->m_HandType = hand;
        card.DEFENSE_POSITION(position);
        auto base = std::make_shared<NM_PLAYER_CARD_BASE>();
        base->m_Hand = hand;
        card.SetCardData(1, 1, base);
    }
    // A fresh model of the card, dressed from the list.
    void Dress(bool attacker, const CompactTeamCustomizingData* tc = nullptr) {
        // Starting from a destroyed model means no slot carries a part over from an earlier
        // dressing in the same test.
        model.Destroy();
        model.SetPlayerCard(&card);
        model.CSDATA(card.COSTUME_INFO());
        model.BuildPlayerByDisplay(*card.COSTUME_INFO(), attacker);
        // The body must exist before parts are attached to its bones. A failed assertion here
        // returns from this helper only, and the calling test goes on.
        ASSERT_NE(model.OBJECT(), nullptr);
        if (attacker)
            model.AttachAttackerItem(card, *card.COSTUME_INFO(), TEAM_TYPE::eTM_HOME, list, tc);
        else
            model.AttachDefenderItem(card, *card.COSTUME_INFO(), TEAM_TYPE::eTM_HOME, list, tc);
    }
    // An empty slot reads as "-", so expected tables can name empty slots in the same way as
    // filled ones.
    std::string SlotMesh(AE slot) const {
        GameObject* part = model.GetAttachedEquip(slot);
        return part ? part->name() : "-";
    }
    const engine::SkinnedMeshRenderer* SkinOf(AE slot) const {
        GameObject* part = model.GetAttachedEquip(slot);
        return part ? part->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    }
    // Counts the skins themselves, inactive ones included. A slot gives back a single object, so a
    // leftover copy would not show through the slot lookup.
    int CountUnderBody(const std::string& name) const {
        int n = 0;
        for (const auto* skin : model.OBJECT()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
            n += skin->gameObject()->name() == name;
        return n;
    }

    // Indexed by ITEM_EQUIP; a zero entry means no part of that kind.
    ItemManager::PartsIDList list{};
    PlayerCard card;
    TBAEUIPlayer model;
    // Keeps what is logged during a test, so that a message can be demanded or ruled out.
    engine::ConsoleCapture console;
};

TEST_F(TBAEUIPlayerTest, ABatterWearsTheTemplateOfEachSlotOnTheBodysOwnBones) {
    SetHand(PLAYER_HAND::ePH_RTRH);
    Dress(true);
    // Slot and part names do not match one to one. For a batter the glove slot holds the bare
    // right hand, the cap slot the helmet and the cap logo slot the helmet logo, and a
    // right-handed hitter takes the bat and guards marked L.
    const std::map<AE, std::string> expected = {
        {AE::eAE_BODY, Mesh(IE::eIE_BODY_H)},       {AE::eAE_PANTS, Mesh(IE::eIE_PANTS_H)},
        {AE::eAE_UNDER_SHIRTS, Mesh(IE::eIE_UNDER_SHIRTS)}, {AE::eAE_HAND, Mesh(IE::eIE_HAND_L)},
        {AE::eAE_GLOVE, Mesh(IE::eIE_HAND_R)},      {AE::eAE_CAP, Mesh(IE::eIE_HELMET)},
        {AE::eAE_CLOGO, Mesh(IE::eIE_HELMET_LOGO)}, {AE::eAE_BAT, Mesh(IE::eIE_BAT_L)},
        {AE::eAE_GUARD_ARM, Mesh(IE::eIE_GUARD_ARM_L)}, {AE::eAE_GUARD_FOOT, Mesh(IE::eIE_GUARD_FOOT_L)},
        {AE::eAE_FACE, Mesh(IE::eIE_FACE)},         {AE::eAE_HAIR, Mesh(IE::eIE_HAIR)},
        {AE::eAE_BEARD, Mesh(IE::eIE_BEARD)},       {AE::eAE_SHOSE, Mesh(IE::eIE_SHOSE)},
        {AE::eAE_GOGGLE, Mesh(IE::eIE_GOGGLE)},     {AE::eAE_ARMBAND_L, Mesh(IE::eIE_ARMBAND_L)},
        {AE::eAE_ARMBAND_R, Mesh(IE::eIE_ARMBAND_R)}, {AE::eAE_FLOGO, Mesh(IE::eIE_FLOGO)},
        {AE::eAE_BNAME, Mesh(IE::eIE_BNAME)},
        // No team settings: never a front number; the match-only catcher slots stay empty.
        {AE::eAE_FLNUMBER, "-"}, {AE::eAE_FRNUMBER, "-"}, {AE::eAE_CATCHER_BODY, "-"},
    };
    for (const auto& [slot, mesh] : expected) EXPECT_EQ(SlotMesh(slot), mesh) << Enum<AE>::ToString(slot);
    // Every part follows the body's own bones, not the template's.
    const auto* skin = SkinOf(AE::eAE_BODY);
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->bones().size(), 2u);
    ASSERT_NE(skin->bones()[0], nullptr);
    ASSERT_NE(skin->bones()[1], nullptr);
    // Being a descendant of the body is the point: a skin still bound to its template's bones
    // would not move with the body's motions.
    EXPECT_TRUE(skin->bones()[0]->IsChildOf(model.OBJECT()->transform()));
    EXPECT_EQ(skin->bones()[1]->gameObject()->name(), "Spine");
    EXPECT_TRUE(skin->updateWhenOffscreen());
    EXPECT_EQ(skin->gameObject()->layer(), static_cast<int>(SCENE_LAYER::eSL_3D));
    // The body list holds the body-shape slots in attach order: the body first, the back name last.
    ASSERT_FALSE(model.BODY_LIST().empty());
    EXPECT_EQ(model.BODY_LIST().front()->name(), Mesh(IE::eIE_BODY_H));
    EXPECT_EQ(model.BODY_LIST().back()->name(), Mesh(IE::eIE_BNAME));

    // A left hitter takes the other bat and guards.
    SetHand(PLAYER_HAND::ePH_RTLH);
    Dress(true);
    EXPECT_EQ(SlotMesh(AE::eAE_BAT), Mesh(IE::eIE_BAT_R));
    EXPECT_EQ(SlotMesh(AE::eAE_GUARD_ARM), Mesh(IE::eIE_GUARD_ARM_R));
}

TEST_F(TBAEUIPlayerTest, TheFrontNumberFollowsTheTeamSettingAndOptionalPartsNeedAnEntry) {
    SetHand(PLAYER_HAND::ePH_RTRH);
    struct Case {
        int setting;
        std::string left, right;
    };
    // Setting 1 shows the left number and 2 the right one. 0 and the out-of-range 3 show neither.
    for (const Case& c : {Case{0, "-", "-"}, Case{1, Mesh(IE::eIE_FLNUMBER), "-"}, Case{2, "-", Mesh(IE::eIE_FRNUMBER)},
                          Case{3, "-", "-"}}) {
        CompactTeamCustomizingData tc;
        tc.m_TCDataList[static_cast<std::size_t>(TEAM_CUSTOMIZING_VALUE::E_UNIFORM_FRONT_NUM)] =
            static_cast<uint8_t>(c.setting);
        Dress(true, &tc);
        EXPECT_EQ(SlotMesh(AE::eAE_FLNUMBER), c.left) << c.setting;
        EXPECT_EQ(SlotMesh(AE::eAE_FRNUMBER), c.right) << c.setting;
    }
    // Zeroes four entries the batter can do without. The right hand is among them, and its absence
    // empties the glove slot.
    for (IE optional : {IE::eIE_BEARD, IE::eIE_GOGGLE, IE::eIE_UNDER_SHIRTS, IE::eIE_HAND_R})
        list[static_cast<std::size_t>(optional)] = 0;
    Dress(true);
    for (AE slot : {AE::eAE_BEARD, AE::eAE_GOGGLE, AE::eAE_UNDER_SHIRTS, AE::eAE_GLOVE})
        EXPECT_EQ(SlotMesh(slot), "-") << Enum<AE>::ToString(slot);
}

TEST_F(TBAEUIPlayerTest, FieldersWearHandsByThrowingSideAndAPitcherNoArmbands) {
    SetHand(PLAYER_HAND::ePH_RTRH, DEF_POSITION::ePDP_2STBASE);
    Dress(false);
    // A right-handed thrower has the glove on the left and the bare hand on the right; the
    // left-handed pitcher below gets the mirrored pair and the left-handed defender body.
    EXPECT_EQ(SlotMesh(AE::eAE_GLOVE), Mesh(IE::eIE_GLOVE_L));
    EXPECT_EQ(SlotMesh(AE::eAE_HAND), Mesh(IE::eIE_HAND_R));
    EXPECT_EQ(SlotMesh(AE::eAE_CAP), Mesh(IE::eIE_CAP));
    EXPECT_EQ(SlotMesh(AE::eAE_CLOGO), Mesh(IE::eIE_CAP_LOGO));
    EXPECT_EQ(SlotMesh(AE::eAE_ARMBAND_L), Mesh(IE::eIE_ARMBAND_L));
    EXPECT_EQ(SlotMesh(AE::eAE_BAT), "-");

    SetHand(PLAYER_HAND::ePH_LTLH, DEF_POSITION::ePDP_PITCHER);
    Dress(false);
    EXPECT_EQ(model.BODY_KIND(), PLDATA_TYPE::ePLT_DEFENDER_L);
    EXPECT_EQ(SlotMesh(AE::eAE_GLOVE), Mesh(IE::eIE_GLOVE_R));
    EXPECT_EQ(SlotMesh(AE::eAE_HAND), Mesh(IE::eIE_HAND_L));
    // The armband entries are still in the list, so it is the pitcher's position that keeps these
    // slots empty.
    EXPECT_EQ(SlotMesh(AE::eAE_ARMBAND_L), "-");
    EXPECT_EQ(SlotMesh(AE::eAE_ARMBAND_R), "-");
}

TEST_F(TBAEUIPlayerTest, TheBattingSideChoosesTheBody) {
    struct Case {
        PLAYER_HAND hand;
        PITCHER_HAND pitcher;
        PLDATA_TYPE body;
    };
    // A switch hitter stands opposite the pitcher's throwing arm: left against a right-hander,
    // right against a left-hander, whether over-arm or under-arm and whichever hand he throws
    // with. A one-sided hitter ignores the pitcher, as the last two rows show.
    for (const Case& c : {Case{PLAYER_HAND::ePH_RTBH, PITCHER_HAND::ePH_RP_OVER, PLDATA_TYPE::ePLT_BATTER_L},
                          Case{PLAYER_HAND::ePH_RTBH, PITCHER_HAND::ePH_LP_OVER, PLDATA_TYPE::ePLT_BATTER_R},
                          Case{PLAYER_HAND::ePH_LTBH, PITCHER_HAND::ePH_LP_UNDER, PLDATA_TYPE::ePLT_BATTER_R},
                          Case{PLAYER_HAND::ePH_RTLH, PITCHER_HAND::ePH_LP_OVER, PLDATA_TYPE::ePLT_BATTER_L},
                          Case{PLAYER_HAND::ePH_RTRH, PITCHER_HAND::ePH_RP_OVER, PLDATA_TYPE::ePLT_BATTER_R}}) {
        SetHand(c.hand);
        // The body kind is settled when the body is made, so each case needs a new one.
        model.Destroy();
        model.CreateBatterBasic(*card.COSTUME_INFO(), c.pitcher);
        EXPECT_EQ(model.BODY_KIND(), c.body) << static_cast<int>(c.hand) << "/" << static_cast<int>(c.pitcher);
    }
    // The display build faces a right-handed over-arm pitcher: a switch hitter bats left.
    SetHand(PLAYER_HAND::ePH_LTBH);
    model.Destroy();
    model.BuildPlayerByDisplay(*card.COSTUME_INFO(), true);
    EXPECT_EQ(model.BODY_KIND(), PLDATA_TYPE::ePLT_BATTER_L);
}

TEST_F(TBAEUIPlayerTest, HeightBodyAndFaceShapes) {
    SetHand(PLAYER_HAND::ePH_RTRH);
    Dress(true);
    // Scale runs in a straight line from 0.93 at height 0 to 1.09 at height 1, so 0.5 gives 0.93 +
    // 0.16 * 0.5 = 1.01. Heights outside that range end at the nearer limit: 1.8 gives 1.09 and -1
    // gives 0.93.
    for (const auto& [height, scale] : std::vector<std::pair<float, float>>{{0.0f, 0.93f}, {0.5f, 1.01f}, {1.0f, 1.09f},
                                                                            {1.8f, 1.09f}, {-1.0f, 0.93f}}) {
        card.COSTUME_INFO()->SetHeight(height);
        model.ApplyHeight();
        EXPECT_NEAR(model.OBJECT()->transform()->localScale().y, scale, 1e-5f) << height;
    }
    struct Body {
        uint8_t stored;
        float shape0, shape1;
    };
    // A stored value of 50 is the neutral build. Below it shape 0 grows by two for each step,
    // above it shape 1 does, and the two are never on together: 25 gives (50 - 25) * 2 = 50 on
    // shape 0.
    for (const Body& b : {Body{0, 100.0f, 0.0f}, Body{50, 0.0f, 0.0f}, Body{100, 0.0f, 100.0f}, Body{25, 50.0f, 0.0f}}) {
        card.COSTUME_INFO()->m_BSBodyValue[0] = b.stored;
        model.ApplyBodyData();
        // The back name has to follow the same shapes as the shirt, or the lettering would part
        // from the cloth.
        for (AE slot : {AE::eAE_BODY, AE::eAE_PANTS, AE::eAE_BNAME}) {
            EXPECT_NEAR(SkinOf(slot)->GetBlendShapeWeight(0), b.shape0, 1e-3f) << int(b.stored);
            EXPECT_NEAR(SkinOf(slot)->GetBlendShapeWeight(1), b.shape1, 1e-3f) << int(b.stored);
        }
        // The cap is not a body-shape part.
        EXPECT_EQ(SkinOf(AE::eAE_CAP)->GetBlendShapeWeight(0), 0.0f);
    }
    // Eyes reach the face only; the cheek also beard shape 5 and hair shape 2.
    card.COSTUME_INFO()->m_BSFaceValue.fill(0);
    card.COSTUME_INFO()->m_BSFaceValue[static_cast<std::size_t>(CS_FACE_VALUE::eCFV_EYES)] = 40;
    card.COSTUME_INFO()->m_BSFaceValue[static_cast<std::size_t>(CS_FACE_VALUE::eCFV_CHEEK)] = 70;
    model.ApplyFaceCostumeData();
    const auto* face = SkinOf(AE::eAE_FACE);
    const auto* beard = SkinOf(AE::eAE_BEARD);
    const auto* hair = SkinOf(AE::eAE_HAIR);
    // Face values go in unscaled, unlike the body values: a stored 40 is a weight of 40.
    EXPECT_EQ(face->GetBlendShapeWeight(5), 40.0f);
    EXPECT_EQ(face->GetBlendShapeWeight(6), 70.0f);
    // Shape numbers differ between meshes. Shape 5 is the eyes on the face but the cheek on the
    // beard, so 70 is expected here and 40 would mean that the face's numbering had been used.
    EXPECT_EQ(beard->GetBlendShapeWeight(5), 70.0f);
    EXPECT_EQ(hair->GetBlendShapeWeight(2), 70.0f);
    for (int i = 0; i < 8; ++i) {
        if (i != 5) {
            EXPECT_EQ(beard->GetBlendShapeWeight(i), 0.0f) << i;
        }
    }
    EXPECT_EQ(hair->GetBlendShapeWeight(0) + hair->GetBlendShapeWeight(1), 0.0f);
}

TEST_F(TBAEUIPlayerTest, GroundPlacementSnapsOnlyOnTheMound) {
    GameObject* mound = GameObject::Create("Mound");
    mound->layer(static_cast<int>(SCENE_LAYER::eSL_MOUND));
    auto* box = mound->AddComponent<engine::BoxCollider>();
    // The box is 0.3 high and centred at 0.15, so its top lies at 0.3. It reaches three units
    // either way from z 18.44, which leaves the origin well off it.
    box->center(Vector3(0, 0.15f, 18.44f));
    box->size(Vector3(6, 0.3f, 6));
    model.BuildPlayerByFace();
    // Starting above the mound, the model is brought down from 0.5 to the top of the box.
    model.SetPositionForce(Vector3(0, 0.5f, 18.44f));
    EXPECT_NEAR(model.OBJECT()->transform()->position().y, 0.3f, 1e-5f);
    // Away from the mound a raised point drops to 0, while a point already below 0, as in the next
    // case, keeps its height.
    model.SetPositionForce(Vector3(0, 0.5f, 0));
    EXPECT_EQ(model.OBJECT()->transform()->position().y, 0.0f);
    model.SetPositionForce(Vector3(1, -0.25f, 2));
    EXPECT_EQ(model.OBJECT()->transform()->position().y, -0.25f);
    // Looking at a raised point only turns about the vertical axis.
    model.LookAt(Vector3(5, 10, 2));
    // The model stands at (1, -0.25, 2) and the target at (5, 10, 2). With the height difference
    // dropped, the direction left is straight along x, so the body stays upright.
    EXPECT_NEAR(model.OBJECT()->transform()->forward().y, 0.0f, 1e-5f);
    EXPECT_NEAR(model.OBJECT()->transform()->forward().x, 1.0f, 1e-5f);
}

TEST_F(TBAEUIPlayerTest, ReplacingAndDetachingRemoveEveryCopyOfAPart) {
    // One template with two skins of the same mesh name, so a single attach puts two copies under
    // the body while the slot can hand back only one object.
    engine::SyntheticTemplate::Add("Twin/1", {"Twin",
                                              {{"A", {}, engine::SyntheticSkin{"MTwin", {"Spine"}, {"C"}, {}}},
                                               {"B", {}, engine::SyntheticSkin{"MTwin", {"Spine"}, {"C"}, {}}}}});
    model.BuildPlayerByFace();
    GameObject* second = model.AttachItem("Twin/1", AE::eAE_GOGGLE);
    ASSERT_NE(second, nullptr);
    // Both copies are present although the slot reports only the returned one; removal therefore
    // has to reach beyond the object in the slot.
    EXPECT_EQ(CountUnderBody("MTwin"), 2);
    EXPECT_EQ(model.GetAttachedEquip(AE::eAE_GOGGLE), second);

    // Attaching into the occupied slot logs and takes both old copies away.
    model.AttachItem("Twin/1", AE::eAE_GOGGLE);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "RegistEquip Already Exist!! Name = MTwin"));
    // Two and not four: the earlier pair is gone before the new pair counts.
    EXPECT_EQ(CountUnderBody("MTwin"), 2);

    model.DetachEquip(AE::eAE_GOGGLE);
    EXPECT_EQ(CountUnderBody("MTwin"), 0);
    EXPECT_EQ(model.GetAttachedEquip(AE::eAE_GOGGLE), nullptr);
    model.DetachEquip(AE::eAE_GOGGLE);  // an empty slot: nothing

    // A missing template registers nothing and says which, once for the client and as information:
    // the shipped data set has no wearable part templates yet.
    EXPECT_EQ(model.AttachItem("NoSuchPart", AE::eAE_HAIR), nullptr);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Info, "Prefab = NoSuchPart, no such template"));
    EXPECT_EQ(model.AttachItem("NoSuchPart2", AE::eAE_HAIR), nullptr);
    // The first missing template has used up the one message, so a second name stays silent.
    EXPECT_FALSE(console.Contains("NoSuchPart2"));
    // A part id without a parts-item row too.
    list[static_cast<std::size_t>(IE::eIE_FACE)] = 999;
    model.AttachFaceItem(list);
    EXPECT_EQ(model.GetAttachedEquip(AE::eAE_FACE), nullptr);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "999"));
    // The cap came from the same call as the bad face id, so one entry without a row does not stop
    // the other parts.
    EXPECT_EQ(SlotMesh(AE::eAE_CAP), Mesh(IE::eIE_CAP));
}

TEST_F(TBAEUIPlayerTest, DestroyGivesTheBodyBackToThePoolBare) {
    PreLoadManager* pool = R27_GLOBAL::CACHE_MANAGER();
    ASSERT_NE(pool, nullptr);
    // Pooling is switched on before the body is made; with it on, Destroy hands the body back
    // instead of ending it.
    pool->m_bUseCache = true;
    SetHand(PLAYER_HAND::ePH_RTRH);
    Dress(false);
    // Keeps a handle past Destroy, since the model forgets its body.
    Ref<GameObject> body = model.OBJECT();
    model.Destroy();
    EXPECT_EQ(model.OBJECT(), nullptr);
    EXPECT_EQ(model.GetAttachedEquip(AE::eAE_BODY), nullptr);
    ASSERT_NE(body.get(), nullptr);
    EXPECT_EQ(pool->PoolCount(PLDATA_TYPE::ePLT_DEFENDER_R), 1);
    // The parts must come off before the body is pooled, or the next model to take it would
    // already be wearing them.
    EXPECT_TRUE(body->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true).empty());
    // The next model takes that body.
    model.BuildPlayerByFace();
    // The face build uses the right-handed defender body, the kind that was just pooled, so it
    // must reuse that very object.
    EXPECT_EQ(model.OBJECT(), body.get());
}

// Motions on a body whose controller knows the batter's wait, ready, hit and practice swing.
class UIPlayerMotionTest : public TBAEUIPlayerTest {
protected:
    void SetUp() override {
        TBAEUIPlayerTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be tested again here.
        if (HasFatalFailure()) return;
        MOTION_CONVERT::UseAnimationTable(&animations);
        GameObject* body = GameObject::Create("MBatter_R");
        auto* animator = body->AddComponent<Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddLayer("Base Layer");
        controller->AddState(engine::AnimatorState("Idle", {"Idle", 1.0f, true, {}}));
        for (const auto& [motion, name, length] : std::vector<std::tuple<PMT, std::string, float>>{
                 {PMT::ePMT_B_WAIT, "B_R_wait", 2.0f},
                 {PMT::ePMT_B_READY, "B_R_ready", 1.0f},
                 {PMT::ePMT_B_HIT, "B_R_hit", 0.5f},
                 {PMT::ePMT_B_PRACTICESWING_01, "B_R_practiceswing_01", 0.75f}}) {
            auto row = std::make_shared<SIAnimationNameData>();
            // Links a motion to a state in two steps: the motion converts to an animation id, the
            // id finds this row, and the row's name hash selects the controller state. The wait
            // motion thus ends at the state named "B_R_wait". Row and state must share the name,
            // or the motion would find nothing to play.
            row->AnimID = MOTION_CONVERT::ATTACKER_R_MOTION(motion);
            row->NameID = Animator::StringToHash(name);
            row->AnimName = name;
            row->Length = length;
            animations.m_AnimID_TBL[row->AnimID] = row;
            controller->AddState(engine::AnimatorState(name, {name, length, false, {}}));
        }
        animator->runtimeAnimatorController(controller);
        // The body is made by hand and handed to the model, bypassing the build methods, so that
        // the controller holds just these states.
        model.OBJECT(body);
        model.SetPlayerCard(&card);
        model.BuildMotionList(true);
    }
    // Turns the current state's hash back into a name through the table. The idle state has no row
    // and reads as "?".
    std::string State() const {
        const int32_t hash = model.ANIMATOR()->GetCurrentAnimatorStateInfo(0).shortNameHash;
        for (const auto& [id, row] : animations.m_AnimID_TBL)
            if (row->NameID == hash) return row->AnimName;
        return "?";
    }
    SIAnimationNameTBL animations;
};

TEST_F(UIPlayerMotionTest, MotionsPlayByTypeAndCrossFadeWhileRunning) {
    model.PlayAnimation(PMT::ePMT_NONE);
    EXPECT_EQ(model.LAST_MOTION(), PMT::ePMT_NONE);
    model.PlayAnimationForce(PMT::ePMT_B_WAIT);
    // A zero-length update lets the animator take up the requested state without moving time on.
    model.ANIMATOR()->Update(0.0f);
    EXPECT_EQ(State(), "B_R_wait");
    EXPECT_EQ(model.LAST_MOTION_ID(), Animator::StringToHash("B_R_wait"));
    // The wait is still running: the next play fades over a tenth of the new state.
    model.ANIMATOR()->Update(0.5f);
    // Half a second into a two-second wait, so the clip is still running. The ready state lasts
    // one second, which makes the fade a tenth of a second.
    model.PlayAnimation(PMT::ePMT_B_READY);
    model.ANIMATOR()->Update(0.0f);
    EXPECT_TRUE(model.ANIMATOR()->IsInTransition(0));
    EXPECT_EQ(model.LAST_MOTION(), PMT::ePMT_B_READY);
    // A motion whose clip has no row plays nothing.
    model.PlayAnimationForce(PMT::ePMT_B_SWING);
    // A motion that cannot be played must not be recorded, so the last motion is still the ready
    // one.
    EXPECT_EQ(model.LAST_MOTION(), PMT::ePMT_B_READY);
    // A number outside the motion list yields 0 and an error instead of a lookup.
    EXPECT_EQ(model.GetMotionData(static_cast<PMT>(400)), 0);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "GetMotionData 오류 ePMType = 400"));
}

TEST_F(UIPlayerMotionTest, TheBatterScriptRunsOnceThroughOnTheMatchClock) {
    card.COSTUME_INFO()->m_FormType = 1;
    model.BatterMotionAI();
    std::vector<std::pair<PMT, float>> steps;  // each motion and when it started
    steps.emplace_back(model.LAST_MOTION(), R27_GLOBAL::FIXED_TIME());
    Time::fixedDeltaTime(0.02f);
    const float begin = R27_GLOBAL::FIXED_TIME();
    // The bound of 400 steps is 8 seconds of match time. It stops a script that never finishes
    // from hanging the test, and the check after the loop then fails.
    for (int i = 0; i < 400 && model.MOTION_AI().CURRENT(); ++i) {
        // The match clock moves first, so the model compares its step's end with the new time.
        R27_GLOBAL::FixedUpdate();
        model.FixedUpdate();
        // A changed start time marks a new step. The motion alone would not do as a marker, since
        // the script plays the wait twice. The current step is tested again because the update may
        // just have ended the script.
        if (model.MOTION_AI().CURRENT() && model.MOTION_AI().CURRENT()->m_fStartTime != steps.back().second) {
            steps.emplace_back(model.LAST_MOTION(), model.MOTION_AI().CURRENT()->m_fStartTime);
        }
    }
    EXPECT_FALSE(model.MOTION_AI().CURRENT());
    ASSERT_EQ(steps.size(), 5u);
    const std::vector<PMT> motions = {PMT::ePMT_B_WAIT, PMT::ePMT_B_READY, PMT::ePMT_B_HIT, PMT::ePMT_B_PRACTICESWING_01,
                                      PMT::ePMT_B_WAIT};
    // Holding times of the first four steps. The wait is left after 1.5 seconds although its clip
    // lasts 2; the fifth step's end is not checked.
    const std::vector<float> durations = {1.5f, 0.733f, 0.5f, 0.75f};
    float expected = begin;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].first, motions[i]) << i;
        // Each step starts on the first fixed step at or after the previous one's end.
        EXPECT_GE(steps[i].second + 1e-4f, expected) << i;
        // The bound allows a little over two fixed steps of lateness. For example, 0.733 seconds
        // is not a multiple of 0.02, so the hit can start at 0.74 after the ready at the earliest.
        EXPECT_LT(steps[i].second, expected + 0.05f) << i;
        // The next start is reckoned from the measured one, so the rounding to fixed steps does
        // not add up over the script.
        if (i < durations.size()) expected = steps[i].second + durations[i];
    }
}

}  // namespace
}  // namespace ballpark::test
