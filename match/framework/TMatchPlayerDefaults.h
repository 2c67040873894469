#pragma once
// TMatchPlayerDefaults: the neutral answers of a mode, shared by the modes that handle only part of
// what a match forwards: it ignores state entries, steps, input, play events and parameters, builds no
// result (0), handles no packet and answers every parameter query with its empty value. It keeps the
// match it was bound to. A mode derives from it and overrides what it handles.
#include "foundation/Engine.h"
#include "match/framework/TMatchPlayer.h"

namespace ballpark {

class TMatchPlayerDefaults : public TMatchPlayer {
public:
    void OnEnter(TMATCHPLAYER_STATE /*eState*/) override {}
    void OnUpdate(TMATCHPLAYER_STATE /*eState*/) override {}
    void OnClick(int32_t /*iButton*/) override {}
    void OnValueChange(int32_t /*iControl*/, bool /*bOn*/) override {}
    void OnValueChange(int32_t /*iControl*/, int32_t /*iValue*/) override {}
    void OnValueChange(int32_t /*iControl*/, float /*fValue*/) override {}
    void OnPlayEvent(int32_t /*ePlayEvent*/, const std::any& /*tbeObj*/) override {}
    int32_t BuildResult() override { return 0; }
    bool OnProcessPacket(PACKET_TYPE /*ePacketType*/) override { return false; }

    void SendParameter(IPARAM_TYPE /*eParamType*/, int32_t /*iValue*/) override {}
    void SendParameter(IPARAM_TYPE /*eParamType*/, const Vector3& /*v3Value*/) override {}
    int32_t RetriveParameter(IPARAM_TYPE /*eParamType*/) override { return 0; }
    Vector3 RetriveParameterV3(IPARAM_TYPE /*eParamType*/) override { return Vector3::zero(); }
    TBEObject* RetriveParameterObject(IPARAM_TYPE /*eParamType*/) override { return nullptr; }
    TBEObject* RetriveParameterObject(IPARAM_TYPE /*eParamType*/, int32_t /*iKind*/) override { return nullptr; }

    // The match the mode was bound to (none before Initialize and after Destroy).
    TMatch* MATCH() const { return m_Match; }

protected:
    TMatch* m_Match = nullptr;
};

}  // namespace ballpark
