/*
 * Shows one mail in a row and works out when it expires. SetUp picks title, time format and
 * picture by mail type, then derives both times from m_ConstructTime instead of the current clock,
 * so filling the row twice with one mail gives the same times. SetIconImage and SetPhotoImage
 * switch a single Image between icon and photo frame, and read the name of its current sprite to
 * tell which of the two it shows.
 */
#include "ui/friend/CFriendMessageUIData.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/framework/SpriteManager.h"
#include "ui/friend/FriendWidgetLoad.h"
#include "ui/friend/FriendRowPhoto.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

constexpr std::uint32_t kFriendPointTitle = 169;
constexpr std::uint32_t kInviteTitle = 168;
constexpr std::uint32_t kInviteTimeFormat = 170;
constexpr std::uint32_t kTimeFormat = 173;
constexpr const char* kFriendPointIcon = "thumb_logo";
constexpr const char* kPhotoFrame = "round12_w";
constexpr std::int64_t kDaySeconds = 24 * 3600;

template <class... Args>
std::string Formatted(const std::string& format, const Args&... args) {
    std::string out;
    // Text that cannot be formatted is shown as it stands, so the row never loses its line.
    return TryFormat(out, format, args...) ? out : format;
}

// A substring match: a sprite whose name has extra text around the wanted name still counts. No
// image or no sprite is no match.
bool SpriteNamed(const engine::Image* image, const std::string& name) {
    const std::shared_ptr<engine::Sprite> sprite = image ? image->sprite() : nullptr;
    return sprite && sprite->name().find(name) != std::string::npos;
}

void SetSize(GameObject* go, float width, float height) {
    if (RectTransform* rt = go ? go->GetComponent<RectTransform>() : nullptr) rt->sizeDelta(Vector2(width, height));
}

}  // namespace

// One clock reading serves all three times, so a new record starts with them equal.
CFriendMessageUIData::CFriendMessageUIData()
    : m_ExpireTime(engine::DateTime::Now()), m_CreateTime(m_ExpireTime), m_ConstructTime(m_ExpireTime) {}

void CFriendMessageUIData::SetUp(std::shared_ptr<CFriendMessageScrollUiBack> obj, const FRIEND_MAILCONTENTS& mail) {
    m_Obj = std::move(obj);
    // Stored before the switch below, because SetPhotoImage reads the sender index from m_Data.
    m_Data = mail;
    GameObject* go = OBJECT();
    Transform* root = go ? go->transform() : nullptr;
    m_szTitle = ComponentAt<engine::Text>(root, "InBox/Text_Name");
    m_szContents = ComponentAt<engine::Text>(root, "InBox/clock/Text_Time");
    m_ImgPhoto = ComponentAt<engine::RawImage>(root, "Photo/Image/Pic");
    m_ImageIcon = ComponentAt<engine::Image>(root, "Photo");
    m_picTransform = root ? root->Find("Photo/Image") : nullptr;

    std::string title;
    std::string timeFormat;
    switch (static_cast<enumMailType>(mail.btMailType)) {
        case enumMailType::friend_point:
            SetIconImage(kFriendPointIcon, 100.0f, 100.0f);
            title = Formatted(NMStringTBL::GetString(kFriendPointTitle), mail.nSenderIndex);
            timeFormat = NMStringTBL::GetString(kTimeFormat);
            break;
        case enumMailType::invite:
            SetPhotoImage();
            title = Formatted(NMStringTBL::GetString(kInviteTitle), mail.szTitle);
            timeFormat = NMStringTBL::GetString(kInviteTimeFormat);
            break;
        default:
            SetPhotoImage();
            title = mail.szTitle;
            timeFormat = NMStringTBL::GetString(kTimeFormat);
            break;
    }
    SetLiteralText(m_szTitle.get(), title);
    // The remaining hours are split into whole days and the rest: 50 hours give 2 and 2.
    if (engine::Text* t = m_szContents.get()) t->text(Formatted(timeFormat, mail.wRemainHour / 24, mail.wRemainHour % 24));
    // Widened to 64 bits before multiplying; 50 hours add 180000 seconds.
    m_ExpireTime = m_ConstructTime.AddSeconds(static_cast<std::int64_t>(mail.wRemainHour) * 3600);
    m_CreateTime = m_ExpireTime.AddSeconds(-kLifeSeconds);
    if (go)
        if (BTClickEvent* button = go->GetComponent<BTClickEvent>()) button->BTEventValue = mail.nMailUID;
}

void CFriendMessageUIData::SetIconImage(const std::string& name, float width, float height) {
    engine::Image* icon = m_ImageIcon.get();
    // When the icon is already in place, its size and the hidden frame are left as they are too.
    if (!icon || SpriteNamed(icon, name)) return;
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    icon->sprite(sprites ? sprites->GetSprite(SPRITE_PACK::eSP_Q9_FIXED_A, name) : nullptr);
    SetSize(icon->gameObject(), width, height);
    if (Transform* frame = m_picTransform.get()) frame->gameObject()->SetActive(false);
}

void CFriendMessageUIData::SetPhotoImage() {
    engine::Image* icon = m_ImageIcon.get();
    if (icon && !SpriteNamed(icon, kPhotoFrame)) {
        const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
        icon->sprite(sprites ? sprites->GetSprite(SPRITE_PACK::eSP_Q9_CTRL_A, kPhotoFrame) : nullptr);
        SetSize(icon->gameObject(), 80.0f, 82.0f);
        if (Transform* frame = m_picTransform.get()) frame->gameObject()->SetActive(true);
    }
    // Runs even when the frame was already in place, since a refilled row may now show another
    // sender.
    SetFriendRowPhoto(m_ImgPhoto.get(), m_Data.nSenderIndex);
}

bool CFriendMessageUIData::IsExpireTime() const { return engine::DateTime::Now() >= m_ExpireTime; }

// The age is counted from the derived creation time, and the limit is strict: at exactly 86400
// seconds the answer is false.
bool CFriendMessageUIData::Is24Hour_MySend() const {
    return static_cast<enumMailType>(m_Data.btMailType) == enumMailType::send &&
           engine::DateTime::Now() - m_CreateTime < kDaySeconds;
}

void CFriendMessageUIData::Clear() {
    // Assigning a fresh record reads the clock again, so the first reading is saved and put back.
    // Expiry and creation hold the time of the clearing until the next SetUp.
    const engine::DateTime constructed = m_ConstructTime;
    *this = CFriendMessageUIData{};
    m_ConstructTime = constructed;
}

}  // namespace ballpark
