// The customizing screen on the shipped sample tables and template, its requests arriving at the
// loopback game server double: the pages with their framings and turns, the look toggles, the back
// number and name entry, the three requests byte for byte and locked until answered, the answers
// overwriting the ace's look and storing its pictures, and the refused, cut and foreign answers
// changing nothing.
#include "ui/custom/TPUIGroup_Customizing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "data/ItemData.h"
#include "data/ItemManager.h"
#include "engine/io/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTargetTexture.h"
#include "engine/text/Format.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/DBManager.h"
#include "foundation/GameUtil.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "presentation/camera/CameraManager.h"
#include "support/TestTempDir.h"
#include "support/match/PlayEventRecorder.h"
#include "support/ui/BackNameShirt.h"
#include "support/ui/LoopbackUIScene.h"
#include "tables/NMStringTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/TBLSource.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/custom/EquipItemContentFiller.h"
#include "ui/custom/NameSystem.h"
#include "ui/custom/TPU_CustomizingPersonalEquip.h"
#include "ui/custom/TPageTeamLineUP.h"
#include "ui/framework/TPU_Popup.h"

namespace ballpark::test {
namespace {

using B = BTC_TYPE;
using P = UI_CUSTOMIZING_PAGE;
using CI = COSTUME_INVENTORY;
using server::PacketBody;

// The requests for the look, for the names with the back number, and for the equipment.
constexpr uint16_t kLook = 4046, kName = 4048, kEquip = 4050;
// The card's own id and its table id differ on purpose: a request that sent the table id would not
// match the expected bytes E9 03 00 00, which are 1001.
constexpr uint32_t kAceUID = 1001, kAceTbl = 10043;
constexpr uint32_t kGloveTbl = 90010001, kBatTbl = 90020001;

// The scene host's part in the input path: the template's control reports go to the UI manager.
class ToUIManager : public engine::Cloneable<ToUIManager, QuietPlayManager> {
public:
    // Carries the input field's text changes to the screen, so that text typed into the field
    // reaches the name maker.
    void OnValueChange(int32_t id, const std::string& text) override { TINFO::UI_MANAGER()->OnValueChange(id, text); }
};

// Gives each test an ace with known names and number, a view camera and one glove and one bat row.
// The screen itself is opened by the test, through Open or the detail popup's button.
class TPUIGroup_CustomizingTest : public LoopbackUIScene {
protected:
    // Tables and data path come before the base scene, and the globals before Connect. The ace is
    // added after the account, which says which card the ace is.
    void SetUp() override {
        ::setenv(DBManager::kPassPhraseEnvironment, "customizing-test-pass-phrase", 1);
        engine::Application::persistentDataPath(data.str());
        shipped = std::make_unique<TBLFolderSource>(std::string(BALLPARK_SOURCE_DIR) + "/assets", false);
        useShipped = std::make_unique<ScopedTBLSource>(*shipped);
        LoopbackUIScene::SetUp();
        auto db = std::make_unique<DBManager>();
        db->Initialize();
        db->OpenDataBase(7);  // the signed-in user's database, with the image tables
        R27_GLOBAL::DB_MANAGER(std::move(db));
        auto account = std::make_unique<TAccountManager>();
        // Despite the field's name, this is the table id 10043 and not the card's 1001. The check
        // on ACE_PLAYERCARD below confirms that the manager finds the ace with it.
        account->ACCOUNT_INFO().m_AceCardUID = kAceTbl;
        // Differs from the 900 and 800 in the accepted answers, so a balance taken from an answer
        // is visible.
        account->ACCOUNT_INFO().m_Point = 1000;
        account->ACCOUNT_INFO().m_TeamIndex = 10000001;
        TINFO::ACCOUNT(std::move(account));
        auto customize = std::make_unique<CustomizeSystem>();
        customize->PREFAB_NAME("UIPrefabs/CustomizeSystem");
        ASSERT_TRUE(customize->Initialize());
        TINFO::CUST_SYSTEM(std::move(customize));
        // Both cameras are attached before Initialize, and the manager is made global only after
        // it.
        GameObject* rig = GameObject::Create("CameraManager");
        cameras = rig->AddComponent<CameraManager>();
        cameras->GAME_CAMERA(GameObject::Create("GameCamera", rig->transform()));
        cameras->GAME_CAMERA()->AddComponent<engine::Camera>();
        cameras->VIEW_CAMERA(GameObject::Create("ViewCamera")->AddComponent<engine::Camera>());
        cameras->Initialize();
        TINFO::CAMMANAGER(cameras);
        // The UI manager owns the screen; group is a borrowed pointer, null until the screen is
        // first made and not to be used after it is destroyed.
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_CUSTOMIZING, [this] {
            auto made = std::make_unique<TPUIGroup_Customizing>();
            group = made.get();
            return made;
        });
        R27_GLOBAL::TPLAY_MANAGER(GameObject::Create("PlayManager")->AddComponent<ToUIManager>());
        MAKE_PLAYERCARD_INFO info;
        info.m_CardUID = kAceUID;
        info.m_TblCardID = kAceTbl;
        info.m_CardType = static_cast<uint8_t>(PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER);
        ace = R27_GLOBAL::PLAYERCARD_MANAGER()->AddPlayerCard(info);
        ASSERT_NE(ace, nullptr);
        ASSERT_EQ(R27_GLOBAL::PLAYERCARD_MANAGER()->ACE_PLAYERCARD(), ace);
        // The player name and the back name differ, so the tests can tell which of them goes where
        // in a request and which one fills the input field.
        Look().m_PlayerName = "KIM";
        Look().m_BackName = "K";
        Look().m_BackNo = 23;
        AddRow(kGloveTbl, EQUIP_ITEM_TYPE::E_GLOVE);
        AddRow(kBatTbl, EQUIP_ITEM_TYPE::E_BAT);
        Connect();
    }
    // The camera manager is a component of a scene object, so the global pointer is cleared before
    // the scene is torn down. The tables are released after it.
    void TearDown() override {
        TINFO::CAMMANAGER(nullptr);
        LoopbackUIScene::TearDown();
        useShipped.reset();
        ::unsetenv(DBManager::kPassPhraseEnvironment);
    }
    // The shared table needs a row for an item before the equipment page can sort that item under
    // glove or bat.
    static void AddRow(uint32_t uid, EQUIP_ITEM_TYPE equip) {
        SI_ITEM row;
        row.m_UID = uid;
        row.m_Grade = 1;
        row.m_Type = ITEM_TYPE::E_EQUIPPLAYER;
        row.m_EquipType = equip;
        SIItemTBL::m_ItemList().Add(uid, row);
    }
    // Slot 0 means carried but not worn; a higher number is the slot in which the item is worn.
    static void AddItem(uint32_t uid, uint32_t tbl, uint8_t slot) {
        ITEM_BASE item;
        item.m_UID = uid;
        item.m_tblID = tbl;
        item.m_Count = 1;
        item.m_EquipSlot = slot;
        R27_GLOBAL::ITEM_MANAGER()->InsertItem(item, false);
    }
    // The screen made current, as the detail popup's 433 does, until it takes input.
    void Open() {
        ui->AddUIGroup(TPUI_GROUP::eTG_CUSTOMIZING);
        ui->SetCurrentUIGroup(TPUI_GROUP::eTG_CUSTOMIZING);
        // Checked before the wait, whose condition uses group without a null test.
        ASSERT_NE(group, nullptr);
        ASSERT_TRUE(Until([&] { return !group->IsLocked() && group->PREVIEW() && group->PREVIEW()->SELECT_PLAYER(); }));
    }
    void Press(B button) { ui->OnClick(static_cast<int32_t>(button)); }
    // The ten number keys share one control id, and the digit travels as the second argument.
    void Digit(int digit) { ui->OnClick(static_cast<int32_t>(B::eBTC_CUSTOMIZING_SELECT_BACKNO), digit); }
    void Toggle(B control) { ui->OnValueChange(static_cast<int32_t>(control), true); }
    // The card's stored look, which changes when the server accepts an edit. Compare Working.
    PlayerCostumeData& Look() { return *ace->COSTUME_INFO(); }
    // The preview's copy, which the toggles edit and the look request sends. It is rebuilt from
    // the card on the way back to the menu, so ask for it again after a page change.
    PlayerCostumeData& Working() { return group->PREVIEW()->GetPCData(); }
    std::string PopupText() const { return ui->POPUP()->NoticeText(); }
    static std::string Formatted(uint32_t id, const std::string& value) { return Format(NMStringTBL::GetString(id), value); }
    // Where the view camera stands for a framing, from a second camera framed alike.
    Vector3 FramedAt(UIVIEW_CAMERA_RECTTYPE eType) {
        // The expected position is worked out by the framing code itself, on a camera of its own,
        // so the tests hold no coordinates and can compare exactly.
        auto* camera = GameObject::Create("Reference")->AddComponent<engine::Camera>();
        UIViewCameraManager reference;
        reference.Initialize(camera);
        reference.SetViewRect(eType, 1.0f);
        return camera->transform()->position();
    }
    Vector3 CameraAt() const { return cameras->VIEW_CAMERA()->transform()->position(); }
    // In degrees about the vertical axis: 0 shows the player's front, 180 the back.
    float Turn() const { return group->PREVIEW()->SPINER()->transform()->localRotation().eulerAngles().y; }
    // Asks for activeInHierarchy, so a panel switched on under a hidden main page counts as off. A
    // missing panel counts as off too.
    bool PanelOn(TPU_CustomizingMain::UI_PAGE panel) const {
        GameObject* go = group->MAIN_PAGE()->PAGE(panel);
        return go && go->activeInHierarchy();
    }
    // The 13 bytes every accepted look or name answer starts with.
    static PacketBody Head(uint32_t card, uint32_t gold = 900) { return PacketBody().U8(0).U32(gold).U32(card).U32(0); }
    // After the 13 bytes come the change count 4 at index 13 and the skin at 14, then ten face
    // bytes, one body byte, four item ids, the height and seven one-byte choices, the hand next to
    // last.
    static PacketBody LookBody(uint8_t skin, uint32_t face) {
        PacketBody b = Head(kAceUID).U8(4).U8(skin);
        // The values run from 10 to 19, so a shifted or swapped face byte shows: entry 9 must read
        // 19.
        for (int i = 0; i < 10; ++i) b.U8(static_cast<uint8_t>(10 + i));
        return b.U8(40).U32(1).U32(face).U32(3).U32(0).F32(0.25f).U8(1).U8(1).U8(2).U8(0).U8(1).U8(2).U8(1);
    }

    TestTempDir data{"customizing"};
    std::unique_ptr<TBLFolderSource> shipped;
    std::unique_ptr<ScopedTBLSource> useShipped;
    CameraManager* cameras = nullptr;
    TPUIGroup_Customizing* group = nullptr;
    PlayerCard* ace = nullptr;
};

TEST_F(TPUIGroup_CustomizingTest, TheDetailPopupsButtonOpensTheScreenAndItsExitDestroysIt) {
    ui->OnClick(static_cast<int32_t>(B::eBTC_DETAIL_POPUP_CUSTOMIZING));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(ui->CURR_UI(), group);
    EXPECT_TRUE(group->IsLocked()) << "locked until its fade-in ends";
    ASSERT_TRUE(Until([&] { return !group->IsLocked() && group->PAGE() == P::E_MAIN && group->PREVIEW()->SELECT_PLAYER(); }));
    EXPECT_TRUE(TINFO::CUST_SYSTEM()->FACE_CAMERA()->gameObject()->activeSelf());
    Press(B::eBTC_CUSTOMIZING_EXIT);
    // The preview is gone at once, while the group itself lives on until its exit has finished,
    // which the next line waits for.
    EXPECT_EQ(group->PREVIEW(), nullptr) << "the preview goes at once";
    ASSERT_TRUE(Until([&] { return ui->FindUIGroup(TPUI_GROUP::eTG_CUSTOMIZING) == nullptr; }));
    // By now the group is destroyed and the borrowed pointer is stale, so the check goes through
    // the customize system.
    EXPECT_FALSE(TINFO::CUST_SYSTEM()->FACE_CAMERA()->gameObject()->activeSelf());
}

// Walks through the pages in one session, so that each expectation also depends on the page before
// it being left properly.
TEST_F(TPUIGroup_CustomizingTest, EachPageHasItsPanelFramingAndTurn) {
    using U = UIVIEW_CAMERA_RECTTYPE;
    using Panel = TPU_CustomizingMain::UI_PAGE;
    struct Case {
        B button;
        P page;
        U framing;
        std::optional<float> turn;  // none: kept
        std::optional<Panel> panel;  // none: the equipment page
    };
    // The order matters. Back pages with turn 180 are followed by pages that must turn to 0, and
    // the glove page follows the back name page, so "kept" means 180 and a reset to 0 would be
    // noticed.
    const Case cases[] = {{B::eBTC_CUSTOMIZING_BACKNO, P::E_BACKNO, U::eUCR_CUSTOMIZING_FOCUS_BACKNO, 180.0f, Panel::E_BACKNO},
                          {B::eBTC_CUSTOMIZING_2MAIN, P::E_MAIN, U::eUCR_CUSTOMIZING_MAIN, 0.0f, Panel::E_MAIN},
                          {B::eBTC_CUSTOMIZING_BACKNAME, P::E_BACKNAME, U::eUCR_CUSTOMIZING_FOCUS_BACKNO, 180.0f, Panel::E_BACKNAME},
                          {B::eBTC_CUSTOMIZING_SKIN, P::E_SKIN, U::eUCR_CUSTOMIZING_FOCUS_FACE, 0.0f, Panel::E_SKIN},
                          {B::eBTC_CUSTOMIZING_BACKNO, P::E_BACKNO, U::eUCR_CUSTOMIZING_FOCUS_BACKNO, 180.0f, Panel::E_BACKNO},
                          {B::eBTC_CUSTOMIZING_HAIR, P::E_HAIR, U::eUCR_CUSTOMIZING_FOCUS_FACE, 0.0f, Panel::E_HAIR},
                          {B::eBTC_CUSTOMIZING_BACKNAME, P::E_BACKNAME, U::eUCR_CUSTOMIZING_FOCUS_BACKNO, 180.0f, Panel::E_BACKNAME},
                          {B::eBTC_CUSTOMIZING_GLOVE_EQUIP, P::E_EQUIP_GLOVE, U::eUCR_CUSTOMIZING_FOCUS_GLOVE, std::nullopt, std::nullopt},
                          {B::eBTC_CUSTOMIZING_BAT_EQUIP, P::E_EQUIP_BAT, U::eUCR_CUSTOMIZING_FOCUS_BAT, std::nullopt, std::nullopt}};
    Open();
    EXPECT_EQ(group->PAGE(), P::E_MAIN);
    EXPECT_EQ(CameraAt(), FramedAt(U::eUCR_CUSTOMIZING_MAIN));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        // Read before the press; for the two equipment pages this is the expected turn.
        const float before = Turn();
        Press(c.button);
        EXPECT_EQ(group->PAGE(), c.page);
        EXPECT_EQ(CameraAt(), FramedAt(c.framing));
        EXPECT_NEAR(Turn(), c.turn.value_or(before), 0.01f);
        // An empty optional equals no panel, so on the equipment pages the five main panels must
        // be off. On the others exactly the named one is on.
        for (int p = 0; p < 5; ++p) EXPECT_EQ(PanelOn(static_cast<Panel>(p)), c.panel == static_cast<Panel>(p)) << p;
        EXPECT_EQ(group->EQUIP_PAGE()->ROOT()->activeSelf(), !c.panel.has_value());
        // Only the bat page shows the player as a batter; the glove page just before it must not.
        EXPECT_EQ(group->IS_ATTACKER(), c.page == P::E_EQUIP_BAT);
    }
    EXPECT_EQ(group->EQUIP_PAGE()->SLOT_TYPE(), ITEM_EQUIP_SLOT::E_BAT);
}

TEST_F(TPUIGroup_CustomizingTest, ASkinSwitchResetsTheFaceAndLeavingUnconfirmedDropsTheEdit) {
    Open();
    Press(B::eBTC_CUSTOMIZING_SKIN);
    TPageTeamLineUP& view = *group->PREVIEW();
    // The fourth face is chosen next, and it is entry 3 of this list.
    ASSERT_GE(view.FACE_GROUP().size(), 4u);
    Toggle(B::eBTC_CUSTOMIZING_SELECT_FACE4);
    EXPECT_EQ(Working().Inventory(CI::eCI_FACE), view.FACE_GROUP()[3]);
    // Picks a skin other than the card's, 2 if the card has 1 and otherwise 1, so that the toggle
    // is a real switch.
    const auto skin = static_cast<int>(Look().m_SkinType) == 1 ? 2 : 1;
    // The skin controls have consecutive ids and the skin values start at 0, so skin 1 is the
    // control SELECT_SKIN2.
    Toggle(static_cast<B>(static_cast<int>(B::eBTC_CUSTOMIZING_SELECT_SKIN1) + skin));
    EXPECT_EQ(static_cast<int>(Working().m_SkinType), skin);
    EXPECT_EQ(Working().Inventory(CI::eCI_SKIN), view.GetCostumeItemID(CI::eCI_SKIN, skin));
    ASSERT_FALSE(view.FACE_GROUP().empty());
    // The list is read again after the switch, since faces depend on the skin. The fourth face
    // chosen before gives way to the new list's first.
    EXPECT_EQ(Working().Inventory(CI::eCI_FACE), view.FACE_GROUP()[0]);
    EXPECT_TRUE(group->MAIN_PAGE()->SKIN(skin)->isOn());
    // The toggles have to follow the reset too: the first face is lit and the fourth, which was
    // tapped, is not.
    EXPECT_TRUE(group->MAIN_PAGE()->FACE(0)->isOn());
    EXPECT_FALSE(group->MAIN_PAGE()->FACE(3)->isOn());
    Toggle(B::eBTC_CUSTOMIZING_SELECT_HAIR2);
    EXPECT_EQ(Working().Inventory(CI::eCI_HAIR), view.GetCostumeItemID(CI::eCI_HAIR, 1));
    // The main menu rebuilds the model from the card: the edit is gone, the card never changed.
    const uint32_t cardFace = Look().Inventory(CI::eCI_FACE);
    Press(B::eBTC_CUSTOMIZING_2MAIN);
    // Leaving without a confirm drops skin, face and hair together, and no request was sent on the
    // way.
    EXPECT_EQ(Working().m_SkinType, Look().m_SkinType);
    EXPECT_EQ(Working().Inventory(CI::eCI_FACE), cardFace);
    EXPECT_EQ(Working().Inventory(CI::eCI_HAIR), Look().Inventory(CI::eCI_HAIR));
    EXPECT_EQ(SentCount(kLook), 0u);
}

TEST_F(TPUIGroup_CustomizingTest, BackNumberKeysKeepTheLastTwoDigitsAndConfirmSendsTheNumberWithTheNames) {
    Open();
    Press(B::eBTC_CUSTOMIZING_BACKNO);
    // A key appends its digit and the last two digits stay: 7, then 70, then 705 cut to 05, which
    // is 5.
    Digit(7);
    EXPECT_EQ(group->EDIT_BACKNO(), 7);
    Digit(0);
    EXPECT_EQ(group->EDIT_BACKNO(), 70);
    Digit(5);
    EXPECT_EQ(group->EDIT_BACKNO(), 5);
    // Cleared: confirming shows 1101407 and sends nothing.
    Press(B::eBTC_CUSTOMIZING_CLEAR_BACKNO);
    // -1 stands for no number, which keeps it apart from 0, a number that can be entered.
    EXPECT_EQ(group->EDIT_BACKNO(), -1);
    Press(B::eBTC_CUSTOMIZING_CONFIRM_BACKNO);
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_SHOW_MESSAGE);
    EXPECT_EQ(PopupText(), NMStringTBL::GetString(TPUIGroup_Customizing::kNoBackNoString));
    ui->ClosePopupCase();
    EXPECT_EQ(SentCount(kName), 0u);
    // The first digit after clearing starts afresh: 2, then 23, with nothing left over from the
    // -1.
    Digit(2);
    Digit(3);
    Press(B::eBTC_CUSTOMIZING_CONFIRM_BACKNO);
    // Card 1001, then the back name "K" and the player name "KIM", then 0x17 for 23. A name is its
    // length in bytes and its UTF-16 units, so "K" has length 2 and "KIM" 6.
    EXPECT_EQ(SentBody(kName), (Bytes{0xE9, 0x03, 0x00, 0x00, 0x02, 0x00, 0x4B, 0x00, 0x06, 0x00, 0x4B, 0x00, 0x49, 0x00, 0x4D, 0x00, 0x17}));
    EXPECT_TRUE(group->IsLocked());
    // The screen is locked until the answer, so the second tap adds no request.
    Press(B::eBTC_CUSTOMIZING_CONFIRM_BACKNO);
    EXPECT_EQ(SentCount(kName), 1u);
}

TEST_F(TPUIGroup_CustomizingTest, ANameIsSentInUpperCaseAsBothNamesWithTheCurrentNumber) {
    Open();
    Press(B::eBTC_CUSTOMIZING_BACKNAME);
    Frames(2);  // the panel's controls start
    engine::InputField* input = group->MAIN_PAGE()->INPUT();
    ASSERT_NE(input, nullptr);
    // The field starts with the back name "K", not with the player name "KIM".
    EXPECT_EQ(input->text(), "K");
    struct Refused {
        const char* typed;
        uint32_t string;
    };
    // Too short and a refused character have different strings. Setting text replaces the field's
    // content, so the cases need no clearing in between.
    for (const Refused& r : {Refused{"a", 1101406}, Refused{"a-b", 1101425}}) {
        input->text(r.typed);
        Press(B::eBTC_CUSTOMIZING_CONFIRM_BACKNAME);
        EXPECT_EQ(Shown(), POPUP_CASE::ePC_SHOW_MESSAGE) << r.typed;
        EXPECT_EQ(PopupText(), NMStringTBL::GetString(r.string)) << r.typed;
        ui->ClosePopupCase();
    }
    EXPECT_EQ(SentCount(kName), 0u);
    // Type adds to the field, which still holds "a-b" from the refused case.
    input->text("");
    ASSERT_TRUE(input->Type("lee"));
    EXPECT_EQ(TINFO::CUST_SYSTEM()->BACKNAME_SYSTEM()->OriginalText(), "LEE");
    Press(B::eBTC_CUSTOMIZING_CONFIRM_BACKNAME);
    const Bytes lee = {0x06, 0x00, 0x4C, 0x00, 0x45, 0x00, 0x45, 0x00};
    // The typed name goes out twice, replacing the back name and the player name alike. The last
    // byte, 0x17, is the card's number 23, which this page doesn't edit.
    Bytes expected = {0xE9, 0x03, 0x00, 0x00};
    expected.insert(expected.end(), lee.begin(), lee.end());
    expected.insert(expected.end(), lee.begin(), lee.end());
    expected.push_back(0x17);
    EXPECT_EQ(SentBody(kName), expected);
}

TEST_F(TPUIGroup_CustomizingTest, TheBackNamePanelDressesTheShirtInTheTypedNameLive) {
    // The wearable back name and the worn uniform are both set up before the screen opens and
    // builds its player.
    AddWearableBackName();
    AddItem(5001, 51000010, 1);  // the first sample team's home uniform, worn
    Open();
    const auto shirtTexture = [&] { return WornBackName(group->PREVIEW()->SELECT_PLAYER()); };
    // Makes sure the shirt has a back name part at all. Otherwise the null texture expected next
    // would prove nothing.
    ASSERT_NE(group->PREVIEW()->SELECT_PLAYER()->GetAttachedEquip(ATTACH_EQUIP::eAE_BNAME), nullptr);
    EXPECT_EQ(shirtTexture(), nullptr) << "the menu's shirt wears the stored name picture";
    Press(B::eBTC_CUSTOMIZING_BACKNAME);
    const std::shared_ptr<engine::RenderTargetTexture> worn = shirtTexture();
    ASSERT_NE(worn, nullptr);
    // The shirt wears the maker's own target, so a later keystroke shows on it without rebuilding
    // the model.
    EXPECT_EQ(worn->target(), TINFO::CUST_SYSTEM()->BACKNAME_SYSTEM()->RTEXTURE());
    Frames(2);  // the panel's controls start
    const std::vector<uint8_t> k = worn->GetPixels32();
    // The comparison picture has the same length and is all zeros, so it takes one drawn pixel to
    // pass.
    EXPECT_NE(k, std::vector<uint8_t>(k.size(), 0)) << "the stored name shows";
    // Added behind the stored "K", this makes "KIM".
    ASSERT_TRUE(group->MAIN_PAGE()->INPUT()->Type("im"));
    Frames(1);
    EXPECT_EQ(TINFO::CUST_SYSTEM()->BACKNAME_SYSTEM()->OriginalText(), "KIM");
    EXPECT_NE(worn->GetPixels32(), k) << "the shirt follows the typed name";
    const NameSystem* maker = TINFO::CUST_SYSTEM()->BACKNAME_SYSTEM();
    EXPECT_TRUE(maker->CameraActive());
    Press(B::eBTC_CUSTOMIZING_2MAIN);
    EXPECT_EQ(shirtTexture(), nullptr) << "leaving unconfirmed rebuilds the model from the card";
    EXPECT_FALSE(maker->CameraActive()) << "the live picture ends with the name page";
}

TEST_F(TPUIGroup_CustomizingTest, TheLookRequestCarriesTheWorkingCopyAndLocksUntilItsAnswer) {
    Open();
    Press(B::eBTC_CUSTOMIZING_SKIN);
    // Filled in directly, without the toggles, so that nearly every field has a value that can be
    // recognised in the bytes.
    PlayerCostumeData& look = Working();
    look.m_SkinType = CS_SKIN_TYPE::E_WHITE;
    look.m_BSFaceValue.fill(50);
    look.m_BSBodyValue[0] = 29;
    look.m_CInventory = {101, 202, 303, 0};
    look.SetHeight(0.5f);
    look.m_UnderShirts = CS_UNDER_SHIRTS::E_USED;
    look.m_PantsType = CS_PANTS::eCP_NORMAL;
    look.m_GuardsType = CS_GUARDS::eCG_ALL;
    look.m_GogglesType = CS_GOGGLES::E_EQUIP;
    look.m_ArmbandType = CS_ARMBAND::E_BOTH;
    look.m_HandType = PLAYER_HAND::ePH_LTBH;
    look.m_FormType = 1;
    Press(B::eBTC_CUSTOMIZING_CONFIRM_SKIN);
    // Card 1001 in little-endian, then the skin.
    Bytes expected = {0xE9, 0x03, 0x00, 0x00, 0x02};
    expected.insert(expected.end(), 10, 50);
    expected.push_back(29);
    for (uint32_t id : {101u, 202u, 303u, 0u})
        expected.insert(expected.end(), {uint8_t(id), uint8_t(id >> 8), uint8_t(id >> 16), uint8_t(id >> 24)});
    // The height 0.5 is the float 0x3F000000, sent as 00 00 00 3F. Seven one-byte choices follow.
    expected.insert(expected.end(), {0x00, 0x00, 0x00, 0x3F, 0x01, 0x00, 0x03, 0x01, 0x03, 0x05, 0x01});
    const Bytes body = SentBody(kLook);
    // 4 for the card, 1 skin, 10 face, 1 body, 16 for four ids, 4 height and 7 choices make 43.
    EXPECT_EQ(body.size(), 43u);
    EXPECT_EQ(body, expected);
    // A second tap before the answer sends nothing.
    Press(B::eBTC_CUSTOMIZING_CONFIRM_HAIR);
    EXPECT_EQ(SentCount(kLook), 1u);
}

TEST_F(TPUIGroup_CustomizingTest, AnAcceptedLookOrNameOverwritesTheCardStoresItsPictureAndReturnsToTheMenu) {
    Open();
    CustomizeSystem& customize = *TINFO::CUST_SYSTEM();
    Press(B::eBTC_CUSTOMIZING_SKIN);
    Toggle(B::eBTC_CUSTOMIZING_SELECT_SKIN2);  // the black skin's faces
    Press(B::eBTC_CUSTOMIZING_CONFIRM_SKIN);
    ASSERT_FALSE(SentBody(kLook).empty());
    // The second face for the skin now chosen. Its index, 1, is also the toggle expected to be lit
    // after the answer.
    const uint32_t face = group->PREVIEW()->GetCostumeItemID(CI::eCI_FACE, 1);
    EXPECT_TRUE(Deliver(PACKET_TYPE::A_TEAMCARD_CUSTOMIZE, LookBody(1, face).bytes));
    // Waits because the return to the menu need not be finished when Deliver returns. The count 4
    // comes from the answer.
    ASSERT_TRUE(Until([&] { return group->PAGE() == P::E_MAIN && Look().m_ChangedCount == 4; }));
    EXPECT_FALSE(group->IsLocked());
    EXPECT_EQ(Look().m_SkinType, CS_SKIN_TYPE::E_BLACK);
    // The tenth face byte of the answer, 10 + 9.
    EXPECT_EQ(Look().m_BSFaceValue[9], 19);
    EXPECT_EQ(Look().Inventory(CI::eCI_FACE), face);
    EXPECT_FLOAT_EQ(Look().GetHeight(), 0.25f);
    EXPECT_EQ(Look().m_HandType, PLAYER_HAND::ePH_LTRH);
    EXPECT_EQ(Look().m_BackName, "K") << "the look answer leaves the names";
    // The answer carries the new balance, which replaces the 1000 set at the start; nothing is
    // subtracted on the client.
    EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().m_Point, 900u);
    EXPECT_NE(customize.GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_FACE, *ace), nullptr);
    // The menu was rebuilt from the card: the working copy is the new look.
    EXPECT_EQ(Working().Inventory(CI::eCI_FACE), face);
    EXPECT_TRUE(group->MAIN_PAGE()->FACE(1)->isOn());

    Press(B::eBTC_CUSTOMIZING_BACKNAME);
    group->MAIN_PAGE()->INPUT()->text("park");
    Press(B::eBTC_CUSTOMIZING_CONFIRM_BACKNAME);
    ASSERT_FALSE(SentBody(kName).empty());
    // The name answer shares the 13-byte head, then has the count, two names and the number.
    // Balance and count differ from the look answer's, so a leftover value would show.
    EXPECT_TRUE(Deliver(PACKET_TYPE::A_TEAMCARD_CUSTOMIZE_NAME, Head(kAceUID, 800).U8(5).Str("PARK").Str("PARK").U8(23).bytes));
    ASSERT_TRUE(Until([&] { return group->PAGE() == P::E_MAIN && Look().m_BackName == "PARK"; }));
    EXPECT_EQ(Look().m_PlayerName, "PARK");
    EXPECT_EQ(Look().m_ChangedCount, 5);
    EXPECT_NE(customize.GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_BACKNAME, *ace), nullptr);
    // The field is refilled from the card, so it shows the stored upper-case name and not the
    // typed "park".
    EXPECT_EQ(group->MAIN_PAGE()->INPUT()->text(), "PARK");
}

// Ten bad answers hit one open screen in turn. Each must unlock it and leave the card alone, so a
// change that slips through in one case also shows in the later ones.
TEST_F(TPUIGroup_CustomizingTest, RefusedCutGarbledAndForeignAnswersUnlockAndKeepTheLook) {
    struct Case {
        const char* what;
        PACKET_TYPE answer;
        B confirm;
        Bytes body;
        POPUP_CASE popup;  // ePC_NONE: no popup
        std::string text;
    };
    Bytes badSkin = LookBody(1, 7).bytes;
    badSkin[14] = 3;  // the skin byte: no skin
    Bytes badHand = LookBody(1, 7).bytes;
    // The hand is the next to last byte, and 6 is not one of its values.
    badHand[badHand.size() - 2] = 6;
    // An answer for another card unlocks without a popup. In the look case, byte 5 is the card's
    // lowest byte: 1001 is 0x03E9, and with 0x10 there it becomes 0x0310, which is 784. The cut
    // name announces 8 bytes and has 1.
    const Case cases[] = {
        {"look, no gold", PACKET_TYPE::A_TEAMCARD_CUSTOMIZE, B::eBTC_CUSTOMIZING_CONFIRM_SKIN, {2},
         POPUP_CASE::ePC_CUSTOMIZE_NOT_ENOUGH_MONEY, NMStringTBL::GetString(1100121)},
        {"look, refused", PACKET_TYPE::A_TEAMCARD_CUSTOMIZE, B::eBTC_CUSTOMIZING_CONFIRM_SKIN, {9},
         POPUP_CASE::ePC_NETWORK_ERROR, Formatted(558314, "9")},
        {"look, cut", PACKET_TYPE::A_TEAMCARD_CUSTOMIZE, B::eBTC_CUSTOMIZING_CONFIRM_SKIN, {0, 1, 2},
         POPUP_CASE::ePC_NETWORK_ERROR, Formatted(558314, "A_TEAMCARD_CUSTOMIZE")},
        {"look, skin 3", PACKET_TYPE::A_TEAMCARD_CUSTOMIZE, B::eBTC_CUSTOMIZING_CONFIRM_SKIN, badSkin,
         POPUP_CASE::ePC_NETWORK_ERROR, Formatted(558314, "A_TEAMCARD_CUSTOMIZE")},
        {"look, hand 6", PACKET_TYPE::A_TEAMCARD_CUSTOMIZE, B::eBTC_CUSTOMIZING_CONFIRM_HAIR, badHand,
         POPUP_CASE::ePC_NETWORK_ERROR, Formatted(558314, "A_TEAMCARD_CUSTOMIZE")},
        {"look, another card", PACKET_TYPE::A_TEAMCARD_CUSTOMIZE, B::eBTC_CUSTOMIZING_CONFIRM_SKIN,
         [] { Bytes b = LookBody(1, 7).bytes; b[5] = 0x10; return b; }(), POPUP_CASE::ePC_NONE, ""},
        {"name, no gold", PACKET_TYPE::A_TEAMCARD_CUSTOMIZE_NAME, B::eBTC_CUSTOMIZING_CONFIRM_BACKNO, {2},
         POPUP_CASE::ePC_CUSTOMIZE_NOT_ENOUGH_MONEY, NMStringTBL::GetString(1100121)},
        {"name, refused", PACKET_TYPE::A_TEAMCARD_CUSTOMIZE_NAME, B::eBTC_CUSTOMIZING_CONFIRM_BACKNO, {5},
         POPUP_CASE::ePC_NETWORK_ERROR, Formatted(1101376, "5")},
        {"name, cut", PACKET_TYPE::A_TEAMCARD_CUSTOMIZE_NAME, B::eBTC_CUSTOMIZING_CONFIRM_BACKNO,
         Head(kAceUID).U8(1).U16(8).U8('P').bytes, POPUP_CASE::ePC_NETWORK_ERROR, Formatted(1101376, "A_TEAMCARD_CUSTOMIZE_NAME")},
        {"name, another card", PACKET_TYPE::A_TEAMCARD_CUSTOMIZE_NAME, B::eBTC_CUSTOMIZING_CONFIRM_BACKNO,
         Head(77).U8(1).Str("X").Str("X").U8(1).bytes, POPUP_CASE::ePC_NONE, ""},
    };
    Open();
    // A copy, as Look returns the live card and would compare equal to itself after a change.
    const PlayerCostumeData before = [&] {
        PlayerCostumeData copy;
        copy.CopyData(Look());
        return copy;
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Press(c.confirm);
        // Shows that a request is waiting. Without this, finding the screen unlocked after the
        // answer would prove nothing.
        ASSERT_TRUE(group->IsLocked());
        EXPECT_TRUE(Deliver(c.answer, c.body));
        EXPECT_FALSE(group->IsLocked());
        EXPECT_EQ(Shown(), c.popup);
        if (c.popup != POPUP_CASE::ePC_NONE) {
            EXPECT_EQ(PopupText(), c.text);
        }
        // Runs for the cases without a popup as well, so the next case starts with none shown.
        ui->ClosePopupCase();
        EXPECT_EQ(Look().m_SkinType, before.m_SkinType);
        EXPECT_EQ(Look().m_CInventory, before.m_CInventory);
        EXPECT_EQ(Look().m_HandType, before.m_HandType);
        EXPECT_EQ(Look().m_BackName, "K");
        EXPECT_EQ(Look().m_ChangedCount, before.m_ChangedCount);
    }
}

// Three gloves, one of them worn, and a bat that isn't worn: the first list has a slot to send,
// the second has none. The last part refuses an equip.
TEST_F(TPUIGroup_CustomizingTest, TheEquipPageOffersTheChangeOnlyForAnotherItemAndSendsTheWornSlot) {
    AddItem(501, kGloveTbl, 0);
    AddItem(502, kGloveTbl, 0);
    AddItem(503, kGloveTbl, 1);  // worn, entry 2
    AddItem(601, kBatTbl, 0);
    Open();
    Press(B::eBTC_CUSTOMIZING_GLOVE_EQUIP);
    TPU_CustomizingPersonalEquip& page = *group->EQUIP_PAGE();
    // The list has 12 entries although there are three gloves, so the entries behind them hold no
    // item.
    EXPECT_EQ(page.FILLER()->ENTRY_COUNT(), 12);
    EXPECT_EQ(page.EQUIPED_SLOT(), 1);
    EXPECT_EQ(page.EQUIPED_SLOT_INDEX(), 2);
    // Nothing is chosen yet, so there is nothing to change to; the button is off and has its grey
    // colour.
    EXPECT_FALSE(page.CHANGE_BUTTON()->interactable());
    EXPECT_EQ(page.CHANGE_BUTTON_IMAGE()->color(), GameUtil::HexToColor("7d899a"));
    // The second argument is the entry's index: 0 is item 501, which is not the worn one, so the
    // button comes on.
    ui->OnValueChange(static_cast<int32_t>(B::eBTC_PERSONAL_EQUIP_SELECT), 0);
    EXPECT_TRUE(page.CHANGE_BUTTON()->interactable());
    EXPECT_EQ(page.CHANGE_BUTTON_IMAGE()->color(), GameUtil::HexToColor("F98806"));
    ASSERT_NE(group->SELECT_ITEM(), nullptr);
    EXPECT_EQ(group->SELECT_ITEM()->ITEM_INFO().m_UID, 501u);
    EXPECT_EQ(page.GetSelectedItem(-1), nullptr);
    // Index 3 is the first entry without a glove. It lies within the 12 entries but gives no item.
    EXPECT_EQ(page.GetSelectedItem(3), nullptr);
    Press(B::eBTC_PERSONAL_EQUIP_CONFIRM);
    // Card 1001, slot 1, then item 501 as F5 01 00 00. The slot is the one item 503 is worn in, as
    // the chosen item has slot 0.
    EXPECT_EQ(SentBody(kEquip), (Bytes{0xE9, 0x03, 0x00, 0x00, 0x01, 0xF5, 0x01, 0x00, 0x00}));
    EXPECT_TRUE(group->IsLocked());
    // Card, slot, new item 501, result 0, and the item that was taken off, 503.
    EXPECT_TRUE(Deliver(PACKET_TYPE::A_ITEM_EQUIP, PacketBody().U32(kAceUID).U8(1).U32(501).U8(0).U32(503).bytes));
    EXPECT_EQ(group->PAGE(), P::E_MAIN);
    EXPECT_FALSE(group->IsLocked());
    EXPECT_EQ(R27_GLOBAL::ITEM_MANAGER()->GetItem(501)->ITEM_INFO().m_EquipSlot, 1);
    // Both items are updated from the one answer, so the slot isn't held by two gloves at once.
    EXPECT_EQ(R27_GLOBAL::ITEM_MANAGER()->GetItem(503)->ITEM_INFO().m_EquipSlot, 0);

    // A bat list with none worn has no slot: the choice is shown, nothing is sent.
    Press(B::eBTC_CUSTOMIZING_BAT_EQUIP);
    EXPECT_EQ(page.EQUIPED_SLOT(), TPU_CustomizingPersonalEquip::kNoSlot);
    EXPECT_EQ(page.FILLER()->SELECTED_INDEX(), -1) << "the glove list's choice does not carry over";
    EXPECT_FALSE(page.CHANGE_BUTTON()->interactable());
    ui->OnValueChange(static_cast<int32_t>(B::eBTC_PERSONAL_EQUIP_SELECT), 0);
    Press(B::eBTC_PERSONAL_EQUIP_CONFIRM);
    EXPECT_FALSE(group->IsLocked());
    // Still the one glove request; confirming the bat added none.
    EXPECT_EQ(SentCount(kEquip), 1u);
    // A refused equip shows 1101377 with the result.
    Press(B::eBTC_CUSTOMIZING_GLOVE_EQUIP);
    // Item 502. Since the accepted change 501 is worn, so entry 0 would no longer be a different
    // item.
    ui->OnValueChange(static_cast<int32_t>(B::eBTC_PERSONAL_EQUIP_SELECT), 1);
    Press(B::eBTC_PERSONAL_EQUIP_CONFIRM);
    ASSERT_TRUE(group->IsLocked());
    // The result, 3, comes after the item, as in the accepted answer, so a refused equip still has
    // its full length.
    EXPECT_TRUE(Deliver(PACKET_TYPE::A_ITEM_EQUIP, PacketBody().U32(kAceUID).U8(1).U32(502).U8(3).U32(0).bytes));
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_TEAM_EQUIP_ERROR);
    EXPECT_EQ(PopupText(), Formatted(1101377, "3"));
    EXPECT_FALSE(group->IsLocked());
    EXPECT_EQ(R27_GLOBAL::ITEM_MANAGER()->GetItem(502)->ITEM_INFO().m_EquipSlot, 0);
}

}  // namespace
}  // namespace ballpark::test
