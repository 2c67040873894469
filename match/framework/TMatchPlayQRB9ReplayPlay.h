#pragma once
// TMatchPlayQRB9ReplayPlay: the developer mode of the replay tool (match-player type 12, first state
// eTPS_QRB9_REPLAYTOOL_PREPARE): one recorded plate appearance looked at outside a match. It owns a
// plate-appearance replayer with its own umpires; three buttons load the replay file from the app's
// data folder, play it and reset it. Nothing is simulated, recorded or sent.
//
// A replay file that is missing, cut or damaged loads nothing: the tool shows why in its popup and
// stays as it was.
#include <memory>

#include "foundation/Engine.h"
#include "match/framework/TMatchPlayer.h"

namespace ballpark {

class TMatchReplayer;

class TMatchPlayQRB9ReplayPlay : public TMatchPlayer {
public:
    TMatchPlayQRB9ReplayPlay();
    ~TMatchPlayQRB9ReplayPlay() override;

    TBAEPlayInfo* TPLAY_INFO() const override;
    UmpireManager* UP_MANAGER() const override;
    TBARecoder* RECORDER() const override;
    TBAPlayer* PLAYER() const override;

    bool Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) override;
    void Destroy() override;
    void OnEnter(TMATCHPLAYER_STATE eState) override;
    void OnUpdate(TMATCHPLAYER_STATE eState) override;
    void OnClick(int32_t iButton) override;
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

    TMatchReplayer* REPLAYER() const { return m_Replayer.get(); }

private:
    void OnEnterStart();
    void OnEnterLoad();
    void OnEnterReset();

    TMatch* m_Match = nullptr;
    std::unique_ptr<TMatchReplayer> m_Replayer;
};

}  // namespace ballpark
