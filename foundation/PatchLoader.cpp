/*
 * Runs the start-up download as a chain of steps that report through callbacks. CheckVersion reads
 * the connection information; CheckPatch loads the local record and turns the fetched list into
 * m_DownList; StartPatch then fetches those bundles one at a time. Update drives the last step:
 * each finished download starts the next through _NextPatch, until _PatchEnd reports the result,
 * saves the record and clears the list. StartPatch therefore needs a CheckPatch that has succeeded
 * before it.
 */
#include "foundation/PatchLoader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/context/EngineContext.h"
#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "engine/resources/BundleCache.h"
#include "engine/scene/GameObject.h"
#include "foundation/Debug.h"
#include "foundation/Define.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/TINFO.h"

namespace ballpark {

PatchLoader::State& PatchLoader::S() { return EngineContext::Current().Get<State>(); }

namespace {

constexpr int kCacheWaitFrames = 600;

// The result is a view into the caller's text, so that text must outlive it.
std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// from_chars accepts neither leading blanks nor a plus sign, so both are removed first. The whole
// text must be a number: "12a" fails, although out may already hold 12 by then.
template <class T>
bool ParseInteger(std::string_view text, T& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

bool ParseFloat(std::string_view text, float& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // A size is a finite amount: NaN, infinities and negative values are refused.
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(out) && out >= 0.0f;
}

// Keeps empty pieces, so n separators give n + 1 pieces: "a=b\n" split at "=\n" gives "a", "b" and
// "". The loop runs one step past the last character to close the final piece.
std::vector<std::string> Split(const std::string& text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

}  // namespace

PatchLoader::PatchLoader() : m_ConnectInfo(std::make_unique<ConnectInfoData>()) { S().ins = this; }

// Copies settings only. The connection information is fresh, the lists, callbacks and download
// progress start empty, and the copy becomes the current instance.
PatchLoader::PatchLoader(const PatchLoader& other)
    : Cloneable<PatchLoader>(other),
      m_buildTarget(other.m_buildTarget),
      m_nVersion(other.m_nVersion),
      m_ConnectInfo(std::make_unique<ConnectInfoData>()),
      bTest(other.bTest) {
    S().ins = this;
}

PatchLoader::~PatchLoader() {
    // A later instance may have taken the slot, and its registration must survive this one's end.
    if (S().ins == this) S().ins = nullptr;
}

void PatchLoader::Start() { TINFO::patch(this); }

void PatchLoader::Update() {
    // Runs even when no bundle is downloading, because the version and list routines also wait for
    // web requests to finish.
    Http::Poll();
    if (!mPatching) return;
    // The shared pointer keeps the entry alive while _PatchEnd clears m_DownList further down.
    std::shared_ptr<BundleInfo> info = GetBundleInfo(mCurBundle);
    if (!info || !info->mWWW) {
        _PatchEnd(false);
        return;
    }
    if (info->mWWW->isError()) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "Patch download failed: " + info->mFile + ": " + info->mWWW->error());
        _PatchEnd(false);
        return;
    }
    if (info->mWWW->isDone()) {
        info->mBundle = info->mWWW->assetBundle();
        info->bComplete = true;
        ++m_nCompletedBundles;
        // Comes last because it may end the whole run, which reports the result and clears the
        // list; the bundle must be stored and counted by then.
        _NextPatch();
        return;
    }
    if (mOnPatching) mOnPatching(info->mWWW->downloadProgress());
}

void PatchLoader::SetNetworkReachability() {
    // The device's network kind; headless there is only the local-area network.
    m_curNetworkReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
}

bool PatchLoader::CheckNetowrkWifiChange() const {
    return m_curNetworkReachability != NetworkReachability::ReachableViaLocalAreaNetwork;
}

void PatchLoader::CheckVersion(const std::string& url, const std::string& file, OnCheckVersion callback) {
    gameObject()->SetActive(true);
    mUrlPath = url;
    m_strFile = file;
    mOnCheckVersion = std::move(callback);
    StartCoroutine(_CheckVersion());
}

Routine PatchLoader::_CheckVersion() {
    const std::string address = Http::Join(mUrlPath, m_strFile);
    std::shared_ptr<WebRequest> request = WebRequest::Get(address);
    request->SendWebRequest();
    // A named wait holding a plain pointer: g++ 12 destroys the by-copy captures of a lambda made
    // inside a co_await expression twice, which would free the request under us.
    WebRequest* pending = request.get();
    WaitUntil done([pending] { return pending->isDone(); });
    co_await std::move(done);
    // A local copy lets the callback start another check, which replaces the member, without
    // destroying the function that is running.
    OnCheckVersion callback = mOnCheckVersion;
    if (request->isError()) {
        Debug::Log(request->error() + " URL:" + address);
        m_strCheckVersionError = address + ": " + request->error();
        if (callback) callback(false);
        co_return;
    }
    // Parsing into a local leaves the current connection information untouched when the text turns
    // out to be malformed.
    ConnectInfoData parsed;
    std::string error;
    const std::string text = request->text();
    const bool ok = ParseConnectInfo(text, parsed, error);
    if (!ok) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "Connection information " + address + ": " + error);
        m_strCheckVersionError = address + ": " + error;
        if (callback) callback(false);
        co_return;
    }
    m_strCheckVersionError.clear();
    // The text does not carry this flag, so it is taken over before the assignment below replaces
    // the whole record.
    parsed.bBrancheServer = m_ConnectInfo->bBrancheServer;
    parsed.bReadData = true;
    *m_ConnectInfo = parsed;
    if (callback) callback(true);
}

// Expects three lines of two comma-separated values. "12,15", "live,9000" and "test,9001" give the
// versions 12 (m_Version_aos) and 15 (m_Version_ios), then a host and port for each server.
// Further lines and fields are ignored, and a CR at a line's end is trimmed away. On failure info
// may be partly filled, so callers should use it only after true.
bool PatchLoader::ParseConnectInfo(const std::string& text, ConnectInfoData& info, std::string& error) {
    if (text.empty()) {
        error = "the file is empty";
        return false;
    }
    std::vector<std::string> lines = Split(text, "\n");
    static constexpr const char* names[3] = {"client versions", "service server", "branch server"};
    for (int i = 0; i < 3; ++i) {
        if (static_cast<std::size_t>(i) >= lines.size() || Trim(lines[static_cast<std::size_t>(i)]).empty()) {
            error = "line " + std::to_string(i + 1) + " (" + names[i] + ") is missing";
            return false;
        }
        std::vector<std::string> fields = Split(lines[static_cast<std::size_t>(i)], ",");
        std::uint32_t second = 0;
        bool ok = fields.size() >= 2 && ParseInteger(fields[1], second);
        std::string first = fields.empty() ? std::string() : std::string(Trim(fields[0]));
        if (ok && i == 0) {
            ok = ParseInteger(std::string_view(first), info.m_Version_aos);
            info.m_Version_ios = second;
        } else if (ok) {
            ok = !first.empty();
            (i == 1 ? info.m_ServiceIP : info.m_BrancheIP) = first;
            (i == 1 ? info.m_ServicePort : info.m_BranchePort) = second;
            // The number is read as 32 bits, so 70000 parses without error and has to be refused
            // here, with a message of its own.
            if (ok && (second == 0 || second > 65535)) {
                error = "line " + std::to_string(i + 1) + " (" + names[i] + ") has the port " +
                        std::to_string(second) + ", outside 1 to 65535";
                return false;
            }
        }
        if (!ok) {
            error = "line " + std::to_string(i + 1) + " (" + names[i] + ") is not two comma-separated values of the "
                    "expected form: '" + std::string(Trim(lines[static_cast<std::size_t>(i)])) + "'";
            return false;
        }
    }
    return true;
}

void PatchLoader::CheckPatch(const std::string& url, const std::string& list, OnCheckPatch callback) {
    SetNetworkReachability();
    gameObject()->SetActive(true);
    mUrlPath = url;
    m_strFile = list;
    mOnCheckPatch = std::move(callback);
    // LoadInfo appends to m_InfoList, so a second load would duplicate the records.
    if (!m_bLoad) LoadInfo();
    StartCoroutine(_CheckPatch());
}

Routine PatchLoader::_CheckPatch() {
    m_fTotalKbSize = 0.0f;
    // A cache that is ready at once costs no frame; otherwise the routine gives up after 600
    // frames, however long those take.
    for (int frames = 0; !Caching::ready(); ++frames) {
        if (frames >= kCacheWaitFrames) {
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "Bundle cache folder unavailable: " + Caching::cachePath());
            if (mOnCheckPatch) mOnCheckPatch(false);
            co_return;
        }
        co_await WaitForFrame();
    }
    const std::string address = Http::Join(mUrlPath, m_strFile);
    std::shared_ptr<WebRequest> request = WebRequest::Get(address);
    request->SendWebRequest();
    // A named wait holding a plain pointer: g++ 12 destroys the by-copy captures of a lambda made
    // inside a co_await expression twice, which would free the request under us.
    WebRequest* pending = request.get();
    WaitUntil done([pending] { return pending->isDone(); });
    co_await std::move(done);
    OnCheckPatch callback = mOnCheckPatch;
    if (request->isError()) {
        Debug::Log(request->error() + " URL:" + address);
        if (callback) callback(false);
        co_return;
    }
    std::vector<PatchListEntry> entries;
    std::string error;
    const std::string text = request->text();
    const bool ok = ParsePatchList(text, entries, error);
    if (!ok) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "Patch list " + address + ": " + error);
        if (callback) callback(false);
        co_return;
    }
    // Counts the "null" entries too, because nDownIdx is the position in the full list. With three
    // entries and the second one "null", the count is 3 and the indexes are 0 and 2; _NextPatch
    // finds nothing at 1 and moves on.
    BundleMgr::S().mBundleCnt = static_cast<int32_t>(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const PatchListEntry& entry = entries[k];
        if (entry.IsNull()) {
            Debug::Log("Patch info is null!!!. file = " + entry.path);
            continue;
        }
        std::shared_ptr<BundleInfo> info = BundleMgr::GetEmptyBundle(entry.path);
        info->mFile = entry.path;
        info->mFilesize = entry.size;
        info->mPatchVer = entry.version;
        info->nDownIdx = static_cast<int32_t>(k);
        info->m_strFileName = CutFileName(entry.path);
        // Sums every listed bundle, including those already recorded; CheckUpdate gives the amount
        // still needed.
        m_fTotalKbSize += entry.size;
        m_DownList.push_back(info);
    }
    if (callback) callback(true);
}

// "and/ball.bin" gives "ball.bin" and "a/b/c" gives "b"; a path without a slash gives an empty
// name, which ParsePatchList refuses. The result is also the key of the patch records.
std::string PatchLoader::CutFileName(const std::string& path) {
    std::vector<std::string> pieces = Split(path, "/\n\r");
    return pieces.size() > 1 ? pieces[1] : std::string();
}

// Each entry is path=size=version on its own line. "and/a.bin=120.5=3\nand/b.bin=64=1\n" splits
// into seven pieces, and 7 / 3 gives two entries; the empty piece after the last newline is left
// over. A single bad entry fails the whole list, and entries then holds those before it.
bool PatchLoader::ParsePatchList(const std::string& text, std::vector<PatchListEntry>& entries, std::string& error) {
    entries.clear();
    if (text.empty()) {
        error = "the list is empty";
        return false;
    }
    std::vector<std::string> items = Split(text, "=\n");
    std::size_t count = items.size() / 3;
    for (std::size_t k = 0; k < count; ++k) {
        PatchListEntry entry;
        // The path is used exactly as written, so a CR must go here; the number parsers trim their
        // own.
        for (char c : items[3 * k])
            if (c != '\r') entry.path.push_back(c);
        const std::string& size = items[3 * k + 1];
        const std::string& version = items[3 * k + 2];
        std::string where = "entry " + std::to_string(k) + " ('" + entry.path + "')";
        if (size.empty()) {
            error = where + " has no size";
            return false;
        }
        if (!ParseFloat(size, entry.size)) {
            error = where + " has the bad size '" + std::string(Trim(size)) + "'";
            return false;
        }
        if (!ParseInteger(version, entry.version)) {
            error = where + " has the bad version '" + std::string(Trim(version)) + "'";
            return false;
        }
        // A "null" entry skips the path checks, but its size and version must still parse.
        if (!entry.IsNull()) {
            // The path names a file under the storage address and in the bundle cache: it must
            // stay inside both, and it must have a folder and a file name.
            if (!IsSafeRelativePath(entry.path)) {
                error = where + " is not a safe relative path";
                return false;
            }
            if (CutFileName(entry.path).empty()) {
                error = where + " has no file name after a folder";
                return false;
            }
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

void PatchLoader::StartPatch(OnPatchStart onStart, OnPatching onPatching, OnPatchEnd onEnd) {
    mOnPatchStart = std::move(onStart);
    mOnPatching = std::move(onPatching);
    mOnPatchEnd = std::move(onEnd);
    // Set before _NextPatch, which can finish the run at once when there is nothing to fetch;
    // setting it afterwards would leave the flag on after the end.
    mPatching = true;
    // _NextPatch advances before it looks, so -1 makes it begin at index 0.
    mCurBundle = -1;
    m_nCompletedBundles = 0;
    _NextPatch();
}

// Starts at most one download per call and loops past indexes without an entry and bundles already
// complete. Running off the end is the success case, so an empty list succeeds immediately.
void PatchLoader::_NextPatch() {
    for (;;) {
        mCurBundle += 1;
        if (mCurBundle >= BundleMgr::S().mBundleCnt) {
            _PatchEnd(true);
            return;
        }
        std::shared_ptr<BundleInfo> info = GetBundleInfo(mCurBundle);
        if (!info || info->bComplete) continue;
        ChangeInfo(info->m_strFileName, info->mPatchVer, info->eType);
        try {
            // Only the address gets the escaped path; the request's second argument keeps the path
            // as listed.
            info->mWWW = BundleRequest::Get(Http::Join(mUrlPath, Http::EscapePath(info->mFile)), info->mFile, info->mPatchVer);
            info->mWWW->SendWebRequest();
        } catch (const std::exception& e) {
            // A request that cannot be started ends the run as failed instead of throwing out of
            // Update or StartPatch.
            Console::LogError(std::string("_NextPatch ") + e.what());
            _PatchEnd(false);
            return;
        }
        if (mOnPatchStart) mOnPatchStart(info->mFile);
        return;
    }
}

// The flag falls before the callback, so IsPatching is already false there, while m_DownList can
// still be read because it is cleared last. The record is saved after success and failure alike.
void PatchLoader::_PatchEnd(bool ok) {
    mPatching = false;
    if (!ok) m_nPathCnt = 0;
    OnPatchEnd callback = mOnPatchEnd;
    if (callback) callback(ok);
    SaveInfo();
    m_DownList.clear();
}

// Meaningful between CheckPatch, which fills the list, and the end of the patch, which empties it.
// With a 120 KB bundle recorded at its listed version and a 64 KB one recorded at another, the
// result is 64. Any difference counts, a lower version included.
float PatchLoader::CheckUpdate() const {
    float kb = 0.0f;
    for (const std::shared_ptr<BundleInfo>& info : m_DownList)
        if (!IsSameVer(info->m_strFileName, info->mPatchVer)) kb += info->mFilesize;
    return kb;
}

bool PatchLoader::IsSameVer(const std::string& fileName, int32_t version) const {
    for (const PacthInfoData& record : m_InfoList)
        if (record.m_strFileName == fileName && record.mPatchVer == version) return true;
    return false;
}

// Updates the first record of that name, which keeps its old type, or appends a new one.
void PatchLoader::ChangeInfo(const std::string& fileName, int32_t version, BundleType type) {
    for (PacthInfoData& record : m_InfoList) {
        if (record.m_strFileName == fileName) {
            record.mPatchVer = version;
            return;
        }
    }
    m_InfoList.push_back(PacthInfoData{fileName, version, type});
}

// Searches by index instead of subscripting, because skipped "null" entries make list positions
// and download indexes differ.
std::shared_ptr<BundleInfo> PatchLoader::GetBundleInfo(int32_t downIdx) const {
    for (const std::shared_ptr<BundleInfo>& info : m_DownList)
        if (info->nDownIdx == downIdx) return info;
    return nullptr;
}

std::string PatchLoader::RecordPath() {
    if (Define::S().m_filePath.empty()) Define::SetFilePath();
    // The parts are joined without a separator, so the folder path has to end with one.
    return Define::S().m_filePath + RECORD_FILE;
}

bool PatchLoader::LoadInfo() {
    // Set before reading, so a missing or bad file is not tried again by the next CheckPatch.
    m_bLoad = true;
    const std::string path = RecordPath();
    if (!File::Exists(path)) return false;
    try {
        BinaryReader reader(File::ReadAllBytes(path));
        // The leading number marks the file layout; a file with another value is ignored and
        // replaced at the next save.
        if (reader.ReadInt32() != 20200217) return false;
        return LoadInfo_20200217(reader);
    } catch (const IoError& e) {
        Debug::Log(std::string("LoadInfo Error !!!  ") + e.what());
        return false;
    }
}

// Reads the fields in the order SaveInfo writes them, so the two must change together. A record is
// added only once complete: if the file claims five records and breaks off inside the third, two
// remain and the result is false.
bool PatchLoader::LoadInfo_20200217(BinaryReader& reader) {
    try {
        int32_t count = reader.ReadInt32();
        for (int32_t i = 0; i < count; ++i) {
            PacthInfoData record;
            record.m_strFileName = reader.ReadString();
            record.mPatchVer = reader.ReadInt32();
            record.eType = static_cast<BundleType>(reader.ReadInt32());
            m_InfoList.push_back(std::move(record));
        }
    } catch (const IoError& e) {
        // A cut file keeps the records read so far.
        Debug::Log(std::string("LoadInfo Error !!!  ") + e.what());
        return false;
    }
    return true;
}

// Builds the whole file in memory first, so nothing is written until every record is encoded. A
// write failure is only logged, since the patch result has already been reported.
void PatchLoader::SaveInfo() {
    Define::SetFilePath();
    BinaryWriter writer;
    writer.WriteInt32(20200217);
    writer.WriteInt32(static_cast<int32_t>(m_InfoList.size()));
    for (const PacthInfoData& record : m_InfoList) {
        writer.WriteString(record.m_strFileName);
        writer.WriteInt32(record.mPatchVer);
        writer.WriteInt32(static_cast<int32_t>(record.eType));
    }
    try {
        // The folder must exist before the file can be written into it.
        if (!Define::S().m_directoryPath.empty()) Directory::CreateDirectory(Define::S().m_directoryPath);
        File::WriteAllBytes(RecordPath(), writer.ToArray());
    } catch (const std::exception& e) {
        Debug::Log(std::string("SaveInfo Error !!!  ") + e.what());
    }
}

void PatchLoader::Init() { BundleMgr::AllUnLoadBundles(); }

// The key 7 gives the nine-character keyword "7patchkey".
void PatchLoader::SetEncryptKey(int key) { KEYWORD = std::to_string(key) + "patchkey"; }

// XORs each byte with the keyword, repeated as needed: with nine characters, byte 9 uses character
// 0 again. Applying it twice with the same keyword restores the text. The early return for an
// empty keyword also avoids a remainder by zero.
std::string PatchLoader::Encrypt(const std::string& text) const {
    if (KEYWORD.empty()) return text;
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ KEYWORD[i % KEYWORD.size()]);
    return out;
}

}  // namespace ballpark
