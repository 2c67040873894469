#pragma once
// Recording stand-ins for the services a match reaches above it (the game cameras, the stadium, the
// crowd, the score board, the screen resolution, the UI manager, the battle server, the online match
// manager, the in-game UI, the hit effects, the commentary, the analytics, the sound and the
// umpires), for tests: each writes one line of text per call ("InitializeStadium 10000",
// "ClearCrowd", "AddRecord 500/7 kind 1 x1", "CreateUmpireManager", "MatchGameEnd 0", ...) into a
// log it shares with the others, so that a test reads the order of the calls across services; they
// do nothing else (the sound keeps a log of its own).
// RecordingMatchServices holds one of each on one log and sets them all on the registry:
//
//     RecordingMatchServices services;
//     services.Install();         // every service of the registry (TINFO) is the recording one
//     ...                         // services.calls, services.With("ActiveGameCamera")
//     services.Uninstall();       // the client's own again
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/enum/Enum.h"
#include "foundation/TINFO.h"
#include "match/framework/CrowdOutlet.h"
#include "match/framework/MatchServerOutlet.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/framework/OnlineMatchOutlet.h"
#include "match/framework/ResolutionOutlet.h"
#include "match/framework/ScoreBoardOutlet.h"
#include "match/framework/StadiumOutlet.h"
#include "match/framework/UmpireCrew.h"
#include "match/modes/CommentaryOutlet.h"
#include "match/modes/HitEffectOutlet.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/modes/MatchAnalyticsOutlet.h"
#include "match/players/TBE_DATA.h"
#include "support/RecordingSound.h"
#include "tables/GameCameraOutlet.h"

namespace ballpark::test {

// One ordered log of the calls of several recording services.
class CallLog {
public:
    std::vector<std::string> calls;

    // The lines that begin with a prefix, in order.
    std::vector<std::string> With(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : calls)
            if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
        return lines;
    }
    void Add(std::string line) { calls.push_back(std::move(line)); }

    // A number as the lines show it: no trailing zeros ("0.5", "2").
    static std::string Number(float value) {
        std::string text = std::to_string(value);
        while (text.size() > 1 && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text;
    }
    // A card as the lines show it: "team key/unique id".
    static std::string Card(const PlayerCard& card) {
        return std::to_string(card.TEAM_DBKEY()) + "/" + std::to_string(card.UNIQUE_ID());
    }
};

// It answers no current camera type.
class RecordingCameras : public GameCameraOutlet {
public:
    explicit RecordingCameras(CallLog& log) : m_Log(log) {}
    void ActiveCamera(E_CAMERA_TYPE eCType, CAMERA_ACTION eCAction, float fActionTime, int32_t cameraIndex) override {
        m_Log.Add("ActiveGameCamera " + Enum<E_CAMERA_TYPE>::ToString(eCType) + " " +
                  Enum<CAMERA_ACTION>::ToString(eCAction) + " " + CallLog::Number(fActionTime) + " " +
                  std::to_string(cameraIndex));
    }
    void ClearCameraType() override { m_Log.Add("ClearCameraType"); }
    void SetActive(bool bActive) override { m_Log.Add("SetGameCameraActive " + std::to_string(bActive)); }
    E_CAMERA_TYPE CURR_CAMERA_TYPE() const override { return E_CAMERA_TYPE::eCT_NONE; }
    void ShakeCamera(bool bStrong) override { m_Log.Add("ShakeCamera " + std::to_string(bStrong)); }
    void AttachCameraToPitchedBall(const Vector3& /*v3FinPos*/) override { m_Log.Add("AttachCameraToPitchedBall"); }

private:
    CallLog& m_Log;
};

class RecordingStadium : public StadiumOutlet {
public:
    explicit RecordingStadium(CallLog& log) : m_Log(log) {}
    void InitializeFromHomeTeamUID(uint32_t groundNo) override {
        m_Log.Add("InitializeStadium " + std::to_string(groundNo));
    }
    void BuildDugout(const MATCH_INFO& /*mInfo*/, const TBAEPlayInfo& /*play*/, uint32_t /*stadiumNo*/) override {
        m_Log.Add("BuildDugout");
    }
    void Destory() override { m_Log.Add("DestroyGround"); }
    void DestoryDugout() override { m_Log.Add("DestroyDugout"); }
    void ActionDisplay(bool bHomerun) override { m_Log.Add("ActionDisplay " + std::to_string(bHomerun)); }

private:
    CallLog& m_Log;
};

class RecordingCrowd : public CrowdOutlet {
public:
    explicit RecordingCrowd(CallLog& log) : m_Log(log) {}
    void DataClear() override { m_Log.Add("ClearCrowd"); }
    void ReApplyVisualData() override { m_Log.Add("ReApplyCrowd"); }

private:
    CallLog& m_Log;
};

class RecordingScoreBoard : public ScoreBoardOutlet {
public:
    explicit RecordingScoreBoard(CallLog& log) : m_Log(log) {}
    void FillScoreBoard(const TBAEPlayInfo& /*play*/) override { m_Log.Add("FillScoreBoard"); }
    void SetPlayerInfo(const TBAEPlayInfo& /*play*/, const TBAEPlayer* player, bool bPitcher) override {
        m_Log.Add(std::string("SetScoreBoardPlayer ") + (player ? "player" : "none") + (bPitcher ? " pitcher" : ""));
    }
    void UpdateElectricScoreBoard(const TBAEPlayInfo& /*play*/, int32_t nType) override {
        m_Log.Add("UpdateElectricScoreBoard " + std::to_string(nType));
    }
    void UpdateScore(int32_t inning, TEAM_TYPE eType, int32_t score, int32_t inningScore) override {
        m_Log.Add("UpdateScore " + std::to_string(inning) + " " + std::to_string(static_cast<int>(eType)) + " " +
                  std::to_string(score) + " " + std::to_string(inningScore));
    }
    void PlayHRAni() override { m_Log.Add("PlayHRAni"); }
    void Destory() override { m_Log.Add("DestroyScoreBoard"); }

private:
    CallLog& m_Log;
};

class RecordingResolution : public ResolutionOutlet {
public:
    explicit RecordingResolution(CallLog& log) : m_Log(log) {}
    void ApplyOriginalScale() override { m_Log.Add("ApplyOriginalScale"); }

private:
    CallLog& m_Log;
};

class RecordingMatchUI : public MatchUIOutlet {
public:
    explicit RecordingMatchUI(CallLog& log) : m_Log(log) {}
    void ShowPopup(const std::string& text, POPUP_CASE ePopupCase) override {
        m_Log.Add("ShowPopup " + Enum<POPUP_CASE>::ToString(ePopupCase) + " " + text);
    }
    void PushUIEvent(UI_EVENT eEvent, uint32_t param) override {
        m_Log.Add("PushUIEvent " + Enum<UI_EVENT>::ToString(eEvent) + " " + std::to_string(param));
    }
    void PushCurrentUIEvent(UI_EVENT eEvent, uint32_t param) override {
        m_Log.Add("PushCurrentUIEvent " + Enum<UI_EVENT>::ToString(eEvent) + " " + std::to_string(param));
    }
    void OnPlayEvent(int32_t ePlayEvent, const std::any& /*tbeObj*/) override {
        m_Log.Add("OnUIPlayEvent " + std::to_string(ePlayEvent));
    }
    void ShowNotice(const std::string& text) override { m_Log.Add("ShowNotice " + text); }
    void ShowFullLoadingWin(bool bShow) override { m_Log.Add("ShowFullLoadingWin " + std::to_string(bShow)); }
    void LoadTransition() override { m_Log.Add("LoadTransition"); }

private:
    CallLog& m_Log;
};

// Every report counts as sent.
class RecordingMatchServer : public MatchServerOutlet {
public:
    explicit RecordingMatchServer(CallLog& log) : m_Log(log) {}
    bool REQ_BSERVER_MATCH_ERROR(uint8_t errorType) override {
        m_Log.Add("REQ_BSERVER_MATCH_ERROR " + std::to_string(errorType));
        return true;
    }

private:
    CallLog& m_Log;
};

class RecordingOnlineMatch : public OnlineMatchOutlet {
public:
    explicit RecordingOnlineMatch(CallLog& log) : m_Log(log) {}
    void AddRecord(const PlayerCard& card, uint8_t kind, int32_t count) override {
        m_Log.Add("AddRecord " + CallLog::Card(card) + " kind " + std::to_string(kind) + " x" + std::to_string(count));
    }
    void AddAchievement(const PlayerCard& card, uint8_t kind, int32_t count) override {
        m_Log.Add("AddAchievement " + std::to_string(card.TEAM_DBKEY()) + " kind " + std::to_string(kind) + " x" +
                  std::to_string(count));
    }
    void ClearTurnRecord() override { m_Log.Add("ClearTurnRecord"); }
    void ClearVSTeamInfo() override { m_Log.Add("ClearVSTeamInfo"); }
    void SetRunnerLead(bool bOn, int32_t iValue) override {
        m_Log.Add("SetRunnerLead " + std::to_string(bOn) + " " + std::to_string(iValue));
    }

private:
    CallLog& m_Log;
};

// The aim ring stops in the middle of its range.
class RecordingInGameUI : public InGameUIOutlet {
public:
    explicit RecordingInGameUI(CallLog& log) : m_Log(log) {}
    void SkipEnable(bool bShow) override { m_Log.Add("SkipEnable " + std::to_string(bShow)); }
    void ShowCapturedBackground() override { m_Log.Add("ShowCapturedBackground"); }
    void LoadFielderInfoLabel() override { m_Log.Add("LoadFielderInfoLabel"); }
    void DestroyFielderInfoLabel() override { m_Log.Add("DestroyFielderInfoLabel"); }
    void ClearFielderInfoLabel() override { m_Log.Add("ClearFielderInfoLabel"); }
    void ApplyFielderInfoLabel(const TBAEPlayer* player) override {
        m_Log.Add(std::string("ApplyFielderInfoLabel ") + (player ? "player" : "none"));
    }
    void UpdateAimImagePitcher() override { m_Log.Add("UpdateAimImagePitcher"); }
    void ShowAimControl() override { m_Log.Add("ShowAimControl"); }
    void ForceUpdatePitcherAim() override {}
    float StopAim() override {
        m_Log.Add("StopAim");
        return kMiddleAimRate;
    }

private:
    CallLog& m_Log;
};

class RecordingHitEffect : public HitEffectOutlet {
public:
    explicit RecordingHitEffect(CallLog& log) : m_Log(log) {}
    void OnHitEffect(const Vector3& /*v3Point*/, float fPower) override {
        m_Log.Add("OnHitEffect " + CallLog::Number(fPower));
    }

private:
    CallLog& m_Log;
};

// The frame step is not recorded.
class RecordingCommentary : public CommentaryOutlet {
public:
    explicit RecordingCommentary(CallLog& log) : m_Log(log) {}
    void SetCommentaryValue(int32_t slot, int32_t value) override {
        m_Log.Add("SetCommentaryValue " + std::to_string(slot) + " " + std::to_string(value));
    }
    void PlayCommentary(COMMENTARY_TYPE eType) override {
        m_Log.Add("PlayCommentary " + Enum<COMMENTARY_TYPE>::ToString(eType));
    }
    void ReserveCommentary(COMMENTARY_TYPE eType, float fDelay) override {
        m_Log.Add("ReserveCommentary " + Enum<COMMENTARY_TYPE>::ToString(eType) + " " + CallLog::Number(fDelay));
    }
    void UpdateCommentary() override {}

private:
    CallLog& m_Log;
};

class RecordingMatchAnalytics : public MatchAnalyticsOutlet {
public:
    explicit RecordingMatchAnalytics(CallLog& log) : m_Log(log) {}
    void MatchGameEnd(uint8_t won) override { m_Log.Add("MatchGameEnd " + std::to_string(won)); }

private:
    CallLog& m_Log;
};

// Umpires for tests of the match framework and the modes: every call but the two clock steps is a
// line of the log, and the base umpires' calls are kept in `judges` too. The crew makes no play
// decision: a foul, home-run or ground-rule-double call raises nothing.
class RecordingUmpireCrew : public UmpireCrew {
public:
    explicit RecordingUmpireCrew(CallLog& log) : m_Log(&log) {}

    void PlayAnimation(UMPIRE_TYPE eUType, int32_t ePMotion) override {
        m_Log->Add("PlayAnimation " + Enum<UMPIRE_TYPE>::ToString(eUType) + " " + std::to_string(ePMotion));
    }
    void PlayAnimationForce(UMPIRE_TYPE eUType, int32_t ePMotion) override {
        m_Log->Add("PlayAnimationForce " + Enum<UMPIRE_TYPE>::ToString(eUType) + " " + std::to_string(ePMotion));
    }
    void PlaySubUmpireAnimation(int32_t ePMotion) override {
        m_Log->Add("PlaySubUmpireAnimation " + std::to_string(ePMotion));
    }
    void UmpireJudge(BASE_ROLE eBRole, UMPIRE_JUDGE_TYPE eJudge) override {
        judges.emplace_back(eBRole, eJudge);
        m_Log->Add("UmpireJudge " + Enum<BASE_ROLE>::ToString(eBRole) + " " + Enum<UMPIRE_JUDGE_TYPE>::ToString(eJudge));
    }
    void ShowMessage(const TBAStatus& /*tStatus*/) override { m_Log->Add("ShowMessage"); }
    void UpdatePlayer(float /*fActionTime*/) override {}
    void Update() override {}
    void UmpireCallFoulBall() override { m_Log->Add("UmpireCallFoulBall"); }
    void UmpireCallHomeRun() override { m_Log->Add("UmpireCallHomeRun"); }
    void UmpireCall2Base() override { m_Log->Add("UmpireCall2Base"); }
    void ActiveUmpireRun(TBAETeam* /*tDefenseTeam*/) override { m_Log->Add("ActiveUmpireRun"); }
    void UmpireRun(UMPIRE_TYPE eUType, UMPIRE_TARGET eTarget) override {
        m_Log->Add("UmpireRun " + Enum<UMPIRE_TYPE>::ToString(eUType) + " " + Enum<UMPIRE_TARGET>::ToString(eTarget));
    }
    void ResetPosition() override { m_Log->Add("ResetPosition"); }
    void DirectorResetPosition() override { m_Log->Add("DirectorResetPosition"); }
    void UmpireReturnPosition() override { m_Log->Add("UmpireReturnPosition"); }
    void ShowMainUmpire(bool bShow) override { m_Log->Add("ShowMainUmpire " + std::to_string(bShow)); }
    void SetMainUmpirePosition(const Vector3& /*v3Pos*/) override { m_Log->Add("SetMainUmpirePosition"); }
    void MainUmpireLastSample(int32_t clip) override { m_Log->Add("MainUmpireLastSample " + std::to_string(clip)); }
    void MainUmpirePractice() override { m_Log->Add("MainUmpirePractice"); }
    void DefencePrepare4Replay() override { m_Log->Add("DefencePrepare4Replay"); }
    void UmpireClearReplay() override { m_Log->Add("UmpireClearReplay"); }

    // The base umpires' calls, oldest first.
    std::vector<std::pair<BASE_ROLE, UMPIRE_JUDGE_TYPE>> judges;

private:
    CallLog* m_Log;
};

// Makes recording crews on its log, each announced as "CreateUmpireManager".
class RecordingUmpireMaker : public UmpireCrewMaker {
public:
    explicit RecordingUmpireMaker(CallLog& log) : m_Log(log) {}
    std::unique_ptr<UmpireCrew> MakeUmpireCrew(const MatchContext* /*context*/) const override {
        m_Log.Add("CreateUmpireManager");
        return std::make_unique<RecordingUmpireCrew>(m_Log);
    }

private:
    CallLog& m_Log;
};

// Every recording service on one log.
class RecordingMatchServices : public CallLog {
public:
    RecordingMatchServices() = default;
    RecordingMatchServices(const RecordingMatchServices&) = delete;
    RecordingMatchServices& operator=(const RecordingMatchServices&) = delete;

    void Install() {
        TINFO::CAMERA_OUTLET(&cameras);
        TINFO::STADIUM_OUTLET(&stadium);
        TINFO::CROWD_OUTLET(&crowd);
        TINFO::SCORE_BOARD_OUTLET(&scoreBoard);
        TINFO::RESOLUTION_OUTLET(&resolution);
        TINFO::UI_OUTLET(&ui);
        TINFO::MATCH_SERVER_OUTLET(&server);
        TINFO::ONLINE_MATCH_OUTLET(&online);
        TINFO::INGAME_UI_OUTLET(&inGameUI);
        TINFO::HIT_EFFECT_OUTLET(&hitEffect);
        TINFO::COMMENTARY_OUTLET(&commentary);
        TINFO::MATCH_ANALYTICS_OUTLET(&analytics);
        TINFO::SOUND(&sound);
        TINFO::UMPIRE_MAKER(&umpireMaker);
    }
    void Uninstall() {
        TINFO::CAMERA_OUTLET(nullptr);
        TINFO::STADIUM_OUTLET(nullptr);
        TINFO::CROWD_OUTLET(nullptr);
        TINFO::SCORE_BOARD_OUTLET(nullptr);
        TINFO::RESOLUTION_OUTLET(nullptr);
        TINFO::UI_OUTLET(nullptr);
        TINFO::MATCH_SERVER_OUTLET(nullptr);
        TINFO::ONLINE_MATCH_OUTLET(nullptr);
        TINFO::INGAME_UI_OUTLET(nullptr);
        TINFO::HIT_EFFECT_OUTLET(nullptr);
        TINFO::COMMENTARY_OUTLET(nullptr);
        TINFO::MATCH_ANALYTICS_OUTLET(nullptr);
        TINFO::SOUND(nullptr);
        TINFO::UMPIRE_MAKER(nullptr);
    }

    RecordingCameras cameras{*this};
    RecordingStadium stadium{*this};
    RecordingCrowd crowd{*this};
    RecordingScoreBoard scoreBoard{*this};
    RecordingResolution resolution{*this};
    RecordingMatchUI ui{*this};
    RecordingMatchServer server{*this};
    RecordingOnlineMatch online{*this};
    RecordingInGameUI inGameUI{*this};
    RecordingHitEffect hitEffect{*this};
    RecordingCommentary commentary{*this};
    RecordingMatchAnalytics analytics{*this};
    RecordingUmpireMaker umpireMaker{*this};
    // The sound keeps its own log.
    RecordingSound sound;
};

}  // namespace ballpark::test
