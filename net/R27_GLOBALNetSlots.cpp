// The registry's slots of the network layer's social and advert managers: made after the patch with
// the other managers and let go of as the client ends.
#include "engine/context/EngineContext.h"
#include "foundation/R27_GLOBAL.h"
#include "net/AdsManager.h"
#include "net/FaceBookManager.h"

namespace ballpark {

R27_GLOBAL::NetSlots& R27_GLOBAL::N() { return EngineContext::Current().Get<NetSlots>(); }

void R27_GLOBAL::InitializeNetManagers() {
    N().m_FaceBookManager = std::make_unique<FaceBookManager>();
    N().m_FaceBookManager->Initailize();
    N().m_AdsManager = std::make_unique<AdsManager>();
    N().m_AdsManager->Initialize();
}

void R27_GLOBAL::ReleaseNetManagers() {
    N().m_AdsManager.reset();
    N().m_FaceBookManager.reset();
}

FaceBookManager* R27_GLOBAL::FB_MANAGER() { return N().m_FaceBookManager.get(); }
AdsManager* R27_GLOBAL::ADS_MANAGER() { return N().m_AdsManager.get(); }

}  // namespace ballpark
