#pragma once
// Two clients of one real-time match in one process, joined by an in-process relay that stands for
// the battle server: each client has its own play state (the same match, the same team data; the
// away side is client 0's own team, the home side client 1's), its own real-time match manager with
// its play-action lists, its own time scale and its own match clock. A client is made active before
// it acts: the registry's play-action exchange, time-scale outlet, current play state and fixed clock
// are then its own. What the active client sends goes, as the bytes of the sent packet, into the
// other client's inbox and is delivered (as the server's delivery packet, read by the manager) when
// the test says so, in that client's context: a test can hold a record back or let it arrive early.
//
//     RTPlayRelay relay(mode, second);       // mode.play is client 0's, second client 1's
//     relay.Activate(RTPlayRelay::kAway);    // client 0 decides and sends
//     ...
//     relay.Deliver(RTPlayRelay::kHome);     // client 1 reads what was sent to it
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/realtime/RTPlayManager.h"
#include "match/team/TBAEPlayInfo.h"
#include "net/NetworkClient.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/TPClientNetwork.h"
#include "support/match/TestMatch.h"
#include "tables/TimeScaleOutlet.h"

namespace ballpark::test {

// A time scale that keeps the kinds it was set to.
class RecordingTimeScale : public TimeScaleOutlet {
public:
    void ApplyTimeScale(E_TIME_SCALE eScale) override {
        last = eScale;
        applied.push_back(eScale);
    }
    E_TIME_SCALE last = E_TIME_SCALE::eTS_NORMAL;
    std::vector<E_TIME_SCALE> applied;
};

struct RTPlayClient {
    TBAEPlayInfo* play = nullptr;
    RTPlayManager manager;
    RecordingTimeScale timeScale;
    float clock = 0.0f;
};

class RTPlayRelay : public SendInterface {
public:
    static constexpr int kAway = 0;
    static constexpr int kHome = 1;

    RTPlayRelay(TestMatchPlayer& mode, TBAEPlayInfo& second) : m_Mode(mode) {
        client[kAway].play = &mode.play;
        client[kHome].play = &second;
        NetworkClient::WRITER()->Initialize(this);
    }
    ~RTPlayRelay() override {
        NetworkClient::WRITER()->Initialize(NetworkClient::CLIENT());
        TINFO::RTPLAY_ACTION(nullptr);
        TINFO::TIME_SCALE_OUTLET(nullptr);
        m_Mode.current = nullptr;
    }
    RTPlayRelay(const RTPlayRelay&) = delete;
    RTPlayRelay& operator=(const RTPlayRelay&) = delete;

    // Makes that client the one that acts: its exchange, time scale, play state and clock.
    void Activate(int c) {
        if (m_Active >= 0) client[m_Active].clock = R27_GLOBAL::FIXED_TIME();
        m_Active = c;
        TINFO::RTPLAY_ACTION(&client[c].manager);
        TINFO::TIME_SCALE_OUTLET(&client[c].timeScale);
        m_Mode.current = client[c].play;
        R27_GLOBAL::SetFixedTime(client[c].clock);
    }
    int ACTIVE() const { return m_Active; }
    // The active client's clock.
    void Clock(float fTime) { R27_GLOBAL::SetFixedTime(fTime); }

    // Makes the client active and hands it every body sent to it, oldest first.
    void Deliver(int c) {
        Activate(c);
        std::deque<std::vector<uint8_t>>& inbox = m_Inbox[static_cast<std::size_t>(c)];
        while (!inbox.empty()) {
            PacketReader reader;
            reader.DeSerializeStart(inbox.front());
            inbox.pop_front();
            client[c].manager.RECV_RTPLAY_ACTION(reader);
            reader.DeSerializeEnd();
        }
    }
    // Puts a body into a client's inbox as if the other client had sent it.
    void Inject(int c, std::vector<uint8_t> body) { m_Inbox[static_cast<std::size_t>(c)].push_back(std::move(body)); }
    std::size_t Pending(int c) const { return m_Inbox[static_cast<std::size_t>(c)].size(); }
    // The bodies sent so far, by the client that sent them.
    const std::vector<std::vector<uint8_t>>& Sent(int c) const { return m_Sent[static_cast<std::size_t>(c)]; }

    // SendInterface: a play-action packet of the active client goes to the other client's inbox.
    bool SendPacket(const uint8_t* data, int32_t offset, int32_t size) override {
        const uint8_t* frame = data + offset;
        EXPECT_GE(size, PacketWriter::usHeaderSize);
        if (size < PacketWriter::usHeaderSize || m_Active < 0) return false;
        const uint16_t type = static_cast<uint16_t>(frame[6] | (frame[7] << 8));
        EXPECT_EQ(type, static_cast<uint16_t>(PACKET_TYPE::R_BSERVER_RTPLAY_ACTION));
        std::vector<uint8_t> body(frame + PacketWriter::usHeaderSize, frame + size);
        m_Sent[static_cast<std::size_t>(m_Active)].push_back(body);
        m_Inbox[static_cast<std::size_t>(1 - m_Active)].push_back(std::move(body));
        return true;
    }
    bool IsConnected() const override { return true; }

    std::array<RTPlayClient, 2> client;

private:
    TestMatchPlayer& m_Mode;
    int m_Active = -1;
    std::array<std::deque<std::vector<uint8_t>>, 2> m_Inbox;
    std::array<std::vector<std::vector<uint8_t>>, 2> m_Sent;
};

}  // namespace ballpark::test
