#include "sim_core.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <unordered_map>

#include "sim_log.h"

namespace kivsim {
namespace {

// The demo's service: a signed-in user who can join one known meeting with three others.
const char* const kDefaultScenario = R"({
  "self": {"userId": 1001, "name": "Demo User", "number": "+10001001"},
  "meetings": [
    {"confId": "987654321", "subject": "Weekly project sync", "mediaType": 1,
     "attendees": [
       {"userId": 2001, "name": "Ada Host", "number": "+10002001", "role": 1},
       {"userId": 2002, "name": "Ben Guest", "number": "+10002002", "cameraOn": true},
       {"userId": 2003, "name": "Cleo Phone", "number": "+10002003", "isMute": true}
     ]}
  ],
  "devices": {
    "mics": [{"deviceId": 11, "name": "Simulated Microphone"}, {"deviceId": 12, "name": "Simulated Headset Microphone"}],
    "speakers": [{"deviceId": 21, "name": "Simulated Speaker"}],
    "cameras": [{"deviceId": 31, "name": "Simulated Camera"}]
  },
  "operations": {}
})";

// The slot of each callback interface.
#define KIVSIM_SLOT_OF(iface) \
    [[maybe_unused]] std::atomic<KIVSDK::iface*>& SlotOf(Receivers& r, KIVSDK::iface*) { return r.iface; }
KIVSDK_CALLBACK_INTERFACES(KIVSIM_SLOT_OF)
#undef KIVSIM_SLOT_OF

// The receiver a callback goes to: video cells by their kind, the public sharing interfaces
// through the object registered as their private counterpart.
KIVSDK::IKivVideoInfoNotifyCallback* ReceiverFor(Receivers& r, const std::string& target,
                                                 KIVSDK::IKivVideoInfoNotifyCallback*) {
    if (target == "local") return r.localVideo.load();
    if (target == "special") return r.specialVideo.load();
    return r.normalVideo.load();
}
KIVSDK::IKivConfShareNotifyCallback* ReceiverFor(Receivers& r, const std::string&,
                                                 KIVSDK::IKivConfShareNotifyCallback*) {
    if (auto* p = r.IKivConfShareNotifyCallback.load()) return p;
    return dynamic_cast<KIVSDK::IKivConfShareNotifyCallback*>(r.IKivPrivateConfShareNotifyCallback.load());
}
KIVSDK::IKivConfShareResultCallback* ReceiverFor(Receivers& r, const std::string&,
                                                 KIVSDK::IKivConfShareResultCallback*) {
    if (auto* p = r.IKivConfShareResultCallback.load()) return p;
    return dynamic_cast<KIVSDK::IKivConfShareResultCallback*>(r.IKivPrivateConfShareResultCallback.load());
}
template <class T>
T* ReceiverFor(Receivers& r, const std::string&, T* tag) {
    return SlotOf(r, tag).load();
}

template <class I, class... P, std::size_t... N>
void InvokeWith(I* receiver, void (I::*method)(P...), const Json::Value& args, Arena& arena,
                std::index_sequence<N...>) {
    // Braced initialisation evaluates the arguments in order.
    std::tuple<std::decay_t<P>...> values{
        FromJson<std::decay_t<P>>(args.isArray() ? args[static_cast<Json::ArrayIndex>(N)] : Json::Value(), arena)...};
    std::apply([&](auto&... v) { (receiver->*method)(v...); }, values);
}

template <class I, class... P>
void Invoke(I* receiver, void (I::*method)(P...), const Json::Value& args, Arena& arena) {
    InvokeWith(receiver, method, args, arena, std::index_sequence_for<P...>{});
}

using Raiser = std::function<bool(Receivers&, const Json::Value&, const std::string&, Arena&)>;

const std::unordered_map<std::string, Raiser>& Raisers() {
#define KIVSIM_RAISER(iface, op, body, params, args)                                                   \
    {#iface "." #op, [](Receivers& r, const Json::Value& a, const std::string& target, Arena& arena) { \
         KIVSDK::iface* receiver = ReceiverFor(r, target, static_cast<KIVSDK::iface*>(nullptr));       \
         if (receiver == nullptr) return false;                                                        \
         Invoke(receiver, &KIVSDK::iface::op, a, arena);                                               \
         return true;                                                                                  \
     }},
#define KIVSIM_RAISERS(iface) KIVSDK_CALLBACKS_##iface(KIVSIM_RAISER)
    static const std::unordered_map<std::string, Raiser> raisers{KIVSDK_CALLBACK_INTERFACES(KIVSIM_RAISERS)};
#undef KIVSIM_RAISERS
#undef KIVSIM_RAISER
    return raisers;
}

Json::Value ParseJson(const std::string& text, std::string* error) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errs;
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errs)) {
        if (error) *error = errs;
        return Json::Value(Json::nullValue);
    }
    return value;
}

std::string Compact(const Json::Value& v) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, v);
}

Attendee AttendeeFrom(const Json::Value& j) {
    Attendee a;
    a.userId = NumberFrom<std::uint32_t>(j["userId"]);
    a.name = j["name"].asString();
    a.number = j["number"].asString();
    a.role = NumberFrom<std::uint32_t>(j["role"]);
    a.isMute = j["isMute"].asBool();
    a.cameraOn = j["cameraOn"].asBool();
    a.record = j["record"];
    return a;
}

std::vector<Device> DevicesFrom(const Json::Value& list) {
    std::vector<Device> out;
    for (const Json::Value& d : list)
        out.push_back(Device{NumberFrom<std::uint32_t>(d["deviceId"]), d["name"].asString()});
    return out;
}

std::string ReadFile(const std::string& path, bool* ok) {
    std::ifstream in(path, std::ios::binary);
    *ok = static_cast<bool>(in);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

void LogFailure(const char* what) { Log(std::string("failed inside the simulator: ") + what); }

void Receivers::Clear() {
#define KIVSIM_CLEAR_SLOT(iface) iface.store(nullptr);
    KIVSDK_CALLBACK_INTERFACES(KIVSIM_CLEAR_SLOT)
#undef KIVSIM_CLEAR_SLOT
    localVideo.store(nullptr);
    specialVideo.store(nullptr);
    normalVideo.store(nullptr);
    usgResult.store(nullptr);
}

bool IsSecretArg(const std::string& name) { return name == "verifyCode" || name == "plainText"; }

bool IsOutputArg(const std::string& name) { return name == "output"; }

std::vector<std::string> ArgNames(const char* list) {
    std::vector<std::string> names;
    std::string cur;
    for (const char* p = list; p && *p; ++p) {
        char c = *p;
        if (c == '(' || c == ' ') continue;
        if (c == ',' || c == ')') {
            if (!cur.empty()) names.push_back(cur);
            cur.clear();
            continue;
        }
        cur += c;
    }
    if (!cur.empty()) names.push_back(cur);
    return names;
}

Simulator& Simulator::Get() {
    // Never destroyed: its threads are stopped by Shutdown(), not by a static destructor.
    alignas(Simulator) static unsigned char storage[sizeof(Simulator)];
    static Simulator* sim = ::new (storage) Simulator();
    return *sim;
}

Simulator::Simulator() : epoch_(std::chrono::steady_clock::now()) {
    ModeFromEnvironment();
    Json::Value scenario = LoadInitialScenario();
    std::unique_lock<std::mutex> lock(stateMutex_);
    ApplyScenario(scenario);
}

void Simulator::ModeFromEnvironment() {
    // KIV_CORESDK_MODE: "serial" (the default), "burst" or "burst:<threads>".
    mode_ = Mode::Serial;
    burstThreads_ = 4;
    const char* mode = std::getenv("KIV_CORESDK_MODE");
    if (!mode) return;
    std::string m(mode);
    if (m.rfind("burst", 0) == 0) {
        mode_ = Mode::Burst;
        if (m.size() > 6 && m[5] == ':') {
            unsigned long n = std::strtoul(m.c_str() + 6, nullptr, 10);
            if (n >= 1 && n <= 64) burstThreads_ = static_cast<unsigned>(n);
        }
    } else if (m != "serial" && !m.empty()) {
        Log("unknown KIV_CORESDK_MODE, using serial: " + m);
    }
}

Json::Value Simulator::LoadInitialScenario() {
    std::string error;
    if (const char* path = std::getenv("KIV_CORESDK_SCENARIO"); path && *path) {
        bool ok = false;
        std::string text = ReadFile(path, &ok);
        if (ok) {
            Json::Value v = ParseJson(text, &error);
            if (v.isObject()) return v;
            Log("scenario file is not a JSON object: " + error);
        } else {
            Log(std::string("scenario file cannot be read: ") + path);
        }
    }
    return ParseJson(kDefaultScenario, &error);
}

void Simulator::ApplyScenario(const Json::Value& s) {
    State fresh;
    const Json::Value& self = s["self"];
    fresh.self = AttendeeFrom(self);
    if (fresh.self.userId == 0) fresh.self.userId = 1001;
    if (fresh.self.name.empty()) fresh.self.name = "Demo User";
    fresh.self.isMute = self.isMember("isMute") ? self["isMute"].asBool() : false;
    for (const Json::Value& a : s["accounts"]) fresh.accounts.push_back(a.asString());
    for (const Json::Value& m : s["meetings"]) {
        Meeting meeting;
        meeting.confId = m["confId"].asString();
        meeting.subject = m["subject"].asString();
        meeting.mediaType =
            m.isMember("mediaType") ? NumberFrom<std::uint32_t>(m["mediaType"]) : KIVSDK::CONF_MEDIA_VIDEO;
        meeting.selfRole = NumberFrom<std::uint32_t>(m["selfRole"]);
        meeting.randomCode = m["randomCode"].asString();
        meeting.info = m["info"];
        meeting.confHandle = NumberFrom<std::uint32_t>(m["confHandle"]);
        meeting.breakout = m["breakout"];
        for (const Json::Value& a : m["attendees"]) meeting.attendees.push_back(AttendeeFrom(a));
        if (!meeting.confId.empty()) fresh.meetings[meeting.confId] = meeting;
    }
    fresh.mics = DevicesFrom(s["devices"]["mics"]);
    fresh.speakers = DevicesFrom(s["devices"]["speakers"]);
    fresh.cameras = DevicesFrom(s["devices"]["cameras"]);
    for (const std::string& key : s["configCache"].getMemberNames())
        fresh.configCache[key] = s["configCache"][key].asString();
    fresh.svnUrl = s["network"]["svnUrl"].asString();
    if (const char* path = std::getenv("KIV_CORESDK_CACHE"); path && *path) {
        fresh.configCacheFile = path;
        bool ok = false;
        std::string text = ReadFile(path, &ok);
        if (ok) {
            std::string error;
            Json::Value saved = ParseJson(text, &error);
            if (saved.isObject()) {
                for (const std::string& key : saved.getMemberNames()) fresh.configCache[key] = saved[key].asString();
            }
        }
    }
    state_ = std::move(fresh);
    rules_ = s["operations"];
}

void Simulator::SaveConfigCache() {
    if (state_.configCacheFile.empty()) return;
    Json::Value all(Json::objectValue);
    for (const auto& [key, value] : state_.configCache) all[key] = value;
    std::ofstream out(state_.configCacheFile, std::ios::trunc);
    out << Compact(all) << '\n';
    if (!out) Log("configuration cache cannot be written: " + state_.configCacheFile);
}

Json::Value Simulator::Rule(const std::string& key) {
    std::lock_guard<std::mutex> lock(stateMutex_);
    if (!rules_.isObject() || !rules_.isMember(key)) return Json::Value(Json::nullValue);
    return rules_[key];
}

void Simulator::JournalCall(const char* iface, const char* op, Json::Value args, Json::Value result) {
    JournalEntry e;
    e.kind = "call";
    e.iface = iface;
    e.op = op;
    e.thread = std::this_thread::get_id();
    e.args = Compact(args);
    e.result = Compact(result);
    std::lock_guard<std::mutex> lock(journalMutex_);
    e.seq = ++journalSeq_;
    WriteJournalLine(e);
    AppendJournal(std::move(e));
}

void Simulator::AppendJournal(JournalEntry&& e) {
    // A long run keeps the newest entries in memory; the journal file keeps them all.
    if (journal_.size() >= kMaxJournalEntries)
        journal_.erase(journal_.begin(), journal_.begin() + kMaxJournalEntries / 10);
    journal_.push_back(std::move(e));
}

void Simulator::WriteJournalLine(const JournalEntry& e) {
    const char* path = std::getenv("KIV_CORESDK_JOURNAL");
    if (!path || !*path) return;
    Json::Value line(Json::objectValue);
    line["seq"] = static_cast<Json::UInt64>(e.seq);
    line["kind"] = e.kind;
    line["iface"] = e.iface;
    line["op"] = e.op;
    line["thread"] = static_cast<Json::UInt64>(std::hash<std::thread::id>{}(e.thread));
    std::string error;
    line["args"] = ParseJson(e.args, &error);
    line["result"] = ParseJson(e.result, &error);
    std::ofstream out(path, std::ios::app);
    out << Compact(line) << '\n';
}

std::uint64_t Simulator::NowMs() {
    if (mode_ == Mode::Manual) return virtualNowMs_;
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - epoch_).count());
}

void Simulator::Schedule(const Json::Value& callback, unsigned extraDelayMs) {
    std::unique_lock<std::mutex> lock(queueMutex_);
    Event ev;
    ev.due = NowMs() + NumberFrom<std::uint64_t>(callback["delayMs"]) + extraDelayMs;
    ev.seq = ++nextSeq_;
    ev.callback = callback;
    queue_.insert(std::move(ev));
    if (mode_ != Mode::Manual) EnsureStarted();
    queueCv_.notify_all();
}

void Simulator::EnsureStarted() {
    if (!threads_.empty()) return;
    unsigned n = mode_ == Mode::Burst ? (burstThreads_ == 0 ? 1 : burstThreads_) : 1;
    for (unsigned i = 0; i < n; ++i) {
        threads_.emplace_back([this] { ThreadMain(); });
        threadIds_.push_back(threads_.back().get_id());
    }
}

void Simulator::ThreadMain() {
    std::unique_lock<std::mutex> lock(queueMutex_);
    while (!stopping_) {
        if (queue_.empty()) {
            queueCv_.wait(lock);
            continue;
        }
        std::uint64_t now = NowMs();
        if (queue_.begin()->due > now) {
            queueCv_.wait_for(lock, std::chrono::milliseconds(queue_.begin()->due - now));
            continue;
        }
        Event ev = *queue_.begin();
        queue_.erase(queue_.begin());
        ++running_;
        lock.unlock();
        try {
            Raise(ev.callback);
        } catch (...) {
            LogFailure("raising a callback");
        }
        lock.lock();
        --running_;
        queueCv_.notify_all();
    }
}

void Simulator::Raise(const Json::Value& callback) {
    std::string name = callback["callback"].asString();
    const Json::Value& args = callback["args"];
    std::string target = callback["target"].asString();

    JournalEntry e;
    e.kind = "callback";
    auto dot = name.find('.');
    e.iface = name.substr(0, dot);
    e.op = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    e.thread = std::this_thread::get_id();
    e.args = Compact(args);
    e.result = "null";
    {
        std::lock_guard<std::mutex> lock(journalMutex_);
        e.seq = ++journalSeq_;
        WriteJournalLine(e);
        AppendJournal(JournalEntry(e));
    }

    auto it = Raisers().find(name);
    if (it == Raisers().end()) {
        Log("unknown callback in scenario: " + name);
        return;
    }
    Arena arena;
    try {
        if (!it->second(receivers_, args, target, arena)) Log("no receiver registered for " + name);
    } catch (const std::exception& ex) {
        Log("receiver of " + name + " threw: " + ex.what());
    } catch (...) {
        Log("receiver of " + name + " threw");
    }
    arena.Poison();
}

void Simulator::StopThreads(std::unique_lock<std::mutex>& lock) {
    for (std::thread::id id : threadIds_) {
        if (id == std::this_thread::get_id()) {
            Log("Shutdown from a callback thread is ignored");
            return;
        }
    }
    stopping_ = true;
    queueCv_.notify_all();
    std::vector<std::thread> threads = std::move(threads_);
    threads_.clear();
    lock.unlock();
    for (std::thread& t : threads) t.join();
    lock.lock();
    threadIds_.clear();
    stopping_ = false;
}

void Simulator::Shutdown() {
    std::unique_lock<std::mutex> lock(queueMutex_);
    StopThreads(lock);
}

void Simulator::Reset() {
    {
        std::unique_lock<std::mutex> lock(queueMutex_);
        StopThreads(lock);
        queue_.clear();
        virtualNowMs_ = 0;
        ModeFromEnvironment();
    }
    receivers_.Clear();
    {
        std::lock_guard<std::mutex> lock(journalMutex_);
        journal_.clear();
    }
    Json::Value scenario = LoadInitialScenario();
    std::lock_guard<std::mutex> lock(stateMutex_);
    ApplyScenario(scenario);
}

bool Simulator::LoadScenario(const std::string& json, std::string* error) {
    Json::Value v = ParseJson(json, error);
    if (!v.isObject()) {
        if (error && error->empty()) *error = "scenario is not a JSON object";
        return false;
    }
    std::lock_guard<std::mutex> lock(stateMutex_);
    // The SDK stays started and signed in: those are the caller's doing, not the scenario's.
    bool initialized = state_.initialized;
    bool loggedIn = state_.loggedIn;
    std::string account = state_.account;
    ApplyScenario(v);
    state_.initialized = initialized;
    state_.loggedIn = loggedIn;
    state_.account = account;
    return true;
}

void Simulator::SetMode(Mode mode, unsigned threads) {
    std::unique_lock<std::mutex> lock(queueMutex_);
    StopThreads(lock);
    mode_ = mode;
    burstThreads_ = threads;
    if (mode_ != Mode::Manual && !queue_.empty()) EnsureStarted();
}

bool Simulator::WaitIdle(unsigned timeoutMs) {
    std::unique_lock<std::mutex> lock(queueMutex_);
    return queueCv_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [this] { return queue_.empty() && running_ == 0; });
}

std::size_t Simulator::Advance(unsigned ms) {
    std::unique_lock<std::mutex> lock(queueMutex_);
    if (mode_ != Mode::Manual) return 0;
    virtualNowMs_ += ms;
    std::size_t raised = 0;
    while (!queue_.empty() && queue_.begin()->due <= virtualNowMs_) {
        Event ev = *queue_.begin();
        queue_.erase(queue_.begin());
        lock.unlock();
        try {
            Raise(ev.callback);
        } catch (...) {
            LogFailure("raising a callback");
        }
        ++raised;
        lock.lock();
    }
    return raised;
}

std::size_t Simulator::Pending() {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return queue_.size();
}

std::vector<JournalEntry> Simulator::Journal() {
    std::lock_guard<std::mutex> lock(journalMutex_);
    return journal_;
}

bool Simulator::IsSimulatorThread(std::thread::id id) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    for (std::thread::id t : threadIds_) {
        if (t == id) return true;
    }
    return false;
}

void Reset() { Simulator::Get().Reset(); }
bool LoadScenario(const std::string& json, std::string* error) { return Simulator::Get().LoadScenario(json, error); }
void SetMode(Mode mode, unsigned burstThreads) { Simulator::Get().SetMode(mode, burstThreads); }
bool WaitIdle(unsigned timeoutMs) { return Simulator::Get().WaitIdle(timeoutMs); }
std::size_t Advance(unsigned ms) { return Simulator::Get().Advance(ms); }
std::size_t PendingCallbacks() { return Simulator::Get().Pending(); }
std::vector<JournalEntry> Journal() { return Simulator::Get().Journal(); }
bool IsSimulatorThread(std::thread::id id) { return Simulator::Get().IsSimulatorThread(id); }
void Shutdown() { Simulator::Get().Shutdown(); }

bool ScheduleCallback(const std::string& json, std::string* error) {
    Json::Value v = ParseJson(json, error);
    if (!v.isObject() || !v["callback"].isString()) {
        if (error && error->empty()) *error = "callback needs a \"callback\" name";
        return false;
    }
    if (Raisers().find(v["callback"].asString()) == Raisers().end()) {
        if (error) *error = "unknown callback " + v["callback"].asString();
        return false;
    }
    Simulator::Get().Schedule(v, 0);
    return true;
}

}  // namespace kivsim
