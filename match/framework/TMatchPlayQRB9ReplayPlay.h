#pragma once
// TMatchPlayQRB9ReplayPlay: the developer mode of the replay tool (match-player type 12, first state
// eTPS_QRB9_REPLAYTOOL_PREPARE): one recorded plate appearance looked at outside a match. It owns a
// plate-appearance replayer with its own umpires; three buttons load the replay file from the app's
// data folder, play it and reset it. Nothing is simulated, recorded or sent; what it does not handle
// gets the neutral answers of every mode (TMatchPlayerDefaults).
//
// A replay file that is missing, cut or damaged loads nothing: the tool shows why in its popup and
// stays as it was.
#include <memory>

#include "foundation/Engine.h"
#include "match/framework/TMatchPlayerDefaults.h"

namespace ballpark {

class TMatchReplayer;

class TMatchPlayQRB9ReplayPlay : public TMatchPlayerDefaults {
public:
    TMatchPlayQRB9ReplayPlay();
    ~TMatchPlayQRB9ReplayPlay() override;

    TBAEPlayInfo* TPLAY_INFO() const override;
    UmpireCrew* UP_MANAGER() const override;
    TBARecoder* RECORDER() const override;
    TBAPlayer* PLAYER() const override;

    bool Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) override;
    void Destroy() override;
    void OnEnter(TMATCHPLAYER_STATE eState) override;
    void OnUpdate(TMATCHPLAYER_STATE eState) override;
    void OnClick(int32_t iButton) override;

    TMatchReplayer* REPLAYER() const { return m_Replayer.get(); }

private:
    void OnEnterStart();
    void OnEnterLoad();
    void OnEnterReset();

    std::unique_ptr<TMatchReplayer> m_Replayer;
};

}  // namespace ballpark
