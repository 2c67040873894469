/*
 * Keeps the screens pointer in the current engine context without owning it, so each context
 * answers with its own.
 */
#include "net/SdkScreens.h"

#include "engine/context/EngineContext.h"

namespace ballpark {
namespace {

struct State {
    SdkScreens* m_Screens = nullptr;
};
State& S() { return engine::EngineContext::Current().Get<State>(); }

}  // namespace

SdkScreens* SdkScreens::Get() { return S().m_Screens; }
void SdkScreens::Set(SdkScreens* screens) { S().m_Screens = screens; }

}  // namespace ballpark
