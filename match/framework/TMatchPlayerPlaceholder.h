#pragma once
// TMatchPlayerPlaceholder: the common answer of the mode classes whose play is not built yet. Such a
// mode is bound to its match but plays nothing: it has no play state, umpires, recorder or replay
// player (all none), ignores state entries, steps, input, play events and parameters, answers every
// query with its empty value, builds no result (0) and handles no packet. Its Initialize answers false
// (there is nothing to set up yet); the match goes on in its first state and stays there.
#include "foundation/Engine.h"
#include "match/framework/TMatchPlayer.h"

namespace ballpark {

class TMatchPlayerPlaceholder : public TMatchPlayer {
public:
    TBAEPlayInfo* TPLAY_INFO() const override { return nullptr; }
    UmpireManager* UP_MANAGER() const override { return nullptr; }
    TBARecoder* RECORDER() const override { return nullptr; }
    TBAPlayer* PLAYER() const override { return nullptr; }

    bool Initialize(TMatch* match, MATCH_INFO* /*matchInfo*/, TBDGameInfo* /*gameInfo*/) override {
        m_Match = match;
        return false;
    }
    void Destroy() override { m_Match = nullptr; }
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
