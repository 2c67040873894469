#pragma once
// The resource facade: every asset loaded by name at run time (tables, UI and 3D templates,
// textures, sounds) comes through here, from the resources built into the application or from the
// asset bundles of the patch download (BundleMgr). The first-resource-folder flag decides which is
// asked first. A scene component with a single instance, on the scene object "DataReadManager",
// reached as TINFO::data().
//
// Loads never throw for a missing asset: they return null (or false). Loads that hand out a
// template, texture, clip or text asset hand out a new copy that the caller owns; a found asset of
// the wrong class counts as not found.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/io/Binary.h"
#include "engine/resources/Asset.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/BundleType.h"
#include "foundation/Engine.h"
#include "foundation/ImageData.h"

namespace ballpark {

class EffectManager;
class FriendManager;
class GamePotManager;
class MatchCheckManager;
class MouseManager;
class PatchLoader;
class QRB_9Zavedud;
class QrbAdsManager;
class VideoAdsManager;

#define ENUM_TYPE enumPatchAddressType
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/enumPatchAddressType.def"
#include "engine/enum/EnumDefine.inc"

class DataReadManager : public Cloneable<DataReadManager> {
public:
    using Bytes = std::vector<std::uint8_t>;

    DataReadManager();
    DataReadManager(const DataReadManager& other);
    ~DataReadManager() override;

    // The state of the current client (a slot of its context).
    struct State {
        // The instance, stored when the component is created.
        DataReadManager* _this = nullptr;
        // The pictures looked for and not found, each logged once.
        std::set<std::string> missingPictures;
    };
    static State& S();

    // Settings from the scene configuration.
    bool m_bFirstResouceFolder = true;
    enumPatchAddressType m_PatchAddressType = enumPatchAddressType::none;
    int32_t m_nVersionDay = 0;

    // True when tables load from their binary form.
    bool LOAD_BIN_TBL() const { return m_bLoadBinTBL; }
    void LOAD_BIN_TBL(bool value) { m_bLoadBinTBL = value; }

    // Scene references handed out by TINFO.
    Ref<PatchLoader> m_PatchLoader;
    Ref<QRB_9Zavedud> m_qrb9;
    Ref<EffectManager> m_EffectManager;
    Ref<MouseManager> m_MouseManager;
    Ref<VideoAdsManager> m_VideoAdsManager;
    Ref<QrbAdsManager> m_QrbAdsManager;
    Ref<FriendManager> m_friend;
    Ref<GamePotManager> m_GamePot;
    Ref<MatchCheckManager> m_MatchCheckManager;

    // Never read.
    static const std::vector<std::string> m_uiPreloadString;

    // The found asset itself (shared), searched by kind; null when nothing is found.
    std::shared_ptr<Asset> LoadResource(const std::string& name, BundleType type);
    // A new scene object copied from the template found by LoadResource; null when nothing is found
    // or the asset is not a template.
    GameObject* LoadObject(const std::string& name, BundleType type);
    // Built-in resources and the 3D search.
    GameObject* LoadObject(const std::string& name);
    GameObject* LoadUIPrefab(const std::string& name);
    GameObject* LoadItem(const std::string& name);
    // The template of an item itself, shared and not to be changed: its parts read without a copy
    // in the scene. Null when nothing is found, the asset is not a template or its tree is gone.
    std::shared_ptr<TemplateAsset> ItemTemplate(const std::string& name);
    GameObject* LoadGacha(const std::string& name);
    // A copy of a texture of any texture class. A name that finds no picture logs the warning
    // "The picture '<name>' is not shipped" once (for the client context) and gives null.
    std::shared_ptr<Texture> LoadTexture(const std::string& name);
    // A copy of a texture that is exactly a Texture2D (the same warning when nothing is found).
    std::shared_ptr<Texture2D> LoadTexture2D(const std::string& name);
    // Logs "The picture '<name>' is not shipped", once for the client context: the one warning of
    // a picture looked for and not found, whoever looked.
    static void NotShipped(const std::string& name);
    // A copy of an audio clip.
    std::shared_ptr<AudioClip> LoadSound(const std::string& name);
    // A copy of a table's text asset: the binary kind first when LOAD_BIN_TBL, then the text kind.
    std::shared_ptr<TextAsset> LoadTable(const std::string& name);
    // The bytes of the same asset, shared with it (no copy of the asset or of its bytes); none when
    // it is missing.
    std::shared_ptr<const Bytes> LoadTableBytes(const std::string& name);
    // The bytes of a table's text file (with the fallbacks of the binary switch).
    std::optional<Bytes> LoadTBL(const std::string& name);
    // The bytes of a built-in text asset only (works before any patch).
    std::optional<Bytes> LoadTBL_Config(const std::string& name);
    // A binary reader over a binary table's bytes; false when not found.
    bool LoadBinary(const std::string& name, std::unique_ptr<BinaryReader>& reader);

    // Removes a scene object: deactivated, then destroyed at once.
    void DelObject(GameObject* obj);
    // Removes a scene object at the end of the frame.
    void DelRuntimeObject(GameObject* obj);
    // Destroys the object of every entry of the object list at once and empties the list.
    void ClearList();

private:
    std::shared_ptr<Asset> Search(const std::string& name, BundleType type) const;
    static GameObject* Copy(const std::shared_ptr<Asset>& asset);

    bool m_bLoadBinTBL = true;
    // Reference-counted objects by name (nothing adds entries).
    std::map<std::string, ImageData> m_List;
};

}  // namespace ballpark
