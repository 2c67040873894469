// The formation tool: nine figures from their templates, the formation file written and read back in
// the tools folder, the last line deciding, and bad files or descriptions refused without a change.
#include "match/team/devtools/FormationTool.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/File.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/physics/Collider.h"
#include "match/physics/SCENE_LAYER.h"
#include "support/RegistryFixture.h"

namespace ballpark {
namespace {

// Gives a formation tool one template for its nine slots, runs a frame so that the figures stand
// in m_PlayerList, and then works on the tool through that list. Saving goes from the figures'
// positions to a line of text, and loading goes from the text back to the positions, UID and
// description. The refusal tests first set a known state and then check that a failed call has
// left it, or the folder, as it was. The mound test needs no file: it places the pitcher straight
// through the static SetPosition.
class FormationToolTest : public test::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        GameObject* figure = GameObject::CreateTemplate("Figure");
        tool = GameObject::Create("Tool")->AddComponent<FormationTool>();
        for (Ref<GameObject>* slot : {&tool->m_CATCHER, &tool->m_PITCHER, &tool->m_FBMAN, &tool->m_SBMAN, &tool->m_TBMAN,
                                      &tool->m_SSMAN, &tool->m_LFMAN, &tool->m_CFMAN, &tool->m_RFMAN})
            *slot = figure;
        // The slots are filled before this frame, after which the tests find nine figures in the
        // list.
        engine::PlayerLoop::RunFrame();
    }
    Vector3 At(std::size_t k) const { return tool->m_PlayerList[k]->transform()->position(); }
    FormationTool* tool = nullptr;
};

TEST_F(FormationToolTest, ALayoutIsSavedAsOneLineOf21FieldsAndLoadsBackAtGroundHeight) {
    ASSERT_EQ(tool->m_PlayerList.size(), 9u);
    EXPECT_EQ(tool->m_PlayerList[8]->name(), "m_RFMAN");
    // Figure k gets x = k and z = k + 0.5, so no two saved numbers are equal and a swapped pair or
    // axis would show.
    for (std::size_t k = 0; k < 9; ++k)
        tool->m_PlayerList[k]->transform()->position(Vector3(static_cast<float>(k), 2.0f, 0.5f + static_cast<float>(k)));
    tool->m_UID = 7;
    tool->m_Desc = "deep";
    ASSERT_TRUE(tool->OnSave());
    EXPECT_EQ(tool->FilePath(), dir / "tools/F7.txt");
    // UID, description, nine pairs of x and z and the closing 0 make 2 + 18 + 1 = 21 fields. The
    // height of 2 is not written, which is why loading gives 0.
    EXPECT_EQ(engine::File::ReadAllText(tool->FilePath()),
              "7,deep,0,0.5,1,1.5,2,2.5,3,3.5,4,4.5,5,5.5,6,6.5,7,7.5,8,8.5,0\n");
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "F7.txt Save Complete!!"));

    // Moved off its saved spot, so that only the file can bring figure 3 back to x 3 and z 3.5.
    tool->m_PlayerList[3]->transform()->position(Vector3(40, 1, 40));
    ASSERT_TRUE(tool->OnLoad());
    EXPECT_TRUE(At(3).Equals(Vector3(3, 0, 3.5f)));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "F7.txt Load Complete!!"));
}

TEST_F(FormationToolTest, TheLastLineDecidesAndABadLineAnywhereMovesNothing) {
    const std::string one = "3,a,1,1,2,2,3,3,4,4,5,5,6,6,7,7,8,8,9,9,0\n";
    const std::string two = "4,b,9,9,8,8,7,7,6,6,5,5,4,4,3,3,2,2,1,1\n";  // 20 fields: no end mark
    engine::File::WriteAllText(dir / "good.txt", one + two);
    tool->LoadFromFile(dir / "good.txt");
    EXPECT_EQ(tool->m_UID, 4u);
    EXPECT_EQ(tool->m_Desc, "b");
    EXPECT_TRUE(At(0).Equals(Vector3(9, 0, 9)));

    // Each text is paired with the place its error must name. The third has a valid first line,
    // and its second line splits into 22 fields because of the comma in the description.
    const struct {
        const char* text;
        const char* where;
    } bad[] = {
        {"5,c,1,1,2,2,3,3,4,4,5,5,6,6,7,7,8,8,9\n", "line 1"},            // 19 fields
        {"5,c,1,1,2,2,3,3,4,4,5,5,6,6,7,7,8,8,9,x,0\n", "line 1"},        // a field that is not a number
        {"5,c,1,1,2,2,3,3,4,4,5,5,6,6,7,7,8,8,9,9,0\n5,with,comma,1,1,2,2,3,3,4,4,5,5,6,6,7,7,8,8,9,9,0\n", "line 2"},
        {"", "no line"},
    };
    for (const auto& c : bad) {
        engine::File::WriteAllText(dir / "bad.txt", c.text);
        try {
            tool->LoadFromFile(dir / "bad.txt");
            ADD_FAILURE() << c.text;
        } catch (const FormationFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.txt"), std::string::npos) << e.what();
        }
        EXPECT_EQ(tool->m_UID, 4u);
        EXPECT_TRUE(At(0).Equals(Vector3(9, 0, 9)));
    }
}

TEST_F(FormationToolTest, ADescriptionWithACommaIsRefusedAndNoFileIsWritten) {
    tool->m_UID = 2;
    tool->m_Desc = "left,shift";
    EXPECT_FALSE(tool->OnSave());
    EXPECT_FALSE(engine::File::Exists(tool->FilePath()));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "must not hold a comma"));
}

TEST_F(FormationToolTest, APitcherInTheMoundBoxIsDroppedOntoTheMoundEdgesIncluded) {
    GameObject* mound = GameObject::Create("Mound");
    mound->layer(static_cast<int>(SCENE_LAYER::eSL_MOUND));
    auto* box = mound->AddComponent<BoxCollider>();
    // The box reaches from 14.75 to 21.25 in z and 3.25 to either side in x, and its top is at
    // 0.125 + 0.125 = 0.25. The last case, z = 22, lies outside and must bring the pitcher back
    // down to 0.
    box->center(Vector3(0, 0.125f, 18));
    box->size(Vector3(6.5f, 0.25f, 6.5f));
    const struct {
        Vector3 point;
        float height;
    } cases[] = {{{0, 0, 18.44f}, 0.25f}, {{3, 0, 15}, 0.25f}, {{-3, 0, 21}, 0.25f}, {{0, 0, 22}, 0.0f}};
    for (const auto& c : cases) {
        FormationTool::SetPosition(tool->m_PlayerList[1].get(), c.point);
        EXPECT_FLOAT_EQ(At(1).y, c.height) << c.point.x << " " << c.point.z;
    }
    tool->ApplyLook();
    const Vector3 forward = tool->m_PlayerList[1]->transform()->forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace ballpark
