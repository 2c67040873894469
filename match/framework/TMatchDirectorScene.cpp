// TMatchDirector: director scenes: the scene-row situations, loading a timeline into the recorder's
// play list and playing it back with the row's camera and focus steps.
#include <exception>
#include <string>

#include "engine/io/Application.h"
#include "engine/text/Format.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/framework/TMatchDirector.h"
#include "match/physics/AttackCommandParam.h"
#include "match/physics/DefenceCommandParam.h"
#include "match/physics/TBParameter.h"
#include "match/players/RUNNER_LEAD_DIST.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBEMessage.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBE_Recorder.h"
#include "tables/SIDirectorDefineTBL.h"

namespace ballpark {

namespace {

// A row's lead column: 1, 2 and 3 are the forward leads, any other value no lead.
RUNNER_LEAD_DIST LeadOf(uint8_t lead) {
    switch (lead) {
        case 1: return RUNNER_LEAD_DIST::eRLD_F_1ST;
        case 2: return RUNNER_LEAD_DIST::eRLD_F_2ST;
        case 3: return RUNNER_LEAD_DIST::eRLD_F_3ST;
        default: return RUNNER_LEAD_DIST::eRLD_B_NONE;
    }
}

// The order matters: this array is read in step with the per-base columns of a row, and
// FocusPlayer indexes it with focus - 11, so index 0 has to stay first base, 1 second and 2 third.
constexpr RUNNER_TYPE kBases[] = {RUNNER_TYPE::eRT_1ST_BASE, RUNNER_TYPE::eRT_2ST_BASE, RUNNER_TYPE::eRT_3ST_BASE};

// The tool's message box.
void ShowMessage(const std::string& text) {
    if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->ShowPopup(text, POPUP_CASE::ePC_SHOW_MESSAGE);
}

}  // namespace

// ---- scene rows

void TMatchDirector::PrepareBuild() {
    TBParameter* param = TBAEPlayInfo::MATCH_PARAM(m_PlayInfo);
    param->ATK_COMMAND_PARAM().Initialize();
    param->DFS_COMMAND_PARAM().Initialize();
}

// Replaces the held row by the one for the current scene id. When the table has none, m_InfoData
// ends up null, the user gets a message and the earlier row is no longer held.
bool TMatchDirector::FindInfoData() {
    m_InfoData = SIDirectorDefineTBL::GetInfo(m_DirectorUID);
    if (m_InfoData) return true;
    ShowMessage(Format(kMissingRowText, m_DirectorUID));
    return false;
}

// Sets up the situation a scene starts from: commands of both sides, outs, count and runners. It
// doesn't empty the runner list itself, so the caller does that first, as EnterApply does.
void TMatchDirector::ApplyStartTBL() {
    m_PlayInfo = m_OrigPlayInfo;
    if (!m_OrigPlayInfo) throw std::logic_error("TMatchDirector::ApplyStartTBL before Initialize");
    // The row is looked up again on each call, so a changed scene id takes effect here. A missing
    // row leaves outs, count and runners as they were.
    if (!FindInfoData()) return;
    SIDirectorInfo& info = *m_InfoData;
    info.InitDirectorData();
    TBParameter* param = TBAEPlayInfo::MATCH_PARAM(m_PlayInfo);
    param->ATK_COMMAND_PARAM().ApplyByDirector(*m_OrigPlayInfo, info);
    param->DFS_COMMAND_PARAM().ApplyByDirector(*m_OrigPlayInfo, info);
    m_OrigPlayInfo->SetOutCount(info.m_btS_Out);
    m_OrigPlayInfo->SetBallCount(info.m_btS_Strike, info.m_btS_Ball);

    TBAETeam* attack = m_OrigPlayInfo->ATTACK_TEAM();
    // Both arrays run parallel to kBases. With m_e2BRunnerType set and m_2BLead at 1, the pass
    // with i = 1 puts a runner on second base with the lead eRLD_F_1ST.
    const E_DRUNNER_TYPE types[] = {info.m_e1BRunnerType, info.m_e2BRunnerType, info.m_e3BRunnerType};
    const uint8_t leads[] = {info.m_1BLead, info.m_2BLead, info.m_3BLead};
    for (int i = 0; i < 3; ++i) {
        // A base without a runner type is skipped whole, so its lead column has no effect.
        if (types[i] == E_DRUNNER_TYPE::eDRT_NONE) continue;
        attack->CreateAndAddRunnerToggle(kBases[i], false);
        attack->ATTACK_RUNNER()->SetRunnerLeadDist(kBases[i], LeadOf(leads[i]));
    }
}

// Sets up the situation a scene ends in. A result column other than 0 stands for a runner on that
// base: results of 0, 1, 0 leave one on second base only. No leads are set here.
void TMatchDirector::ApplyEndTBL() {
    m_PlayInfo = m_OrigPlayInfo;
    if (!m_OrigPlayInfo) throw std::logic_error("TMatchDirector::ApplyEndTBL before Initialize");
    // A held row is used as it is, even when the scene id has changed since.
    if (!m_InfoData && !FindInfoData()) return;
    const SIDirectorInfo& info = *m_InfoData;
    m_OrigPlayInfo->SetOutCount(info.m_btE_Out);
    m_OrigPlayInfo->SetBallCount(info.m_btE_Strike, info.m_btE_Ball);
    TBAETeam* attack = m_OrigPlayInfo->ATTACK_TEAM();
    // The runners still listed from the start of the scene have to go first, or they would remain
    // beside those of the end columns.
    attack->ATTACK_RUNNER()->ClearRunnerList();
    const uint8_t results[] = {info.m_Result1B, info.m_Result2B, info.m_Result3B};
    for (int i = 0; i < 3; ++i)
        if (results[i] != 0) attack->CreateAndAddRunnerToggle(kBases[i], false);
}

// Brings the field back to a neutral start: play list, runners, batter, defence, positions and
// finally the commands. The held row isn't touched here, so ApplyEndTBL can still use it
// afterwards.
void TMatchDirector::Reset() {
    if (!m_OrigPlayInfo) throw std::logic_error("TMatchDirector::Reset before Initialize");
    Recorder().Clear();
    TBAETeam* defense = m_OrigPlayInfo->DEFENSE_TEAM();
    TBAETeam* attack = m_OrigPlayInfo->ATTACK_TEAM();
    attack->ClearRunnerList();
    m_OrigPlayInfo->NextBatter();
    defense->SetRecvPlayer(nullptr);
    defense->ClearResult();
    m_PlayInfo->DEFENSE_TEAM()->ChangeFormation(TBAETeam::kNormalFormation, m_PlayInfo->ATTACK_TEAM(), true);
    defense->ResetDefensePosition(m_PlayInfo->ATTACK_TEAM());
    attack->RunnerPrepare();
    attack->BatterResetPosition();
    attack->ATTACK_RUNNER()->UpdateRegistBaseRunner();
    PrepareBuild();
}

// Maps the row's focus number to a player: 1 to 9 are the defence roles 0 to 8, 10 is the batter,
// 11 to 13 the runners from first to third base. A focus of 12 gives kBases[1], the runner on
// second. Other numbers, or no row, give null, so callers have to test the result.
TBAEPlayer* TMatchDirector::FocusPlayer() const {
    if (!m_InfoData || !m_OrigPlayInfo) return nullptr;
    const TBAETeam* defense = m_OrigPlayInfo->DEFENSE_TEAM();
    const TBAETeam* attack = m_OrigPlayInfo->ATTACK_TEAM();
    const int32_t focus = static_cast<int32_t>(m_InfoData->GetFocusPlayer());
    if (focus >= 1 && focus <= 9) return defense ? defense->GetDefenceLineup(static_cast<DEFENSE_ROLE>(focus - 1)) : nullptr;
    if (focus == 10) return attack ? attack->CURR_BATTER() : nullptr;
    if (focus >= 11 && focus <= 13) return attack ? attack->ATTACK_RUNNER()->GetRunner(kBases[focus - 11]) : nullptr;
    return nullptr;
}

// ---- loading

std::string TMatchDirector::ResourceName(uint32_t directorUID) { return Format(kDirectorResource, directorUID); }

// The common path of the three loaders, which differ only in the callable that fills the recorder.
// On true the recorder holds the play list; on false it is empty and m_LoadError tells why.
template <class Load>
bool TMatchDirector::PreparePlayForLoad(const std::string& source, Load&& load) {
    if (!m_OrigPlayInfo) throw std::logic_error("TMatchDirector: a scene is loaded before Initialize");
    TBE_Recorder& recorder = Recorder();
    // The previous play list is dropped before the new one is read, so a failed load doesn't bring
    // it back.
    recorder.Clear();
    recorder.Initialize();
    recorder.InitializePlayerData(m_OrigPlayInfo);
    // An empty text is the sign of success further down, so an error left by an earlier load has
    // to go first.
    m_LoadError.clear();
    try {
        // A play list's time lines may step back: the engine stamps a catch of the pitch at the ball's
        // arrival, which can lie before the swing processed ahead of it. Playback takes the list in its
        // order and shows each message once its time has come.
        load(recorder);
    } catch (const std::exception& e) {
        m_LoadError = e.what();
    }
    if (m_LoadError.empty()) return true;
    // Nothing of a bad scene is played, not even the whole records before a cut.
    recorder.Clear();
    m_LoadError = "the director scene " + source + " cannot be played: " + m_LoadError;
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, m_LoadError);
    return false;
}

bool TMatchDirector::PreparePlayForLoadResource() {
    const std::string name = ResourceName(m_DirectorUID);
    // The lambda may hold the name by reference because PreparePlayForLoad runs it before
    // returning.
    return PreparePlayForLoad(name, [&](TBE_Recorder& recorder) { recorder.LoadMsgFromResource(name); });
}

bool TMatchDirector::PreparePlayForLoadFile() {
    const std::string path = Application::persistentDataPath() + kDirectorFile;
    return PreparePlayForLoad(path, [&](TBE_Recorder& recorder) { recorder.LoadMsg(path); });
}

bool TMatchDirector::PreparePlayForLoadFromBuffer(const std::vector<uint8_t>& buffer) {
    // The source text is worded to fit into the error message: a bad buffer of 12 bytes reads "the
    // director scene of 12 received bytes cannot be played: ...".
    return PreparePlayForLoad("of " + std::to_string(buffer.size()) + " received bytes",
                              [&](TBE_Recorder& recorder) { recorder.LoadMsgFromBufferBin(buffer); });
}

// The popup is added only here. The PreparePlayForLoad functions just log and keep the text, so
// their direct callers have to report a failure themselves.
bool TMatchDirector::ShowLoadResult(bool bLoaded) const {
    if (!bLoaded) ShowMessage(m_LoadError);
    return bLoaded;
}

bool TMatchDirector::LoadFromResource() { return ShowLoadResult(PreparePlayForLoadResource()); }

bool TMatchDirector::LoadFromFile() { return ShowLoadResult(PreparePlayForLoadFile()); }

// ---- playback

void TMatchDirector::Play() { Recorder().PlayStart(); }

void TMatchDirector::PlayFromHit() {
    Play();
    Recorder().AdjustActionTime2Hit();
}

// Returns true once the recorder is no longer playing.
bool TMatchDirector::Update() {
    TBE_Recorder& recorder = Recorder();
    // The recorder moves on first, so the row's camera and focus steps below are applied for this
    // frame's action time. Without a held row the list plays without them.
    recorder.Update(R27_GLOBAL::UPDATE_TIME());
    if (m_InfoData) m_InfoData->ApplyDirectorData(recorder.ActionTime(), m_bActiveHitCamera);
    return !recorder.IS_PLAYED();
}

void TMatchDirector::Clear() { Recorder().Clear(); }

}  // namespace ballpark
