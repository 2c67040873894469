#pragma once
// The background job workers of the screens, one per CORUTINE_WORKER kind 1 to 8: the season
// instance, highlight and info loads, the player photo makers (one, new, all, for the logo) and the
// stadium load. Their screens are not built, so none of the jobs is: a step of any of them throws
// NotBuilt naming the job. A worker keeps the value the screen gives it and may always be dropped.
#include <cstdint>
#include <string>

#include "foundation/CoRutineManager.h"
#include "foundation/Engine.h"
#include "foundation/NotBuilt.h"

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
class CWPlayerPhotoMake : public CoWorkerBase {
public:
    CWPlayerPhotoMake() : CoWorkerBase("CWPlayerPhotoMake") {}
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
class CWPlayerPhotoMakeForLogo : public CoWorkerBase {
public:
    CWPlayerPhotoMakeForLogo() : CoWorkerBase("CWPlayerPhotoMakeForLogo") {}
};

}  // namespace ballpark
