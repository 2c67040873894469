// The social-network adapter with its stand-in: profile fetches through graph answers, the
// tutorial's social step completing from the publisher adapter's login, and a stopped match clock
// running again however the adapter's own login ends.
#include <gtest/gtest.h>

#include <memory>

#include "engine/resources/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"
#include "match/framework/TimeScaleManager.h"
#include "net/FaceBookManager.h"
#include "net/GamePotManager.h"

namespace ballpark {
namespace {

class FaceBookManagerTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Scene::Reset();
        TINFO::Release();
        sdk = dynamic_cast<LocalSocialSdk*>(fb.SDK());
        ASSERT_NE(sdk, nullptr);
        fb.Initailize();
    }
    void TearDown() override {
        engine::Scene::Reset();
        TINFO::Release();
    }
    static std::shared_ptr<engine::Texture> Picture() { return std::make_shared<engine::Texture2D>("pic", 128, 128); }

    FaceBookManager fb;
    LocalSocialSdk* sdk = nullptr;
};

TEST_F(FaceBookManagerTest, AProfileFetchCachesTheNameThenThePicture) {
    sdk->ScriptGraph("/77", {R"({"name":"Choi","id":"77"})", nullptr});
    sdk->ScriptGraph("/77/picture?type=square&height=128&width=128", {"picture", Picture()});
    fb.CallFBData("77");
    ASSERT_NE(fb.GetFBData("77"), nullptr);
    EXPECT_EQ(fb.GetFBData("77")->m_Name, "Choi");
    EXPECT_TRUE(fb.m_RecvName && fb.m_RecvPhoto);
    EXPECT_TRUE(fb.IsRecvComplete("77"));
    EXPECT_TRUE(fb.IsRecvFBData());
}

TEST_F(FaceBookManagerTest, EmptyDamagedAndPicturelessAnswersEndTheirStep) {
    fb.CallFBData("1");  // an empty answer: both answered, nothing cached
    EXPECT_TRUE(fb.m_RecvName && fb.m_RecvPhoto);
    EXPECT_EQ(fb.GetFBData("1"), nullptr);

    sdk->ScriptGraph("/2", {R"({"name":)", nullptr});  // damaged
    fb.CallFBData("2");
    EXPECT_FALSE(fb.m_RecvName);
    EXPECT_EQ(fb.GetFBData("2"), nullptr);

    sdk->ScriptGraph("/3", {R"({"name":"Han"})", nullptr});
    sdk->ScriptGraph("/3/picture?type=square&height=128&width=128", {"not a picture", nullptr});
    fb.CallFBData("3");
    EXPECT_TRUE(fb.m_RecvPhoto);
    EXPECT_FALSE(fb.GetFBData("3")->m_bRecvPic);
    EXPECT_FALSE(fb.IsRecvComplete("3"));
    EXPECT_FALSE(fb.IsRecvComplete("")) << "no user id, even with entries cached";
}

TEST_F(FaceBookManagerTest, EveryLoginResultSetsAStoppedClockBackToNormal) {
    TINFO::TIME_SCALE(std::make_unique<TimeScaleManager>());
    SocialLoginResult cancelled;
    cancelled.cancelled = true;
    SocialLoginResult failed;
    failed.error = "denied";
    SocialLoginResult signedIn;
    signedIn.rawResult = "{}";
    signedIn.userId = "42";
    for (const SocialLoginResult* result : std::initializer_list<const SocialLoginResult*>{&cancelled, &failed, &signedIn, nullptr}) {
        TINFO::TIME_SCALE()->ApplyTimeScale(E_TIME_SCALE::eTS_STOP);
        fb.LoginResult(result);
        EXPECT_EQ(TINFO::TIME_SCALE()->LAST_TIME_SCALE(), E_TIME_SCALE::eTS_NORMAL);
    }
    TINFO::TIME_SCALE()->ApplyTimeScale(E_TIME_SCALE::eTS_SLOW);
    fb.LoginResult(&failed);
    EXPECT_EQ(TINFO::TIME_SCALE()->LAST_TIME_SCALE(), E_TIME_SCALE::eTS_SLOW) << "only a stopped clock is restarted";
}

TEST_F(FaceBookManagerTest, TheTutorialsSocialStepUsesThePublisherLogin) {
    engine::GameObject* services = engine::GameObject::Create("DataReadManager");
    DataReadManager* facade = services->AddComponent<DataReadManager>();
    GamePotManager* gamePot = services->AddComponent<GamePotManager>();
    facade->m_GamePot = gamePot;
    auto* publisher = dynamic_cast<LocalPublisherSdk*>(gamePot->SDK());
    publisher->ScriptLogin(GAMEPOT_LOGIN_TYPE::FACEBOOK, LocalPublisherSdk::Outcome::Success,
                           {"member-1", "Jung", "", "", "", "fb-42"});
    gamePot->m_bReqTokenAuthFirstLogin = false;
    gamePot->ClickLoginButton(GAMEPOT_LOGIN_TYPE::FACEBOOK);
    EXPECT_EQ(fb.USER_ID(), "fb-42");
    EXPECT_FALSE(fb.IsRecvComplete(fb.USER_ID()));
    gamePot->UpdateProfilePhoto("fb-42", Picture());
    EXPECT_TRUE(fb.IsRecvComplete(fb.USER_ID()));
}

TEST(FaceBookManagerReadTest, GraphAnswersAreReadOnlyWhenWellFormed) {
    std::string name;
    EXPECT_TRUE(FaceBookManager::ReadUserName(R"({"name":"Kim"})", name));
    EXPECT_EQ(name, "Kim");
    for (const char* bad : {"", "[]", R"({"name":3})", R"({"id":"1"})", "{\"name\":\"a", "null"})
        EXPECT_FALSE(FaceBookManager::ReadUserName(bad, name)) << bad;
    std::size_t count = 0;
    EXPECT_TRUE(FaceBookManager::ReadFriendList(R"({"data":[{},{}]})", count));
    EXPECT_EQ(count, 2u);
    EXPECT_FALSE(FaceBookManager::ReadFriendList(R"({"data":{}})", count));
}

}  // namespace
}  // namespace ballpark
