/*
 * Draws, stores and caches team emblems in four forms, player back names and face photos. Makers
 * living in a loaded template render into textures; these are read back as PNG, written to the
 * image tables, and later decoded into caches keyed by team, or by team and card. Other code
 * reaches the pictures through outlets that Initialize hooks up and the destructor unhooks, so
 * Initialize must succeed before the makers can render. Saving and caching are separate steps: a
 * save goes to the database, and a refresh after it brings the cache up to date.
 */
#include "ui/custom/CustomizeSystem.h"

#include <algorithm>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "engine/lettering/Lettering.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/DBManager.h"
#include "foundation/DataReadManager.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/realtime/RTPlayManager.h"
#include "match/players/MOTION_CONVERT.h"
#include "presentation/animation/PlayerTemplate.h"
#include "presentation/camera/CameraLookAt.h"
#include "ui/custom/EmblemSystem.h"
#include "ui/custom/NameSystem.h"
#include "ui/custom/TBAEUIPlayer.h"

namespace ballpark {

namespace {

constexpr const char* kBigMissing = "빅 앰블럼이미지를 찾지 못하였습니다.";
constexpr const char* kSmallMissing = "스몰 앰블럼이미지를 찾지 못하였습니다.";
constexpr const char* kUniformMissing = "유니폼 앰블럼이미지를 찾지 못하였습니다.";
constexpr const char* kCapMissing = "모자 앰블럼이미지를 찾지 못하였습니다.";
constexpr const char* kBacknameMissing = "등이름 이미지를 찾지 못하였습니다.";
constexpr const char* kFaceMissing = "얼굴 이미지를 찾지 못하였습니다.";

constexpr const char* kStandInFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kStandInHangul = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";

// The database manager while the open database holds the image tables; none otherwise (the account
// database, or none open), and then every image counts as missing.
DBManager* ImageDatabase() {
    // Callers fetch the manager anew for each operation instead of keeping it, because the open
    // database can change between calls.
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    if (!db || !db->IsOpen() || !db->CheckExistTBL("PlayerImageTBL") || !db->CheckExistTBL("TeamImageTBL")) return nullptr;
    return db;
}

void LogMissing(const char* text) { LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, text); }

// Maps any emblem number to a logo number from 1 to 256. The remainder of a negative number is
// negative in C++, hence the added 256: 0 gives 1, 255 gives 256, 256 wraps to 1, and -1 gives 255
// + 1 = 256.
std::int32_t LogoNumber(std::int32_t emblemNo) { return (emblemNo % 256 + 256) % 256 + 1; }

// The render texture's whole picture read into a new texture, the active target restored.
std::shared_ptr<Texture2D> ReadBack(RenderTexture& target) {
    RenderTexture* previous = RenderTexture::active();
    // ReadPixels takes no source argument and reads from the active target, so the target has to
    // be made active first.
    RenderTexture::active(&target);
    auto picture = std::make_shared<Texture2D>(target.width(), target.height(), TextureFormat::ARGB32, false);
    picture->ReadPixels(Rect(0, 0, static_cast<float>(target.width()), static_cast<float>(target.height())), 0, 0);
    picture->Apply();
    RenderTexture::active(previous);
    return picture;
}

// The PNG has the size of the render texture. An empty result means that nothing was encoded,
// which the player picture saves test before they write.
std::vector<std::uint8_t> ReadBackPng(RenderTexture& target) {
    std::shared_ptr<Texture2D> picture = ReadBack(target);
    return ImageConversion::EncodeToPNG(picture->width(), picture->height(), picture->GetPixels32());
}

// The template's face camera: a camera, its aiming, and the render texture it draws into (each copy
// of the template draws into a texture of its own).
class FaceCameraTarget : public Cloneable<FaceCameraTarget> {
public:
    FaceCameraTarget(int width, int height) : m_Texture(std::make_shared<RenderTexture>(width, height)) {}
    FaceCameraTarget(const FaceCameraTarget& other)
        : Cloneable(other), m_Texture(std::make_shared<RenderTexture>(other.m_Texture->width(), other.m_Texture->height())) {}
    RenderTexture* texture() const { return m_Texture.get(); }

private:
    // The component owns the texture, while texture() hands out a bare pointer that is good as
    // long as the component lives. The face camera is given that pointer in Initialize.
    std::shared_ptr<RenderTexture> m_Texture;
};

// Null means either that the path has no such child or that the child lacks the component;
// Initialize treats both as a missing part.
template <class T>
T* ChildComponent(GameObject* root, const std::string& path) {
    Transform* child = root->transform()->Find(path);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// The static initialiser runs once per process, so a second CustomizeSystem does not register the
// components again. This has to happen before the template is loaded, since the template's
// components are created through these factories.
void RegisterCustomizeComponents() {
    static const bool registered = [] {
        TemplateAsset::RegisterComponent("EmblemSystem", [](GameObject* go, const TemplateSettings& s) {
            go->AddComponent<EmblemSystem>(s.Int("width"), s.Int("height"));
        });
        TemplateAsset::RegisterComponent("NameSystem", [](GameObject* go, const TemplateSettings& s) {
            go->AddComponent<NameSystem>(s.Int("width"), s.Int("height"));
        });
        TemplateAsset::RegisterComponent("FaceCamera", [](GameObject* go, const TemplateSettings& s) {
            auto* camera = go->AddComponent<engine::Camera>();
            // The camera's own field of view is the fallback for a template that does not set one.
            camera->fieldOfView(s.Float("fieldOfView", camera->fieldOfView()));
            go->AddComponent<FaceCameraTarget>(s.Int("width"), s.Int("height"));
            go->AddComponent<CameraLookAt>();
        });
        return true;
    }();
    (void)registered;
}

CustomizeSystem::CustomizeSystem() = default;

// Each outlet is released only if it still points at this object. Another system may have put its
// own there in the meantime, and clearing it blindly would cut that one off; leaving our own would
// keep a pointer to a destroyed object.
CustomizeSystem::~CustomizeSystem() {
    if (TINFO::TEAM_EMBLEM_OUTLET() == &m_EmblemOutlet) TINFO::TEAM_EMBLEM_OUTLET(nullptr);
    if (TINFO::PHOTO_OUTLET() == this) TINFO::PHOTO_OUTLET(nullptr);
    if (MatchBodyLookOutlet::Current() == &m_BodyLooks) MatchBodyLookOutlet::Use(nullptr);
    if (VsBackNameOutlet::Current() == this) VsBackNameOutlet::Use(nullptr);
}

// Loads the template, checks that each part is there, and only then registers the makers and hooks
// up the outlets. On false no maker is registered and no outlet is changed, though m_Root already
// holds the instance if a part was what was missing.
bool CustomizeSystem::Initialize() {
    RegisterCustomizeComponents();
    DataReadManager* facade = TINFO::data();
    GameObject* instance = facade ? facade->LoadObject(m_PrefabName) : nullptr;
    if (!instance) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "CustomizeSystem: template '" + m_PrefabName + "' cannot be loaded");
        return false;
    }
    // The instance is named after the last path segment: "UI/Custom" becomes "Custom", and a name
    // without a slash stays whole.
    const std::size_t slash = m_PrefabName.find_last_of('/');
    instance->name(slash == std::string::npos ? m_PrefabName : m_PrefabName.substr(slash + 1));
    m_Root = instance;

    auto* big = ChildComponent<EmblemSystem>(instance, "BigEmblemMaker");
    auto* small = ChildComponent<NameSystem>(instance, "SmallEmblemMaker");
    auto* cap = ChildComponent<NameSystem>(instance, "CapEmblemMaker");
    auto* uniform = ChildComponent<NameSystem>(instance, "UniformEmblemMaker");
    auto* backname = ChildComponent<NameSystem>(instance, "BacknameMaker");
    auto* camera = ChildComponent<engine::Camera>(instance, "FaceCamera");
    auto* target = ChildComponent<FaceCameraTarget>(instance, "FaceCamera");
    auto* lookAt = ChildComponent<CameraLookAt>(instance, "FaceCamera");
    // The parts are tested in a table so that the log can name the first one missing. FaceCamera
    // counts as found only with all three of its components: the camera, its render texture and
    // its aiming.
    const std::pair<const char*, bool> parts[] = {
        {"BigEmblemMaker", big != nullptr},         {"SmallEmblemMaker", small != nullptr},
        {"CapEmblemMaker", cap != nullptr},         {"UniformEmblemMaker", uniform != nullptr},
        {"BacknameMaker", backname != nullptr},     {"FaceCamera", camera && target && lookAt}};
    for (const auto& [part, found] : parts) {
        if (!found) {
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                                  "CustomizeSystem: template '" + m_PrefabName + "' has no " + part);
            return false;
        }
    }
    RegistSystem(CUST_TYPE::eCT_BIG_EMBLERM, big);
    RegistSystem(CUST_TYPE::eCT_SMALL_EMBLERM, small);
    RegistSystem(CUST_TYPE::eCT_CAP_EMBLERM, cap);
    RegistSystem(CUST_TYPE::eCT_UNIFORM_EMBLERM, uniform);
    m_BacknameSystem = backname;
    m_BacknameSystem->SelectFont(FONT_TARGET_TYPE::E_BACKNAME, 0);
    m_FaceCamera = camera;
    // SaveFaceImageData later reads the photo back through the camera's targetTexture, so this
    // link carries the picture from the camera to the database.
    m_FaceCamera->targetTexture(target->texture());
    m_FaceCameraLookAt = lookAt;
    SetACtiveFaceCamera(false);
    // The emblem outlet is taken only when it is free, while the three after it replace whatever
    // was set. That is why the destructor compares before it clears.
    if (!TINFO::TEAM_EMBLEM_OUTLET()) TINFO::TEAM_EMBLEM_OUTLET(&m_EmblemOutlet);
    TINFO::PHOTO_OUTLET(this);
    MatchBodyLookOutlet::Use(&m_BodyLooks);
    VsBackNameOutlet::Use(this);
    return true;
}

// A type outside the array is ignored here and gives null in GetSystem, so callers need just the
// one null test. A negative value also lands outside, as the cast makes it a huge unsigned number.
void CustomizeSystem::RegistSystem(CUST_TYPE type, ICustomSystem* maker) {
    const auto at = static_cast<std::size_t>(type);
    if (at < m_CustomSystem.size()) m_CustomSystem[at] = maker;
}

ICustomSystem* CustomizeSystem::GetSystem(CUST_TYPE type) const {
    const auto at = static_cast<std::size_t>(type);
    return at < m_CustomSystem.size() ? m_CustomSystem[at] : nullptr;
}

// Null for an empty slot as well as for a system that is not a CustomTextMaker, which turns
// ForceRender into a no-op in both cases.
CustomTextMaker* CustomizeSystem::Maker(CUST_TYPE type) const { return dynamic_cast<CustomTextMaker*>(GetSystem(type)); }

void CustomizeSystem::ForceRender(CUST_TYPE type) {
    if (CustomTextMaker* maker = Maker(type)) maker->ForceRender();
}

void CustomizeSystem::ForceRender_Backname() {
    if (m_BacknameSystem) m_BacknameSystem->ForceRender();
}

NameSystem* CustomizeSystem::BACKNAME_SYSTEM() const { return m_BacknameSystem; }

engine::Camera* CustomizeSystem::FACE_CAMERA() const { return m_FaceCamera; }

// The null tests here and in the back-name methods below let them be called before Initialize and
// after Destory, when there is no template to act on.
void CustomizeSystem::SetACtiveFaceCamera(bool on) {
    if (m_FaceCamera) m_FaceCamera->gameObject()->SetActive(on);
}

void CustomizeSystem::SetActiveBacknameCamera(bool on) {
    if (m_BacknameSystem) m_BacknameSystem->SetActiveCamera(on);
}

void CustomizeSystem::SetBacknameText(const std::string& text) {
    if (m_BacknameSystem) m_BacknameSystem->SetText(text);
}

RenderTexture* CustomizeSystem::GetBackNameCameraTexture() const {
    return m_BacknameSystem ? m_BacknameSystem->RTEXTURE() : nullptr;
}

std::shared_ptr<Texture> CustomizeSystem::GetBackNameCameraLiveTexture() const {
    return m_BacknameSystem ? m_BacknameSystem->LIVE_TEXTURE() : nullptr;
}

// Drops the cached pictures and the face bodies but leaves the template and its makers in place,
// so rendering can go on. Pointers to cache entries that GetEmblem and its like returned are
// invalid afterwards; textures shared out of them live on.
void CustomizeSystem::Destroy() {
    m_EmblemList.clear();
    m_PlayerDataList.clear();
    m_BacknameDataList.clear();
    DestroyFaceObj();
}

// Removes the template itself, unlike Destroy. The makers and the camera are components of that
// object, so the bare pointers to them must be reset together with it. The caches and the face
// lists are not touched.
void CustomizeSystem::Destory() {
    if (GameObject* root = m_Root.get()) engine::Object::DestroyImmediate(root);
    m_Root = Ref<GameObject>();
    m_CustomSystem.fill(nullptr);
    m_BacknameSystem = nullptr;
    m_FaceCamera = nullptr;
    m_FaceCameraLookAt = nullptr;
}

// Destroys the models' objects and empties the body references, but the lists keep their length.
// BuildPlayerFace takes the next place from that length, so a fresh row starting at place 1 needs
// ClearFaceList.
void CustomizeSystem::DestroyFaceObj() {
    for (std::unique_ptr<TBAEUIPlayer>& model : m_PlayerFaceModels)
        if (model) model->Destroy();
    for (Ref<GameObject>& body : m_PlayerFaceList) body = Ref<GameObject>();
}

// The three lists run in parallel: index i is the same card's body, model and card pointer. They
// have to be cleared together or the indexes no longer match.
void CustomizeSystem::ClearFaceList() {
    m_PlayerFaceList.clear();
    m_PlayerFaceModels.clear();
    m_PlayerFaceCards.clear();
}

// ---------------------------------------------------------------------------------------------
// Emblems

void CustomizeSystem::LoadBuiltInLogos(std::int32_t emblemNo, std::shared_ptr<Texture>& big,
                                       std::shared_ptr<Texture>& small, std::shared_ptr<Texture>& cap,
                                       std::shared_ptr<Texture>& uniform) {
    // One number selects all four pictures: emblem 0 gives n = 1 and so "TeamLogo/team_logo_b1",
    // "TeamLogo/Logo_C1" and so on. Without a data manager all four come out null.
    const std::int32_t n = LogoNumber(emblemNo);
    DataReadManager* data = TINFO::data();
    auto load = [&](const char* pattern) -> std::shared_ptr<Texture> {
        return data ? data->LoadTexture2D(Format(pattern, n)) : nullptr;
    };
    big = load("TeamLogo/team_logo_b{0}");
    small = load("TeamLogo/team_logo_s{0}");
    cap = load("TeamLogo/Logo_C{0}");
    uniform = load("TeamLogo/UTL_{0}");
}

// A column without a picture and one with no bytes both give null, which the caches take to mean
// missing.
std::shared_ptr<Texture> CustomizeSystem::FromDB(const std::unique_ptr<DBImage>& image, const std::string& name) {
    if (!image || image->bytes.empty()) return nullptr;
    return ReadImage(image->bytes, name);
}

// The bytes are decoded once as a test, then turned into a texture. Either step may reject them,
// and both failures end in a log line and null, so one bad picture in the database does not throw
// through a caller that is filling a whole set.
std::shared_ptr<Texture2D> CustomizeSystem::ReadImage(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    ImageConversion::Image image;
    if (!ImageConversion::DecodePNG(bytes, image)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "CustomizeSystem: picture '" + name + "' does not decode; it counts as missing");
        return nullptr;
    }
    try {
        return Texture2D::FromPng(name, bytes);
    } catch (const AssetFormatError& error) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string("CustomizeSystem: ") + error.what());
        return nullptr;
    }
}

// Looks in the cache, then the database, then among the built-in logos. The last are cached under
// the team's key too, so a later call returns them whatever emblemNo it passes, until
// RefreshEmblem replaces them. The result points into the cache and holds only until the cache
// changes, so copy the textures to keep them.
EmblemTexture* CustomizeSystem::GetEmblem(std::uint32_t teamDBKey, std::int32_t emblemNo) {
    std::shared_ptr<Texture> big, small, cap, uniform;
    // Key 0 stands for no stored team. Its entry is rebuilt at each call because emblemNo alone
    // decides the logos: asking for emblem 3 and then 7 must not return the logos of 3.
    if (teamDBKey == 0) {
        LoadBuiltInLogos(emblemNo, big, small, cap, uniform);
        return AddEmblemCache(0, big, small, cap, uniform);
    }
    if (EmblemTexture* cached = FindEmblemCacheList(teamDBKey)) {
        CheckEmblemGroup(*cached);
        return cached;
    }
    DBManager* db = ImageDatabase();
    std::unique_ptr<DBImage> image;
    // The big emblem decides for the whole set: if its query succeeds, all four pictures come from
    // the database, and a gap among them stays null instead of being filled with a built-in logo.
    if (db && db->QueryBigEmblemImage(teamDBKey, image)) return CacheStoredEmblems(teamDBKey);
    LoadBuiltInLogos(emblemNo, big, small, cap, uniform);
    return AddEmblemCache(teamDBKey, big, small, cap, uniform);
}

// Rereads the set even when it is cached, which is what makes newly saved emblems visible. Without
// a stored image for the team the cache stays as it was.
void CustomizeSystem::RefreshEmblem(std::uint32_t teamDBKey, std::int32_t /*emblemNo*/) {
    DBManager* db = ImageDatabase();
    if (db && db->IsExistTeamImage(teamDBKey)) CacheStoredEmblems(teamDBKey);
}

// Requires an open image database; both callers have tested for one just before, and it is not
// tested again here.
EmblemTexture* CustomizeSystem::CacheStoredEmblems(std::uint32_t teamDBKey) {
    DBManager* db = ImageDatabase();
    const std::string key = std::to_string(teamDBKey);
    std::unique_ptr<DBImage> image;
    db->QueryBigEmblemImage(teamDBKey, image);
    std::shared_ptr<Texture> big = FromDB(image, "f_EmblemBig " + key);
    db->QuerySmallEmblemImage(teamDBKey, image);
    std::shared_ptr<Texture> small = FromDB(image, "f_EmblemSmall " + key);
    db->QueryCapEmblemImage(teamDBKey, image);
    std::shared_ptr<Texture> cap = FromDB(image, "f_CapEmblem " + key);
    db->QueryUniformEmblemImage(teamDBKey, image);
    std::shared_ptr<Texture> uniform = FromDB(image, "f_UniformEmblem " + key);
    return AddEmblemCache(teamDBKey, big, small, cap, uniform);
}

// Renders the four makers and stores their pictures as one team image, or stores nothing if a
// maker or the database is absent. The cache is not updated here; RefreshEmblem does that.
void CustomizeSystem::OnSaveAllImageDatas(std::uint32_t teamDBKey) {
    auto* big = dynamic_cast<EmblemSystem*>(GetSystem(CUST_TYPE::eCT_BIG_EMBLERM));
    CustomTextMaker* small = Maker(CUST_TYPE::eCT_SMALL_EMBLERM);
    CustomTextMaker* cap = Maker(CUST_TYPE::eCT_CAP_EMBLERM);
    CustomTextMaker* uniform = Maker(CUST_TYPE::eCT_UNIFORM_EMBLERM);
    DBManager* db = ImageDatabase();
    if (!big || !small || !cap || !uniform || !db) return;
    for (CustomTextMaker* white : {uniform, cap}) {
        white->ForceRender();
        // Uniform and cap lettering is stored in white. The render after the colour change puts it
        // into the texture that is read back below.
        white->SetTextColor(1.0f, 1.0f, 1.0f, 1.0f);
        white->ForceRender();
    }
    big->ForceRender();
    small->ForceRender();
    const std::vector<std::uint8_t> uniformPng = ReadBackPng(*uniform->RTEXTURE());
    const std::vector<std::uint8_t> capPng = ReadBackPng(*cap->RTEXTURE());
    const std::vector<std::uint8_t> bigPng = ReadBackPng(*big->RTEXTURE());
    const std::vector<std::uint8_t> smallPng = ReadBackPng(*small->RTEXTURE());
    // The order is big, small, uniform, cap, whereas AddEmblemCache takes cap before uniform. All
    // four have the same type, so the compiler would not notice a swap.
    db->InsertTeamImage(teamDBKey, bigPng, smallPng, uniformPng, capPng);
}

EmblemTexture* CustomizeSystem::FindEmblemCacheList(std::uint32_t key) {
    for (EmblemTexture& entry : m_EmblemList) {
        if (entry.m_TeamDBKey == key) return &entry;
    }
    return nullptr;
}

bool CustomizeSystem::DeleteEmblemCacheList(std::uint32_t key) {
    for (auto it = m_EmblemList.begin(); it != m_EmblemList.end(); ++it) {
        if (it->m_TeamDBKey == key) {
            // The erase invalidates the iterator, so the method returns at once. One removal is
            // enough, as AddEmblemCache keeps a single entry per key.
            m_EmblemList.erase(it);
            return true;
        }
    }
    return false;
}

// Replaces rather than updates: an old entry with this key is removed first, so keys stay unique,
// and pointers to the old entry must not be used any more. Null textures are allowed and mark
// pictures still to be found.
EmblemTexture* CustomizeSystem::AddEmblemCache(std::uint32_t key, std::shared_ptr<Texture> big,
                                               std::shared_ptr<Texture> small, std::shared_ptr<Texture> cap,
                                               std::shared_ptr<Texture> uniform) {
    DeleteEmblemCacheList(key);
    EmblemTexture entry;
    entry.m_TeamDBKey = key;
    entry.m_EmblemBig = std::move(big);
    entry.m_EmblemSmall = std::move(small);
    entry.m_EmblemCap = std::move(cap);
    entry.m_EmblemUniform = std::move(uniform);
    m_EmblemList.push_back(std::move(entry));
    return &m_EmblemList.back();
}

// Fills the gaps of a cached entry and leaves the pictures it already has. A picture that is not
// found, or does not decode, stays null and is looked for again at the next GetEmblem, with a log
// line each time. Without an image database the entry is returned as it is.
void CustomizeSystem::CheckEmblemGroup(EmblemTexture& entry) {
    DBManager* db = ImageDatabase();
    if (!db) return;
    const std::string key = std::to_string(entry.m_TeamDBKey);
    std::unique_ptr<DBImage> image;
    if (!entry.m_EmblemBig) {
        if (db->QueryBigEmblemImage(entry.m_TeamDBKey, image)) entry.m_EmblemBig = FromDB(image, "f_EmblemBig " + key);
        else LogMissing(kBigMissing);
    }
    if (!entry.m_EmblemSmall) {
        if (db->QuerySmallEmblemImage(entry.m_TeamDBKey, image)) entry.m_EmblemSmall = FromDB(image, "f_EmblemSmall " + key);
        else LogMissing(kSmallMissing);
    }
    if (!entry.m_EmblemUniform) {
        if (db->QueryUniformEmblemImage(entry.m_TeamDBKey, image))
            entry.m_EmblemUniform = FromDB(image, "f_UniformEmblem " + key);
        else LogMissing(kUniformMissing);
    }
    if (!entry.m_EmblemCap) {
        if (db->QueryCapEmblemImage(entry.m_TeamDBKey, image)) entry.m_EmblemCap = FromDB(image, "f_CapEmblem " + key);
        else LogMissing(kCapMissing);
    }
}

// Copies the shared textures out of the cache entry, so the receiver keeps its pictures when the
// entry is later replaced or cleared.
TeamEmblemSet CustomizeSystem::EmblemOutlet::GetEmblem(std::uint32_t teamKey, std::int32_t emblemNo) {
    TeamEmblemSet set;
    if (EmblemTexture* entry = m_Owner.GetEmblem(teamKey, emblemNo)) {
        set.bigEmblem = entry->m_EmblemBig;
        set.smallEmblem = entry->m_EmblemSmall;
        set.uniformEmblem = entry->m_EmblemUniform;
        set.capEmblem = entry->m_EmblemCap;
    }
    return set;
}

// ---------------------------------------------------------------------------------------------
// Player images

std::shared_ptr<Texture> CustomizeSystem::GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE type, const PlayerCard& card) {
    PlayerTexture* entry = GetPlayerTextureData(card);
    if (entry) {
        CheckPlayerTextureData(*entry, card);
    } else {
        DBManager* db = ImageDatabase();
        std::unique_ptr<DBImage> backName, face;
        // The back name decides whether the card has an entry at all. If its query fails, null is
        // returned even for a face request, and nothing is cached, so the next call asks the
        // database again.
        if (!db || !db->QueryPlayerBacknameImage(card, backName)) return nullptr;
        // The result is not tested, because a missing face may be cached as null;
        // CheckPlayerTextureData looks for it again at the next request.
        db->QueryPlayerFaceImage(card, face);
        const std::string key = std::to_string(card.TEAM_DBKEY()) + "/" + std::to_string(card.UNIQUE_ID());
        entry = AddPlayerTextureData(card, FromDB(backName, "f_backname " + key), FromDB(face, "f_face " + key));
    }
    return type == CUST_PERSONAL_IMAGE_TYPE::E_BACKNAME ? entry->m_BackName : entry->m_Face;
}

// Both the team key and the card's id must match, so equal card ids in two teams do not share
// pictures.
PlayerTexture* CustomizeSystem::GetPlayerTextureData(const PlayerCard& card) {
    for (PlayerTexture& entry : m_PlayerDataList) {
        if (entry.m_TeamDBKey == card.TEAM_DBKEY() && entry.m_PlayerUID == card.UNIQUE_ID()) return &entry;
    }
    return nullptr;
}

bool CustomizeSystem::DeletePlayerTextureData(const PlayerCard& card) {
    for (auto it = m_PlayerDataList.begin(); it != m_PlayerDataList.end(); ++it) {
        if (it->m_TeamDBKey == card.TEAM_DBKEY() && it->m_PlayerUID == card.UNIQUE_ID()) {
            m_PlayerDataList.erase(it);
            return true;
        }
    }
    return false;
}

// As with the emblems, an earlier entry of the same card is removed first and pointers to it
// become invalid.
PlayerTexture* CustomizeSystem::AddPlayerTextureData(const PlayerCard& card, std::shared_ptr<Texture> backName,
                                                     std::shared_ptr<Texture> face) {
    DeletePlayerTextureData(card);
    PlayerTexture entry;
    entry.m_TeamDBKey = card.TEAM_DBKEY();
    entry.m_PlayerUID = card.UNIQUE_ID();
    entry.m_BackName = std::move(backName);
    entry.m_Face = std::move(face);
    m_PlayerDataList.push_back(std::move(entry));
    return &m_PlayerDataList.back();
}

// Queries only for the pictures the entry lacks, so a cached picture stays even if the stored one
// has changed; RefreshPlayerTextureData is the one that rereads both.
void CustomizeSystem::CheckPlayerTextureData(PlayerTexture& entry, const PlayerCard& card) {
    DBManager* db = ImageDatabase();
    if (!db) return;
    const std::string key = std::to_string(card.TEAM_DBKEY()) + "/" + std::to_string(card.UNIQUE_ID());
    std::unique_ptr<DBImage> image;
    if (!entry.m_BackName) {
        if (db->QueryPlayerBacknameImage(card, image)) entry.m_BackName = FromDB(image, "f_backname " + key);
        else LogMissing(kBacknameMissing);
    }
    if (!entry.m_Face) {
        if (db->QueryPlayerFaceImage(card, image)) entry.m_Face = FromDB(image, "f_face " + key);
        else LogMissing(kFaceMissing);
    }
}

// Replaces both pictures from the database. A failed query keeps the cached picture, but one that
// is found and does not decode sets it to null.
void CustomizeSystem::RefreshPlayerTextureData(PlayerTexture& entry, const PlayerCard& card) {
    DBManager* db = ImageDatabase();
    if (!db) return;
    const std::string key = std::to_string(card.TEAM_DBKEY()) + "/" + std::to_string(card.UNIQUE_ID());
    std::unique_ptr<DBImage> image;
    if (db->QueryPlayerBacknameImage(card, image)) entry.m_BackName = FromDB(image, "f_backname " + key);
    else LogMissing(kBacknameMissing);
    if (db->QueryPlayerFaceImage(card, image)) entry.m_Face = FromDB(image, "f_face " + key);
    else LogMissing(kFaceMissing);
}

// The save has to come first, since the refresh reads back from the database and would otherwise
// fetch the previous name.
void CustomizeSystem::UpdatePlayerBackName(const PlayerCard& card) {
    SaveBacknameImageData(card);
    RefreshCacheOf(card);
}

void CustomizeSystem::RefreshCacheOf(const PlayerCard& card) {
    if (PlayerTexture* entry = GetPlayerTextureData(card)) {
        RefreshPlayerTextureData(*entry, card);
    } else if (DBManager* db = ImageDatabase(); db && db->IsExistPlayerImage(card)) {
        // The new entry starts with two null textures, and the refresh fills in what is stored.
        // Cards without a stored image get no entry.
        RefreshPlayerTextureData(*AddPlayerTextureData(card, nullptr, nullptr), card);
    }
}

// Draws the card's back name in white with the shared maker and stores it. The maker keeps this
// text afterwards, and the cache is not touched, so callers that want it current follow up with
// RefreshCacheOf.
void CustomizeSystem::SaveBacknameImageData(const PlayerCard& card) {
    DBManager* db = ImageDatabase();
    if (!m_BacknameSystem || !db) return;
    m_BacknameSystem->ForceRender();
    m_BacknameSystem->SetText(card.COSTUME_INFO()->m_BackName);
    m_BacknameSystem->SetTextColor(1.0f, 1.0f, 1.0f, 1.0f);
    m_BacknameSystem->ForceRender();
    const std::vector<std::uint8_t> png = ReadBackPng(*m_BacknameSystem->RTEXTURE());
    // Returning here leaves the stored picture as it was instead of overwriting it with nothing.
    if (png.empty()) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "CustomizeSystem: the back name of card " +
                                                       std::to_string(card.UNIQUE_ID()) + " did not encode");
        return;
    }
    db->UpdatePlayerImage(card, PLAYER_IMAGE_COLUMN::f_backname, png);
}

// ---------------------------------------------------------------------------------------------
// Player photos

std::unique_ptr<TBAEUIPlayer> CustomizeSystem::MakeFaceModel(const PlayerCard& card, const Vector3& position) {
    // The client's own body templates stand in where the bundles ship none.
    if (const SIAnimationNameTBL* animations = MOTION_CONVERT::AnimationTable()) PlayerTemplate::AddBuiltIn(*animations);
    // The card and its costume data go in first: the build steps after them take no arguments and
    // work from what the model already holds.
    auto model = std::make_unique<TBAEUIPlayer>();
    model->SetPlayerCard(&card);
    model->CSDATA(card.COSTUME_INFO());
    model->BuildPlayerByFace();
    model->AttachFaceItem();
    model->ApplyHeight();
    model->ApplyBodyData();
    model->ApplyFaceCostumeData();
    model->SetPosition(position);
    return model;
}

// Places the models in a row, one spacing apart: the first stands at 1 x kModelSpacing, the second
// at 2 x kModelSpacing. The place is thus the list index plus one, which is the number
// SettingFaceCamera expects. The card is kept by address, so it must outlive its use in the list.
GameObject* CustomizeSystem::BuildPlayerFace(const PlayerCard& card) {
    const float x = kModelSpacing * static_cast<float>(m_PlayerFaceList.size() + 1);
    std::unique_ptr<TBAEUIPlayer> model = MakeFaceModel(card, Vector3(x, 0.0f, 0.0f));
    GameObject* body = model->OBJECT();
    m_PlayerFaceList.emplace_back(body);
    m_PlayerFaceModels.push_back(std::move(model));
    m_PlayerFaceCards.push_back(&card);
    return body;
}

// Looks up the model behind the object, because only the model knows the player's height. An
// object that is not in the list is aimed at with the middle height factor 0.5.
void CustomizeSystem::SettingFaceCamera(std::int32_t index, GameObject* model) {
    if (!model) return;
    for (std::size_t i = 0; i < m_PlayerFaceList.size(); ++i) {
        if (m_PlayerFaceList[i].get() == model) {
            SettingFaceCamera(index, *m_PlayerFaceModels[i]);
            return;
        }
    }
    AimFaceCamera(index, model, 0.5f);
}

void CustomizeSystem::SettingFaceCamera(std::int32_t index, const TBAEUIPlayer& model) {
    const PlayerCostumeData* look = model.CSDATA();
    // The height is clamped to 0..1 so that the camera stays within the range AimFaceCamera
    // interpolates over; no costume data means the middle.
    const float heightFactor = look ? std::clamp(look->m_fHeight, 0.0f, 1.0f) : 0.5f;
    // A model without its face piece is aimed at by its body.
    GameObject* face = model.GetAttachedEquip(ATTACH_EQUIP::eAE_FACE);
    AimFaceCamera(index, face ? face : model.OBJECT(), heightFactor);
}

void CustomizeSystem::AimFaceCamera(std::int32_t index, GameObject* target, float heightFactor) {
    if (!m_FaceCamera || !target) return;
    const float h = Mathf::Lerp(1.68f, 1.96f, heightFactor);
    m_FaceCameraLookAt->TARGET_OBJ(target);
    m_FaceCameraLookAt->LOOKTYPE(LOOK_TYPE::eLT_OBJECT);
    m_FaceCameraLookAt->DELTA_POS(Vector3(0.0f, h - 0.15f, 0.0f));
    m_FaceCamera->transform()->position(Vector3(kModelSpacing * static_cast<float>(index) + 0.065f, h, 1.79f));
    // Applied last, once target, offset and position are set, because the photo may be taken right
    // after this call and not in a later frame.
    m_FaceCameraLookAt->ForceApply();
}

// Paints a substitute photo straight into the face camera's texture. The camera and its texture
// must exist, which SaveFaceImageData has tested. The log line appears once per system, not once
// per card.
void CustomizeSystem::DrawFaceStandIn(const PlayerCard& card) {
    RenderTexture* target = m_FaceCamera->targetTexture();
    if (!m_StandInSaid) {
        // A headless client draws no pictures: each photo is its stand-in, as designed.
        LOG_MANAGER::Log("CustomizeSystem: no renderer for face photos; each photo is a stand-in picture");
        m_StandInSaid = true;
    }
    const int w = target->width(), h = target->height();
    // A flat colour of the card's own, then its name and the reason on two lines.
    const std::uint32_t uid = card.UNIQUE_ID();
    // Four bytes per pixel; the cast makes the product a size_t before it can overflow an int.
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(w) * h * 4);
    // Each channel lies between 64 and 191, neither very dark nor very bright, and the same id
    // gives the same colour each time. Id 1 gives 64 + 37 = 101, 64 + 71 = 135 and 64 + 113 = 177.
    const std::uint8_t r = static_cast<std::uint8_t>(64 + (uid * 37u) % 128), g = static_cast<std::uint8_t>(64 + (uid * 71u) % 128),
                       b = static_cast<std::uint8_t>(64 + (uid * 113u) % 128);
    for (std::size_t i = 0; i < picture.size(); i += 4) {
        picture[i] = r;
        picture[i + 1] = g;
        picture[i + 2] = b;
        picture[i + 3] = 255;
    }
    LetteringStyle style;
    style.fonts = {kStandInFont, kStandInHangul};
    style.size = static_cast<float>(h) / 9.0f;
    style.yPos = static_cast<float>(h) / 10.0f;
    // A card without a name shows its id instead. The cut at 20 UTF-16 units bounds the length of
    // the line.
    const std::string name = Utf16Truncate(card.GetPlayerName().empty() ? std::to_string(uid) : card.GetPlayerName(), 20);
    picture = Lettering::Draw(name, style, w, h, picture, w, h);
    // The second line is drawn over the result of the first, smaller and with the opposite offset:
    // at a height of 180 the name has size 20 and offset 18, the reason size 15 and offset -18.
    style.size = static_cast<float>(h) / 12.0f;
    style.yPos = -static_cast<float>(h) / 10.0f;
    target->pixels() = Lettering::Draw("no renderer", style, w, h, picture, w, h);
}

void CustomizeSystem::SaveFaceImageData(const PlayerCard& card) {
    GameObject* model = nullptr;
    // Cards are compared by address, so pass the same object that BuildPlayerFace was given. A
    // copy is not found, and the model is then null.
    for (std::size_t i = 0; i < m_PlayerFaceCards.size(); ++i)
        if (m_PlayerFaceCards[i] == &card) model = m_PlayerFaceList[i].get();
    SaveFaceImageData(card, model);
}

void CustomizeSystem::SaveFaceImageData(const PlayerCard& card, GameObject* model) {
    DBManager* db = ImageDatabase();
    if (!m_FaceCamera || !m_FaceCamera->targetTexture() || !db) return;
    if (!m_FaceRenderer || !m_FaceRenderer->RenderFace(*m_FaceCamera, model, card, *m_FaceCamera->targetTexture()))
        DrawFaceStandIn(card);
    const std::vector<std::uint8_t> png = ReadBackPng(*m_FaceCamera->targetTexture());
    if (png.empty()) return;
    db->UpdatePlayerImage(card, PLAYER_IMAGE_COLUMN::f_face, png);
}

// Emptying the list first puts the new model at place 1, which matches the camera index passed
// here. The cache is refreshed last because it reads what the save has just written.
void CustomizeSystem::UpdatePlayerPhoto(const PlayerCard& card) {
    ClearFaceList();
    SettingFaceCamera(1, BuildPlayerFace(card));
    SaveFaceImageData(card);
    RefreshCacheOf(card);
}

// Index i stands at place i + 1, so the camera moves along the row with the loop. Face and back
// name are stored for each card; the three face lists must still be in step and the cards alive.
void CustomizeSystem::PhotographModels() {
    ForceRender_Backname();
    for (std::size_t i = 0; i < m_PlayerFaceList.size(); ++i) {
        SettingFaceCamera(static_cast<std::int32_t>(i + 1), m_PlayerFaceList[i].get());
        SaveFaceImageData(*m_PlayerFaceCards[i]);
        SaveBacknameImageData(*m_PlayerFaceCards[i]);
    }
}

// Photographs the equipped batters and starting pitchers. The old models are cleared even when
// there is no card manager, and the whole row is built before the first photo. The result is 0 on
// each path, so it says nothing about success.
std::int32_t CustomizeSystem::BuildPlayerPhoto() {
    const PlayerCardManager* manager = R27_GLOBAL::PLAYERCARD_MANAGER();
    ClearFaceList();
    if (!manager) return 0;
    for (PlayerCard* batter : manager->GetEquipMainBatterCardList()) {
        if (batter) BuildPlayerFace(*batter);
    }
    // An empty starting pitcher slot has no model.
    for (std::int32_t i = 0; i < PlayerCardManager::kStartingPitchers; ++i) {
        if (PlayerCard* pitcher = manager->GetEquipPitcherCard(i)) BuildPlayerFace(*pitcher);
    }
    PhotographModels();
    return 0;
}

std::int32_t CustomizeSystem::BuildNewPlayerPhoto() {
    const PlayerCardManager* manager = R27_GLOBAL::PLAYERCARD_MANAGER();
    ClearFaceList();
    if (!manager) return 0;
    for (PlayerCard* card : manager->GetInvenCardList()) {
        // A card counts as new when no face comes back for it, which includes cards whose back
        // name is not stored. The lookup also caches the pictures of the cards that have them.
        if (card && !GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_FACE, *card)) BuildPlayerFace(*card);
    }
    PhotographModels();
    return 0;
}

// Runs as a job of one step per call, driven by count: 0 takes the list of cards, 1 to N
// photograph one card each, and N + 1 ends it. With three cards, calls 0 to 3 return kStepContinue
// and call 4 returns kStepFinished. Start with 0, or the steps work on the list of an earlier run.
std::int32_t CustomizeSystem::BuildPlayerPhotoAll(std::int32_t count) {
    const PlayerCardManager* manager = R27_GLOBAL::PLAYERCARD_MANAGER();
    if (count <= 0) {
        // The cards are taken now; each step builds the model it photographs.
        ClearFaceList();
        m_PhotoCards.clear();
        if (manager) {
            for (PlayerCard* card : manager->GetAllCardList()) {
                if (card) m_PhotoCards.push_back(card->UNIQUE_ID());
            }
        }
        ForceRender_Backname();
        return kStepContinue;
    }
    if (static_cast<std::size_t>(count) <= m_PhotoCards.size()) {
        // The job runs over several frames: the collection may have been refilled since it began
        // (its cards freed), so each card is found again by its id; one it no longer holds has
        // nothing to photograph.
        const std::uint32_t uid = m_PhotoCards[static_cast<std::size_t>(count - 1)];
        const PlayerCard* live = manager ? manager->GetPlayerCard(uid) : nullptr;
        if (!live) {
            LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, "CustomizeSystem: card " + std::to_string(uid) +
                                                                " left the collection before its photo; it is skipped");
            return kStepContinue;
        }
        const PlayerCard& card = *live;
        GameObject* model = BuildPlayerFace(card);
        SettingFaceCamera(count, model);
        SaveFaceImageData(card);
        SaveBacknameImageData(card);
        // Refreshed after both saves, so the cached face and back name are the ones just written.
        RefreshCacheOf(card);
        return kStepContinue;
    }
    // The last step leaves the maker showing the ace's back name in white instead of that of the
    // last card photographed. Without an ace it stays as it was.
    if (const PlayerCard* ace = manager ? manager->ACE_PLAYERCARD() : nullptr; ace && m_BacknameSystem) {
        m_BacknameSystem->ForceRender();
        m_BacknameSystem->SetText(ace->COSTUME_INFO()->m_BackName);
        m_BacknameSystem->SetTextColor(1.0f, 1.0f, 1.0f, 1.0f);
        m_BacknameSystem->ForceRender();
    }
    return kStepFinished;
}

// ---------------------------------------------------------------------------------------------
// Opponent back names

std::string CustomizeSystem::SanitizeBackName(const std::string& name) {
    // Drops replacement characters, control characters, and the line and paragraph separators,
    // which have no place on a single line of lettering: "KIM", a line feed and "7" become "KIM7".
    // A no-break space (0xA0) is kept. The cut comes after the filter, so dropped characters do
    // not use up the length, and the result may be empty.
    std::u32string kept;
    for (char32_t c : Utf8ToUtf32(name)) {
        if (c == kReplacementChar || c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029) continue;
        kept.push_back(c);
    }
    return Utf16Truncate(Utf32ToUtf8(kept), kMaxBackNameUnits);
}

// Draws a name once and keeps the picture under its cleaned text. Players with the same name share
// one picture, as do raw names that differ only in dropped characters.
void CustomizeSystem::CreateBacknameTexture(const std::string& name) {
    const std::string text = SanitizeBackName(name);
    if (!m_BacknameSystem || GetBacknameTextureData(text)) return;
    m_BacknameSystem->ForceRender();
    m_BacknameSystem->SetText(text);
    m_BacknameSystem->SetTextColor(1.0f, 1.0f, 1.0f, 1.0f);
    m_BacknameSystem->ForceRender();
    // The copy is needed because the maker has a single render texture, which the next name will
    // overwrite.
    std::shared_ptr<Texture2D> picture = ReadBack(*m_BacknameSystem->RTEXTURE());
    picture->Compress(true);
    picture->name(text);
    m_BacknameDataList.push_back(BacknameTexture{text, picture});
}

// Cleans the name the same way as CreateBacknameTexture, so callers may pass it raw. Nothing is
// drawn here: a name that was not prepared gives null.
std::shared_ptr<Texture> CustomizeSystem::GetBacknameTextureData(const std::string& name) const {
    const std::string text = SanitizeBackName(name);
    for (const BacknameTexture& entry : m_BacknameDataList) {
        if (entry.m_Name == text) return entry.m_BackName;
    }
    return nullptr;
}

// Prepares the back names of the opposing team in a real-time match, so that later lookups find
// them. Without such a match there is nothing to do, and names already in the list are skipped.
std::int32_t CustomizeSystem::BuildVSTeamPlayerBackName() {
    RTPlayManager* rt = TINFO::RTPLAY();
    if (!rt) return 0;
    for (PlayerCard* card : rt->VsTeamGetPlayerCardList()) {
        if (card) CreateBacknameTexture(card->COSTUME_INFO()->m_BackName);
    }
    return 0;
}

}  // namespace ballpark
