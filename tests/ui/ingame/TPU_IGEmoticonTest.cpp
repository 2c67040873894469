// The emoticon panel on the shipped "Emoticon" template in a match whose away side is the user's:
// the list and the on/off option, the bubbles on their up and down anchors, a second emoticon in a
// shown bubble, and types outside the eight.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/TINFO.h"
#include "match/realtime/RTPlayManager.h"
#include "support/ui/ShippedWidgetMatchFixture.h"
#include "support/ui/ShippedWidgetOnCanvas.h"
#include "ui/ingame/TPU_IGEmoticon.h"

namespace ballpark {
namespace {

using GOM = GAME_OPTION_MANAGER;
using S = TMATCHPLAYER_STATE;

// Binds one TPU_IGEmoticon to the shipped template and reads the outcome back from the engine
// objects: sprite names, active flags, parents and rotations. Each test starts from a running
// match, since SetUp adds the sides and starts the match before it loads and binds the template.
// Calls on the panel are made directly, with no frames run between them, so a bubble's fade stays
// in the state the last call left. Side 0 is away, the user's, and side 1 is home. The on/off
// option lives in GAME_OPTION_MANAGER and its saved file, outside the panel.
class TPU_IGEmoticonTest : public test::ShippedWidgetMatchFixture {
protected:
    TPU_IGEmoticonTest() : ShippedWidgetMatchFixture("igemoticon") {}
    void SetUp() override {
        ShippedWidgetMatchFixture::SetUp();
        AddMatchSides();
        Start();
        StartMatch(9, true);
        m_root = test::ShippedWidgetOnCanvas("UIPrefabs/Emoticon");
        ASSERT_NE(m_root, nullptr);
        m_emo.SetUIObject(m_root->transform());
    }
    static std::string SpriteName(engine::Image* image) {
        // A missing image or sprite becomes a name no sprite has, so a comparison fails with
        // readable text instead of dereferencing null.
        return image && image->sprite() ? image->sprite()->name() : "<none>";
    }
    bool Shown(engine::Image* image) const { return image->gameObject()->activeSelf(); }
    Transform* Anchor(const char* path) const { return m_root->transform()->Find(path); }

    GameObject* m_root = nullptr;
    TPU_IGEmoticon m_emo;
};

TEST_F(TPU_IGEmoticonTest, BindingShowsEveryEntryAndTheOptionsSprites) {
    // Entries count from 0 and emoticon types from 1, so entry 4 carries type 5 and shows
    // "emo_1_5_2". The list's sprites end in 2, the bubbles' in 1.
    for (int i = 0; i < TPU_IGEmoticon::kEmoticons; ++i)
        EXPECT_EQ(SpriteName(m_emo.Entry(i).m_emo.get()), TPU_IGEmoticon::GetEmoticonSprite(i + 1, 2)) << i;
    EXPECT_EQ(m_emo.Entry(4).m_background->gameObject()->name(), "emo_4");  // the second line starts at 4
    EXPECT_EQ(m_emo.Entry(4).m_background->transform()->parent()->gameObject()->name(), "Emotion_Line2");
    EXPECT_EQ(SpriteName(m_emo.Entry(4).m_emo.get()), "emo_1_5_2");
    EXPECT_FALSE(m_emo.Bubble(0)->gameObject()->activeSelf());
    EXPECT_FALSE(m_emo.EMOTICON_LIST()->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(m_emo.FUNCTION_BUTTON()));
    // The option is read instead of assumed, because this test does not set it; either value must
    // agree with both button sprites.
    const bool on = GOM::USE_EMOTICON();
    EXPECT_EQ(SpriteName(m_emo.WIN_BUTTON()), on ? "ico_chat_on" : "ico_chat_off");
    EXPECT_EQ(SpriteName(m_emo.FUNCTION_BUTTON()), on ? "toggle_on" : "toggle_off");
}

TEST_F(TPU_IGEmoticonTest, APickWithTheOptionOffTurnsItOnWithoutSavingAndTheToggleSaves) {
    GOM::USE_EMOTICON(false);
    GOM::SaveGameOptionData();
    // Binding is what copies the option into the button sprites, so the panel is bound again after
    // the option was set behind its back.
    m_emo.SetUIObject(m_root->transform());
    EXPECT_EQ(SpriteName(m_emo.WIN_BUTTON()), "ico_chat_off");
    m_emo.ClickEmoticon();
    EXPECT_TRUE(GOM::USE_EMOTICON());
    EXPECT_EQ(SpriteName(m_emo.WIN_BUTTON()), "ico_chat_on");
    EXPECT_EQ(SpriteName(m_emo.FUNCTION_BUTTON()), "toggle_on");
    // Dropping the values in memory and loading them again leaves what was saved, which tells a
    // change in memory from a stored one.
    GOM::ResetToInitialValues();
    GOM::Initialize();
    EXPECT_FALSE(GOM::USE_EMOTICON());  // the file still says off

    // The option is off again at this point, so the toggle below has to turn it on; had the pick
    // been saved, the same call would turn it off.
    m_emo.ChatWindowToggle();
    EXPECT_TRUE(m_emo.EMOTICON_LIST()->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(m_emo.WIN_BUTTON()));
    EXPECT_TRUE(Shown(m_emo.FUNCTION_BUTTON()));
    m_emo.ManHitGroupShow(false);  // the list is open: nothing changes
    EXPECT_FALSE(Shown(m_emo.WIN_BUTTON()));
    m_emo.ChatFunctionToggle();
    EXPECT_TRUE(GOM::USE_EMOTICON());
    EXPECT_FALSE(m_emo.EMOTICON_LIST()->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(m_emo.WIN_BUTTON()));
    EXPECT_EQ(SpriteName(m_emo.WIN_BUTTON()), "ico_chat_on");
    GOM::ResetToInitialValues();
    GOM::Initialize();
    EXPECT_TRUE(GOM::USE_EMOTICON());  // saved

    // With the list closed by the toggle, the same call that did nothing above now hides the
    // window button on true and brings it back on false.
    m_emo.ManHitGroupShow(true);
    EXPECT_FALSE(Shown(m_emo.WIN_BUTTON()));
    m_emo.ManHitGroupShow(false);
    EXPECT_TRUE(Shown(m_emo.WIN_BUTTON()));
}

TEST_F(TPU_IGEmoticonTest, OnlyTheUsersOwnSideClosesTheOpenList) {
    m_emo.ChatWindowToggle();
    m_emo.CloseTeamTypeEmoticonList(1);  // the opponent's emoticon
    EXPECT_TRUE(m_emo.CHAT_WIN_SHOW());
    m_emo.CloseTeamTypeEmoticonList(0);
    EXPECT_FALSE(m_emo.CHAT_WIN_SHOW());
    EXPECT_FALSE(m_emo.EMOTICON_LIST()->gameObject()->activeSelf());
}

TEST_F(TPU_IGEmoticonTest, ASecondEmoticonKeepsTheShownBubbleAndAReplayHangsItUpsideDown) {
    m_emo.ActiveEmoticon(0, E_EMOTICON_TYPE::eET_3);
    DelayActiveFade_UGUI* away = m_emo.Bubble(0);
    EXPECT_TRUE(away->gameObject()->activeSelf());
    EXPECT_EQ(away->m_eState, DelayActiveFade_UGUI::E_STATE::eST_FADE_IN);
    EXPECT_EQ(away->transform()->parent(), Anchor("AwayEmoticon_up"));
    EXPECT_EQ(SpriteName(m_emo.BubbleImage(0)), "emo_1_3_1");
    // No frame has run since the first emoticon, so the bubble is still fading in. The second one
    // swaps the image and moves the fade straight to KEEP; a restart would read FADE_IN again.
    m_emo.ActiveEmoticon(0, E_EMOTICON_TYPE::eET_6);
    EXPECT_EQ(away->m_eState, DelayActiveFade_UGUI::E_STATE::eST_KEEP);  // no new fade-in
    EXPECT_EQ(SpriteName(m_emo.BubbleImage(0)), "emo_1_6_1");

    // The state is changed before the home emoticon is sent, as the state decides which anchor a
    // new bubble goes to.
    m_emo.ChangeGameState(S::eTPS_QRB9_REPLAY_PLAY);
    m_emo.ActiveEmoticon(1, E_EMOTICON_TYPE::eET_2);
    DelayActiveFade_UGUI* home = m_emo.Bubble(1);
    EXPECT_EQ(home->transform()->parent(), Anchor("HomeEmoticon_down"));
    // Zero means the bubble sits exactly on its new anchor and kept no offset from the old one.
    EXPECT_EQ(home->transform()->localPosition(), Vector3::zero());
    // Turning the up vector and reading its y tests the rotation itself. Quaternion components
    // would be a poor measure, since q and -q are the same turn.
    const Vector3 turned = m_emo.BubbleImage(1)->transform()->localRotation() * Vector3(0, 1, 0);
    EXPECT_NEAR(turned.y, -1.0f, 1e-5f);  // 180 degrees about x

    // A batter's appearance shows the panel and brings shown bubbles back up, upright.
    m_emo.SetActive(false);
    // The panel was hidden just before and no emoticon is sent here, so the state change alone
    // must show the root, move the bubble to the up anchor and undo its turn.
    m_emo.ChangeGameState(S::eTPS_QRB9_RTPLAY_BATTER_APP);
    EXPECT_TRUE(m_root->activeSelf());
    EXPECT_EQ(home->transform()->parent(), Anchor("HomeEmoticon_up"));
    EXPECT_NEAR((m_emo.BubbleImage(1)->transform()->localRotation() * Vector3(0, 1, 0)).y, 1.0f, 1e-5f);
    m_emo.ChangeGameState(S::eTPS_QRB9_DIRECTOR1_PLAY);
    EXPECT_FALSE(m_root->activeSelf());
}

// An emoticon event names only the side: the bubble shows the type the online match holds for it.
TEST_F(TPU_IGEmoticonTest, TheSidesBubbleShowsTheTypeTheOnlineMatchHolds) {
    m_emo.ActiveEmoticon(1);  // no online match: nothing to show
    EXPECT_FALSE(m_emo.Bubble(1)->gameObject()->activeSelf());
    // TINFO takes ownership of the manager. Only the home side gets a type, so the away side
    // stands for one that has sent nothing.
    TINFO::RTPLAY(std::make_unique<RTPlayManager>());
    TINFO::RTPLAY()->SetEmoticonType(TEAM_TYPE::eTM_HOME, E_EMOTICON_TYPE::eET_7);
    m_emo.ActiveEmoticon(1);
    EXPECT_TRUE(m_emo.Bubble(1)->gameObject()->activeSelf());
    EXPECT_EQ(SpriteName(m_emo.BubbleImage(1)), "emo_1_7_1");
    m_emo.ActiveEmoticon(0);  // the away side has sent none
    EXPECT_FALSE(m_emo.Bubble(0)->gameObject()->activeSelf());
    // Null destroys the manager, so no online match is left in TINFO after this test.
    TINFO::RTPLAY(nullptr);
}

TEST_F(TPU_IGEmoticonTest, ATypeOutsideTheEightIsDropped) {
    // Valid types run from 1 to 8: 0 and 9 are the nearest values outside, and -1 covers
    // negatives. As type n belongs to entry n - 1, these would mean entries -1, 8 and -2, none of
    // which exists.
    for (int type : {0, 9, -1}) {
        m_emo.ActiveEmoticon(0, static_cast<E_EMOTICON_TYPE>(type));
        EXPECT_FALSE(m_emo.Bubble(0)->gameObject()->activeSelf()) << type;
    }
}

}  // namespace
}  // namespace ballpark
