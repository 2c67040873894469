#pragma once
// The background job workers of the screens, one per CORUTINE_WORKER kind 1 to 8: the season
// instance, highlight and info loads, the player photo makers (team creation, new cards, all cards,
// the title's pass) and the stadium load. The season and stadium screens are not built, so a step of
// those jobs throws NotBuilt naming the job. The photo jobs take their steps from the customisation
// system (TINFO::PHOTO_OUTLET(); without one a job finishes at once): step 0 takes the cards and
// runs on at once, each later step photographs one card and waits a frame, and the completion pushes
// the job's UI event. A worker keeps the value the screen gives it and may always be dropped.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/CoRutineManager.h"
#include "foundation/Engine.h"
#include "foundation/NotBuilt.h"
#include "foundation/UI_EVENT.h"

namespace ballpark {

class CoWorkerBase : public ICoWorker {
public:
    explicit CoWorkerBase(const char* job) : m_Job(job) {}
    CORUTINE_RESULT WorkdProcess(int32_t) override { throw NotBuilt(std::string("the background job ") + m_Job); }
    bool WorkCompleteProcess() override { return true; }
    int32_t GetValue() override { return m_nValue; }
    void SetValue(int32_t value) override { m_nValue = value; }

protected:
    int32_t m_nValue = 0;

private:
    const char* m_Job;
};

class CWSeasonInstace : public CoWorkerBase {
public:
    CWSeasonInstace() : CoWorkerBase("CWSeasonInstace") {}
};
class CWSeasonHighlight : public CoWorkerBase {
public:
    CWSeasonHighlight() : CoWorkerBase("CWSeasonHighlight") {}
};
class CWSeasonInfoLoad : public CoWorkerBase {
public:
    CWSeasonInfoLoad() : CoWorkerBase("CWSeasonInfoLoad") {}
};
// The photos of every card, one per step (BuildPlayerPhotoAll), ending in `endEvent`.
class PhotoAllWorker : public CoWorkerBase {
public:
    PhotoAllWorker(const char* job, UI_EVENT endEvent) : CoWorkerBase(job), m_EndEvent(endEvent) {}
    CORUTINE_RESULT WorkdProcess(int32_t count) override;
    bool WorkCompleteProcess() override;

private:
    UI_EVENT m_EndEvent;
};

// After team creation (play event 5): eUE_TEAM_CREATE_COMPLETE.
class CWPlayerPhotoMake : public PhotoAllWorker {
public:
    CWPlayerPhotoMake() : PhotoAllWorker("CWPlayerPhotoMake", UI_EVENT::eUE_TEAM_CREATE_COMPLETE) {}
};
// The inventory cards without a photo, in one step (play event 6): eUE_OPENED_PACKAGE_MAIN.
class CWNewPlayerPhotoMake : public CoWorkerBase {
public:
    CWNewPlayerPhotoMake() : CoWorkerBase("CWNewPlayerPhotoMake") {}
    CORUTINE_RESULT WorkdProcess(int32_t count) override;
    bool WorkCompleteProcess() override;
};
// Every card again (play event 7): eUE_TEAM_INFO_MAKE_IMAGE_END.
class CWNewPlayerPhotoMakeAll : public PhotoAllWorker {
public:
    CWNewPlayerPhotoMakeAll() : PhotoAllWorker("CWNewPlayerPhotoMakeAll", UI_EVENT::eUE_TEAM_INFO_MAKE_IMAGE_END) {}
};
class CWStadiumLoad : public CoWorkerBase {
public:
    CWStadiumLoad() : CoWorkerBase("CWStadiumLoad") {}
};
// The title's photo pass (play event 10): as the photos of every card, each step that goes on
// turning the loading overlay's spinner to the step times -20 degrees; eUE_MAKE_PHOTO_FOR_LOGO_END.
class CWPlayerPhotoMakeForLogo : public PhotoAllWorker {
public:
    static constexpr float kSpinnerStepDegrees = -20.0f;
    CWPlayerPhotoMakeForLogo() : PhotoAllWorker("CWPlayerPhotoMakeForLogo", UI_EVENT::eUE_MAKE_PHOTO_FOR_LOGO_END) {}
    CORUTINE_RESULT WorkdProcess(int32_t count) override;
};

// The client's workers by kind, the maker the registry hands to the job holder.
class ClientCoWorkerMaker : public CoWorkerMaker {
public:
    std::unique_ptr<ICoWorker> MakeWorker(CORUTINE_WORKER eWorker) override {
        switch (eWorker) {
            case CORUTINE_WORKER::eCW_SEASON_INSTANCE: return std::make_unique<CWSeasonInstace>();
            case CORUTINE_WORKER::eCW_SEASON_HIGHLIGHT: return std::make_unique<CWSeasonHighlight>();
            case CORUTINE_WORKER::eCW_SEASON_INFO_LOAD: return std::make_unique<CWSeasonInfoLoad>();
            case CORUTINE_WORKER::eCW_PLAYER_PHOTO_MAKE: return std::make_unique<CWPlayerPhotoMake>();
            case CORUTINE_WORKER::eCW_NEW_PLAYER_PHOTO_MAKE: return std::make_unique<CWNewPlayerPhotoMake>();
            case CORUTINE_WORKER::eCW_PLAYER_PHOTO_MAKE_ALL: return std::make_unique<CWNewPlayerPhotoMakeAll>();
            case CORUTINE_WORKER::eCW_LOADING_STADIUM: return std::make_unique<CWStadiumLoad>();
            case CORUTINE_WORKER::eCW_MAKE_PHOTO_LOGO: return std::make_unique<CWPlayerPhotoMakeForLogo>();
            default: return nullptr;
        }
    }
};

}  // namespace ballpark
