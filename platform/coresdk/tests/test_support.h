// Helpers of the simulator's tests: a list of the caller's kind, receivers that record every
// callback they get (a deep copy, the thread), and a fixture that resets the simulator.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kiv_sdk.h"
#include "kiv_sdk_sim.h"
#include "sim_core.h"

namespace KIVSDK {

// The caller's list, as the UI library supplies it.
template <class T>
class KivListImpl : public KivList<T> {
public:
    unsigned int GetSize() override { return static_cast<unsigned int>(items_.size()); }
    bool GetItem(unsigned int index, T* item) override {
        if (index >= items_.size()) return false;
        *item = items_[index];
        return true;
    }
    void PushBack(const T& item) override { items_.push_back(item); }
    void Clear() override { items_.clear(); }

private:
    std::deque<T> items_;
};

template <class T>
KivList<T>* KivList<T>::CreateList() {
    return new (std::nothrow) KivListImpl<T>();
}

}  // namespace KIVSDK

namespace coresdk_test {

struct Event {
    std::string name;  // "Interface.Operation"
    std::thread::id thread;
    Json::Value args;
};

class EventLog {
public:
    void Add(Event e) {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(std::move(e));
        cv_.notify_all();
    }
    std::vector<Event> Events() {
        std::lock_guard<std::mutex> lock(mutex_);
        return events_;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const Event& e : Events()) out.push_back(e.name);
        return out;
    }
    bool WaitFor(std::size_t count, unsigned timeoutMs = 5000) {
        std::unique_lock<std::mutex> lock(mutex_);
        return cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return events_.size() >= count; });
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.clear();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<Event> events_;
};

// The table names the SDK's types unqualified, as code inside its namespace does.
using namespace KIVSDK;

#define CORESDK_TEST_COMMA_LIST(...) __VA_OPT__(, ) __VA_ARGS__
#define CORESDK_TEST_RECORD(iface, op, body, params, args)                         \
    void op params override {                                                      \
        log_.Add(Event{#iface "." #op, std::this_thread::get_id(),                 \
                       ::kivsim::ArgsToJson(#args CORESDK_TEST_COMMA_LIST args)}); \
    }
#define CORESDK_TEST_RECORDER(iface)                           \
    class iface##Recorder : public KIVSDK::iface {             \
    public:                                                    \
        explicit iface##Recorder(EventLog& log) : log_(log) {} \
        virtual ~iface##Recorder() = default;                  \
        KIVSDK_CALLBACKS_##iface(CORESDK_TEST_RECORD)          \
                                                               \
            private : EventLog& log_;                          \
    };
KIVSDK_CALLBACK_INTERFACES(CORESDK_TEST_RECORDER)
#undef CORESDK_TEST_RECORDER

// Receivers of every interface the main road uses, registered with the simulator.
struct Receivers {
    explicit Receivers(EventLog& log)
        : mgrResult(log),
          mgrNotify(log),
          state(log),
          ctrlResult(log),
          ctrlNotify(log),
          device(log),
          loginResult(log),
          loginNotify(log),
          privLoginResult(log),
          privLoginNotify(log) {}
    void Register() {
        using KIVSDK::KivNativeSDK;
        using KIVSDK::KivPrivateNativeSDK;
        KivNativeSDK::GetConfMgrApi()->SetResultCallback(&mgrResult);
        KivNativeSDK::GetConfMgrApi()->SetNotifyCallback(&mgrNotify);
        KivNativeSDK::GetConfStateApi()->SetNotifyCallback(&state);
        KivNativeSDK::GetConfCtrlApi()->SetResultCallback(&ctrlResult);
        KivNativeSDK::GetConfCtrlApi()->SetNotifyCallback(&ctrlNotify);
        KivNativeSDK::GetDeviceMgrApi()->SetNotifyCallback(&device);
        KivNativeSDK::GetLoginApi()->SetResultCallback(&loginResult);
        KivNativeSDK::GetLoginApi()->SetNotifyCallback(&loginNotify);
        KivPrivateNativeSDK::GetPrivateLoginApi()->SetResultCallback(&privLoginResult);
        KivPrivateNativeSDK::GetPrivateLoginApi()->SetNotifyCallback(&privLoginNotify);
    }
    IKivConfMgrResultCallbackRecorder mgrResult;
    IKivConfMgrNotifyCallbackRecorder mgrNotify;
    IKivConfStateNotifyCallbackRecorder state;
    IKivConfCtrlResultCallbackRecorder ctrlResult;
    IKivConfCtrlNotifyCallbackRecorder ctrlNotify;
    IKivConfDeviceNotifyCallbackRecorder device;
    IKivLoginResultCallbackRecorder loginResult;
    IKivLoginNotifyCallbackRecorder loginNotify;
    IKivPrivateLoginResultCallbackRecorder privLoginResult;
    IKivPrivateLoginNotifyCallbackRecorder privLoginNotify;
};

class SimTest : public ::testing::Test {
protected:
    void SetUp() override {
        kivsim::Reset();
        receivers_.Register();
        KIVSDK::tagAppInfoParamPrivate app{};
        ASSERT_EQ(KIVSDK::KivPrivateNativeSDK::InitPrivate(&app), 0);
    }
    void TearDown() override { kivsim::Shutdown(); }

    static KIVSDK::tagJoinConfByIdParam JoinParam(const char* confId) {
        KIVSDK::tagJoinConfByIdParam p{};
        std::snprintf(p.confId, sizeof(p.confId), "%s", confId);
        std::snprintf(p.nickName, sizeof(p.nickName), "%s", "Tester");
        p.isOpenMic = 1;
        return p;
    }

    EventLog log_;
    Receivers receivers_{log_};
};

}  // namespace coresdk_test
