#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "login/login_records.h"
#include "support/ui_thread.h"
#include "uithread/native_main_wnd_manager.h"
#include "win32_ui.h"
#include "windows.h"

namespace {

constexpr UINT kRunCallback = 2156;

// Stands in for the window's handlers: sees the private messages that reach the main window on
// the UI thread, checks their payload, frees posted copies and answers with a scripted result.
class WindowRecorder {
public:
    struct Seen {
        UINT message = 0;
        std::string check;  // "ok" or what was wrong with the payload
        bool onUiThread = false;
    };
    // Reads the payload on the UI thread; "ok" when it is a faithful copy.
    using Reader = std::function<std::string(WPARAM, LPARAM)>;

    void Attach(HWND hwnd, DWORD uiThread, UINT watched, Reader reader, bool freesCopy, LRESULT result) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_uiThread = uiThread;
        m_watched = watched;
        m_reader = std::move(reader);
        m_freesCopy = freesCopy;
        m_result = result;
        s_current = this;
        m_original = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowRecorder::Proc)));
    }
    std::vector<Seen> Entries() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    size_t Count() { return Entries().size(); }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        WindowRecorder* self = s_current;
        std::unique_lock<std::mutex> lock(self->m_mutex);
        if (message != self->m_watched) {
            const WNDPROC original = self->m_original;
            lock.unlock();
            return CallWindowProcW(original, hwnd, message, wParam, lParam);
        }
        Seen seen;
        seen.message = message;
        seen.check = self->m_reader(wParam, lParam);
        seen.onUiThread = GetCurrentThreadId() == self->m_uiThread;
        self->m_seen.push_back(seen);
        if (self->m_freesCopy) {
            NativeMainWndManager::ReleasePayload(message, wParam, lParam);
        }
        return self->m_result;
    }

    static inline WindowRecorder* s_current = nullptr;
    std::mutex m_mutex;
    DWORD m_uiThread = 0;
    UINT m_watched = 0;
    Reader m_reader;
    bool m_freesCopy = false;
    LRESULT m_result = 0;
    WNDPROC m_original = nullptr;
    std::vector<Seen> m_seen;
};

template <class T>
std::shared_ptr<T> Filled(unsigned char seed) {
    auto record = std::make_shared<T>();
    auto* bytes = reinterpret_cast<unsigned char*>(record.get());
    for (size_t i = 0; i < sizeof(T); ++i) {
        bytes[i] = static_cast<unsigned char>(seed + i * 7);
    }
    return record;
}

// A faithful copy: another object with the caller's bytes.
template <class T>
std::string SameRecord(uintptr_t address, const std::shared_ptr<T>& caller) {
    const auto* copy = reinterpret_cast<const T*>(address);
    if (copy == nullptr) {
        return "null";
    }
    if (copy == caller.get()) {
        return "the caller's own record";
    }
    return std::memcmp(copy, caller.get(), sizeof(T)) == 0 ? "ok" : "bytes differ";
}

std::string SameText(uintptr_t address, const std::string& expected) {
    const auto* copy = reinterpret_cast<const std::string*>(address);
    if (copy == nullptr) {
        return "null";
    }
    return *copy == expected ? "ok" : "text '" + *copy + "'";
}

std::string Both(const std::string& a, const std::string& b) { return a == "ok" && b == "ok" ? "ok" : a + "/" + b; }
std::string Value(uintptr_t actual, uintptr_t expected) {
    return actual == expected ? "ok" : "value " + std::to_string(actual);
}

struct RequestCase {
    const char* name;
    UINT message;
    std::function<int(NativeMainWndManager&)> call;
    WindowRecorder::Reader read;
    bool handlerFreesCopy;  // false: the sender keeps it (sent with the sender's or the task's data)
    int result;
};

template <class T>
RequestCase WCopy(const char* name, UINT message, int (NativeMainWndManager::*method)(const T*)) {
    auto record = Filled<T>(static_cast<unsigned char>(message));
    return {name,
            message,
            [record, method](NativeMainWndManager& m) { return (m.*method)(record.get()); },
            [record](WPARAM w, LPARAM l) { return Both(SameRecord(w, record), Value(l, 0)); },
            true,
            0};
}

template <class T>
RequestCase Login(const char* name, int (NativeMainWndManager::*method)(const T*), LoginAuthType type) {
    auto record = Filled<T>(static_cast<unsigned char>(type + 1));
    return {name,
            2324,
            [record, method](NativeMainWndManager& m) { return (m.*method)(record.get()); },
            [record, type](WPARAM w, LPARAM l) { return Both(Value(w, type), SameRecord(l, record)); },
            true,
            0};
}

template <class T>
RequestCase TaskCopy(const char* name, UINT message, int (NativeMainWndManager::*method)(const T*)) {
    auto record = Filled<T>(static_cast<unsigned char>(message));
    return {name,
            message,
            [record, method](NativeMainWndManager& m) { return (m.*method)(record.get()); },
            [record](WPARAM w, LPARAM) { return SameRecord(w, record); },
            false,
            0};
}

std::vector<RequestCase> RequestCases() {
    auto joinById = Filled<JoinConfByIdInfo>(3);
    auto proxy = Filled<tagProxyInfo>(5);
    auto firewall = Filled<tagLoginDetectServer>(9);
    auto track = Filled<tagUtilSpecialParam>(11);
    auto history = Filled<HistoryConfQueryParam>(13);
    auto setting = std::make_shared<NativeUserSettingReport>();
    setting->hasDualScreen = 1;
    setting->dualScreen = 1;
    setting->createChat = 1;
    return {
        {"JoinConfById", 2104, [joinById](NativeMainWndManager& m) { return m.JoinConfById(joinById.get()); },
         [joinById](WPARAM w, LPARAM l) { return Both(Value(w, 0), SameRecord(l, joinById)); }, true, 0},
        WCopy("JoinConfByLink", 2123, &NativeMainWndManager::JoinConfByLink),
        WCopy("JoinConfByRandom", 2256, &NativeMainWndManager::JoinConfByRandom),
        WCopy("JoinNonceConfByLink", 2363, &NativeMainWndManager::JoinNonceConfByLink),
        WCopy("AnonymousJoinConf", 2122, &NativeMainWndManager::AnonymousJoinConf),
        Login("LoginByAccount", &NativeMainWndManager::LoginByAccount, LOGIN_AUTH_ACCOUNT),
        Login("LoginBySSO", &NativeMainWndManager::LoginBySSO, LOGIN_AUTH_SSO),
        Login("LoginByNonce", &NativeMainWndManager::LoginByNonce, LOGIN_AUTH_NONCE),
        WCopy("RegisterRequestVerifyCode", 2329, &NativeMainWndManager::RegisterRequestVerifyCode),
        WCopy("UserRegister", 2333, &NativeMainWndManager::UserRegister),
        WCopy("ResetPassword", 2336, &NativeMainWndManager::ResetPassword),
        WCopy("ChangeRegisterPwd", 2340, &NativeMainWndManager::ChangeRegisterPwd),
        WCopy("SetServerInfo", 2326, &NativeMainWndManager::SetServerInfo),
        WCopy("SetCertificateVerify", 2327, &NativeMainWndManager::SetCertificateVerify),
        WCopy("SetNetworkMode", 2377, &NativeMainWndManager::SetNetworkMode),
        WCopy("ConfigSmartRoomParam", 2379, &NativeMainWndManager::ConfigSmartRoomParam),
        WCopy("SetCpuThreshold", 2376, &NativeMainWndManager::SetCpuThreshold),
        WCopy("DownloadUpgradeFile", 2345, &NativeMainWndManager::DownloadUpgradeFile),
        WCopy("RequestUploadInfo", 2346, &NativeMainWndManager::RequestUploadInfo),
        WCopy("AddUserTrack", 2349, &NativeMainWndManager::AddUserTrack),
        {"SetProxy", 2325, [proxy](NativeMainWndManager& m) { return m.SetProxy(2, proxy.get()); },
         [proxy](WPARAM w, LPARAM l) { return Both(Value(w, 2), SameRecord(l, proxy)); }, true, 0},
        {"FirewallDetect", 2343, [firewall](NativeMainWndManager& m) { return m.FirewallDetect(5, firewall.get()); },
         [firewall](WPARAM w, LPARAM l) { return Both(SameRecord(w, firewall), Value(l, 5)); }, true, 0},
        {"FinishEvent", 2351, [track](NativeMainWndManager& m) { return m.FinishEvent("evt_done", track.get()); },
         [track](WPARAM w, LPARAM l) { return Both(SameText(w, "evt_done"), SameRecord(l, track)); }, true, 0},
        {"StartEvent", 2350, [](NativeMainWndManager& m) { return m.StartEvent("evt_begin"); },
         [](WPARAM w, LPARAM) { return SameText(w, "evt_begin"); }, true, 0},
        {"VerifyFileIntegrity", 2358, [](NativeMainWndManager& m) { return m.VerifyFileIntegrity("a.bin", "b.sig"); },
         [](WPARAM w, LPARAM l) { return Both(SameText(w, "a.bin"), SameText(l, "b.sig")); }, true, 0},
        {"GetDepartInfo", 2233,
         [](NativeMainWndManager& m) {
             m.GetDepartInfo("dept-1", "Sales");
             return 0;
         },
         [](WPARAM w, LPARAM l) { return Both(SameText(w, "dept-1"), SameText(l, "Sales")); }, true, 0},
        {"SetSelfNameInConf", 2204, [](NativeMainWndManager& m) { return m.SetSelfNameInConf("Ana"); },
         [](WPARAM w, LPARAM) { return SameText(w, "Ana"); }, true, 0},
        {"CancelConf", 2162,
         [](NativeMainWndManager& m) {
             m.CancelConf("987654321", true);
             return 0;
         },
         [](WPARAM w, LPARAM l) { return Both(SameText(w, "987654321"), Value(l, 1)); }, true, 0},
        {"QueryHistoryConfList", 2266,
         [history](NativeMainWndManager& m) { return m.QueryHistoryConfList(history.get()); },
         [history](WPARAM w, LPARAM) { return SameRecord(w, history); }, true, 0},
        {"GetSSOAuthorizeUrl", 2364, [](NativeMainWndManager& m) { return m.GetSSOAuthorizeUrl("corp.example"); },
         [](WPARAM w, LPARAM) { return SameText(w, "corp.example"); }, true, 0},
        {"SetLocalIp", 2328, [](NativeMainWndManager& m) { return m.SetLocalIp("10.1.2.3") ? 1 : 0; },
         [](WPARAM w, LPARAM) { return SameText(w, "10.1.2.3"); }, true, 0},
        {"ChangeLanguage", 2044,
         [](NativeMainWndManager& m) {
             m.ChangeLanguage(3, "en-US");
             return 0;
         },
         [](WPARAM w, LPARAM) {
             const auto* r = reinterpret_cast<const NativeLangRequest*>(w);
             return r != nullptr && r->type == 3 && r->code == "en-US" ? "ok" : "language record";
         },
         true, 0},
        {"ChangeLanguageWithoutCode", 2044,
         [](NativeMainWndManager& m) {
             m.ChangeLanguage(1, nullptr);
             return 0;
         },
         [](WPARAM w, LPARAM) {
             const auto* r = reinterpret_cast<const NativeLangRequest*>(w);
             return r != nullptr && r->type == 1 && r->code.empty() ? "ok" : "language record";
         },
         true, 0},
        {"CkConfStopPlayFile", 2116, [](NativeMainWndManager& m) { return m.CkConfStopPlayFile(7); },
         [](WPARAM w, LPARAM) { return Value(w, 7); }, false, 0},
        {"CkConfSetDeviceIndex", 2112,
         [](NativeMainWndManager& m) {
             const int type = 1;
             const int index = 3;
             return m.CkConfSetDeviceIndex(&type, &index);
         },
         [](WPARAM w, LPARAM l) { return Both(Value(w, 1), Value(l, 3)); }, false, 0},
        {"CheckSliderAndRequestVerifyCode", 2242,
         [](NativeMainWndManager& m) { return m.CheckSliderAndRequestVerifyCode(120, 900); },
         [](WPARAM w, LPARAM l) { return Both(Value(w, 120), Value(l, 900)); }, false, 0},
        {"EnablePair", 2295, [](NativeMainWndManager& m) { return m.EnablePair(true); },
         [](WPARAM w, LPARAM) { return Value(w, 1); }, false, 0},
        {"GetMicDeviceOutsidePluginMode", 2297,
         [](NativeMainWndManager& m) {
             std::vector<KIVSDK::tagMicDetailInfo> list;
             int result = 0;
             m.GetMicDevice(&list, &result);
             return list.empty() ? result : -1;
         },
         [](WPARAM w, LPARAM l) { return Both(Value(w, 0), Value(l, 0)); }, false, 0},
        TaskCopy("CheckAnonymousJoinConf", 2241, &NativeMainWndManager::CheckAnonymousJoinConf),
        TaskCopy("OneKeyJoinConf", 2105, &NativeMainWndManager::OneKeyJoinConf),
        TaskCopy("CancelCycleConf", 2373, &NativeMainWndManager::CancelCycleConf),
        TaskCopy("ChangeVmrInfo", 2120, &NativeMainWndManager::ChangeVmrInfo),
        {"ReportUserSetting", 2121, [setting](NativeMainWndManager& m) { return m.ReportUserSetting(setting.get()); },
         [setting](WPARAM w, LPARAM) {
             const auto* r = reinterpret_cast<const NativeUserSettingReport*>(w);
             return r != nullptr && r != setting.get() && r->hasDualScreen == 1 && r->createChat == 1 ? "ok"
                                                                                                      : "setting";
         },
         false, 0},
        {"AnonymouseJoinConfByVerifyCode", 2244,
         [](NativeMainWndManager& m) { return m.AnonymouseJoinConfByVerifyCode("4321", 1); },
         [](WPARAM w, LPARAM l) { return Both(SameText(w, "4321"), Value(l, 1)); }, false, 0},
        {"RequestVerifyCodeOrGetSlider", 2243,
         [](NativeMainWndManager& m) { return m.RequestVerifyCodeOrGetSlider("13800000000", "86"); },
         [](WPARAM w, LPARAM l) {
             const auto* a = reinterpret_cast<const char*>(w);
             const auto* b = reinterpret_cast<const char*>(l);
             return a != nullptr && b != nullptr && std::string(a) == "13800000000" && std::string(b) == "86" ? "ok"
                                                                                                              : "texts";
         },
         false, 0},
        {"ShowPromptWindow", 2073,
         [](NativeMainWndManager& m) {
             NATIVE_S_PROMPT prompt;
             prompt.title = "Recording";
             prompt.content = "The host started recording";
             prompt.dialogId = "rec-1";
             prompt.buttonCount = 1;
             m.ShowPromptWindow(&prompt);  // the caller's record is gone before the window reads the copy
             return 0;
         },
         [](WPARAM w, LPARAM) {
             const auto* r = reinterpret_cast<const NATIVE_S_PROMPT*>(w);
             return r != nullptr && r->title == "Recording" && r->content == "The host started recording" &&
                            r->dialogId == "rec-1" && r->buttonCount == 1
                        ? "ok"
                        : "prompt";
         },
         true, 0},
        {"SetParams", 2042,
         [](NativeMainWndManager& m) {
             NATIVE_S_PARAMS params{};
             params.stSignal.isSet = 1;
             params.stSignal.level = 4;
             m.SetParams(&params);  // the caller's record is gone before the handler runs
             return 0;
         },
         [](WPARAM w, LPARAM) {
             const auto* r = reinterpret_cast<const NATIVE_S_PARAMS*>(w);
             return r != nullptr && r->stSignal.isSet == 1 && r->stSignal.level == 4 ? "ok" : "params";
         },
         true, 0},
        {"SetCustomMenuParam", 2148,
         [](NativeMainWndManager& m) {
             std::vector<CustomMenuButton> menus(2);
             menus[1].id = "menu-7";
             m.SetCustomMenuParam(menus);
             return 0;
         },
         [](WPARAM w, LPARAM) {
             const auto* r = reinterpret_cast<const std::vector<CustomMenuButton>*>(w);
             return r != nullptr && r->size() == 2 && (*r)[1].id == "menu-7" ? "ok" : "menus";
         },
         true, 0},
        {"SetAvatar", 2235,
         [](NativeMainWndManager& m) {
             NativeAvatarInfo avatar{"1001", "third-7", "/tmp/a.png"};
             return m.SetAvatar(avatar);  // the caller's record is gone before the task runs
         },
         [](WPARAM w, LPARAM) {
             const auto* r = reinterpret_cast<const NativeAvatarInfo*>(w);
             return r != nullptr && r->number == "1001" && r->thirdUserId == "third-7" && r->avatarPath == "/tmp/a.png"
                        ? "ok"
                        : "avatar";
         },
         false, 0},
    };
}

class RequestDeliveryTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(RequestDeliveryTest, ReachesTheUiThreadAsItsMessageWithAFaithfulCopy) {
    const RequestCase& c = GetParam();
    NativeMainWndManager manager;
    ASSERT_TRUE(manager.Start());
    WindowRecorder recorder;
    recorder.Attach(manager.MainHwnd(), manager.UiThreadId(), c.message, c.read, c.handlerFreesCopy, 0);
    std::thread host([&] { EXPECT_EQ(c.call(manager), c.result); });
    host.join();
    ASSERT_TRUE(WaitFor([&] { return recorder.Count() == 1; })) << c.name;
    const auto seen = recorder.Entries().front();
    EXPECT_EQ(seen.check, "ok");
    EXPECT_TRUE(seen.onUiThread);
    manager.Stop();
    EXPECT_EQ(recorder.Count(), 1u);
    EXPECT_EQ(manager.ReleasedPayloads(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Requests, RequestDeliveryTest, ::testing::ValuesIn(RequestCases()),
                         [](const ::testing::TestParamInfo<RequestCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Deep copies of records with attendee lists ----

TEST(RequestCopies, BookingCopiesOwnTheirAttendeeList) {
    NativeMainWndManager manager;
    ASSERT_TRUE(manager.Start());
    auto attendees = std::make_unique<AttendeeBaseInfo[]>(3);
    for (int i = 0; i < 3; ++i) {
        attendees[i].isMute = 1000u + static_cast<uint32_t>(i);
    }
    BookConfParam book{};
    std::strcpy(book.subject, "weekly");
    std::strcpy(book.guestPassword, "654321");
    book.numOfAttendee = 3;
    book.attendees = attendees.get();
    const AttendeeBaseInfo* callers = attendees.get();

    WindowRecorder recorder;
    recorder.Attach(
        manager.MainHwnd(), manager.UiThreadId(), 2103,
        [callers](WPARAM w, LPARAM) -> std::string {
            const auto* copy = reinterpret_cast<const BookConfParam*>(w);
            if (copy == nullptr || copy->attendees == nullptr || copy->attendees == callers) {
                return "attendee list not owned";
            }
            for (int i = 0; i < 3; ++i) {
                if (copy->attendees[i].isMute != 1000u + static_cast<uint32_t>(i)) {
                    return "attendee " + std::to_string(i);
                }
            }
            return std::string(copy->subject) == "weekly" && copy->numOfAttendee == 3 ? "ok" : "record";
        },
        true, 0);
    EXPECT_EQ(manager.BookConf(&book), 0);
    attendees.reset();  // the caller may free its list at once
    ASSERT_TRUE(WaitFor([&] { return recorder.Count() == 1; }));
    EXPECT_EQ(recorder.Entries().front().check, "ok");
    manager.Stop();
}

TEST(RequestCopies, ABookingWhoseListCannotBeSizedIsRefused) {
    NativeMainWndManager manager;
    ASSERT_TRUE(manager.Start());
    AttendeeBaseInfo one{};
    BookConfParam book{};
    book.numOfAttendee = UINT32_MAX;  // far more records than the list holds
    book.attendees = &one;
    EXPECT_EQ(manager.BookConf(&book), 1);
    manager.Stop();
}

struct ListCase {
    const char* name;
    uint32_t count;
    bool callerList;
};

class AttendeeListEdgeTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(AttendeeListEdgeTest, ACopyNeverPointsAtTheCallersList) {
    const ListCase c = GetParam();
    NativeMainWndManager manager;
    ASSERT_TRUE(manager.Start());
    KIVSDK::tagAttendeeBaseInfo callers[2] = {};
    EditConfParam edit{};
    edit.numOfAttendee = c.count;
    edit.attendees = c.callerList ? callers : nullptr;
    WindowRecorder recorder;
    const uint32_t count = c.count;
    recorder.Attach(
        manager.MainHwnd(), manager.UiThreadId(), 2210,
        [count](WPARAM w, LPARAM) -> std::string {
            const auto* copy = reinterpret_cast<const EditConfParam*>(w);
            if (copy == nullptr) {
                return "null";
            }
            return copy->attendees == nullptr && copy->numOfAttendee == count
                       ? "ok"
                       : "list";
        },
        true, 0);
    EXPECT_EQ(manager.ModifyConf(&edit), 0);
    ASSERT_TRUE(WaitFor([&] { return recorder.Count() == 1; }));
    EXPECT_EQ(recorder.Entries().front().check, "ok");
    manager.Stop();
}

INSTANTIATE_TEST_SUITE_P(Lists, AttendeeListEdgeTest,
                         ::testing::Values(ListCase{"count_zero_with_list", 0, true},
                                           ListCase{"count_without_list", 5, false}),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(RequestCopies, CreateConferenceCopiesWindowOptionsAndAttendees) {
    NativeMainWndManager manager;
    ASSERT_TRUE(manager.Start());
    AttendeeBaseInfo two[2] = {};
    two[1].isSelf = 77;
    CreateConfInfo info{};
    std::strcpy(info.subject, "kick-off");
    info.numOfAttendee = 2;
    info.attendees = two;
    ConfWindowOption option{};
    option.isVideo = 1;
    WindowRecorder recorder;
    const AttendeeBaseInfo* callers = two;
    recorder.Attach(
        manager.MainHwnd(), manager.UiThreadId(), 2102,
        [callers](WPARAM w, LPARAM l) -> std::string {
            const auto* opt = reinterpret_cast<const ConfWindowOption*>(w);
            const auto* copy = reinterpret_cast<const CreateConfInfo*>(l);
            if (opt == nullptr || opt->isVideo != 1 || copy == nullptr) {
                return "records";
            }
            return copy->attendees != nullptr && copy->attendees != callers && copy->attendees[1].isSelf == 77 &&
                           std::string(copy->subject) == "kick-off"
                       ? "ok"
                       : "attendees";
        },
        true, 0);
    EXPECT_EQ(manager.CreateConference(&option, &info), 0);
    ASSERT_TRUE(WaitFor([&] { return recorder.Count() == 1; }));
    EXPECT_EQ(recorder.Entries().front().check, "ok");
    manager.Stop();
}

// ---- Sent requests wait for the handler and answer with its result ----

struct SentCase {
    const char* name;
    UINT message;
    LRESULT handlerResult;
    bool handlerFreesCopy;
    std::function<int(NativeMainWndManager&)> call;  // what the caller ends up with
    int expected;
    // What the handler does with the caller's data, on the UI thread.
    WindowRecorder::Reader handle = [](WPARAM, LPARAM) { return std::string("ok"); };
};

class SentRequestTest : public ::testing::TestWithParam<SentCase> {};

TEST_P(SentRequestTest, ReturnsTheHandlersResult) {
    const SentCase& c = GetParam();
    std::atomic<int> shareResults{0};
    NativeMainWndManagerHooks hooks;
    hooks.isPluginMode = [] { return true; };
    hooks.startShareResult = [&](int result) { shareResults = result; };
    NativeMainWndManager manager(hooks);
    ASSERT_TRUE(manager.Start());
    WindowRecorder recorder;
    recorder.Attach(manager.MainHwnd(), manager.UiThreadId(), c.message, c.handle, c.handlerFreesCopy, c.handlerResult);
    int got = -1;
    std::thread host([&] { got = c.call(manager); });
    host.join();
    // The send returned only after the handler ran.
    EXPECT_EQ(recorder.Count(), 1u);
    EXPECT_EQ(got, c.expected);
    if (c.message == 2219) {
        EXPECT_EQ(shareResults.load(), static_cast<int>(c.handlerResult));
    }
    manager.Stop();
}

INSTANTIATE_TEST_SUITE_P(
    Sends, SentRequestTest,
    ::testing::Values(SentCase{"StartShare", 2219, 7, false,
                               [](NativeMainWndManager& m) {
                                   int share[8] = {};
                                   return m.StartShare(share);
                               },
                               7},
                      SentCase{"InitConfLogic", 2212, 5, false,
                               [](NativeMainWndManager& m) {
                                   KIVSDK::tagAppInfoParamPrivate app{};
                                   std::strcpy(app.appId, "app-1");
                                   return m.InitConfLogic(&app);
                               },
                               5},
                      SentCase{"CreateVideoFrame", 2024, 3, true,
                               [](NativeMainWndManager& m) {
                                   NATIVE_S_INITINFO info{};
                                   return m.CreateVideoFrame(&info, 1);
                               },
                               3},
                      SentCase{"GetDeviceVolumeInPluginMode", 2114, 42, false,
                               [](NativeMainWndManager& m) {
                                   const int type = 0;
                                   int volume = -1;
                                   return m.GetDeviceVolume(&type, &volume) == 0 ? volume : -2;
                               },
                               42},
                      SentCase{"CkConfStartPlayFileInPluginMode", 2115, 9, true,
                               [](NativeMainWndManager& m) {
                                   int result = -1;
                                   return m.CkConfStartPlayFile(2, "/tmp/ring.wav", &result) == 0 ? result : -2;
                               },
                               9},
                      SentCase{"QueryOtherInDB", 2229, 99, false,
                               [](NativeMainWndManager& m) {
                                   bool value = false;
                                   return m.QueryOtherInDB("key", &value) == 0 && value ? 1 : 0;
                               },
                               1,
                               [](WPARAM w, LPARAM l) {
                                   const auto* key = reinterpret_cast<const std::string*>(w);
                                   *reinterpret_cast<bool*>(l) = key != nullptr && *key == "key";
                                   return std::string("ok");
                               }},
                      SentCase{"GetMicDeviceInPluginMode", 2297, 0, false,
                               [](NativeMainWndManager& m) {
                                   std::vector<KIVSDK::tagMicDetailInfo> list;
                                   int result = -1;
                                   m.GetMicDevice(&list, &result);
                                   return static_cast<int>(list.size()) * 10 + result;
                               },
                               20,
                               [](WPARAM w, LPARAM l) {
                                   reinterpret_cast<std::vector<KIVSDK::tagMicDetailInfo>*>(w)->resize(2);
                                   *reinterpret_cast<int*>(l) = 0;
                                   return std::string("ok");
                               }}),
    [](const ::testing::TestParamInfo<SentCase>& info) { return std::string(info.param.name); });

// ---- Requests whose window is gone ----

struct GoneCase {
    const char* name;
    std::function<int(NativeMainWndManager&)> call;
    int expected;
};

class WindowGoneTest : public ::testing::TestWithParam<GoneCase> {};

TEST_P(WindowGoneTest, AnswersWithoutPostingOrAllocating) {
    NativeMainWndManager manager;  // never started: no window yet
    EXPECT_EQ(GetParam().call(manager), GetParam().expected);
    EXPECT_EQ(manager.ReleasedPayloads(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Gone, WindowGoneTest,
    ::testing::Values(
        GoneCase{"JoinConfById",
                 [](NativeMainWndManager& m) {
                     JoinConfByIdInfo info{};
                     return m.JoinConfById(&info);
                 },
                 1},
        GoneCase{"BookConf",
                 [](NativeMainWndManager& m) {
                     BookConfParam book{};
                     return m.BookConf(&book);
                 },
                 1},
        GoneCase{"LoginByAccount",
                 [](NativeMainWndManager& m) {
                     KivHostSdk::tagLoginByAccountParam login{};
                     return m.LoginByAccount(&login);
                 },
                 1},
        GoneCase{"SetLocalIpAnswersTrue", [](NativeMainWndManager& m) { return m.SetLocalIp("1.2.3.4") ? 1 : 0; }, 1},
        GoneCase{"OpenMeetingSetUIAnswersZero", [](NativeMainWndManager& m) { return m.OpenMeetingSetUI(2, true); }, 0},
        GoneCase{"GetDeviceVolumeAnswersZero",
                 [](NativeMainWndManager& m) {
                     const int type = 1;
                     int volume = 5;
                     return m.GetDeviceVolume(&type, &volume) + volume - 5;
                 },
                 0},
        GoneCase{"CkStartP2pConfWritesOne",
                 [](NativeMainWndManager& m) {
                     CreateConfInfo info{};
                     int result = -1;
                     m.CkStartP2pConf(&info, &result);
                     return result;
                 },
                 1},
        GoneCase{"AddAttendeeFreesTheHandedArray",
                 [](NativeMainWndManager& m) { return m.AddAttendee(new AttendeeBaseInfo[2](), 2); }, 1},
        GoneCase{"ReportUserSetting",
                 [](NativeMainWndManager& m) {
                     NativeUserSettingReport report{};
                     return m.ReportUserSetting(&report);
                 },
                 1}),
    [](const ::testing::TestParamInfo<GoneCase>& info) { return std::string(info.param.name); });

// Posts a task that runs on the UI thread through the window's run-callback message.
bool PostToUi(HWND hwnd, std::function<void()> task) {
    auto copy = std::make_unique<std::function<void()>>(std::move(task));
    if (!PostMessageW(hwnd, kRunCallback, reinterpret_cast<WPARAM>(copy.get()), 0)) {
        return false;
    }
    copy.release();
    return true;
}

TEST(WindowGone, CopiesQueuedForAWindowThatWentAwayAreFreed) {
    NativeMainWndManager manager;
    ASSERT_TRUE(manager.Start());
    const HWND hwnd = manager.MainHwnd();
    // Hold the UI thread so that the requests queue up behind it.
    std::promise<void> gate;
    std::promise<void> entered;
    auto open = gate.get_future().share();
    ASSERT_TRUE(PostToUi(hwnd, [&entered, open, hwnd] {
        entered.set_value();
        open.wait();
        DestroyWindow(hwnd);
    }));
    entered.get_future().wait();

    JoinConfByIdInfo join{};
    std::strcpy(join.confPassword, "123456");
    AttendeeBaseInfo attendees[2] = {};
    BookConfParam book{};
    book.numOfAttendee = 2;
    book.attendees = attendees;
    KivHostSdk::tagLoginByAccountParam login{};
    std::strcpy(login.password, "pw");
    EXPECT_EQ(manager.JoinConfById(&join), 0);
    EXPECT_EQ(manager.BookConf(&book), 0);
    EXPECT_EQ(manager.LoginByAccount(&login), 0);
    EXPECT_EQ(manager.StartEvent("evt"), 0);
    EXPECT_EQ(manager.SetSelfNameInConf("Ana"), 0);
    gate.set_value();

    ASSERT_TRUE(WaitFor([&] { return manager.ReleasedPayloads() == 5; }));
    EXPECT_EQ(manager.JoinConfById(&join), 1);  // "mainHWND_ is invalid window"
    EXPECT_EQ(manager.ReleasedPayloads(), 5u);
    manager.Stop();
}

TEST(TaskRequests, ATaskThatRunsAfterTheManagerIsGoneSendsNothing) {
    auto manager = std::make_unique<NativeMainWndManager>();
    ASSERT_TRUE(manager->Start());
    const HWND hwnd = manager->MainHwnd();
    WindowRecorder recorder;
    recorder.Attach(
        hwnd, manager->UiThreadId(), 2373, [](WPARAM, LPARAM) { return std::string("ok"); }, false, 0);
    // Hold the UI thread until the manager's flag has gone with it.
    std::weak_ptr<nbase::WeakFlag> flag = manager->GetWeakFlag();
    std::promise<void> entered;
    ASSERT_TRUE(PostToUi(hwnd, [&entered, flag] {
        entered.set_value();
        while (!flag.expired()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }));
    entered.get_future().wait();
    CancelCycleConfParam cancel{};
    EXPECT_EQ(manager->CancelCycleConf(&cancel), 0);
    manager.reset();
    EXPECT_EQ(recorder.Count(), 0u);
}

}  // namespace
