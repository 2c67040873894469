#pragma once
// The holder of the current step-by-step background job (season loads, player photos, the stadium).
// The scene root drives a job from a routine: WorkdProcess(0), then 1, 2, ... until eCR_COMPLETE,
// waiting a frame after each eCR_CONTINUE_YIELD; then WorkComplete.
#include <cstdint>
#include <memory>

#include "engine/enum/Enum.h"
#include "engine/scene/Routine.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE CORUTINE_RESULT
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/CORUTINE_RESULT.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE CORUTINE_WORKER
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/CORUTINE_WORKER.def"
#include "engine/enum/EnumDefine.inc"

// One background job.
class ICoWorker {
public:
    virtual ~ICoWorker() = default;
    virtual CORUTINE_RESULT WorkdProcess(int32_t count) = 0;
    // True when the job is finished and may be dropped.
    virtual bool WorkCompleteProcess() = 0;
    virtual int32_t GetValue() = 0;
    virtual void SetValue(int32_t value) = 0;
};

// Makes the worker of a job kind. The workers belong to the screens, above the foundation: the
// registry hands out the client's maker (TINFO::COWORKER_MAKER()).
class CoWorkerMaker {
public:
    virtual ~CoWorkerMaker() = default;
    // The worker of that kind; none for eCW_NONE and any value outside 1 to 8.
    virtual std::unique_ptr<ICoWorker> MakeWorker(CORUTINE_WORKER eWorker) = 0;
};

class CoRutineManager {
public:
    // Makes the worker of that job kind current (replacing any earlier one without finishing it);
    // eCW_NONE and any value outside 1 to 8 change nothing.
    static void RegistWorker(CORUTINE_WORKER eWorker);
    // Makes a given worker current (a screen with a job of its own).
    static void RegistWorker(std::unique_ptr<ICoWorker> worker) { S().m_iWorker = std::move(worker); }
    static void SetValue(int32_t iValue);
    // The current worker's value; 0 when there is none.
    static int32_t GetValue();
    // One step of the current worker; eCR_COMPLETE when there is none.
    static CORUTINE_RESULT WorkdProcess(int32_t count);
    // Asks the current worker to finish; it is dropped when it answers true.
    static void WorkComplete();
    static void RemoveWorker();

    // The job driver, for a behaviour to start: WorkdProcess(0), 1, 2, ... until eCR_COMPLETE, waiting
    // for the next frame after each eCR_CONTINUE_YIELD; then WorkComplete.
    static Routine WorkProcessRoutine();

    static ICoWorker* CURRENT_WORKER() { return S().m_iWorker.get(); }

private:
    // The state of the current client (a slot of its context).
    struct State {
        std::unique_ptr<ICoWorker> m_iWorker;
    };
    static State& S();
};

}  // namespace ballpark
