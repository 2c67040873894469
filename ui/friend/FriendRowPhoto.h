#pragma once
// The photo of a friend-screen row (friend, battle and message rows): hidden, then, when the user
// profile store knows the user, the publisher adapter's picture of that user shown, or asked for
// into the widget when the adapter does not hold it yet. The social network's pictures do not
// reach this client (the adapter's stand-in has none), so rows keep the photo hidden.
#include <cstdint>

namespace engine {
class RawImage;
}  // namespace engine

namespace ballpark {

void SetFriendRowPhoto(engine::RawImage* photo, std::int32_t userIndex);

}  // namespace ballpark
