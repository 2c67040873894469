// The start-up road's photo passes as the job driver runs them: a team of N cards takes N + 2 steps
// (the face models, one per card, the ace's back name), makes no picture, says so once, and the
// completion takes the road on to the lobby.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "cards/PlayerCardManager.h"
#include "engine/log/Console.h"
#include "foundation/R27_GLOBAL.h"
#include "support/ui/UIManagerScene.h"
#include "ui/framework/CoWorkers.h"

namespace ballpark::test {
namespace {

class CoWorkersTest : public UIManagerScene {
protected:
    // The steps up to the completing one, as the driver calls them; the results in order.
    static std::vector<CORUTINE_RESULT> Steps(ICoWorker& worker) {
        std::vector<CORUTINE_RESULT> results;
        for (int32_t count = 0; results.size() < 1000; ++count) {
            results.push_back(worker.WorkdProcess(count));
            if (results.back() == CORUTINE_RESULT::eCR_COMPLETE) break;
        }
        return results;
    }
};

// The title's pass and team creation's pass step alike and end on their own events.
TEST_F(CoWorkersTest, ThePhotoPassesStepOverTheCardsAndEndOnTheirEvents) {
    PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    ASSERT_NE(cards, nullptr);
    struct Pass {
        std::function<std::unique_ptr<ICoWorker>()> make;
        UI_EVENT end;
    };
    const Pass passes[] = {
        {[] { return std::make_unique<CWPlayerPhotoMakeForLogo>(); }, UI_EVENT::eUE_MAKE_PHOTO_FOR_LOGO_END},
        {[] { return std::make_unique<CWPlayerPhotoMake>(); }, UI_EVENT::eUE_TEAM_CREATE_COMPLETE},
    };
    for (const Pass& pass : passes)
        for (const std::size_t n : {std::size_t{0}, std::size_t{3}}) {
            SCOPED_TRACE(::testing::Message() << Enum<UI_EVENT>::ToString(pass.end) << ", " << n << " cards");
            cards->m_AllCardList.Clear();
            for (uint32_t uid = 1; uid <= n; ++uid) cards->m_AllCardList.Add(uid, std::make_unique<PlayerCard>());
            engine::ConsoleCapture console;
            const std::unique_ptr<ICoWorker> worker = pass.make();
            const std::vector<CORUTINE_RESULT> results = Steps(*worker);
            ASSERT_EQ(results.size(), n + 2);
            for (std::size_t i = 0; i + 1 < results.size(); ++i)
                EXPECT_EQ(results[i], CORUTINE_RESULT::eCR_CONTINUE_YIELD);
            EXPECT_EQ(results.back(), CORUTINE_RESULT::eCR_COMPLETE);
            std::size_t said = 0;
            for (const engine::LogLine& line : console.lines())
                if (line.text.find("player photos are not built") != std::string::npos) ++said;
            EXPECT_EQ(said, 1u);
            EXPECT_TRUE(worker->WorkCompleteProcess());
            EXPECT_EQ(ui->PopUIEvent() & 0xFFFFFFFFu, static_cast<uint64_t>(pass.end));
        }
}

TEST_F(CoWorkersTest, TheEndOfThePhotoPassClosesTheTitleAndOpensTheTopBar) {
    RegisterTestGroup(TPUI_GROUP::eTG_LOGO);
    ui->AddUIGroup(TPUI_GROUP::eTG_LOGO);
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_LOGO);
    ui->RegisterUIGroupClass(TPUI_GROUP::eTG_TOPBAR, [] { return std::make_unique<TestGroup>(TPUI_GROUP::eTG_TOPBAR); });
    CWPlayerPhotoMakeForLogo worker;
    worker.WorkCompleteProcess();
    Frames(30);
    EXPECT_EQ(ui->FindUIGroup(TPUI_GROUP::eTG_LOGO), nullptr) << "eUE_LOGO_2_MAIN hides and destroys the title";
    EXPECT_NE(ui->FindUIGroup(TPUI_GROUP::eTG_TOPBAR), nullptr);
}

}  // namespace
}  // namespace ballpark::test
