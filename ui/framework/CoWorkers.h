#pragma once
// The background job workers of the screens, one per CORUTINE_WORKER kind 1 to 8: the season
// instance, highlight and info loads, the player photo makers (one, new, all, for the logo) and the
// stadium load. Their screens are not built, so none of those jobs is: a step of any of them throws
// NotBuilt naming the job. The photo passes of the start-up road (the title's, and team creation's
// on a first run) walk their steps (one per card, plus the model building and the ace's back name)
// without making a picture, so the road goes on to the lobby. A worker keeps the value the screen
// gives it and may always be dropped.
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
// The all-photos pass over the user's N cards: steps 0 to N yield (the face models, then one card
// each), step N + 1 completes. Photos are not built, so no picture is made and step 0 says so once
// in the log.
CORUTINE_RESULT PhotoPassWithoutPictures(const char* job, int32_t count);

// Team creation's photo pass; its completion pushes eUE_TEAM_CREATE_COMPLETE to the UI manager.
class CWPlayerPhotoMake : public CoWorkerBase {
public:
    CWPlayerPhotoMake() : CoWorkerBase("CWPlayerPhotoMake") {}
    CORUTINE_RESULT WorkdProcess(int32_t count) override { return PhotoPassWithoutPictures("CWPlayerPhotoMake", count); }
    bool WorkCompleteProcess() override;
};
class CWNewPlayerPhotoMake : public CoWorkerBase {
public:
    CWNewPlayerPhotoMake() : CoWorkerBase("CWNewPlayerPhotoMake") {}
};
class CWNewPlayerPhotoMakeAll : public CoWorkerBase {
public:
    CWNewPlayerPhotoMakeAll() : CoWorkerBase("CWNewPlayerPhotoMakeAll") {}
};
class CWStadiumLoad : public CoWorkerBase {
public:
    CWStadiumLoad() : CoWorkerBase("CWStadiumLoad") {}
};
// The title's photo pass (PhotoPassWithoutPictures); each yield turns the loading overlay's spinner
// to the step times -20 degrees. The completion pushes eUE_MAKE_PHOTO_FOR_LOGO_END to the UI manager.
class CWPlayerPhotoMakeForLogo : public CoWorkerBase {
public:
    static constexpr float kSpinnerStepDegrees = -20.0f;
    CWPlayerPhotoMakeForLogo() : CoWorkerBase("CWPlayerPhotoMakeForLogo") {}
    CORUTINE_RESULT WorkdProcess(int32_t count) override;
    bool WorkCompleteProcess() override;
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
