// The skip indicator on the shipped "SkipButton" template: its two marks follow the online match
// manager's ready flags, and showing or hiding it only acts on a change.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Canvas.h"
#include "foundation/TINFO.h"
#include "match/realtime/RTPlayManager.h"
#include "support/ui/ShippedAssetsFixture.h"
#include "ui/framework/TPU_IGSkipState.h"

namespace ballpark {
namespace {

// Counts the times its object is shown and hidden.
class ActivityCount : public Cloneable<ActivityCount> {
public:
    ActivityCount() = default;
    int enabled = 0;
    int disabled = 0;
    void OnEnable() override { ++enabled; }
    void OnDisable() override { ++disabled; }
};

class TPU_IGSkipStateTest : public test::ShippedAssetsFixture {
protected:
    void SetUp() override {
        ShippedAssetsFixture::SetUp();
        m_canvas = GameObject::Create("NormalUI");
        m_canvas->AddComponent<engine::Canvas>();
        ASSERT_NE(Instantiate("UIPrefabs/SkipButton", m_canvas->transform()), nullptr);
        TINFO::RTPLAY(std::make_unique<RTPlayManager>());
        m_skip.SetUIObject(m_canvas->transform()->Find("SkipButton"));
    }
    std::pair<bool, bool> Marks() const { return {m_skip.SkipInfo(0)->isOn(), m_skip.SkipInfo(1)->isOn()}; }

    GameObject* m_canvas = nullptr;
    TPU_IGSkipState m_skip;
};

TEST_F(TPU_IGSkipStateTest, TheMarksFollowTheReadyFlags) {
    ASSERT_NE(m_skip.SkipInfo(0), nullptr);
    ASSERT_NE(m_skip.SkipInfo(1), nullptr);
    RTPlayManager& online = *TINFO::RTPLAY();
    m_skip.UpdateSkipInfo();
    EXPECT_EQ(Marks(), std::make_pair(false, false));
    online.SetReady(TEAM_TYPE::eTM_HOME);
    m_skip.UpdateSkipInfo();
    EXPECT_EQ(Marks(), std::make_pair(false, true));
    online.SetReady(TEAM_TYPE::eTM_AWAY);
    online.SetReady(TEAM_TYPE::eTM_NONE);  // no side: ignored
    m_skip.UpdateSkipInfo();
    EXPECT_EQ(Marks(), std::make_pair(true, true));
    online.ClearReady();
    m_skip.UpdateSkipInfo();
    EXPECT_EQ(Marks(), std::make_pair(false, false));

    // A cleared online match forgets the votes; without an online match manager both are off.
    online.SetReady(TEAM_TYPE::eTM_AWAY);
    online.Clear();
    EXPECT_FALSE(online.GetReady(TEAM_TYPE::eTM_AWAY));
    online.SetReady(TEAM_TYPE::eTM_AWAY);
    m_skip.UpdateSkipInfo();
    TINFO::RTPLAY(nullptr);
    m_skip.UpdateSkipInfo();
    EXPECT_EQ(Marks(), std::make_pair(false, false));
}

TEST_F(TPU_IGSkipStateTest, ShowingOrHidingActsOnlyOnAChangeAndTheRootMovesAndGoes) {
    auto* count = m_skip.ROOT()->gameObject()->AddComponent<ActivityCount>();
    m_skip.SetActive(false);
    m_skip.SetActive(false);
    m_skip.DelayActive(true);
    m_skip.SetActive(true);
    EXPECT_EQ(count->disabled, 1);
    EXPECT_EQ(count->enabled, 2);  // once when added, once shown again
    EXPECT_TRUE(m_skip.ROOT()->gameObject()->activeSelf());

    GameObject* panel = GameObject::Create("Panel", m_canvas->transform());
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->anchoredPosition({100, 50});
    const Vector3 local = m_skip.ROOT()->localPosition();
    m_skip.SetParent(panelRect);
    EXPECT_EQ(m_skip.ROOT()->parent(), panel->transform());
    EXPECT_EQ(m_skip.ROOT()->localPosition(), local);

    m_skip.Destory();
    EXPECT_EQ(m_skip.ROOT(), nullptr);
    EXPECT_EQ(panel->transform()->childCount(), 0);
    m_skip.SetActive(true);  // nothing to show
    m_skip.UpdateSkipInfo();
}

}  // namespace
}  // namespace ballpark
