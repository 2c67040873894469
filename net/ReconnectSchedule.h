#pragma once
// The connect timer's schedule after a lost connection: the first attempt firstDelayMs after the
// loss, each further one twice the delay before it, at most maxDelayMs; once `attempts` attempts
// have failed the client gives the connection up. The defaults: attempts after 2, 4, 8, 8 and 8 s,
// given up 30 s after the loss (ServerSettings::Reconnect reads the settings).
#include <cstdint>

namespace ballpark {

struct ReconnectSchedule {
    int32_t firstDelayMs = 2000;
    int32_t maxDelayMs = 8000;
    int32_t attempts = 5;

    // The delay before the next attempt of a series that has made `made`, in milliseconds.
    int64_t DelayMs(int32_t made) const;
};

}  // namespace ballpark
