#pragma once
// CustomizeSystem (TINFO::CUST_SYSTEM(), made after patching): turns looks and lettering into
// pictures and hands them out as textures.
//  - Team emblems: four per team (big, small, cap, uniform lettering) from the team image table, or
//    the built-in logos of the emblem number; cached per team key (key 0 is never cached for reading:
//    every call loads the logos anew).
//  - Player images: a face photo and a back name per card, kept as PNG in the player image table and
//    cached per (team key, card unique id).
//  - Opponent back names of a real-time match: drawn into textures kept only in memory, by name; the
//    names are outside input, so they lose control characters and broken sequences, are capped at
//    kMaxBackNameUnits UTF-16 units, and are clipped to the picture. The real-time match manager has
//    them drawn once it has built the opponent's cards and forgets them (ClearVSTeamPlayerBackName)
//    when the match ends, through VsBackNameOutlet, which the system sets to itself in Initialize.
//  - The photo jobs (PlayerPhotoOutlet): one card per step.
//
// Initialize instantiates the template (PREFAB_NAME, "UIPrefabs/CustomizeSystem"), which holds the
// five makers and the face camera (RegisterCustomizeComponents makes their template components).
// A picture read from the database that does not decode counts as missing (logged; the next photo
// job makes it again).
//
// Face photos: each photo model is a lobby player model (TBAEUIPlayer) built as a face-only figure
// from the body pool and dressed by the card's photo part list. With a face renderer (the window's,
// FACE_RENDERER) the face camera's view of the model is drawn off screen into its render texture;
// without one, or when it draws nothing, the picture is a stand-in (the card's name and "no
// renderer" on a flat colour, said once in the log). Either takes the same read-back, PNG and
// database path.
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "match/realtime/VsBackNameOutlet.h"
#include "presentation/stadium/TeamEmblemOutlet.h"
#include "ui/custom/FaceRenderOutlet.h"
#include "ui/custom/MatchBodyLooks.h"
#include "ui/framework/PlayerPhotoOutlet.h"

namespace engine {
class Camera;
class RenderTexture;
}

namespace ballpark {

class CameraLookAt;
class EmblemSystem;
class ICustomSystem;
class NameSystem;
class CustomTextMaker;
class PlayerCard;
class TBAEUIPlayer;
struct DBImage;

#define ENUM_TYPE CUST_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/custom/CUST_TYPE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE CUST_PERSONAL_IMAGE_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/custom/CUST_PERSONAL_IMAGE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

struct EmblemTexture {
    std::uint32_t m_TeamDBKey = 0;
    bool m_bLock = false;
    std::shared_ptr<Texture> m_EmblemBig;
    std::shared_ptr<Texture> m_EmblemSmall;
    std::shared_ptr<Texture> m_EmblemCap;
    std::shared_ptr<Texture> m_EmblemUniform;
};

struct PlayerTexture {
    std::uint32_t m_TeamDBKey = 0;
    std::uint32_t m_PlayerUID = 0;
    std::shared_ptr<Texture> m_BackName;
    std::shared_ptr<Texture> m_Face;
};

struct BacknameTexture {
    std::string m_Name;
    std::shared_ptr<Texture> m_BackName;
};

// Registers the template components "EmblemSystem", "NameSystem" (settings "width", "height": the
// render texture) and "FaceCamera" (a camera aiming with a CameraLookAt into a render texture of
// "width" x "height"). Idempotent.
void RegisterCustomizeComponents();

class CustomizeSystem : public PlayerPhotoOutlet, public VsBackNameOutlet {
public:
    static constexpr std::size_t kMaxBackNameUnits = 16;
    // The face photo model's place: model i (from 1) stands at x = kModelSpacing * i.
    static constexpr float kModelSpacing = 2.0f;

    CustomizeSystem();
    ~CustomizeSystem() override;
    CustomizeSystem(const CustomizeSystem&) = delete;
    CustomizeSystem& operator=(const CustomizeSystem&) = delete;

    const std::string& PREFAB_NAME() const { return m_PrefabName; }
    void PREFAB_NAME(const std::string& value) { m_PrefabName = value; }

    // Instantiates the template and takes its makers and face camera; false when it is missing or
    // lacks one of them (the error names it).
    bool Initialize();
    GameObject* INSTANCE() const { return m_Root.get(); }

    void RegistSystem(CUST_TYPE type, ICustomSystem* maker);
    ICustomSystem* GetSystem(CUST_TYPE type) const;
    void ForceRender(CUST_TYPE type);
    void ForceRender_Backname();
    void SetACtiveFaceCamera(bool on) override;
    void SetActiveBacknameCamera(bool on);
    void SetBacknameText(const std::string& text);
    RenderTexture* GetBackNameCameraTexture() const;
    // The back-name maker's picture as a texture that follows it, for the live back name on a
    // preview model's shirt while the user types (none without the maker).
    std::shared_ptr<Texture> GetBackNameCameraLiveTexture() const;
    NameSystem* BACKNAME_SYSTEM() const;
    engine::Camera* FACE_CAMERA() const;
    // The renderer of the face photos (borrowed; none: stand-in pictures).
    FaceRenderOutlet* FACE_RENDERER() const { return m_FaceRenderer; }
    void FACE_RENDERER(FaceRenderOutlet* value) { m_FaceRenderer = value; }

    // Drops every cached texture and the photo models.
    void Destroy();
    // Destroys the template object at once.
    void Destory();
    void DestroyFaceObj() override;

    // --- emblems ---
    EmblemTexture* GetEmblem(std::uint32_t teamDBKey, std::int32_t emblemNo);
    void RefreshEmblem(std::uint32_t teamDBKey, std::int32_t emblemNo);
    void OnSaveAllImageDatas(std::uint32_t teamDBKey);
    EmblemTexture* FindEmblemCacheList(std::uint32_t key);
    EmblemTexture* AddEmblemCache(std::uint32_t key, std::shared_ptr<Texture> big, std::shared_ptr<Texture> small,
                                  std::shared_ptr<Texture> cap, std::shared_ptr<Texture> uniform);
    bool DeleteEmblemCacheList(std::uint32_t key);
    void CheckEmblemGroup(EmblemTexture& entry);
    const std::list<EmblemTexture>& EMBLEM_LIST() const { return m_EmblemList; }
    // The dugouts' way to the uniform lettering and cap logo of a team (by the key they give).
    TeamEmblemOutlet* EMBLEM_OUTLET() { return &m_EmblemOutlet; }
    // What the match bodies wear (the client's MatchBodyLookOutlet once initialised).
    MatchBodyLookOutlet* BODY_LOOKS() { return &m_BodyLooks; }

    // --- player images ---
    std::shared_ptr<Texture> GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE type, const PlayerCard& card);
    PlayerTexture* GetPlayerTextureData(const PlayerCard& card);
    PlayerTexture* AddPlayerTextureData(const PlayerCard& card, std::shared_ptr<Texture> backName,
                                        std::shared_ptr<Texture> face);
    bool DeletePlayerTextureData(const PlayerCard& card);
    void CheckPlayerTextureData(PlayerTexture& entry, const PlayerCard& card);
    void RefreshPlayerTextureData(PlayerTexture& entry, const PlayerCard& card);
    void UpdatePlayerBackName(const PlayerCard& card);
    void SaveBacknameImageData(const PlayerCard& card);
    const std::list<PlayerTexture>& PLAYER_DATA_LIST() const { return m_PlayerDataList; }

    // --- player photos ---
    void UpdatePlayerPhoto(const PlayerCard& card);
    // A photo model of the card (a face-only figure dressed by its photo part list, shaped and
    // scaled) standing at the position; the caller owns it.
    static std::unique_ptr<TBAEUIPlayer> MakeFaceModel(const PlayerCard& card, const Vector3& position);
    GameObject* BuildPlayerFace(const PlayerCard& card);
    // The face camera aimed at a model of the running job by its body; a body the job did not build
    // is aimed at as a model of middle height.
    void SettingFaceCamera(std::int32_t index, GameObject* model);
    // The same for a photo model held elsewhere (the create-team screen's photo page).
    void SettingFaceCamera(std::int32_t index, const TBAEUIPlayer& model);
    void SaveFaceImageData(const PlayerCard& card);
    // The face photo of the card's model (its body; none when it has none) stored.
    void SaveFaceImageData(const PlayerCard& card, GameObject* model);
    std::int32_t BuildPlayerPhoto();
    std::int32_t BuildNewPlayerPhoto() override;
    // Step 0 takes the ids of the collection's cards; step n photographs the card the collection
    // holds under the n-th id (a new play-information notice may have refilled it meanwhile; an id
    // it no longer holds is skipped); the step after the last one finishes.
    std::int32_t BuildPlayerPhotoAll(std::int32_t count) override;
    // The bodies of the running job's models (a destroyed one reads as empty), and the models.
    const std::vector<Ref<GameObject>>& PLAYER_FACE_LIST() const { return m_PlayerFaceList; }
    const std::vector<std::unique_ptr<TBAEUIPlayer>>& PLAYER_FACE_MODELS() const { return m_PlayerFaceModels; }

    // --- opponent back names ---
    void CreateBacknameTexture(const std::string& name);
    std::shared_ptr<Texture> GetBacknameTextureData(const std::string& name) const;
    std::int32_t BuildVSTeamPlayerBackName() override;
    void ClearVSTeamPlayerBackName() override { m_BacknameDataList.clear(); }
    // The text an opponent back name is kept and drawn as.
    static std::string SanitizeBackName(const std::string& name);
    const std::list<BacknameTexture>& BACKNAME_DATA_LIST() const { return m_BacknameDataList; }

    // PNG bytes as a texture named `name`; none (logged) when they do not decode.
    static std::shared_ptr<Texture2D> ReadImage(const std::vector<std::uint8_t>& bytes, const std::string& name);

private:
    class EmblemOutlet : public TeamEmblemOutlet {
    public:
        explicit EmblemOutlet(CustomizeSystem& owner) : m_Owner(owner) {}
        TeamEmblemSet GetEmblem(std::uint32_t teamKey, std::int32_t emblemNo) override;

    private:
        CustomizeSystem& m_Owner;
    };
    void LoadBuiltInLogos(std::int32_t emblemNo, std::shared_ptr<Texture>& big, std::shared_ptr<Texture>& small,
                          std::shared_ptr<Texture>& cap, std::shared_ptr<Texture>& uniform);
    std::shared_ptr<Texture> FromDB(const std::unique_ptr<DBImage>& image, const std::string& name);
    // The four stored images of the team, cached as its new entry (the row must exist).
    EmblemTexture* CacheStoredEmblems(std::uint32_t teamDBKey);
    // Aims at and photographs each model of the list, with its back name.
    void PhotographModels();
    // Reloads the card's cache entry, or makes one when the database has the card's row.
    void RefreshCacheOf(const PlayerCard& card);
    void DrawFaceStandIn(const PlayerCard& card);
    // The camera placed for photo index `index`, aiming at the target raised by the height factor's
    // eye height.
    void AimFaceCamera(std::int32_t index, GameObject* target, float heightFactor);
    // Forgets the models of an earlier job (DestroyFaceObj has destroyed their bodies).
    void ClearFaceList();
    CustomTextMaker* Maker(CUST_TYPE type) const;

    std::string m_PrefabName;
    Ref<GameObject> m_Root;
    std::array<ICustomSystem*, 4> m_CustomSystem{};
    std::list<EmblemTexture> m_EmblemList;
    // The template's parts, held by handles: the root's objects may be destroyed before this system
    // (a scene torn down, a page closing at the end), and a handle then reads as empty.
    Ref<NameSystem> m_BacknameSystem;
    Ref<engine::Camera> m_FaceCamera;
    Ref<CameraLookAt> m_FaceCameraLookAt;
    std::list<PlayerTexture> m_PlayerDataList;
    std::vector<Ref<GameObject>> m_PlayerFaceList;
    std::vector<std::unique_ptr<TBAEUIPlayer>> m_PlayerFaceModels;
    std::vector<const PlayerCard*> m_PlayerFaceCards;  // the card of each model
    std::vector<std::uint32_t> m_PhotoCards;  // the card ids of the running BuildPlayerPhotoAll
    std::list<BacknameTexture> m_BacknameDataList;
    bool m_StandInSaid = false;
    FaceRenderOutlet* m_FaceRenderer = nullptr;
    EmblemOutlet m_EmblemOutlet{*this};
    MatchBodyLooks m_BodyLooks{*this};
};

}  // namespace ballpark
