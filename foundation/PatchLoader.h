#pragma once
// The start-up patch download: a scene component and single instance that registers itself as
// TINFO::patch() when its object starts.
//
// It fetches the connection information ("Connect_Info.txt") and the patch list from the storage
// server, keeps the local patch record "data0.dat", and downloads the listed asset bundles one at
// a time into the versioned bundle cache, registering each in BundleMgr. Fetches are routines the
// frame loop resumes; the download is polled in Update. The title screen's LoadAsset drives it.
//
// Everything fetched comes from outside, so it is checked before use: a malformed connection
// information or patch list (a bad number, a bundle path that is absolute, has ".." or no file name)
// fails the step with a logged reason, which the title screen turns into its quit popup.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/http/WebRequest.h"
#include "engine/io/Binary.h"
#include "engine/scene/Behaviour.h"
#include "foundation/BundleMgr.h"
#include "foundation/BundleType.h"
#include "foundation/ConnectInfoData.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE enumBuildTarget
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/enumBuildTarget.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE NetworkReachability
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/NetworkReachability.def"
#include "engine/enum/EnumDefine.inc"

// One record of the patch record file.
class PacthInfoData {
public:
    std::string m_strFileName;
    int32_t mPatchVer = 0;
    BundleType eType = BundleType::Invalid;
};

// One triple of a patch list, as read.
struct PatchListEntry {
    std::string path;  // CRs removed; "null" marks an entry to skip
    float size = 0.0f;  // KB
    int32_t version = 0;
    bool IsNull() const { return path == "null"; }
};

class PatchLoader : public Cloneable<PatchLoader> {
public:
    using OnCheckPatch = std::function<void(bool)>;
    using OnPatchStart = std::function<void(const std::string&)>;
    using OnPatching = std::function<void(float)>;
    using OnPatchEnd = std::function<void(bool)>;
    using OnCheckVersion = std::function<void(bool)>;

    static constexpr const char* RECORD_FILE = "data0.dat";

    PatchLoader();
    PatchLoader(const PatchLoader& other);
    ~PatchLoader() override;

    // The state of the current client (a slot of its context).
    struct State {
        PatchLoader* ins = nullptr;
    };
    static State& S();

    std::string mUrlPath;
    std::vector<std::shared_ptr<BundleInfo>> m_DownList;
    enumBuildTarget m_buildTarget = enumBuildTarget::Android;
    int32_t m_nPathCnt = 0;
    std::vector<PacthInfoData> m_InfoList;
    int32_t m_nVersion = 20200217;
    std::unique_ptr<ConnectInfoData> m_ConnectInfo;
    OnCheckPatch mOnCheckPatch;
    OnPatchStart mOnPatchStart;
    OnPatching mOnPatching;
    OnPatchEnd mOnPatchEnd;
    OnCheckVersion mOnCheckVersion;
    float m_fTotalKbSize = 0.0f;
    bool mPatching = false;
    int32_t mCurBundle = -1;
    bool bTest = true;
    NetworkReachability m_curNetworkReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string KEYWORD;
    bool m_bLoad = false;

    int32_t PatchErrorCnt() const { return m_nPathErrorCnt; }
    void PatchErrorCnt(int32_t value) { m_nPathErrorCnt = value; }

    void Start() override;
    // Polls the web requests and the running bundle download.
    void Update() override;

    // Fetches the connection information from base + file; the callback gets whether it was read.
    void CheckVersion(const std::string& url, const std::string& file, OnCheckVersion callback);
    // Reads the record file once, then fetches the patch list from base + list.
    void CheckPatch(const std::string& url, const std::string& list, OnCheckPatch callback);
    void StartPatch(OnPatchStart onStart, OnPatching onPatching, OnPatchEnd onEnd);

    // KB to download: the listed bundles whose (file name, version) is not recorded.
    float CheckUpdate() const;
    bool IsPatching() const { return mPatching; }
    bool IsSameVer(const std::string& fileName, int32_t version) const;
    void ChangeInfo(const std::string& fileName, int32_t version, BundleType type);
    std::shared_ptr<BundleInfo> GetBundleInfo(int32_t downIdx) const;
    bool CheckNetowrkWifiChange() const;

    bool LoadInfo();
    bool LoadInfo_20200217(BinaryReader& reader);
    void SaveInfo();
    void _NextPatch();
    void _PatchEnd(bool ok);
    void Init();

    // The unused text scrambler.
    void SetEncryptKey(int key);
    std::string Encrypt(const std::string& text) const;

    // Bundles the last patch flow fetched to the end (its download list is cleared when it ends).
    int32_t CompletedBundles() const { return m_nCompletedBundles; }
    // Why the last CheckVersion failed: the address and the reason; empty after a success.
    const std::string& CheckVersionError() const { return m_strCheckVersionError; }

    // Parsers of the fetched texts; false with the reason on a malformed text.
    static bool ParseConnectInfo(const std::string& text, ConnectInfoData& info, std::string& error);
    static bool ParsePatchList(const std::string& text, std::vector<PatchListEntry>& entries, std::string& error);
    // The file name of a patch-list path: the text between its first and second "/".
    static std::string CutFileName(const std::string& path);
    // The record file's path in the data folder.
    static std::string RecordPath();

private:
    std::string m_strCheckVersionError;
    int32_t m_nCompletedBundles = 0;

    Routine _CheckVersion();
    Routine _CheckPatch();
    void SetNetworkReachability();

    int32_t m_nPathErrorCnt = 0;
    std::string m_strFile;  // the file of the current fetch
};

}  // namespace ballpark
