#pragma once
// The background job workers of the screens (season loads, player photos, the stadium), one per
// CORUTINE_WORKER kind 1 to 8.
// (Least form: each finishes at its first step; the screens that start the jobs fill them in place.)
#include <cstdint>
#include <memory>

#include "foundation/CoRutineManager.h"
#include "foundation/Engine.h"

namespace ballpark {

class CoWorkerBase : public ICoWorker {
public:
    CORUTINE_RESULT WorkdProcess(int32_t count) override {
        m_nLastCount = count;
        return CORUTINE_RESULT::eCR_COMPLETE;
    }
    bool WorkCompleteProcess() override { return true; }
    int32_t GetValue() override { return m_nValue; }
    void SetValue(int32_t value) override { m_nValue = value; }

protected:
    int32_t m_nValue = 0;
    int32_t m_nLastCount = -1;
};

class CWSeasonInstace : public CoWorkerBase {};
class CWSeasonHighlight : public CoWorkerBase {};
class CWSeasonInfoLoad : public CoWorkerBase {};
class CWPlayerPhotoMake : public CoWorkerBase {};
class CWNewPlayerPhotoMake : public CoWorkerBase {};
class CWNewPlayerPhotoMakeAll : public CoWorkerBase {};
class CWStadiumLoad : public CoWorkerBase {};
class CWPlayerPhotoMakeForLogo : public CoWorkerBase {};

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
