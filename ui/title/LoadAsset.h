#pragma once
// The title screen's patch component: it drives the patch loader through the start-up flow
// (connection information, patch list, the size question, the download with its gauge, the retry
// after a failed run) and hands over to the scene root's after-patch set-up.
//
// The two storage base addresses are configuration; both default to the embedded copy of the
// storage server under the assets folder ("file://.../assets/server/"), so the client starts with
// no network.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/PatchLoader.h"
#include "ui/framework/TitlePatchOutlet.h"

namespace ballpark {

class LoadAsset : public Cloneable<LoadAsset>, public TitlePatchOutlet {
public:
    static constexpr const char* CONNECT_INFO_FILE = "Connect_Info.txt";
    static constexpr const char* SERVICE_PATCH_LIST = "NewService_QRB9_Patch_Android.txt";
    static constexpr const char* TEST_PATCH_LIST = "NewTest_QRB9_Patch_Android.txt";
    // Downloads of this many MB or more are asked about first.
    static constexpr int32_t PATCH_QUESTION_MB = 4;

    // Storage base addresses; empty means the embedded default.
    static void ServicePatchUrl(std::string url);
    static std::string ServicePatchUrl();
    static void TestPatchUrl(std::string url);
    static std::string TestPatchUrl();
    // A storage the connection information may come from: file://, https://, or plain http:// on
    // this machine (127.0.0.1 or localhost).
    static bool IsTrustedStorage(const std::string& url);
    // "file://<absolute assets folder>/server/".
    static std::string EmbeddedStorageUrl();

    Ref<PatchLoader> m_PatchLoader;
    Ref<Text> m_Text;
    Ref<Slider> m_gage;
    int32_t mPatchIndex = -1;
    Ref<Button> m_Button;
    Ref<Text> m_LogoText;
    Ref<Text> m_Info_Text;

    // Registers itself as the UI manager's title patch loader (the popup's download answers) while
    // it lives.
    void Start() override;
    void OnDestroy() override;

    // The title screen asks for the connection information; the callback gets whether it was read.
    // Only a trusted storage is asked: any other address answers false at once.
    void OnConnectInfo(PatchLoader::OnCheckVersion callback);
    // The main server accepted the client version.
    void OnStartPatch();
    void RpgPatch();
    void DisablePatch();
    void _OnCheckPatch(bool ok);
    void _OnPatchStart(const std::string& file);
    void _OnPatching(float rate);
    void _OnPatchEnd(bool ok);
    void _PatchError();
    void PopupPatchYes() override;
    void PopupPatchNo() override;
    void ChangeWifi() override;
    void SetRate(float rate);
    void LoadComplete();

    // The system string of the text that names what a bundle path holds; 0 when none.
    static uint32_t InfoStringId(const std::string& file);

private:
    PatchLoader* Loader();
    void BeginDownload();
    static std::string SystemString(uint32_t id);
    static void Popup(const std::string& text, POPUP_CASE popupCase);
};

}  // namespace ballpark
