#pragma once
// The background job workers of the screens (season loads, player photos, the stadium), one per
// CORUTINE_WORKER kind 1 to 8.
// (Least form: each finishes at its first step; the screens that start the jobs fill them in place.)
#include <cstdint>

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

}  // namespace ballpark
