#pragma once
// A mode object for tests of the match's forwarding: it records every call it gets, in order, as
// one line of text ("OnEnter 56", "OnClick 7", "SendParameter 35 = 3", ...), answers the parameter
// queries with what a test sets, and runs an optional hook on each state entry (to push states the
// way a mode does). RecordingMatchPlayerFactory makes one for any type, keeps its pointer and a log
// of the calls of every mode it made.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/framework/TMatch.h"
#include "match/framework/TMatchPlayer.h"

namespace ballpark::test {

class RecordingMatchPlayer : public TMatchPlayer {
public:
    TBAEPlayInfo* TPLAY_INFO() const override { return play; }
    UmpireCrew* UP_MANAGER() const override { return nullptr; }
    TBARecoder* RECORDER() const override { return nullptr; }
    TBAPlayer* PLAYER() const override { return replayPlayer; }

    bool Initialize(TMatch* m, MATCH_INFO* info, TBDGameInfo* game) override {
        match = m;
        matchInfo = info;
        gameInfo = game;
        Add("Initialize");
        return true;
    }
    void Destroy() override { Add("Destroy"); }
    void OnEnter(TMATCHPLAYER_STATE eState) override {
        Add("OnEnter " + N(eState));
        if (onEnter) onEnter(eState);
    }
    void OnUpdate(TMATCHPLAYER_STATE eState) override {
        Add("OnUpdate " + N(eState));
        if (onUpdate) onUpdate(eState);
    }
    void OnClick(int32_t iButton) override { Add("OnClick " + std::to_string(iButton)); }
    void OnValueChange(int32_t iControl, bool bOn) override { Add("OnValueChange bool " + V(iControl, bOn)); }
    void OnValueChange(int32_t iControl, int32_t iValue) override { Add("OnValueChange int " + V(iControl, iValue)); }
    void OnValueChange(int32_t iControl, float fValue) override {
        Add("OnValueChange float " + std::to_string(iControl) + " = " + std::to_string(static_cast<int>(fValue)));
    }
    void OnPlayEvent(int32_t ePlayEvent, const std::any& /*tbeObj*/) override {
        Add("OnPlayEvent " + std::to_string(ePlayEvent));
        if (onPlayEvent) onPlayEvent(ePlayEvent);
    }
    int32_t BuildResult() override { return 77; }
    bool OnProcessPacket(PACKET_TYPE ePacketType) override {
        Add("OnProcessPacket " + std::to_string(static_cast<int32_t>(ePacketType)));
        return true;
    }
    void SendParameter(IPARAM_TYPE eParamType, int32_t iValue) override { Add("SendParameter " + V(N(eParamType), iValue)); }
    void SendParameter(IPARAM_TYPE eParamType, const Vector3& v) override {
        Add("SendParameter " + N(eParamType) + " = (" + std::to_string(static_cast<int>(v.x)) + ", " +
            std::to_string(static_cast<int>(v.y)) + ", " + std::to_string(static_cast<int>(v.z)) + ")");
    }
    int32_t RetriveParameter(IPARAM_TYPE eParamType) override {
        Add("RetriveParameter " + N(eParamType));
        return parameter;
    }
    Vector3 RetriveParameterV3(IPARAM_TYPE /*eParamType*/) override { return Vector3(1.0f, 2.0f, 3.0f); }
    TBEObject* RetriveParameterObject(IPARAM_TYPE /*eParamType*/) override { return nullptr; }
    TBEObject* RetriveParameterObject(IPARAM_TYPE /*eParamType*/, int32_t /*iKind*/) override { return nullptr; }

    std::vector<std::string> calls;
    // Where the calls are copied to as well (the factory's log, which outlives the mode), or none.
    std::vector<std::string>* echo = nullptr;
    std::function<void(TMATCHPLAYER_STATE)> onEnter;
    std::function<void(TMATCHPLAYER_STATE)> onUpdate;
    std::function<void(int32_t)> onPlayEvent;
    TMatch* match = nullptr;
    MATCH_INFO* matchInfo = nullptr;
    TBDGameInfo* gameInfo = nullptr;
    TBAEPlayInfo* play = nullptr;
    TBAPlayer* replayPlayer = nullptr;
    int32_t parameter = 0;

private:
    template <class E>
    static std::string N(E value) {
        return std::to_string(static_cast<int32_t>(value));
    }
    template <class A, class B>
    static std::string V(const A& a, const B& b) {
        if constexpr (std::is_same_v<A, std::string>)
            return a + " = " + std::to_string(b);
        else
            return std::to_string(a) + " = " + std::to_string(b);
    }
    void Add(std::string line) {
        if (echo) echo->push_back(line);
        calls.push_back(std::move(line));
    }
};

class RecordingMatchPlayerFactory : public TMatchPlayerFactory {
public:
    std::unique_ptr<TMatchPlayer> CreatePlayer(TPMATCHPLAYER_TYPE eType) override {
        types.push_back(eType);
        auto player = std::make_unique<RecordingMatchPlayer>();
        player->echo = &log;
        made = player.get();
        return player;
    }
    std::vector<TPMATCHPLAYER_TYPE> types;
    // The last mode made (it lives as long as its match), and the calls of every mode made.
    RecordingMatchPlayer* made = nullptr;
    std::vector<std::string> log;
};

}  // namespace ballpark::test
