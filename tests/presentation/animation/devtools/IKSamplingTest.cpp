// The IK sampler's file: the tuned values written as one motion-IK row, read back, bad lines
// skipped, and a clip name never steering the file out of the developer temp folder.
#include "presentation/animation/devtools/IKSampling.h"

#include <gtest/gtest.h>

#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "engine/scene/Scene.h"
#include "presentation/animation/devtools/DeveloperFiles.h"
#include "support/TestTempDir.h"

namespace ballpark {
namespace {

class IKSamplingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::persistentDataPath(dir.str());
        ik = GameObject::Create("Figure")->AddComponent<PlayerIK>();
        sampler = GameObject::Create("Sampler")->AddComponent<IKSampling>();
        sampler->m_PlayerIK = ik;
        sampler->m_PlayAnimationClip = {"DC_Runcatch1L_ready", 1.0f, false, {}};
    }
    void TearDown() override {
        Scene::Reset();
        engine::Application::Reset();
    }

    test::TestTempDir dir{"iksampling"};
    engine::ConsoleCapture console;
    PlayerIK* ik = nullptr;
    IKSampling* sampler = nullptr;
};

TEST_F(IKSamplingTest, SavesOneRowAndLoadsItBack) {
    sampler->m_IKActionType = IKACTION_TYPE::eIKAT_RUN_CATCH;
    sampler->m_v3StartDelta = Vector3(0.2f, 0, -0.5f);
    sampler->m_fStopMotionApplyTime = 0.25f;
    ik->m_fLookAtBodyWeight = 0.4f;
    sampler->SaveFile();
    const std::string path = dir.str() + "/tools/DC_Runcatch1L_ready_IK.txt";
    ASSERT_TRUE(engine::File::Exists(path));
    // No clip table: the id is 0.
    EXPECT_EQ(engine::File::ReadAllText(path),
              "0,DC_Runcatch1L_ready,2,1,0.4,1,1,0.5,0.5,0.5,0.9,0.9,0.2,0,-0.5,0,0,0,0.3,0.25");
    EXPECT_TRUE(console.Contains(" Save Complete!!"));

    // A short line and a line with a bad number are skipped; the last good line wins.
    engine::File::WriteAllText(path,
                               "0,x,3,1,1,1,1,1,1,1\n"
                               "0,x,4,0.1,0.2,0.3,0.4,0.5,0.6,0.7,1,2,3,4,5,6,7,8,0.1,0.2\n"
                               "0,x,1,oops,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
    sampler->LoadFile();
    EXPECT_EQ(sampler->m_IKActionType, IKACTION_TYPE::eIKAT_DISABLE);
    EXPECT_FLOAT_EQ(ik->m_fHandRotationWeight, 0.7f);
    EXPECT_EQ(sampler->m_v3EndDelta, Vector3(6, 7, 8));
    EXPECT_FLOAT_EQ(sampler->m_fStopMotionApplyTime, 0.2f);
}

TEST_F(IKSamplingTest, ClipNamesCannotLeaveTheTempFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"../../etc/passwd", "___.._etc_passwd"}, {"..", "__"}, {"", "_"}, {"a/b\\c:d", "a_b_c_d"},
        {"B_L_ready", "B_L_ready"},               {"타자_준비", "타자_준비"},
    };
    for (auto [name, safe] : cases) EXPECT_EQ(DeveloperFiles::SafeName(name), safe) << name;
    sampler->m_PlayAnimationClip.name = "../escape";
    EXPECT_EQ(sampler->FilePath(), dir.str() + "/tools/___escape_IK.txt");
}

}  // namespace
}  // namespace ballpark
