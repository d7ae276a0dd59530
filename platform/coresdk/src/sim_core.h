// The simulator behind the getters: scenario, state, receivers, journal and the threads that
// raise callbacks.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "kiv_sdk.h"
#include "kiv_sdk_sim.h"
#include "sim_records.h"

namespace kivsim {

// One tag type per operation, so that the behaviour can overload on it.
namespace ops {
#define KIVSIM_OP_TAG(iface, op, result, params, args) \
    struct iface##_##op {};
#define KIVSIM_OP_TAGS(iface, getter) KIVSDK_OPS_##iface(KIVSIM_OP_TAG)
KIVSDK_PUBLIC_INTERFACES(KIVSIM_OP_TAGS)
KIVSDK_PRIVATE_INTERFACES(KIVSIM_OP_TAGS)
#undef KIVSIM_OP_TAGS
#undef KIVSIM_OP_TAG
struct KivPrivateNativeSDK_InitPrivate {};
struct KivPrivateNativeSDK_SetLog {};
struct KivPrivateNativeSDK_SetCfgClientType {};
struct kiv_media_set_audio_rawdata_output_config {};
}  // namespace ops

template <class R>
struct Outcome {
    R value{};
    std::vector<Json::Value> callbacks;  // {"callback": ..., "args": [...], "delayMs": n, "target": ...}
};
struct NotHandled {};

// A participant of a simulated meeting.
struct Attendee {
    std::uint32_t userId = 0;
    std::string name;
    std::string number;
    std::uint32_t role = KIVSDK::CONF_ROLE_ATTENDEE;
    bool isMute = false;
    bool cameraOn = false;
    bool handsUp = false;
    Json::Value record;  // further fields of the attendee's record, as the scenario gives them
};

struct Meeting {
    std::string confId;
    std::string subject;
    std::uint32_t mediaType = KIVSDK::CONF_MEDIA_VIDEO;
    std::uint32_t selfRole = KIVSDK::CONF_ROLE_ATTENDEE;  // the local user's role on joining
    std::string randomCode;                               // the code of its link, for a join by code
    std::uint32_t confHandle = 0;                         // handle of its incoming call, 0 for none
    std::vector<Attendee> attendees;                      // without the local user
    Json::Value info;  // further fields of its meeting information, as the scenario gives them
    Json::Value breakout;  // its breakout lists, as the scenario gives them
};

struct Device {
    std::uint32_t deviceId = 0;
    std::string name;
};

// Everything the simulated service knows; guarded by Simulator::StateLock.
struct State {
    bool initialized = false;
    bool loggedIn = false;
    std::string account;
    std::vector<std::string> accounts;  // accepted accounts; empty accepts any
    Attendee self;
    std::map<std::string, Meeting> meetings;
    std::string currentConfId;  // empty while not in a meeting
    std::uint32_t nextConfNumber = 0;
    bool speakerMuted = false;
    bool confLocked = false;
    bool confPaused = false;
    std::vector<Device> mics, speakers, cameras;
    std::uint32_t micIndex = 0, cameraIndex = 0, speakerIndex = 0;
    std::map<std::string, std::string> configCache;
    std::string configCacheFile;  // persisted here when set
    std::string svnUrl;           // the gateway address of the private network
};

// Receivers registered by the caller.
struct Receivers {
#define KIVSIM_RECEIVER_SLOT(iface) std::atomic<KIVSDK::iface*> iface{nullptr};
    KIVSDK_CALLBACK_INTERFACES(KIVSIM_RECEIVER_SLOT)
#undef KIVSIM_RECEIVER_SLOT
    std::atomic<KIVSDK::IKivVideoInfoNotifyCallback*> localVideo{nullptr};
    std::atomic<KIVSDK::IKivVideoInfoNotifyCallback*> specialVideo{nullptr};
    std::atomic<KIVSDK::IKivVideoInfoNotifyCallback*> normalVideo{nullptr};
    std::atomic<KIVSDK::IKivConfUsgResultCallback*> usgResult{nullptr};

    void Clear();
};

class Simulator {
public:
    static Simulator& Get();

    Json::Value Rule(const std::string& key);
    void JournalCall(const char* iface, const char* op, Json::Value args, Json::Value result);
    void Schedule(const Json::Value& callback, unsigned extraDelayMs);

    std::unique_lock<std::mutex> StateLock() { return std::unique_lock<std::mutex>(stateMutex_); }
    State& state() { return state_; }  // only under StateLock()
    Receivers& receivers() { return receivers_; }
    void SaveConfigCache();  // under StateLock()

    // Test and control interface (kiv_sdk_sim.h).
    void Reset();
    bool LoadScenario(const std::string& json, std::string* error);
    void SetMode(Mode mode, unsigned threads);
    bool WaitIdle(unsigned timeoutMs);
    std::size_t Advance(unsigned ms);
    std::size_t Pending();
    std::vector<JournalEntry> Journal();
    bool IsSimulatorThread(std::thread::id id);
    void Shutdown();

private:
    struct Event {
        std::uint64_t due = 0;
        std::uint64_t seq = 0;
        Json::Value callback;
        bool operator<(const Event& o) const { return due != o.due ? due < o.due : seq < o.seq; }
    };

    Simulator();
    void EnsureStarted();  // under queueMutex_
    void StopThreads(std::unique_lock<std::mutex>& lock);
    void ThreadMain();
    std::uint64_t NowMs();  // under queueMutex_
    void Raise(const Json::Value& callback);
    void ApplyScenario(const Json::Value& scenario);  // under StateLock()
    Json::Value LoadInitialScenario();
    void WriteJournalLine(const JournalEntry& entry);
    void AppendJournal(JournalEntry&& entry);  // under journalMutex_
    void ModeFromEnvironment();                // under queueMutex_ (or before any thread runs)

    static constexpr std::size_t kMaxJournalEntries = 200000;

    std::mutex stateMutex_;
    State state_;
    Json::Value rules_;  // "operations" of the scenario; guarded by stateMutex_

    Receivers receivers_;

    std::mutex queueMutex_;
    std::condition_variable queueCv_;
    std::set<Event> queue_;
    std::uint64_t nextSeq_ = 0;
    std::uint64_t virtualNowMs_ = 0;
    std::uint64_t running_ = 0;
    Mode mode_ = Mode::Serial;
    unsigned burstThreads_ = 4;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
    std::vector<std::thread::id> threadIds_;
    std::chrono::steady_clock::time_point epoch_;

    std::mutex journalMutex_;
    std::vector<JournalEntry> journal_;
    std::uint64_t journalSeq_ = 0;
};

// Names of the arguments from the stringised argument list "(a, b)".
std::vector<std::string> ArgNames(const char* list);

// Texts that never reach the journal in the clear, and buffers the operation has yet to fill.
bool IsSecretArg(const std::string& name);
bool IsOutputArg(const std::string& name);

template <class T>
Json::Value JournalArg(const std::string& name, const T& value) {
    if constexpr (std::is_pointer_v<T>) {
        if (IsOutputArg(name)) return value ? Json::Value("<out>") : Json::Value(Json::nullValue);
        if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>) {
            if (IsSecretArg(name) && value != nullptr) return Json::Value(value[0] != '\0' ? "******" : "");
        }
    }
    return ToJson(value);
}

template <class... A>
Json::Value ArgsToJson(const char* names, const A&... args) {
    Json::Value out(Json::objectValue);
    std::vector<std::string> n = ArgNames(names);
    std::size_t i = 0;
    ((out[i < n.size() ? n[i] : std::to_string(i)] = JournalArg(i < n.size() ? n[i] : std::string(), args), ++i),
     ...);
    return out;
}

// Fallback of the behaviour: operations without one return their scripted or zero result.
template <class Tag, class... A>
NotHandled On(Simulator&, Tag, const A&...) {
    return {};
}

void LogFailure(const char* what);

template <class R>
R FailureOf(const char* resultType, const char* what) {
    LogFailure(what);
    if (std::string(resultType) == "tagSDKERR") return static_cast<R>(KIVSDK::KIVSDK_ERR_GENERAL);
    return R{};
}

template <class Tag, class R, class I, class... P>
constexpr bool HasBehaviour(R (*)(I*, P...)) {
    return !std::is_same_v<decltype(On(std::declval<Simulator&>(), Tag{}, std::declval<P&>()...)), NotHandled>;
}

template <class R, class Handler, class... A>
R RunOp(const char* iface, const char* op, const char* names, Handler&& handler, const A&... args) {
    Simulator& sim = Simulator::Get();
    Json::Value jargs = ArgsToJson(names, args...);
    Json::Value rule = sim.Rule(std::string(iface) + "." + op);
    bool scriptedFailure = rule.isObject() && rule.isMember("result") && NumberFrom<long long>(rule["result"]) != 0;
    R value{};
    std::vector<Json::Value> callbacks;
    if (!scriptedFailure) {
        if constexpr (!std::is_same_v<decltype(handler()), NotHandled>) {
            Outcome<R> out = handler();
            value = out.value;
            callbacks = std::move(out.callbacks);
        }
    }
    unsigned delay = 0;
    if (rule.isObject()) {
        if (rule.isMember("result")) value = NumberFrom<R>(rule["result"]);
        if (rule.isMember("callbacks")) {
            callbacks.clear();
            for (const Json::Value& cb : rule["callbacks"]) callbacks.push_back(cb);
        }
        delay = NumberFrom<unsigned>(rule["delayMs"]);
    }
    sim.JournalCall(iface, op, std::move(jargs), ToJson(value));
    for (const Json::Value& cb : callbacks) sim.Schedule(cb, delay);
    return value;
}

}  // namespace kivsim
