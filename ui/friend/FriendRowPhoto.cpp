/*
 * Shows a user's photo at once if it has been received, otherwise hands the widget to a load
 * request.
 */
#include "ui/friend/FriendRowPhoto.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "foundation/TINFO.h"
#include "foundation/UserProfileData.h"
#include "net/GamePotManager.h"
#include "net/PROFILE_DATA.h"
#include "net/UserProfileManager.h"

namespace ballpark {

void SetFriendRowPhoto(engine::RawImage* photo, std::int32_t userIndex) {
    if (!photo) return;
    // Hidden first, so a reused row does not keep showing the previous user's picture when a
    // lookup below fails.
    photo->gameObject()->SetActive(false);
    const UserProfileManager* profiles = TINFO::profile();
    const UserProfileData* profile = profiles ? profiles->Find(userIndex) : nullptr;
    GamePotManager* gamePot = TINFO::GamePot();
    if (!profile || !gamePot) return;
    if (gamePot->IsRecvProfilePhoto(profile->m_szUserID)) {
        const PROFILE_DATA* data = gamePot->GetProfileData(profile->m_szUserID);
        photo->texture(data ? data->m_Pic : nullptr);
        photo->gameObject()->SetActive(true);
        return;
    }
    // The widget is still hidden at this point and goes along with the request as its target.
    gamePot->LoadFacebookPhoto(profile->m_szUserID, profile->m_szProfile, photo);
}

}  // namespace ballpark
