#include "ui/friend/CFriendMessageUIData.h"

#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark {
namespace {

// The mail kinds the row tells apart.
constexpr uint8_t kInvite = 0;
constexpr uint8_t kSend = 2;
constexpr uint8_t kFriendPoint = 3;
constexpr int64_t kHourSeconds = 3600;
constexpr int64_t kCreateBeforeExpiry = 3 * 24 * kHourSeconds;

template <class T>
T* ComponentAt(Transform* root, const std::string& path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// The string with its items filled; the string itself when it is not a valid format.
template <class... Args>
std::string Formatted(uint32_t id, const Args&... args) {
    const std::string text = NMStringTBL::GetString(id);
    std::string out;
    return TryFormat(out, text, args...) ? out : text;
}

bool SpriteNamed(const engine::Image* icon, const std::string& name) {
    const std::shared_ptr<engine::Sprite> sprite = icon ? icon->sprite() : nullptr;
    return sprite && sprite->name().find(name) != std::string::npos;
}

}  // namespace

CFriendMessageUIData::CFriendMessageUIData() : m_MadeTime(engine::DateTime::Now()) {
    m_ExpireTime = m_MadeTime;
    m_CreateTime = m_MadeTime;
}

void CFriendMessageUIData::SetUp(std::shared_ptr<CFriendMessageScrollUiBack> obj, const FRIEND_MAILCONTENTS& mail) {
    m_Obj = std::move(obj);
    m_Data = mail;
    Transform* root = m_Obj && m_Obj->m_Obj ? m_Obj->m_Obj->transform() : nullptr;
    m_szTitle = ComponentAt<engine::Text>(root, "InBox/Text_Name");
    m_szContents = ComponentAt<engine::Text>(root, "InBox/clock/Text_Time");
    m_ImgPhoto = ComponentAt<engine::RawImage>(root, "Photo/Image/Pic");
    m_ImageIcon = ComponentAt<engine::Image>(root, "Photo");
    m_picTransform = root ? root->Find("Photo/Image") : nullptr;

    std::string title;
    uint32_t timeFormat = 173;
    if (mail.btMailType == kFriendPoint) {
        SetIconImage("thumb_logo", 100.0f, 100.0f);
        title = Formatted(169, mail.nSenderIndex);
    } else {
        SetPhotoImage();
        if (mail.btMailType == kInvite) {
            title = Formatted(168, mail.szTitle);
            timeFormat = 170;
        } else {
            title = mail.szTitle;
        }
    }
    // Other users' team names and messages are shown as they stand, never read as markup.
    if (engine::Text* text = m_szTitle.get()) {
        text->supportRichText(false);
        text->text(title);
    }
    if (engine::Text* text = m_szContents.get())
        text->text(Formatted(timeFormat, mail.wRemainHour / 24, mail.wRemainHour % 24));

    m_ExpireTime = m_MadeTime.AddSeconds(static_cast<int64_t>(mail.wRemainHour) * kHourSeconds);
    m_CreateTime = m_ExpireTime.AddSeconds(-kCreateBeforeExpiry);
    if (BTClickEvent* button = root ? root->gameObject()->GetComponent<BTClickEvent>() : nullptr)
        button->BTEventValue = mail.nMailUID;
}

void CFriendMessageUIData::SetIconImage(const std::string& name, float width, float height) {
    engine::Image* icon = m_ImageIcon.get();
    if (!icon || SpriteNamed(icon, name)) return;
    if (const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER())
        icon->sprite(sprites->GetSprite(SPRITE_PACK::eSP_Q9_FIXED_A, name));
    if (auto* rect = icon->gameObject()->GetComponent<engine::RectTransform>()) rect->sizeDelta({width, height});
    if (Transform* frame = m_picTransform.get()) frame->gameObject()->SetActive(false);
}

void CFriendMessageUIData::SetPhotoImage() {
    engine::Image* icon = m_ImageIcon.get();
    if (icon && !SpriteNamed(icon, "round12_w")) {
        if (const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER())
            icon->sprite(sprites->GetSprite(SPRITE_PACK::eSP_Q9_CTRL_A, "round12_w"));
        if (auto* rect = icon->gameObject()->GetComponent<engine::RectTransform>()) rect->sizeDelta({80.0f, 82.0f});
        if (Transform* frame = m_picTransform.get()) frame->gameObject()->SetActive(true);
    }
    // No social photos here: the picture stays hidden.
    if (engine::RawImage* photo = m_ImgPhoto.get()) photo->gameObject()->SetActive(false);
}

bool CFriendMessageUIData::IsExpireTime() const { return engine::DateTime::Now() >= m_ExpireTime; }

bool CFriendMessageUIData::Is24Hour_MySend() const {
    return m_Data.btMailType == kSend && engine::DateTime::Now() - m_CreateTime < 24 * kHourSeconds;
}

void CFriendMessageUIData::Clear() {
    m_Data = FRIEND_MAILCONTENTS{};
    m_Obj = nullptr;
    m_szTitle = nullptr;
    m_szContents = nullptr;
    m_ImgPhoto = nullptr;
    m_ImageIcon = nullptr;
    m_picTransform = nullptr;
}

}  // namespace ballpark
