// The message and battle tabs' row records on small row objects: a message's time left and expiry
// on the local clock, a refill that leaves the expiry in place, the "sent in the last day" test, and
// a battle row's invited mark.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "support/tables/GameUtilFixture.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/friend/CFriendBattleUIData.h"
#include "ui/friend/CFriendMessageUIData.h"

namespace ballpark::test {
namespace {

using engine::DateTime;

// Checks the row records on hand-built objects, without opening the friend screen. A test builds a
// row object whose children carry the names the record looks for, fills it through SetUp, and
// reads the texts, times and button back from the record. The clock reads the fixture's own time,
// so a test moves time by assigning to that field, and the same hours left give the same expiry on
// each run.
class CFriendRowDataTest : public GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        // Text 173 is the pattern for the time left, filled with whole days and the remaining
        // hours.
        tables["TBL/NMStringTBL"] = {TableRow({"173", "{0}d {1}h", "{0}d {1}h", "j", "e", "c", "c"}),
                                     TableRow({"168", "Invite from {0}", "Invite from {0}", "j", "e", "c", "c"})};
        StartRegistry();
        DateTime::SetNowSource([this] { return now; });
    }
    void TearDown() override {
        // The clock source captured this fixture, so it is taken out before the fixture goes; a
        // later reading would use a dead object.
        DateTime::SetNowSource({});
        GameUtilFixture::TearDown();
    }
    static GameObject* Child(GameObject* parent, const std::string& name) { return GameObject::Create(name, parent->transform()); }
    // A message row object with the children the record binds.
    static std::shared_ptr<CFriendMessageScrollUiBack> MessageRow() {
        GameObject* root = GameObject::Create("MsgItem");
        root->AddComponent<BTClickEvent>();
        // The names and nesting are part of the test: the texts are expected at InBox/Text_Name
        // and InBox/clock/Text_Time, the picture at Photo/Image/Pic.
        GameObject* inBox = Child(root, "InBox");
        Child(inBox, "Text_Name")->AddComponent<engine::Text>();
        Child(Child(inBox, "clock"), "Text_Time")->AddComponent<engine::Text>();
        GameObject* photo = Child(root, "Photo");
        photo->AddComponent<engine::Image>();
        Child(Child(photo, "Image"), "Pic")->AddComponent<engine::RawImage>();
        auto record = std::make_shared<CFriendMessageScrollUiBack>();
        record->m_Obj = root;
        return record;
    }
    static FRIEND_MAILCONTENTS Mail(std::uint8_t type, std::uint16_t hours) {
        FRIEND_MAILCONTENTS mail;
        mail.btMailType = type;
        // This number becomes the click value of the row's button, which is how a press tells
        // which message it means.
        mail.nMailUID = 55;
        mail.nSenderIndex = 7;
        mail.szTitle = "Hi";
        mail.wRemainHour = hours;
        return mail;
    }

    DateTime now{2026, 12, 29, 10, 0, 0};
};

TEST_F(CFriendRowDataTest, AMessageShowsItsDaysAndHoursLeftAndExpiresThatLongAfterItsRecordWasMade) {
    CFriendMessageUIData row;
    // 49 hours are 2 * 24 + 1, shown as two days and one hour.
    row.SetUp(MessageRow(), Mail(1, 49));
    EXPECT_EQ(row.m_szContents->text(), "2d 1h");
    EXPECT_EQ(row.m_szTitle->text(), "Hi");
    EXPECT_EQ(row.OBJECT()->GetComponent<BTClickEvent>()->BTEventValue, 55);
    EXPECT_EQ(row.m_ExpireTime, now.AddSeconds(49 * 3600));
    // A message lives three days, so its making is worked back from the expiry: with 49 hours left
    // it was made 72 - 49 = 23 hours ago.
    EXPECT_EQ(row.m_CreateTime, now.AddSeconds(49 * 3600 - 3 * 24 * 3600));

    // A refill an hour later rewrites the texts and keeps the expiry.
    now = now.AddSeconds(3600);
    row.SetUp(row.m_Obj, Mail(1, 48));
    EXPECT_EQ(row.m_szContents->text(), "2d 0h");
    // The expected time counts from 10:00, when the record was made, not from the 11:00 the clock
    // now shows: 48 hours on is 10:00 on the 31st.
    EXPECT_EQ(row.m_ExpireTime, (DateTime{2026, 12, 29, 10, 0, 0}.AddSeconds(48 * 3600)));
    EXPECT_FALSE(row.IsExpireTime());
    // The limit is inclusive: a message counts as expired at the very moment of its expiry.
    now = row.m_ExpireTime;
    EXPECT_TRUE(row.IsExpireTime());
}

TEST_F(CFriendRowDataTest, OnlyASentMessageMadeLessThanADayAgoCountsAsJustSent) {
    struct Case {
        std::uint8_t type;
        std::uint16_t hours;  // 72 left: made now; 47 left: made 25 hours ago
        bool justSent;
    };
    // The age is 72 minus the hours left, so 49 left means 23 hours old, just inside the day. The
    // type 1 message is as new as the first case and still does not count, because type 2 marks a
    // sent one.
    for (const Case& c : {Case{2, 72, true}, Case{2, 49, true}, Case{2, 47, false}, Case{1, 72, false}}) {
        SCOPED_TRACE(std::to_string(c.type) + " with " + std::to_string(c.hours) + " hours left");
        CFriendMessageUIData row;
        row.SetUp(MessageRow(), Mail(c.type, c.hours));
        EXPECT_EQ(row.Is24Hour_MySend(), c.justSent);
    }
}

TEST_F(CFriendRowDataTest, AnInvitedOpponentShowsTheMarkAndItsRowNoLongerTakesPresses) {
    GameObject* root = GameObject::Create("BattleItem");
    auto* button = root->AddComponent<BTClickEvent>();
    GameObject* inBox = Child(root, "InBox");
    GameObject* mark = Child(inBox, "send_mail");
    Child(inBox, "Text_Name")->AddComponent<engine::Text>();
    auto record = std::make_shared<CFriendBattleScrollUiBack>();
    record->m_Obj = root;
    CFriendBattleData opponent;
    opponent.TeamDBKey = 5003;
    opponent.strName = "Owls";

    CFriendBattleUIData row;
    row.SetUp(opponent, record);
    // SetUp has to switch the mark off for an opponent who has not been invited yet.
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_TRUE(button->enabled());
    EXPECT_EQ(button->BTEventValue, 5003);
    EXPECT_EQ(row.m_textNasme->text(), "Owls");

    row.OnSendMail();
    EXPECT_EQ(row.nSendMail, 1);
    EXPECT_TRUE(mark->activeSelf());
    // The press is blocked on the button itself, so an invited opponent cannot be picked again
    // from this row.
    EXPECT_FALSE(button->enabled());
}

}  // namespace
}  // namespace ballpark::test
