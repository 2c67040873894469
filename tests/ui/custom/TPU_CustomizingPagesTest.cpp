// The customizing pages' marking on the shipped template (the main page) and on a small panel
// (the team screen's look panel): exactly the given toggles on, -1 leaving a row off, and the
// equipment pages showing none of the main page's panels.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Toggle.h"
#include "support/ui/UIManagerScene.h"
#include "ui/custom/TPU_CustomizingMain.h"
#include "ui/custom/TPU_TeamInfoCustomizing.h"
#include "ui/framework/TPUIGroup.h"

namespace ballpark::test {
namespace {

using P = UI_CUSTOMIZING_PAGE;
using Panel = TPU_CustomizingMain::UI_PAGE;

class TPU_CustomizingPagesTest : public UIManagerScene {};

TEST_F(TPU_CustomizingPagesTest, TheMainPageMarksTheGivenLookAndShowsOnePanelAPage) {
    // The screen is loaded by resource path and the page is bound to its "Main" child. The
    // assertion has to come first, because the next lines go through the pointer.
    GameObject* screen = TPUIGroup::LoadUIPrefab("UIPrefabs/UpperUIGroupCustomizing");
    ASSERT_NE(screen, nullptr);
    TPU_CustomizingMain main;
    main.SetUIObject(screen->transform()->Find("Main"));
    // The arguments are skin, face, hair and beard, then the name. With hair at -1 no index
    // matches, so all four hair toggles are expected off while the other rows have one on.
    main.FillData(1, 3, -1, 2, "AB");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(main.SKIN(i)->isOn(), i == 1) << i;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(main.FACE(i)->isOn(), i == 3) << i;
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(main.HAIR(i)->isOn()) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(main.BEARD(i)->isOn(), i == 2) << i;
    // The input field takes lower case as typed, and CUR_INPUT_TEXT gives it back in upper case.
    main.INPUT()->text("kim");
    EXPECT_EQ(main.CUR_INPUT_TEXT(), "KIM");
    // Each page is paired with the one panel it should show. E_MAX equals none of the five panels
    // checked, so for the glove and bat pages every panel is expected inactive.
    const std::pair<P, Panel> shown[] = {{P::E_MAIN, Panel::E_MAIN}, {P::E_BACKNAME, Panel::E_BACKNAME},
                                         {P::E_BACKNO, Panel::E_BACKNO}, {P::E_SKIN, Panel::E_SKIN},
                                         {P::E_HAIR, Panel::E_HAIR}, {P::E_EQUIP_GLOVE, Panel::E_MAX},
                                         {P::E_EQUIP_BAT, Panel::E_MAX}};
    // The same object goes through the pages in turn, so each step also checks that the previous
    // page's panel was hidden again.
    for (auto [page, panel] : shown) {
        main.SetPage(page);
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(main.PAGE(static_cast<Panel>(p))->activeSelf(), static_cast<Panel>(p) == panel)
                << static_cast<int>(page) << " " << p;
    }
}

TEST_F(TPU_CustomizingPagesTest, TheTeamScreenPanelMarksItsFourRowsUnderItsOwnPaths) {
    GameObject* root = GameObject::Create("Panel");
    const std::pair<const char*, int> rows[] = {{"SkinAndFaceGroup/SkinGroup", 3}, {"SkinAndFaceGroup/FaceGroup", 10},
                                                {"HairAndBeardGroup/HairGroup", 4}, {"HairAndBeardGroup/BeardGroup", 4}};
    for (auto [path, count] : rows) {
        Transform* parent = root->transform();
        std::string rest = path;
        // Walks the path one name at a time. For "SkinAndFaceGroup/FaceGroup" the first pass takes
        // the part before the slash; the second finds no slash, takes what remains and empties
        // rest, which ends the loop.
        for (size_t slash; (slash = rest.find('/')) != std::string::npos || !rest.empty();) {
            const std::string name = rest.substr(0, slash);
            Transform* child = parent->Find(name);
            // An existing child is reused, so FaceGroup lands beside SkinGroup under a single
            // SkinAndFaceGroup.
            parent = child ? child : GameObject::Create(name, parent)->transform();
            rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        }
        // Every toggle starts on, so the ones expected off below prove that FillData switched them
        // off.
        for (int i = 0; i < count; ++i)
            GameObject::Create("Item" + std::to_string(i), parent)->AddComponent<engine::Toggle>()->isOn(true);
    }
    TPU_TeamInfoCustomizing panel;
    panel.SetUIObject(root->transform());
    // Face 9 is the last of its row and hair 0 the first, which covers both ends; 0 must select an
    // item, and only -1 clears the row.
    panel.FillData(2, 9, 0, -1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(panel.SKIN(i)->isOn(), i == 2) << i;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(panel.FACE(i)->isOn(), i == 9) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(panel.HAIR(i)->isOn(), i == 0) << i;
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(panel.BEARD(i)->isOn()) << i;
}

}  // namespace
}  // namespace ballpark::test
