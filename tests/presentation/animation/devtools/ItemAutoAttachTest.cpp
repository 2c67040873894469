// The item auto-attach tool: the attach file's lines and errors, the dressing from it on a model's
// own bones, the pitching forms' clip sets, and the tool variant's hands by handedness.
#include "presentation/animation/devtools/ItemAutoAttach.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "foundation/CacheFixture.h"
#include "match/players/PitcherAnimOverrider.h"
#include "support/TestTempDir.h"

namespace ballpark {
namespace {

using A = ATTACH_EQUIP;

// Dresses throwaway models with item parts and clip sets, then looks at the model's children,
// bones and clips. The fixture points the persistent data path at a temp folder, so the attach
// file that a test writes is the one `BuildFromFile` reads. The model and the part share only the
// bone "Hip", which makes both a found and a lacking bone visible. The two parser tests need none
// of this and run on plain text, outside the fixture.
class ItemAutoAttachTest : public test::CacheFixture {
protected:
    void SetUp() override {
        CacheFixture::SetUp();
        engine::Application::persistentDataPath(dir.str());
    }
    void TearDown() override {
        // Torn down in the reverse order of `SetUp`: the path first, then the cache.
        engine::Application::Reset();
        CacheFixture::TearDown();
    }
    // A model with two bones and an animator whose pitch state plays the clip "P_RO_throw_1".
    static GameObject* Model(const char* name = "Model") {
        GameObject* model = GameObject::Create(name);
        GameObject::Create("Hip", model->transform());
        GameObject::Create("Hand", model->transform());
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddLayer("Base Layer");
        // State and clip start with the same name. A replaced clip changes only the clip's name,
        // so the state can still be found while its motion tells which set is in use.
        controller->AddState(engine::AnimatorState("P_RO_throw_1", {"P_RO_throw_1", 2.0f, false, {}}));
        model->AddComponent<Animator>()->runtimeAnimatorController(controller);
        return model;
    }
    // A part template of one skinned mesh bound to "Hip" and "Tail".
    static GameObject* Part(const std::string& mesh) {
        // Made as a template, so a dressing has to work on copies of it. "Tail" has no counterpart
        // in `Model()`, whose bones are "Hip" and "Hand".
        GameObject* root = GameObject::CreateTemplate("Part");
        GameObject* hip = GameObject::Create("Hip", root->transform());
        GameObject* tail = GameObject::Create("Tail", root->transform());
        auto* skin = GameObject::Create(mesh, root->transform())->AddComponent<engine::SkinnedMeshRenderer>();
        skin->sharedMesh(std::make_shared<Mesh>(mesh));
        skin->bones({hip->transform(), tail->transform()});
        // Dressing from the file keeps this value, while the tool variant ends with `Off`, so the
        // setting tells the two ways apart.
        skin->shadowCastingMode(engine::ShadowCastingMode::TwoSided);
        return root;
    }
    static void AddPart(uint32_t id, const std::string& mesh) {
        // The id in an attach line becomes the resource path: 10 is looked up as "ItemA/10".
        engine::Resources::Add("ItemA/" + std::to_string(id), std::make_shared<engine::TemplateAsset>("Part", Part(mesh)));
    }
    static std::string ClipOfPitch(GameObject* model) {
        // Looked up by the state's name, which stays the same when the clip under it is replaced.
        const engine::AnimatorState* state =
            model->GetComponent<Animator>()->runtimeAnimatorController()->FindState(0, Animator::StringToHash("P_RO_throw_1"));
        return state ? state->motion.name : "(no state)";
    }
    static int Children(GameObject* model, const std::string& name) {
        // Counts direct children only. A slot gives just its newest part, so this is how the tests
        // see the earlier ones that remain on the model.
        int count = 0;
        for (int i = 0; i < model->transform()->childCount(); ++i)
            if (model->transform()->GetChild(i)->gameObject()->name() == name) ++count;
        return count;
    }

    test::TestTempDir dir{"attach"};
};

TEST(AttachFileTest, LinesGiveSlotAndIdByNameOrNumber) {
    // The literals are split after the separator because a hex escape takes every hex digit that
    // follows: "\x8D10" would be read as one character. The text also mixes a byte order mark,
    // "\r\n", a lone "\r" and "\n" as line ends, and a third field that is ignored.
    const std::string text =
        "\xEF\xBB\xBF" "eAE_BAT\xE3\x86\x8D" "10\r\n"
        "\n"
        "10\xE3\x86\x8D" "0\xE3\x86\x8Dnotes\r"
        "eAE_CAP\xE3\x86\x8D-5\n";
    const std::vector<AttachFileEntry> entries = ReadAttachFile("f.txt", text);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].eSlot, A::eAE_BAT);
    EXPECT_EQ(entries[0].itemID, 10);
    EXPECT_EQ(entries[1].eSlot, A::eAE_BAT);
    EXPECT_EQ(entries[1].itemID, 0);
    EXPECT_EQ(entries[2].eSlot, A::eAE_CAP);
    EXPECT_EQ(entries[2].itemID, -5);
    // The blank second line makes no entry but still counts, so the fourth line is the third entry
    // and reports 4.
    EXPECT_EQ(entries[2].line, 4);
    EXPECT_TRUE(ReadAttachFile("f.txt", "").empty());
}

TEST(AttachFileTest, ABadLineIsAnErrorNamingFileAndLine) {
    struct Case {
        const char* line;
        const char* why;
    };
    // 2147483648 is one more than the largest int32, so it must be refused and not wrapped to a
    // negative id.
    for (const Case c : {Case{"eae_bat\xE3\x86\x8D" "10", "a case mismatch"}, Case{"eAE_MAX\xE3\x86\x8D" "1", "no slot"},
                         Case{"24\xE3\x86\x8D" "1", "past the slots"}, Case{"-1\xE3\x86\x8D" "1", "before the slots"},
                         Case{"eAE_BAT", "one field"}, Case{"eAE_BAT\xE3\x86\x8D" "1x", "no number"},
                         Case{"eAE_BAT\xE3\x86\x8D" "2147483648", "past int32"}, Case{"eAE_BAT,10", "another separator"}}) {
        SCOPED_TRACE(c.why);
        try {
            ReadAttachFile("attach.txt", std::string("eAE_CAP\xE3\x86\x8D" "1\n") + c.line + "\n");
            ADD_FAILURE() << "accepted";
        } catch (const AttachFileError& e) {
            EXPECT_NE(std::string(e.what()).find("attach.txt: line 2"), std::string::npos) << e.what();
        }
    }
}

TEST_F(ItemAutoAttachTest, TheFileFillsOneSlotPerLineOnTheModelsOwnBones) {
    AddPart(10, "Bat");
    AddPart(11, "Bat2");
    GameObject* model = Model();
    auto* attach = model->AddComponent<ItemAutoAttach>();
    attach->BuildPlayer();
    engine::Directory::CreateDirectory(dir.str() + "/tools");
    // Line by line: slot `eAE_BAT` by name gets part 10, the same slot by number gets part 11, the
    // cap gets id 0, and the face gets id 99, for which no part was added.
    engine::File::WriteAllText(ItemAutoAttach::FilePath(),
                               "eAE_BAT\xE3\x86\x8D" "10\n10\xE3\x86\x8D" "11\neAE_CAP\xE3\x86\x8D" "0\neAE_FACE\xE3\x86\x8D" "99\n");
    ASSERT_TRUE(attach->BuildFromFile());
    EXPECT_EQ(ItemAutoAttach::FilePath(), dir.str() + "/tools/ItemAutoAttach.txt");

    // The name and the number are one slot; the later line's part is in it, both stay on the model.
    GameObject* bat = attach->GetEquip(A::eAE_BAT);
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(bat->name(), "Bat2");
    EXPECT_EQ(Children(model, "Bat"), 1);
    EXPECT_EQ(attach->GetEquip(A::eAE_CAP), nullptr) << "id 0 leaves the slot empty";
    EXPECT_EQ(attach->GetEquip(A::eAE_FACE), nullptr) << "a part without a template leaves its slot empty";
    // Empty slots are left out of this list, unlike in `ItemAttachList`, which keeps them as
    // nulls.
    EXPECT_EQ(attach->BuildAttachList(), std::vector<GameObject*>{bat});

    auto* skin = bat->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_EQ(skin->bones().size(), 2u);
    // Bones are matched by name and rebound: the part's own "Hip" is swapped for the model's, so
    // the mesh follows the model's pose.
    EXPECT_EQ(skin->bones()[0], model->transform()->Find("Hip"));
    EXPECT_EQ(skin->bones()[1], nullptr) << "a bone the model lacks stays empty";
    EXPECT_EQ(skin->shadowCastingMode(), engine::ShadowCastingMode::TwoSided) << "the source's settings";
    EXPECT_EQ(GameObject::Find("Part"), nullptr) << "the template copies are gone";

    // Again: the parts are added again, the slot holds the newest.
    ASSERT_TRUE(attach->BuildFromFile());
    EXPECT_EQ(Children(model, "Bat2"), 2);
    EXPECT_NE(attach->GetEquip(A::eAE_BAT), bat);

    // A bad file changes nothing; a missing one dresses nothing.
    GameObject* kept = attach->GetEquip(A::eAE_BAT);
    // The first line is valid and the second has a wrong case. The cap slot still being empty
    // afterwards shows that the whole file is parsed before any slot changes.
    engine::File::WriteAllText(ItemAutoAttach::FilePath(), "eAE_CAP\xE3\x86\x8D" "10\neAE_Bat\xE3\x86\x8D" "10\n");
    EXPECT_THROW(attach->BuildFromFile(), AttachFileError);
    EXPECT_EQ(attach->GetEquip(A::eAE_BAT), kept);
    EXPECT_EQ(attach->GetEquip(A::eAE_CAP), nullptr);
    engine::File::Delete(ItemAutoAttach::FilePath());
    // A missing file is an ordinary result, told by false, where a bad one throws.
    EXPECT_FALSE(attach->BuildFromFile());
    EXPECT_EQ(attach->GetEquip(A::eAE_BAT), kept);
}

TEST_F(ItemAutoAttachTest, APitcherTakesTheClipSetOfItsFormAndOtherRolesKeepTheirClips) {
    for (const char* path : {PitcherAnimOverrider::kSideTemplate, PitcherAnimOverrider::kUnderTemplate}) {
        GameObject* root = AddTemplate(path, "Overrider");
        // The clip is named after its template's path, so the clip found on the model tells which
        // set it came from.
        root->AddComponent<PitcherAnimOverrider>()->m_P_throw_1 = {std::string(path) + " throw", 1.0f, false, {}};
    }
    struct Case {
        SIPLAYER_ROLE eRole;
        PITCHER_HAND eHand;
        std::string clip;
    };
    const std::string side = std::string(PitcherAnimOverrider::kSideTemplate) + " throw";
    const std::string under = std::string(PitcherAnimOverrider::kUnderTemplate) + " throw";
    using R = SIPLAYER_ROLE;
    using H = PITCHER_HAND;
    // Overhand forms keep the model's own clip for either hand. The catcher has a sidearm hand set
    // as well, which shows that the role decides before the form does.
    for (const Case& c : {Case{R::eSR_PITCHER, H::ePH_RP_OVER, "P_RO_throw_1"}, Case{R::eSR_PITCHER, H::ePH_LP_OVER, "P_RO_throw_1"},
                          Case{R::eSR_PITCHER, H::ePH_RP_SIDE, side}, Case{R::eSR_PITCHER, H::ePH_LP_SIDE, side},
                          Case{R::eSR_PITCHER, H::ePH_RP_UNDER, under}, Case{R::eSR_PITCHER, H::ePH_LP_UNDER, under},
                          Case{R::eSR_CATCHER, H::ePH_RP_SIDE, "P_RO_throw_1"}}) {
        SCOPED_TRACE(static_cast<int>(c.eHand));
        GameObject* model = Model();
        auto* attach = model->AddComponent<ItemAutoAttach>();
        // Role and form are set before the build, which picks the clip set from them.
        attach->m_PlayerRole = c.eRole;
        attach->m_PitcherHand = c.eHand;
        attach->BuildPlayer();
        EXPECT_EQ(ClipOfPitch(model), c.clip);
        EXPECT_EQ(GameObject::Find("Overrider"), nullptr) << "the clip set's copy is gone";
    }
}

TEST_F(ItemAutoAttachTest, TheToolTakesTheBareHandAndTheGloveOfItsHandedness) {
    GameObject* model = Model();
    auto* tool = model->AddComponent<ItemAutoAttach_Tool>();
    tool->m_PlayerRole = SIPLAYER_ROLE::eSR_CATCHER;
    tool->m_CAP = Part("Cap");
    tool->m_HAND_L = Part("HandL");
    tool->m_HAND_R = Part("HandR");
    tool->m_HAND_L_GLOVE = Part("GloveL");
    tool->m_HAND_R_GLOVE = Part("GloveR");
    const auto names = [](const std::vector<GameObject*>& parts) {
        std::vector<std::string> out;
        for (GameObject* p : parts) out.push_back(p->name());
        return out;
    };
    tool->m_bLeftHand = true;
    // The glove goes on the opposite hand: left-handed gives a bare left hand and a right glove.
    EXPECT_EQ(names(tool->BuildPlayer()), (std::vector<std::string>{"Cap", "HandL", "GloveR"}));
    tool->m_bLeftHand = false;
    const std::vector<GameObject*> right = tool->BuildPlayer();
    // The second build returns only its own three parts, none from the build before.
    EXPECT_EQ(names(right), (std::vector<std::string>{"Cap", "HandR", "GloveL"}));
    auto* skin = right[0]->GetComponent<engine::SkinnedMeshRenderer>();
    // The template's `TwoSided` is overridden here.
    EXPECT_EQ(skin->shadowCastingMode(), engine::ShadowCastingMode::Off);
    EXPECT_TRUE(skin->updateWhenOffscreen());

    ItemAttachList& list = *GameObject::Create("List")->AddComponent<ItemAttachList>();
    list.m_FACE = tool->m_CAP;
    const std::vector<GameObject*> gathered = list.BuildAttachList();
    // Nine entries with only the face set: empty places stay in the list as nulls, so an index
    // keeps its meaning and the face is at 1.
    ASSERT_EQ(gathered.size(), 9u);
    EXPECT_EQ(gathered[0], nullptr);
    EXPECT_EQ(gathered[1], tool->m_CAP.get());
    list.ClearAttachList();
    EXPECT_TRUE(list.m_AttachList.empty());
}

}  // namespace
}  // namespace ballpark
