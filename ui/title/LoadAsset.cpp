/*
 * Takes the client from the connection information through the patch list and download to the
 * hand-over to the scene root. OnConnectInfo and OnStartPatch are the entries; RpgPatch requests
 * the list, _OnCheckPatch downloads at once or asks first, and _OnPatchEnd finishes or retries.
 * Progress is kept in the loader, not here: m_nPathCnt tells whether a run was started,
 * PatchErrorCnt whether one has already failed. The component's own object is switched on for a
 * run and off at its end.
 */
#include "ui/title/LoadAsset.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/context/EngineContext.h"
#include "engine/http/WebRequest.h"
#include "engine/io/Application.h"
#include "engine/resources/BundleCache.h"
#include "engine/text/Format.h"
#include "foundation/BundleMgr.h"
#include "foundation/DataReadManager.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/TINFO.h"
#include "match/framework/QRB_9Zavedud.h"
#include "net/NetworkClient.h"
#include "tables/SISystemStringTBL.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

namespace {

// The storage addresses a client was given; empty for the embedded copy.
struct StorageUrls {
    std::string service;
    std::string test;
};

// Kept in the engine context rather than in a component, so the static setters need no LoadAsset
// instance.
StorageUrls& Urls() { return EngineContext::Current().Get<StorageUrls>(); }

void SetStatus(enumGameStatus status) {
    if (QRB_9Zavedud* root = TINFO::qrb9()) root->GameStatus(status);
}

void SetActive(Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}

}  // namespace

bool LoadAsset::IsTrustedStorage(const std::string& url) {
    if (url.rfind("file://", 0) == 0 || url.rfind("https://", 0) == 0) return true;
    for (const char* local : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"})
        if (url.rfind(local, 0) == 0) return true;
    return false;
}

void LoadAsset::ServicePatchUrl(std::string url) { Urls().service = std::move(url); }
std::string LoadAsset::ServicePatchUrl() { return Urls().service.empty() ? EmbeddedStorageUrl() : Urls().service; }
void LoadAsset::TestPatchUrl(std::string url) { Urls().test = std::move(url); }
std::string LoadAsset::TestPatchUrl() { return Urls().test.empty() ? EmbeddedStorageUrl() : Urls().test; }

std::string LoadAsset::EmbeddedStorageUrl() {
    std::error_code ec;
    // The error_code overload reports a filesystem error without throwing. lexically_normal folds
    // "." and ".." parts, so "/app/bin/../assets" becomes "/app/assets", and generic_string gives
    // forward slashes on Windows too.
    std::filesystem::path assets = std::filesystem::absolute(Application::streamingAssetsPath(), ec);
    return Http::FileUrl((assets.lexically_normal() / "server").generic_string()) + "/";
}

std::string LoadAsset::SystemString(uint32_t id) {
    SISystemStringTBL* strings = TINFO::si_string();
    // Without the table the id itself is shown, 20016 as "20016", so a popup still has a text.
    return strings ? strings->GetString(id) : std::to_string(id);
}

void LoadAsset::Popup(const std::string& text, POPUP_CASE popupCase) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (ui && ui->POPUP()) ui->POPUP()->ShowPopup(text, popupCase);
}

PatchLoader* LoadAsset::Loader() {
    // Looked up on first use and then kept; as long as the lookup gives null, the next call tries
    // again.
    if (!m_PatchLoader) m_PatchLoader = TINFO::patch();
    return m_PatchLoader.get();
}

void LoadAsset::Start() {
    SetActive(m_gage.get(), false);
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->TITLE_PATCH(this);
}

void LoadAsset::OnDestroy() {
    TPUIManager* ui = TINFO::UI_MANAGER();
    // Clears the registration only if it is still this one, so a component registered later is not
    // removed.
    if (ui && ui->TITLE_PATCH() == this) ui->TITLE_PATCH(nullptr);
}

void LoadAsset::OnConnectInfo(PatchLoader::OnCheckVersion callback) {
    SetStatus(enumGameStatus::check_ver);
    PatchLoader* loader = Loader();
    // Button and prompt stay off until DisablePatch, LoadComplete or the title group turns them on
    // again.
    if (m_Button) m_Button->enabled(false);
    SetActive(m_LogoText.get(), false);
    if (!loader) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "LoadAsset: no patch loader in the scene");
        // The refusal is answered before this method returns, so the callback must cope with
        // running inside the call.
        if (callback) callback(false);
        return;
    }
    // The connection information names the servers the client trusts: it comes only from the
    // configured storage as a file or over HTTPS (certificates checked); plain HTTP only from this
    // machine (a local storage double), never across a network.
    const std::string storage = ServicePatchUrl();
    if (!IsTrustedStorage(storage)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "LoadAsset: the connection information is read only from a file:// "
                                                   "or https:// storage, not from " + storage);
        if (callback) callback(false);
        return;
    }
    loader->enabled(true);
    loader->CheckVersion(storage, CONNECT_INFO_FILE, std::move(callback));
}

void LoadAsset::OnStartPatch() {
    PatchLoader* loader = Loader();
    if (loader && loader->IsPatching()) return;
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->ShowFullLoadingWin(false);
    gameObject()->SetActive(true);
    DataReadManager* data = TINFO::data();
    // With no data manager the flag counts as false and the normal patch run is taken.
    bool firstResource = data ? data->m_bFirstResouceFolder : false;
    if (!firstResource) {
        SetStatus(enumGameStatus::patch);
        RpgPatch();
        return;
    }
    // With the flag set nothing is downloaded: the first call raises m_nPathCnt from 0 to 1 and
    // ends as a success, a later one finds 1 and goes to DisablePatch.
    if (loader && loader->m_nPathCnt == 0) {
        loader->m_nPathCnt = 1;
        _OnPatchEnd(true);
        return;
    }
    DisablePatch();
}

void LoadAsset::RpgPatch() {
    PatchLoader* loader = Loader();
    // The same gate for the download: a started run blocks the next one until _OnPatchEnd sets the
    // count back to 0 for its retry.
    if (!loader || loader->m_nPathCnt != 0) {
        DisablePatch();
        return;
    }
    loader->enabled(true);
    if (m_Button) m_Button->enabled(false);
    SetActive(m_LogoText.get(), false);

    // The test pair is the default. All the conditions below must hold for the service pair to
    // replace it, and address and list name are switched together so that they belong to each
    // other.
    std::string storage = TestPatchUrl();
    std::string list = TEST_PATCH_LIST;
    DataReadManager* data = TINFO::data();
    NetworkClient* net = TINFO::NET_CLIENT();
    if (data && data->m_PatchAddressType == enumPatchAddressType::service && net &&
        net->m_eConnectServerType == enumConnectServerType::Service && loader->m_ConnectInfo->bReadData &&
        !loader->m_ConnectInfo->bBrancheServer) {
        storage = ServicePatchUrl();
        list = SERVICE_PATCH_LIST;
    }
    loader->CheckPatch(storage, list, [this](bool ok) { _OnCheckPatch(ok); });
    loader->m_nPathCnt += 1;
}

void LoadAsset::DisablePatch() {
    SetStatus(enumGameStatus::play);
    if (m_Button) m_Button->enabled(true);
    if (m_LogoText) {
        // TPUIGroup_Logo binds this prompt from outside the LoadAsset object, so switching that
        // object off below does not hide it.
        m_LogoText->text(SystemString(100015));
        SetActive(m_LogoText.get(), true);
    }
    gameObject()->SetActive(false);
}

void LoadAsset::_OnCheckPatch(bool ok) {
    // Starts at -1 so that the first _OnPatchStart makes it 0, which SetRate prints as file 1.
    mPatchIndex = -1;
    if (!ok) {
        _PatchError();
        Popup(SystemString(20016), POPUP_CASE::ePC_APPLICATION_QUIT);
        return;
    }
    PatchLoader* loader = Loader();
    // 4095 / 1024 is 3.99, cut to 3, and downloads at once; 4096 gives 4 and asks. The clamp below
    // is needed because converting a float beyond the int range is undefined.
    float mb = loader->CheckUpdate() / 1024.0f;
    // Truncated toward zero; a size too large for an int is asked about like any large one.
    int32_t whole = mb >= static_cast<float>(std::numeric_limits<int32_t>::max())
                        ? std::numeric_limits<int32_t>::max()
                        : static_cast<int32_t>(mb);
    if (whole < PATCH_QUESTION_MB) {
        BeginDownload();
        return;
    }
    std::string text;
    std::string format = SystemString(100000);
    // If the number cannot be put into the text, the raw text is shown, so the question still
    // appears.
    if (!TryFormat(text, format, whole)) text = format;
    Popup(text, POPUP_CASE::ePC_PATCH_YES_NO);
}

void LoadAsset::BeginDownload() {
    PatchLoader* loader = Loader();
    if (!loader) return;
    // The three callbacks capture this, so the component has to exist for as long as the loader
    // may call them.
    loader->StartPatch([this](const std::string& file) { _OnPatchStart(file); },
                       [this](float rate) { _OnPatching(rate); }, [this](bool ok) { _OnPatchEnd(ok); });
}

void LoadAsset::PopupPatchYes() { BeginDownload(); }

void LoadAsset::PopupPatchNo() { Application::Quit(); }

void LoadAsset::ChangeWifi() { BeginDownload(); }

uint32_t LoadAsset::InfoStringId(const std::string& file) {
    static const std::pair<const char*, uint32_t> table[] = {
        {"UIPrefabs", 20015},      {"Texture_", 20014},       {"Field_Common", 20013},   {"Item", 20012},
        {"TBL", 20011},            {"Gacha", 20010},          {"3DData_Player", 20009},  {"Sound", 20008},
        {"3DData_Field_B", 20007}, {"3DData_Field_A", 20006}, {"Player", 20005},         {"PreFabs", 20004},
        {"3DData_Etc", 20003},     {"3DData_Field_C", 20002},
    };
    // The first hit wins, so order matters: a path with "3DData_Player" also contains "Player" and
    // must meet the longer word first to get 20009 instead of 20005.
    for (const auto& [word, id] : table)
        if (file.find(word) != std::string::npos) return id;
    return 0;
}

void LoadAsset::_OnPatchStart(const std::string& file) {
    mPatchIndex += 1;
    SetRate(1.0f);
    uint32_t id = InfoStringId(file);
    // A bundle with no matching word leaves the previous text standing.
    if (id != 0 && m_Info_Text) m_Info_Text->text(SystemString(id));
}

void LoadAsset::_OnPatching(float rate) { SetRate(rate); }

void LoadAsset::_OnPatchEnd(bool ok) {
    PatchLoader* loader = Loader();
    if (ok) {
        if (m_Info_Text) m_Info_Text->text("");
        SetRate(1.0f);
        SetActive(loader, false);
        gameObject()->SetActive(false);
        SetStatus(enumGameStatus::load);
        if (QRB_9Zavedud* root = TINFO::qrb9()) root->m_eSetStep = enumAtferPathAwake::awake;
        return;
    }
    _PatchError();
    if (!loader || loader->PatchErrorCnt() > 0) {
        Popup(SystemString(20016), POPUP_CASE::ePC_APPLICATION_QUIT);
        return;
    }
    // One retry is allowed: a failure with the count at 0 makes it 1 and starts again, the next
    // finds 1 and shows the quit popup. m_nPathCnt must return to 0 first, or OnStartPatch would
    // end in DisablePatch.
    loader->PatchErrorCnt(loader->PatchErrorCnt() + 1);
    loader->m_nPathCnt = 0;
    OnStartPatch();
}

void LoadAsset::_PatchError() {
    // Drops cached and loaded bundles alike, so a retry does not build on what the failed run
    // left.
    Caching::ClearCache();
    BundleMgr::AllUnLoadBundles();
}

void LoadAsset::SetRate(float rate) {
    if (!m_gage) return;
    m_gage->value(rate * 100.0f);
    if (m_Text) {
        // The fraction is cut off and the index is shown from 1: rate 0.5 with mPatchIndex 2 and
        // 14 bundles builds "50% (3/14)".
        int32_t percent = static_cast<int32_t>(rate * 100.0f);
        m_Text->text(std::to_string(percent) + "% (" + std::to_string(mPatchIndex + 1) + "/" +
                     std::to_string(BundleMgr::S().mBundleCnt) + ")");
    }
    if (m_gage->value() == 1.0f) {
        if (m_Text) m_Text->text("");
        SetActive(m_gage.get(), false);
    } else {
        SetActive(m_gage.get(), true);
    }
}

void LoadAsset::LoadComplete() {
    // Turns back on what OnConnectInfo and RpgPatch switched off; unlike DisablePatch it leaves
    // the prompt's text and the game status alone.
    if (m_Button) m_Button->enabled(true);
    SetActive(m_LogoText.get(), true);
}

}  // namespace ballpark
