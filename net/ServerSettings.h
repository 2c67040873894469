#pragma once
// The settings of the server connection, read from the environment when asked for:
//
//   BALLPARK_CLIENT_GUID       the client identity GUID every client sends in its connect packet; the
//                              servers define its value (text form, e.g. "0f1e2d3c-...").
//   BALLPARK_SERVICE_SERVER    the service server's address        (connection kind Service, port 18102)
//   BALLPARK_TEST_SERVER       the internal test server's address  (kinds inside 28102 and branche 29102)
//   BALLPARK_DEV_SERVER_4, _6, _7, _8
//                              developer machines' addresses       (kinds developer4..8 but 5, port 29102)
//   BALLPARK_CONNECT_ANSWER_TIMEOUT_MS
//                              how long a new connection waits for the server's answer to its connect
//                              packet before it is given up, in milliseconds (1 to 600000; the
//                              transport's connect time-out, 2000, when unset or not such a number)
//   BALLPARK_RECONNECT_DELAY_MS
//                              how long after a lost connection the client makes its first attempt to
//                              get it back, in milliseconds (1 to 600000; default 2000); each failed
//                              attempt doubles the delay before the next
//   BALLPARK_RECONNECT_MAX_DELAY_MS
//                              the longest delay between two attempts (1 to 600000, at least the first
//                              delay; default 8000)
//   BALLPARK_RECONNECT_ATTEMPTS
//                              the attempts a lost connection gets; when they have failed the client
//                              gives it up and shows the reconnection-failed popup (1 to 1000;
//                              default 5: attempts 2, 6, 14, 22 and 30 s after the loss)
//   BALLPARK_PUBLISHER_PROJECT_ID
//                              the publisher project id sent in token authentication (a GUID text)
//   BALLPARK_DEVICE_ID         the device's unique identifier sent in the game-server login (read
//                              through SdkSettings::DeviceId, so a client given its own sends that)
//   BALLPARK_BATTLE_HOP_HOSTS  the battle servers a friend battle may hop to: entries separated by
//                              commas, each a dotted IPv4 range "a.b.c.d/n", a dotted address, or a
//                              host name (exact, case-insensitive); the loopback 127.0.0.0/8 when unset
//
// Developer entry 5 is the local machine (127.0.0.1). An address that is not set is empty, and a
// connect to it fails with a clear reason. None of these is a secret, but none is built in either.
#include <cstdint>
#include <string>

#include "engine/guid/Guid.h"
#include "foundation/Engine.h"
#include "net/ReconnectSchedule.h"

namespace ballpark {

class ServerSettings {
public:
    static constexpr const char* kClientGuid = "BALLPARK_CLIENT_GUID";
    static constexpr const char* kServiceServer = "BALLPARK_SERVICE_SERVER";
    static constexpr const char* kTestServer = "BALLPARK_TEST_SERVER";
    static constexpr const char* kDevServerPrefix = "BALLPARK_DEV_SERVER_";
    static constexpr const char* kConnectAnswerTimeOut = "BALLPARK_CONNECT_ANSWER_TIMEOUT_MS";
    static constexpr const char* kReconnectDelay = "BALLPARK_RECONNECT_DELAY_MS";
    static constexpr const char* kReconnectMaxDelay = "BALLPARK_RECONNECT_MAX_DELAY_MS";
    static constexpr const char* kReconnectAttempts = "BALLPARK_RECONNECT_ATTEMPTS";
    static constexpr int32_t kMaxReconnectDelayMs = 600000;
    static constexpr int32_t kMaxReconnectAttempts = 1000;
    static constexpr const char* kPublisherProjectID = "BALLPARK_PUBLISHER_PROJECT_ID";
    static constexpr const char* kBattleHopHosts = "BALLPARK_BATTLE_HOP_HOSTS";
    static constexpr const char* kDefaultBattleHopHosts = "127.0.0.0/8";
    static constexpr int32_t kMaxConnectAnswerTimeOutMs = 600000;

    // The identity GUID; the empty GUID, with one warning on the console, when the setting is
    // missing or not a GUID.
    static Guid ClientIdentity();
    // The connect answer's time-out in milliseconds; the default, with a warning on the console, when
    // the setting is not a whole number in range.
    static int32_t ConnectAnswerTimeOutMs();
    // The reconnection schedule; each value that is not a whole number in its range is its default,
    // with a warning on the console (a longest delay below the first is the first).
    static ReconnectSchedule Reconnect();
    static std::string PublisherProjectID() { return Value(kPublisherProjectID); }
    static std::string DeviceUniqueIdentifier();
    // The host (a dotted IPv4 address or a name) lies among the battle hop hosts of the setting.
    static bool IsBattleHopHost(const std::string& host);
    // The setting's value, empty when unset.
    static std::string Value(const std::string& name);
};

}  // namespace ballpark
