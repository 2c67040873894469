/*
 * Drives the director tool through a headless client to turn scene table rows into timeline files.
 * MakeDirectorScenes prepares a scratch data folder and runs MakeScenes inside the client session;
 * MakeScenes starts one match and reuses it for the scenes, pressing apply, calc and reset in
 * turn. Failures travel back as false with the reason in `why`, and the first one ends the run.
 */
#include "tools/match/DirectorScenes.h"

#include <filesystem>
#include <sstream>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "app/SimulatedMatch.h"
#include "engine/io/File.h"
#include "engine/enum/Enum.h"
#include "engine/io/Stream.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/TINFO.h"
#include "match/framework/QRB_9Zavedud.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/TMatchManager.h"
#include "match/framework/TMatchPlayQRB9DirectorPlay.h"
#include "match/timeline/TBE_Recorder.h"
#include "tables/SIDirectorDefineTBL.h"

namespace ballpark::tools {

namespace {

using B = BTC_TYPE;
using S = TMATCHPLAYER_STATE;

// Frames a state change of the tool may take.
constexpr int kStateFrames = 10;

// The director tool's match on the client's host: the sample user's team against the computer team,
// both sides played from their data. Its first state is entered before it is returned.
TMatchPlayQRB9DirectorPlay* StartTool(QRB_9Zavedud& host, std::string& why) {
    if (!app::SimulatedMatch::SignInSampleUser(why)) return nullptr;
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    if (!matches) {
        why = "the client has no match manager";
        return nullptr;
    }
    MATCH_PARAM request = app::SimulatedMatch::LocalMatchRequest(TPMATCHPLAYER_TYPE::eTPMT_QRB9_DIRECTOR_PLAY, 9,
                                                                 app::SimulatedMatch::kAITeamKey,
                                                                 app::SimulatedMatch::kAITeamID);
    request.aTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_DATA);
    TMatch* match = matches->AddMatch(request);
    match->PrepareModule(&host);
    match->BuildPlayer();
    // The cast gives null when the match built no player or one of another type, so the test below
    // covers both along with the two parts the tool needs.
    auto* tool = dynamic_cast<TMatchPlayQRB9DirectorPlay*>(match->MATCH_PLAYER());
    if (!tool || !tool->REAL_PLAY_INFO() || !tool->DIRECTOR()) {
        why = "the director tool's match could not take the field";
        return nullptr;
    }
    return tool;
}

bool Frame(QRB_9Zavedud& host, std::string& why) { return app::SimulatedMatch::RunHostFrame(host, why); }

// Presses a button of the tool and runs frames until the match is in the state the button asks for.
bool Press(QRB_9Zavedud& host, TMatch& match, B button, TMATCHPLAYER_STATE eState, std::string& why) {
    // The click is followed by at least one frame before the state is tested, so a state already
    // held does not count until the host has run once more. After ten frames without the state the
    // press fails.
    match.OnClick(static_cast<int32_t>(button));
    for (int frame = 0; frame < kStateFrames; ++frame) {
        if (!Frame(host, why)) return false;
        if (match.MatchState() == eState) return true;
    }
    why = "the tool did not reach " + Enum<TMATCHPLAYER_STATE>::ToString(eState);
    return false;
}

bool MakeScenes(QRB_9Zavedud& host, const std::filesystem::path& folder, std::ostream& out, std::string& why) {
    TMatchPlayQRB9DirectorPlay* tool = StartTool(host, why);
    if (!tool) return false;
    TMatch& match = *tool->MATCH();
    // The tool's first state, entered before any button is pressed.
    for (int frame = 0; match.MatchState() != S::eTPS_QRB9_DIRECTOR1_PREPARE; ++frame)
        if (frame == kStateFrames || !Frame(host, why)) {
            // `why` is still empty when the ten frames simply ran out; a reason left by a failed
            // frame is kept.
            if (why.empty()) why = "the director tool did not start";
            return false;
        }
    // The ids are collected up front, leaving out id 0 and null rows, so the frames run below do
    // not happen while the table is being iterated.
    std::vector<uint32_t> ids;
    for (const auto& [id, row] : SIDirectorDefineTBL::m_InfoList())
        if (row && id != 0) ids.push_back(id);
    if (ids.empty()) {
        why = "the data set has no director scene rows";
        return false;
    }
    std::filesystem::create_directories(folder);
    TBE_Recorder& recorder = *TINFO::TBE_RECORDER();
    for (const uint32_t id : ids) {
        // The scene id must be set before the apply press, which starts the scene from it. Calc is
        // pressed only once the apply state is reached, because || stops at the first failure.
        match.SendParameter(IPARAM_TYPE::eIPT_DIRECTOR_LOADTBL_UID, static_cast<int32_t>(id));
        if (!Press(host, match, B::eBTC_QRB9_DIRECTOR_APPLY, S::eTPS_QRB9_DIRECTOR_APPLY, why) ||
            !Press(host, match, B::eBTC_QRB9_DIRECTOR_CALC, S::eTPS_QRB9_DIRECTOR_CALC, why)) {
            why = "scene " + std::to_string(id) + ": " + why;
            return false;
        }
        // Counted before saving; the number serves both the empty-timeline test and the printed
        // line.
        const std::size_t messages = recorder.QUEUE().PLAY_LIST().size();
        MemoryStream stream;
        recorder.SaveMsg(stream);
        // The same byte vector is loaded back and then written, so the file holds exactly what the
        // director accepted. A refused timeline leaves no file of its own, while those of earlier
        // scenes stay in the folder.
        const std::vector<uint8_t> bytes = stream.ToArray();
        // The written timeline must load as the modes load it.
        if (messages == 0 || !tool->DIRECTOR()->PreparePlayForLoadFromBuffer(bytes)) {
            why = "scene " + std::to_string(id) + ": the simulated play does not load back" +
                  (messages == 0 ? " (no messages)" : ": " + tool->DIRECTOR()->LOAD_ERROR());
            return false;
        }
        const std::filesystem::path file = folder / ("D" + std::to_string(id) + ".bytes");
        File::WriteAllBytes(file.string(), bytes);
        out << "D" << id << ": " << bytes.size() << " bytes, " << messages << " messages\n";
        // The tool must be back in its reset state before the next id is sent. This runs after the
        // last scene too, so a failed reset there still fails the whole run.
        if (!Press(host, match, B::eBTC_QRB9_DIRECTOR_RESET, S::eTPS_QRB9_DIRECTOR_RESET, why)) {
            why = "scene " + std::to_string(id) + ": " + why;
            return false;
        }
    }
    return true;
}

}  // namespace

bool MakeDirectorScenes(const DirectorScenesOptions& options, std::ostream& out, std::string& why) {
    const std::filesystem::path data = options.dataDir.empty()
                                           ? std::filesystem::temp_directory_path() / "ballpark-director-scenes"
                                           : std::filesystem::path(options.dataDir);
    // The whole folder is deleted here and again after the run, so dataDir must hold nothing worth
    // keeping and the output folder must lie outside it.
    std::filesystem::remove_all(data);
    app::CommandLine cl;
    cl.assetsDir = options.assets;
    cl.dataDir = data.string();
    cl.seed = options.seed;
    // Collects the client's own report apart from `out`, which gets just the scene lines.
    std::ostringstream report;
    const std::filesystem::path folder = options.output.empty()
                                             ? std::filesystem::path(options.assets) / "DirectorData"
                                             : std::filesystem::path(options.output);
    // The client's exit code carries the result: 0 when MakeScenes succeeds, 1 when it fails with
    // its reason already in `why`.
    const int rc = app::RunClient(cl, report, [&](app::ClientSession& session) {
        return MakeScenes(session.host, folder, out, why) ? 0 : 1;
    });
    std::filesystem::remove_all(data);
    // A failure without a reason from MakeScenes is explained by the client's report instead.
    if (rc != 0 && why.empty()) why = "the client did not start:\n" + report.str();
    return rc == 0;
}

}  // namespace ballpark::tools
