// Cut-scene actor dressing on synthetic part templates: which part goes into which slot for fielders
// and hitters, the painted numbers, the shapes, the back name, and what a broken part does.
#include "presentation/cutscene/TPTimelineActor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/log/Console.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SyntheticTemplate.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "match/players/MatchBodyLookOutlet.h"
#include "match/team/TBAETeam.h"
#include "support/tables/GameUtilFixture.h"
#include "tables/NMPlayerBaseTBL.h"

namespace ballpark::test {
namespace {

using AE = ATTACH_EQUIP;
using IE = ITEM_EQUIP;

// One part per list entry: part id 100 + entry, template "P<id>/1", mesh "M<id>".
uint32_t Id(IE e) { return 100 + static_cast<uint32_t>(e); }
std::string Mesh(IE e) { return "M" + std::to_string(Id(e)); }

// The customisation system as the actors reach it: team 1's emblem set, card 1's stored back-name
// picture, and the lettered back name "KIM"; it counts the emblem fetches.
class LooksStandIn : public MatchBodyLookOutlet {
public:
    bool LookOf(const TBAEPlayer&, bool, MatchBodyLook&) override { return false; }
    void TeamEmblem(std::uint32_t teamKey, std::shared_ptr<Texture>& uniform, std::shared_ptr<Texture>& cap) override {
        ++emblemFetches;
        uniform = teamKey == 1 ? std::make_shared<engine::Texture2D>("Uniform1", 4, 4) : nullptr;
        cap = teamKey == 1 ? std::make_shared<engine::Texture2D>("Cap1", 4, 4) : nullptr;
    }
    std::shared_ptr<Texture> StoredBackName(const PlayerCard& card) override {
        return bStored && card.UNIQUE_ID() == 1 ? std::make_shared<engine::Texture2D>("Stored1", 4, 4) : nullptr;
    }
    std::shared_ptr<Texture> LetteredBackName(const std::string& name) override {
        return name == "KIM" ? std::make_shared<engine::Texture2D>("LetteredKIM", 4, 4) : nullptr;
    }
    int emblemFetches = 0;
    bool bStored = true;
};

class TPTimelineActorTest : public GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        std::vector<std::string> parts, bones;
        for (int e = 0; e < kPartsIDCount; ++e) {
            const IE entry = static_cast<IE>(e);
            parts.push_back(TableRow({std::to_string(Id(entry)), "1", "P" + std::to_string(Id(entry))}));
            list[static_cast<std::size_t>(e)] = Id(entry);
            if (entry == IE::eIE_GOGGLE) continue;  // the bone table does not know the goggles' mesh
            bones.insert(bones.end(), {Mesh(entry), "2", "Hips", entry == IE::eIE_SHOSE ? "Tail" : "Spine"});
        }
        tables["TBL/SIPartsItemTBL"] = parts;
        tables["TBL/SIBoneTBL"] = bones;
        // The home body's uniform: front number 1 red, stroke 2 green, name 3 blue, third number 4 yellow.
        tables["TBL/SIUniformTBL"] = {TableRow({std::to_string(Id(IE::eIE_BODY_H)), "0", "0", "0", "1", "2", "3", "4"})};
        tables["TBL/SITeamColorTBL"] = {TableRow({"1", "1", "0", "0"}), TableRow({"2", "0", "1", "0"}),
                                        TableRow({"3", "0", "0", "1"}), TableRow({"4", "1", "1", "0"})};
        StartRegistry();
        if (HasFatalFailure()) return;
        for (int e = 0; e < kPartsIDCount; ++e) AddPart(static_cast<IE>(e));
        for (const char* texture : {"BNumber/SL_2", "BNumber/SR_7", "BNumber/L_2", "BNumber/R_7"})
            engine::Resources::Add(texture, std::make_shared<engine::Texture2D>(texture, 8, 8));
        card.COSTUME_INFO()->m_BackNo = 27;
        card.COSTUME_INFO()->m_BSBodyValue[0] = 40;
        card.COSTUME_INFO()->SetHeight(0.0f);
    }
    void TearDown() override {
        actor.Destroy();
        engine::Resources::Reset();
        GameUtilFixture::TearDown();
    }

    static void AddPart(IE entry) {
        engine::SyntheticSkin skin{Mesh(entry), {"Hips"}, {Mesh(entry) + "_Cloth"}, {"Fat", "Thin"}};
        if (entry == IE::eIE_BODY_H || entry == IE::eIE_BODY_A)
            skin.materials = {"Body_Number_stroke_L", "Body_Number_stroke_R", "Body_Number_L", "Body_Number_R", "Body_Cloth"};
        if (entry == IE::eIE_FLNUMBER || entry == IE::eIE_FRNUMBER) skin.materials = {"F_Number_L", "F_Number_R"};
        if (entry == IE::eIE_FACE)
            skin.blendShapes = {"Round", "Eye_S", "Eye_H", "Jaw_S", "Jaw_H", "Eyes", "Cheek", "Nose_H", "Nose_S", "Lip"};
        if (entry == IE::eIE_BEARD) skin.blendShapes = {"B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7"};
        if (entry == IE::eIE_HAIR) skin.blendShapes = {"Round", "Jaw_S", "Cheek"};
        if (entry == IE::eIE_CAP) skin.blendShapes = {};
        engine::SyntheticTemplate::Add("P" + std::to_string(Id(entry)) + "/1", {"Part", {{Mesh(entry), {}, skin}}});
    }
    GameObject* Figure() {
        GameObject* figure = GameObject::Create("Figure");
        GameObject::Create("Hips", figure->transform());
        GameObject::Create("Spine", figure->transform());
        return figure;
    }
    // The mesh of the part in each slot, "-" for an empty one.
    std::map<AE, std::string> Slots() const {
        std::map<AE, std::string> slots;
        for (int s = 0; s < TPTimelineActor::kEquipSlots; ++s) {
            GameObject* part = actor.GetAttachedEquip(static_cast<AE>(s));
            slots[static_cast<AE>(s)] = part ? part->name() : "-";
        }
        return slots;
    }
    void Dress(SIPLAYER_ROLE role, DEF_POSITION position, PLAYER_HAND hand,
               const CompactTeamCustomizingData* tc = nullptr, TBAETeam* team = nullptr) {
        card.DEFENSE_POSITION(position);
        card.COSTUME_INFO()->m_HandType = hand;
        auto base = std::make_shared<NM_PLAYER_CARD_BASE>();
        base->m_Hand = hand;
        card.SetCardData(1, 1, base);
        actor.Destroy();
        actor.BuildActor(Figure(), TEAM_TYPE::eTM_HOME, team, role, &card, list, tc);
    }
    const engine::Material* MaterialOf(AE slot, const std::string& name) const {
        GameObject* part = actor.GetAttachedEquip(slot);
        const auto* skin = part ? part->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
        if (skin)
            for (const std::shared_ptr<engine::Material>& material : skin->sharedMaterials())
                if (material && material->name() == name) return material.get();
        return nullptr;
    }
    static std::string TextureOf(const engine::Material* material) {
        const std::shared_ptr<Texture> texture = material ? material->mainTexture() : nullptr;
        return texture ? texture->name() : "-";
    }
    const engine::SkinnedMeshRenderer* SkinOf(AE slot) const {
        GameObject* part = actor.GetAttachedEquip(slot);
        return part ? part->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    }

    TPTimelineActor::PartsIDList list{};
    PlayerCard card;
    TPTimelineActor actor;
    engine::ConsoleCapture console;
};

TEST_F(TPTimelineActorTest, FieldersWearGloveHandCapAndArmbandsByPositionAndHand) {
    struct Case {
        DEF_POSITION position;
        PLAYER_HAND hand;
        std::map<AE, std::string> slots;  // the slots checked
    };
    const std::string none = "-";
    for (const Case& c : {
             Case{DEF_POSITION::ePDP_2STBASE, PLAYER_HAND::ePH_RTRH,
                  {{AE::eAE_GLOVE, Mesh(IE::eIE_GLOVE_L)}, {AE::eAE_HAND, Mesh(IE::eIE_HAND_R)},
                   {AE::eAE_CAP, Mesh(IE::eIE_CAP)}, {AE::eAE_CLOGO, Mesh(IE::eIE_CAP_LOGO)},
                   {AE::eAE_ARMBAND_L, Mesh(IE::eIE_ARMBAND_L)}, {AE::eAE_ARMBAND_R, Mesh(IE::eIE_ARMBAND_R)}}},
             // A left-handed second baseman: the glove on the right hand, the bare hand on the left.
             Case{DEF_POSITION::ePDP_2STBASE, PLAYER_HAND::ePH_LTLH,
                  {{AE::eAE_GLOVE, Mesh(IE::eIE_GLOVE_R)}, {AE::eAE_HAND, Mesh(IE::eIE_HAND_L)}}},
             // A catcher gets his own gear and no cap logo, whatever his hand.
             Case{DEF_POSITION::ePDP_CATCHER, PLAYER_HAND::ePH_LTLH,
                  {{AE::eAE_GLOVE, Mesh(IE::eIE_CATCHER_GLOVE)}, {AE::eAE_CATCHER_BODY, Mesh(IE::eIE_CATCHER_BODY)},
                   {AE::eAE_CAP, Mesh(IE::eIE_CATCHER_HELMET)}, {AE::eAE_HAND, Mesh(IE::eIE_HAND_R)},
                   {AE::eAE_CLOGO, none}}},
             // A pitcher wears no armbands even when his list has them.
             Case{DEF_POSITION::ePDP_PITCHER, PLAYER_HAND::ePH_RTRH,
                  {{AE::eAE_ARMBAND_L, none}, {AE::eAE_ARMBAND_R, none}, {AE::eAE_BAT, none}}}}) {
        Dress(SIPLAYER_ROLE::eSR_PITCHER, c.position, c.hand);
        const std::map<AE, std::string> slots = Slots();
        EXPECT_EQ(slots.at(AE::eAE_BODY), Mesh(IE::eIE_BODY_H));
        EXPECT_EQ(slots.at(AE::eAE_PANTS), Mesh(IE::eIE_PANTS_H));
        EXPECT_EQ(slots.at(AE::eAE_FACE), Mesh(IE::eIE_FACE));
        for (const auto& [slot, mesh] : c.slots)
            EXPECT_EQ(slots.at(slot), mesh) << static_cast<int>(c.position) << " slot " << static_cast<int>(slot);
    }
}

TEST_F(TPTimelineActorTest, HittersCarryTheBatOfTheirSideAndOnlyTheBatterWearsGuards) {
    struct Case {
        SIPLAYER_ROLE role;
        PLAYER_HAND hand;
        IE bat;
        std::string guardArm, guardFoot;
    };
    for (const Case& c : {Case{SIPLAYER_ROLE::eSR_BATTER, PLAYER_HAND::ePH_RTLH, IE::eIE_BAT_R, Mesh(IE::eIE_GUARD_ARM_R),
                               Mesh(IE::eIE_GUARD_FOOT_R)},
                          Case{SIPLAYER_ROLE::eSR_1ST_RUNNER, PLAYER_HAND::ePH_RTLH, IE::eIE_BAT_R, "-", "-"},
                          Case{SIPLAYER_ROLE::eSR_BATTER, PLAYER_HAND::ePH_RTRH, IE::eIE_BAT_L, Mesh(IE::eIE_GUARD_ARM_L),
                               Mesh(IE::eIE_GUARD_FOOT_L)}}) {
        Dress(c.role, DEF_POSITION::ePDP_CFMAN, c.hand);
        const std::map<AE, std::string> slots = Slots();
        EXPECT_EQ(slots.at(AE::eAE_BAT), Mesh(c.bat)) << static_cast<int>(c.role);
        EXPECT_EQ(slots.at(AE::eAE_GUARD_ARM), c.guardArm) << static_cast<int>(c.role);
        EXPECT_EQ(slots.at(AE::eAE_GUARD_FOOT), c.guardFoot) << static_cast<int>(c.role);
        EXPECT_EQ(slots.at(AE::eAE_CAP), Mesh(IE::eIE_HELMET));
        EXPECT_EQ(slots.at(AE::eAE_CLOGO), Mesh(IE::eIE_HELMET_LOGO));
        EXPECT_EQ(slots.at(AE::eAE_HAND), Mesh(IE::eIE_HAND_L));
        EXPECT_EQ(slots.at(AE::eAE_GLOVE), Mesh(IE::eIE_HAND_R));
    }
    list[static_cast<std::size_t>(IE::eIE_GUARD_ARM_L)] = 0;  // a guard of id 0 is not worn
    Dress(SIPLAYER_ROLE::eSR_BATTER, DEF_POSITION::ePDP_CFMAN, PLAYER_HAND::ePH_RTRH);
    EXPECT_EQ(Slots().at(AE::eAE_GUARD_ARM), "-");
}

TEST_F(TPTimelineActorTest, BackNumber27PaintsTheTensLeftAndTheUnitsRightInTheUniformColours) {
    CompactTeamCustomizingData tc;
    tc.m_TCDataList[static_cast<std::size_t>(TEAM_CUSTOMIZING_VALUE::E_UNIFORM_FRONT_NUM)] = 1;  // the front number on the left
    Dress(SIPLAYER_ROLE::eSR_BATTER, DEF_POSITION::ePDP_CFMAN, PLAYER_HAND::ePH_RTRH, &tc);
    EXPECT_EQ(TextureOf(MaterialOf(AE::eAE_BODY, "Body_Number_stroke_L")), "BNumber/SL_2");
    EXPECT_EQ(TextureOf(MaterialOf(AE::eAE_BODY, "Body_Number_stroke_R")), "BNumber/SR_7");
    EXPECT_EQ(TextureOf(MaterialOf(AE::eAE_BODY, "Body_Number_L")), "BNumber/L_2");
    EXPECT_EQ(TextureOf(MaterialOf(AE::eAE_BODY, "Body_Number_R")), "BNumber/R_7");
    EXPECT_EQ(TextureOf(MaterialOf(AE::eAE_BODY, "Body_Cloth")), "-");
    ExpectColor(MaterialOf(AE::eAE_BODY, "Body_Number_stroke_L")->GetColor("_Color"), 0, 1, 0);  // number 2
    ExpectColor(MaterialOf(AE::eAE_BODY, "Body_Number_R")->GetColor("_Color"), 1, 0, 0);         // number 1
    // A hitter's front number takes the third number colour; only the left one is worn.
    EXPECT_EQ(Slots().at(AE::eAE_FRNUMBER), "-");
    EXPECT_EQ(TextureOf(MaterialOf(AE::eAE_FLNUMBER, "F_Number_L")), "BNumber/L_2");
    EXPECT_EQ(TextureOf(MaterialOf(AE::eAE_FLNUMBER, "F_Number_R")), "BNumber/R_7");
    ExpectColor(MaterialOf(AE::eAE_FLNUMBER, "F_Number_L")->GetColor("_Color"), 1, 1, 0);
    // The tree as a window would read it: the body's number materials with their textures.
    EXPECT_NE(engine::SyntheticTemplate::Dump(actor.BASE_OBJECT())
                  .find("  " + Mesh(IE::eIE_BODY_H) + " mesh=" + Mesh(IE::eIE_BODY_H) +
                        " bones=Hips,Spine Body_Number_stroke_L[BNumber/SL_2] Body_Number_stroke_R[BNumber/SR_7]"),
              std::string::npos)
        << engine::SyntheticTemplate::Dump(actor.BASE_OBJECT());

    // A second player in the same body keeps his own paint (there are no textures for his 7 here).
    PlayerCard other;
    other.COSTUME_INFO()->m_BackNo = 7;
    TPTimelineActor second;
    second.BuildActor(Figure(), TEAM_TYPE::eTM_HOME, nullptr, SIPLAYER_ROLE::eSR_BATTER, &other, list, nullptr);
    const auto* secondBody = second.GetAttachedEquip(AE::eAE_BODY)->GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(TextureOf(secondBody->sharedMaterials()[2].get()), "-");
    EXPECT_EQ(TextureOf(MaterialOf(AE::eAE_BODY, "Body_Number_L")), "BNumber/L_2");
    second.Destroy();
}

TEST_F(TPTimelineActorTest, HeightBodyAndFaceValuesShapeTheFigure) {
    for (int i = 0; i < 10; ++i) card.COSTUME_INFO()->m_BSFaceValue[static_cast<std::size_t>(i)] = 10 + i;
    CompactTeamCustomizingData tc;
    tc.m_TCDataList[static_cast<std::size_t>(TEAM_CUSTOMIZING_VALUE::E_UNIFORM_FRONT_NUM)] = 2;
    Dress(SIPLAYER_ROLE::eSR_PITCHER, DEF_POSITION::ePDP_SSMAN, PLAYER_HAND::ePH_RTRH, &tc);
    EXPECT_FLOAT_EQ(actor.BASE_OBJECT()->transform()->localScale().x, 0.93f);
    actor.ApplyHeight(1.0f);
    EXPECT_FLOAT_EQ(actor.BASE_OBJECT()->transform()->localScale().y, 1.09f);

    // A stored body byte of 40: every body-list part, the front number and the back name included.
    std::vector<std::string> shaped;
    for (GameObject* part : actor.BODY_LIST()) {
        ASSERT_NE(part, nullptr);
        const auto* skin = part->GetComponent<engine::SkinnedMeshRenderer>();
        EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 0.0f) << part->name();
        EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(1), 40.0f) << part->name();
        shaped.push_back(part->name());
    }
    for (IE e : {IE::eIE_BODY_H, IE::eIE_PANTS_H, IE::eIE_FRNUMBER, IE::eIE_BNAME, IE::eIE_FLOGO, IE::eIE_GLOVE_L})
        EXPECT_NE(std::find(shaped.begin(), shaped.end(), Mesh(e)), shaped.end()) << Mesh(e);
    EXPECT_EQ(std::find(shaped.begin(), shaped.end(), Mesh(IE::eIE_FACE)), shaped.end());  // no body part

    // Face value i to face shape i; the beard has no shape for 5 and 7; the hair takes 0, 3 and 6.
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(SkinOf(AE::eAE_FACE)->GetBlendShapeWeight(i), 10.0f + i) << i;
    const std::vector<float> beard = {10, 11, 12, 13, 14, 16, 18, 19};
    for (int b = 0; b < 8; ++b) EXPECT_FLOAT_EQ(SkinOf(AE::eAE_BEARD)->GetBlendShapeWeight(b), beard[b]) << b;
    EXPECT_FLOAT_EQ(SkinOf(AE::eAE_HAIR)->GetBlendShapeWeight(0), 10.0f);
    EXPECT_FLOAT_EQ(SkinOf(AE::eAE_HAIR)->GetBlendShapeWeight(1), 13.0f);
    EXPECT_FLOAT_EQ(SkinOf(AE::eAE_HAIR)->GetBlendShapeWeight(2), 16.0f);
}

TEST_F(TPTimelineActorTest, BrokenPartsAreLeftOffAndAReattachedSlotDropsItsOldPart) {
    Dress(SIPLAYER_ROLE::eSR_PITCHER, DEF_POSITION::ePDP_SSMAN, PLAYER_HAND::ePH_RTRH);
    // The goggles' mesh has no bone list: no part, logged, and the dressing went on.
    EXPECT_EQ(Slots().at(AE::eAE_GOGGLE), "-");
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "Can not Find Mesh BoneData!! Mesh = " + Mesh(IE::eIE_GOGGLE)));
    EXPECT_EQ(Slots().at(AE::eAE_BNAME), "-");  // see below: no customising data, no object manager
    // A bone the figure lacks leaves its slot empty.
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "Can not Find BoneDta!! Name = Tail"));
    const std::vector<Transform*> shoeBones = SkinOf(AE::eAE_SHOSE)->bones();
    ASSERT_EQ(shoeBones.size(), 2u);
    EXPECT_EQ(shoeBones[0]->gameObject()->name(), "Hips");
    EXPECT_EQ(shoeBones[1], nullptr);

    Ref<GameObject> oldCap = actor.GetAttachedEquip(AE::eAE_CAP);
    GameObject* helmet = actor.AttachItem("P" + std::to_string(Id(IE::eIE_HELMET)) + "/1", AE::eAE_CAP);
    ASSERT_NE(helmet, nullptr);
    EXPECT_EQ(actor.GetAttachedEquip(AE::eAE_CAP), helmet);
    EXPECT_EQ(oldCap.get(), nullptr);
    EXPECT_EQ(actor.AttachItem("NoSuchPart/1", AE::eAE_CAP), nullptr);
    EXPECT_EQ(actor.GetAttachedEquip(AE::eAE_CAP), helmet);

    Ref<GameObject> figure = actor.BASE_OBJECT();
    actor.Destroy();
    EXPECT_EQ(figure.get(), nullptr);
    EXPECT_EQ(actor.GetAttachedEquip(AE::eAE_BODY), nullptr);
}

TEST_F(TPTimelineActorTest, TheBackNamePartStaysOnlyWithCustomisingDataOrATextureCache) {
    Dress(SIPLAYER_ROLE::eSR_PITCHER, DEF_POSITION::ePDP_SSMAN, PLAYER_HAND::ePH_RTRH);
    EXPECT_EQ(Slots().at(AE::eAE_BNAME), "-");  // no object manager: removed
    EXPECT_EQ(actor.BASE_OBJECT()->transform()->Find(Mesh(IE::eIE_BNAME)), nullptr);
    CompactTeamCustomizingData tc;
    Dress(SIPLAYER_ROLE::eSR_PITCHER, DEF_POSITION::ePDP_SSMAN, PLAYER_HAND::ePH_RTRH, &tc);
    ASSERT_NE(actor.GetAttachedEquip(AE::eAE_BNAME), nullptr);
    EXPECT_TRUE(actor.GetAttachedEquip(AE::eAE_BNAME)->activeSelf());
}

// With its team's customised emblem a fielder's front logo and cap logo wear the emblem the
// customisation system makes, fetched once for the team; a batter's is fetched each time, his cap
// logo on the helmet. The back name is the card's stored picture, or else his lettered back name.
TEST_F(TPTimelineActorTest, TheTeamEmblemAndTheBackNameComeFromTheCustomisationSystem) {
    LooksStandIn looks;
    MatchBodyLookOutlet::Use(&looks);
    CompactTeamCustomizingData tc;
    tc.m_UsedCustomizing = true;
    TBAETeam team;
    Dress(SIPLAYER_ROLE::eSR_PITCHER, DEF_POSITION::ePDP_SSMAN, PLAYER_HAND::ePH_RTRH, &tc, &team);
    EXPECT_EQ(TextureOf(MaterialOf(AE::eAE_FLOGO, Mesh(IE::eIE_FLOGO) + "_Cloth")), "Uniform1");
    EXPECT_EQ(TextureOf(MaterialOf(AE::eAE_CLOGO, Mesh(IE::eIE_CAP_LOGO) + "_Cloth")), "Cap1");
    EXPECT_EQ(TextureOf(MaterialOf(AE::eAE_BNAME, Mesh(IE::eIE_BNAME) + "_Cloth")), "Stored1");
    ExpectColor(MaterialOf(AE::eAE_BNAME, Mesh(IE::eIE_BNAME) + "_Cloth")->GetColor("_Color"), 0, 0, 1);  // the name colour
    ASSERT_NE(team.UF_TEXTURE(), nullptr);
    Dress(SIPLAYER_ROLE::eSR_PITCHER, DEF_POSITION::ePDP_CFMAN, PLAYER_HAND::ePH_RTRH, &tc, &team);
    EXPECT_EQ(looks.emblemFetches, 1);  // the team keeps it for its next fielder
    EXPECT_EQ(TextureOf(MaterialOf(AE::eAE_FLOGO, Mesh(IE::eIE_FLOGO) + "_Cloth")), "Uniform1");

    looks.bStored = false;
    card.COSTUME_INFO()->m_BackName = "KIM";
    Dress(SIPLAYER_ROLE::eSR_BATTER, DEF_POSITION::ePDP_CFMAN, PLAYER_HAND::ePH_RTRH, &tc, &team);
    EXPECT_EQ(looks.emblemFetches, 2);
    EXPECT_EQ(TextureOf(MaterialOf(AE::eAE_CLOGO, Mesh(IE::eIE_HELMET_LOGO) + "_Cloth")), "Cap1");
    EXPECT_EQ(TextureOf(MaterialOf(AE::eAE_BNAME, Mesh(IE::eIE_BNAME) + "_Cloth")), "LetteredKIM");

    // A team that does not use its emblem keeps the logos of its part list.
    tc.m_UsedCustomizing = false;
    card.COSTUME_INFO()->m_BackName = "LEE";  // never lettered: the part stays bare
    Dress(SIPLAYER_ROLE::eSR_BATTER, DEF_POSITION::ePDP_CFMAN, PLAYER_HAND::ePH_RTRH, &tc, &team);
    EXPECT_EQ(looks.emblemFetches, 2);
    EXPECT_EQ(TextureOf(MaterialOf(AE::eAE_FLOGO, Mesh(IE::eIE_FLOGO) + "_Cloth")), "-");
    EXPECT_EQ(TextureOf(MaterialOf(AE::eAE_BNAME, Mesh(IE::eIE_BNAME) + "_Cloth")), "-");
    MatchBodyLookOutlet::Use(nullptr);
}

}  // namespace
}  // namespace ballpark::test
