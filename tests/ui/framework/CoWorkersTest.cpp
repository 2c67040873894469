// The photo jobs as the job driver runs them: the steps come from the photo outlet (step 0 runs on
// at once, each photo waits a frame), and each job's completion pushes its own UI event; the end of the title's pass takes the road on to the lobby.
#include <gtest/gtest.h>

#include "cards/PlayerCardManager.h"
#include "engine/log/Console.h"
#include "foundation/R27_GLOBAL.h"
#include "support/ui/UIManagerScene.h"
#include "foundation/TINFO.h"
#include "ui/framework/CoWorkers.h"
#include "ui/framework/PlayerPhotoOutlet.h"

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

// The steps of a team of `cards` photos, as the customisation system answers them.
class CountingPhotos : public PlayerPhotoOutlet {
public:
    explicit CountingPhotos(int32_t cards) : m_Cards(cards) {}
    int32_t BuildPlayerPhotoAll(int32_t count) override { return count <= m_Cards ? kStepContinue : kStepFinished; }
    int32_t BuildNewPlayerPhoto() override {
        ++newCalls;
        return 0;
    }
    void SetACtiveFaceCamera(bool) override {}
    void DestroyFaceObj() override {}
    int newCalls = 0;

private:
    int32_t m_Cards;
};

TEST_F(CoWorkersTest, ThePhotoJobsStepOncePerCardAndEndWithTheirOwnEvent) {
    using R = CORUTINE_RESULT;
    CountingPhotos photos(3);
    TINFO::PHOTO_OUTLET(&photos);
    struct Job {
        std::unique_ptr<ICoWorker> worker;
        UI_EVENT end;
    };
    Job jobs[] = {{std::make_unique<CWPlayerPhotoMake>(), UI_EVENT::eUE_TEAM_CREATE_COMPLETE},
                  {std::make_unique<CWNewPlayerPhotoMakeAll>(), UI_EVENT::eUE_TEAM_INFO_MAKE_IMAGE_END},
                  {std::make_unique<CWPlayerPhotoMakeForLogo>(), UI_EVENT::eUE_MAKE_PHOTO_FOR_LOGO_END}};
    for (Job& job : jobs) {
        EXPECT_EQ(Steps(*job.worker), (std::vector<R>{R::eCR_CONTINUE, R::eCR_CONTINUE_YIELD, R::eCR_CONTINUE_YIELD,
                                                      R::eCR_CONTINUE_YIELD, R::eCR_COMPLETE}));
        EXPECT_TRUE(job.worker->WorkCompleteProcess());
        EXPECT_EQ(ui->PopUIEvent() & 0xFFFFFFFFu, static_cast<uint64_t>(job.end));
    }

    CWNewPlayerPhotoMake fresh;
    EXPECT_EQ(Steps(fresh), std::vector<R>{R::eCR_COMPLETE});
    EXPECT_EQ(photos.newCalls, 1);
    fresh.WorkCompleteProcess();
    EXPECT_EQ(ui->PopUIEvent() & 0xFFFFFFFFu, static_cast<uint64_t>(UI_EVENT::eUE_OPENED_PACKAGE_MAIN));

    // Without the customisation system a job ends at once.
    TINFO::PHOTO_OUTLET(nullptr);
    CWPlayerPhotoMakeForLogo logo;
    EXPECT_EQ(Steps(logo), std::vector<R>{R::eCR_COMPLETE});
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
