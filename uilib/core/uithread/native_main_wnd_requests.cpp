// Requests of the host's threads that carry a copy of the caller's record, or wait for the
// handler, onto the UI thread: joining, creating, booking, devices, sharing and queries.
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#include "infra/async/async_manager.h"
#include "infra/log/ui_logger.h"
#include "uithread/request_copies.h"
#include "win32_errors.h"
#include "win32_ui.h"
#include "windows.h"

using native_request::CopyOf;
using native_request::CopyText;
using native_request::DeepCopyBooking;
using native_request::WipedCopy;

int NativeMainWndManager::JoinConfById(const JoinConfByIdInfo* info) {
    LOG_INFO << "start";
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    JoinConfByIdInfo* copy = info != nullptr ? CopyOf(info) : nullptr;
    if (copy == nullptr) {
        LOG_WARN << "new param error!";
        return 1;
    }
    const bool posted = PostOwned(hwnd, WM_NATIVE_JOIN_CONF_BY_ID, 0, reinterpret_cast<LPARAM>(copy));
    LOG_INFO << "end";
    return posted ? 0 : 1;
}

#define NATIVE_PLAIN_JOIN(method, Record, message)          \
    int NativeMainWndManager::method(const Record* param) { \
        if (!IsMainWndLive()) {                             \
            LOG_ERR << "mainHWND_ is invalid window";       \
            return 1;                                       \
        }                                                   \
        LOG_INFO << "start";                                \
        PostRecordCopy(message, param, 0);                  \
        return 0;                                           \
    }

NATIVE_PLAIN_JOIN(JoinConfByLink, tagConfJoinByLinkParam, WM_NATIVE_JOIN_CONF_BY_LINK)
NATIVE_PLAIN_JOIN(JoinConfByRandom, tagConfJoinByRandomParam, WM_NATIVE_JOIN_CONF_BY_RANDOM)
NATIVE_PLAIN_JOIN(JoinNonceConfByLink, tagNonceJoinConfParam, WM_NATIVE_JOIN_NONCE_CONF_BY_LINK)
NATIVE_PLAIN_JOIN(AnonymousJoinConf, tagAnonymousJoinConfParam, WM_NATIVE_ANONYMOUS_JOIN_CONF)
#undef NATIVE_PLAIN_JOIN

// ---- Task requests: the closure keeps its own copy and sends it from the UI thread ----

int NativeMainWndManager::CheckAnonymousJoinConf(const tagAnonymousJoinConfParam* param) {
    LOG_INFO << "start";
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    if (param != nullptr) {
        PostSendTask(hwnd, WM_NATIVE_CHECK_ANONYMOUS_JOIN_CONF, *param, 0);
    }
    LOG_INFO << "end";
    return 0;
}

int NativeMainWndManager::AnonymouseJoinConfByVerifyCode(const std::string& verifyCode, int autoRegMode) {
    LOG_INFO << "start";
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    auto code = native_request::WipedText(verifyCode);
    PostWeakTask([hwnd, code, autoRegMode] {
        SendMessageW(hwnd, WM_NATIVE_ANONYMOUS_JOIN_BY_VERIFY_CODE, reinterpret_cast<WPARAM>(code.get()),
                     static_cast<LPARAM>(autoRegMode));
    });
    LOG_INFO << "end";
    return 0;
}

int NativeMainWndManager::OneKeyJoinConf(const OneKeyJoinConfInfo* info) {
    LOG_INFO << "start";
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    if (info != nullptr) {
        auto copy = WipedCopy(*info);
        PostWeakTask([hwnd, copy] {
            SendMessageW(hwnd, WM_NATIVE_ONE_KEY_JOIN_CONF, reinterpret_cast<WPARAM>(copy.get()), 0);
            LOG_INFO << "end";
        });
    }
    return 0;
}

int NativeMainWndManager::CancelCycleConf(const CancelCycleConfParam* param) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    if (param != nullptr) {
        PostSendTask(hwnd, WM_NATIVE_CANCEL_CYCLE_CONF, *param, 0);
    }
    LOG_INFO << "end";
    return 0;
}

int NativeMainWndManager::CancelSubCycleConf(const CancelSubCycleConfParam* param) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    if (param != nullptr) {
        PostSendTask(hwnd, WM_NATIVE_CANCEL_SUB_CYCLE_CONF, *param, 0);
    }
    LOG_INFO << "end";
    return 0;
}

int NativeMainWndManager::ModifySubCycleConf(const ModifySubCycleConfParam* param) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    if (param != nullptr) {
        PostSendTask(hwnd, WM_NATIVE_MODIFY_SUB_CYCLE_CONF, *param, 0);
    }
    LOG_INFO << "end";
    return 0;
}

int NativeMainWndManager::ChangeVmrInfo(const ChangeVmrInfoParam* param) {
    const HWND hwnd = LiveMainWnd();
    if (hwnd == nullptr) {
        return 1;
    }
    if (param != nullptr) {
        PostSendTask(hwnd, WM_NATIVE_CHANGE_VMR_INFO, *param, 0);
    }
    return 0;
}

int NativeMainWndManager::ReportUserSetting(const NativeUserSettingReport* setting) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    LOG_INFO << "start";
    if (setting != nullptr) {
        PostSendTask(hwnd, WM_NATIVE_REPORT_USER_SETTING, *setting, 0);
    }
    return 0;
}

void NativeMainWndManager::PostResponse(const NativeUserInfoResponse* response) {
    const HWND hwnd = LiveMainWnd();
    if (hwnd == nullptr || response == nullptr) {
        return;
    }
    PostSendTask(hwnd, WM_NATIVE_RESPONSE, *response, 0);
}

// ---- Create and call ----

int NativeMainWndManager::CreateConference(const ConfWindowOption* option, const CreateConfInfo* info) {
    LOG_INFO << "start";
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    // A copy that cannot be made travels as null; the handler takes its failure path.
    ConfWindowOption* optionCopy = option != nullptr ? CopyOf(option) : nullptr;
    CreateConfInfo* infoCopy = info != nullptr ? native_request::DeepCopyCreate(info) : nullptr;
    const bool posted = PostOwned(hwnd, WM_NATIVE_CREATE_CONFERENCE, reinterpret_cast<WPARAM>(optionCopy),
                                  reinterpret_cast<LPARAM>(infoCopy));
    LOG_INFO << "end";
    return posted ? 0 : 1;
}

void NativeMainWndManager::CkStartP2pConf(const CreateConfInfo* info, int* result) {
    LOG_INFO << "start";
    if (result != nullptr) {
        *result = 0;
    }
    const HWND hwnd = LiveMainWnd();
    bool posted = false;
    if (hwnd == nullptr) {
        LOG_ERR << "mainHWND_ is invalid window";
    } else {
        CreateConfInfo* copy = info != nullptr ? native_request::DeepCopyCreate(info) : nullptr;
        posted = PostOwned(hwnd, WM_NATIVE_CK_START_P2P_CONF, reinterpret_cast<WPARAM>(copy), 0);
    }
    if (!posted && result != nullptr) {
        *result = 1;
    }
    LOG_INFO << "end";
}

int NativeMainWndManager::AddAttendee(AttendeeBaseInfo* attendees, int count) {
    LOG_INFO << "start";
    const HWND hwnd = LiveMainWnd();
    if (hwnd == nullptr) {
        LOG_ERR << "mainHWND_ is invalid window";
        // The array was handed over with the call; nobody else will free it.
        delete[] attendees;
        return 1;
    }
    const bool posted =
        PostOwned(hwnd, WM_NATIVE_ADD_ATTENDEE, reinterpret_cast<WPARAM>(attendees), static_cast<LPARAM>(count));
    LOG_INFO << "end";
    return posted ? 0 : 1;
}

int NativeMainWndManager::QuitConfAndCall() {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    LOG_INFO << "start";
    PostMessageW(hwnd, WM_NATIVE_CLOSE_CONF_AND_CALL, 0, 0);
    return 0;
}

int NativeMainWndManager::SetLeaveOrEndConf(uint16_t isEnd, bool isExit) {
    if (const HWND hwnd = LiveMainWnd()) {
        PostMessageW(hwnd, WM_NATIVE_LEAVE_MEETING, static_cast<WPARAM>(isEnd), 0);
    }
    auto notify = [this](bool end, bool exit) {
        return m_hooks.notifyLeaveOrEndConf ? m_hooks.notifyLeaveOrEndConf(end, exit) : 0;
    };
    if (m_hooks.withoutMainFrame && m_hooks.withoutMainFrame()) {
        return notify(isEnd != 0, isExit);
    }
    const HWND frame = m_hooks.frameWorkHwnd ? m_hooks.frameWorkHwnd() : nullptr;
    if (frame != nullptr && IsWindow(frame)) {
        return 1;
    }
    // Without a frame window the core SDK is told to leave, never to end.
    return notify(false, isExit);
}

// ---- Booking: deep copies handed to AsyncManager with their release ----

template <class Record>
int NativeMainWndManager::MustPostBooking(UINT message, const Record* param, const char* allocWarning, bool logStart) {
    if (logStart) {
        LOG_INFO << "start";
    }
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    Record* copy = param != nullptr ? DeepCopyBooking(param) : nullptr;
    if (copy == nullptr) {
        LOG_WARN << allocWarning;
        return 1;
    }
    AsyncManager::GetInstance()->MustPostMessage(hwnd, message, reinterpret_cast<WPARAM>(copy), 0,
                                                 [this, message](WPARAM w) { ReleaseDropped(message, w, 0); });
    LOG_INFO << "end";
    return 0;
}

int NativeMainWndManager::BookConf(const BookConfParam* param) {
    return MustPostBooking(WM_NATIVE_BOOK_CONF, param, "new pbookConfInfo  error!", true);
}

int NativeMainWndManager::BookCtdConf(const BookConfParam* param) {
    return MustPostBooking(WM_NATIVE_BOOK_CTD_CONF, param, "new pbookConfInfo  error!", true);
}

int NativeMainWndManager::BookCycleConf(const CycleConfParam* param) {
    return MustPostBooking(WM_NATIVE_BOOK_CYCLE_CONF, param, "new pbookCycleConfParam  error!", false);
}

int NativeMainWndManager::ModifyConf(const EditConfParam* param) {
    return MustPostBooking(WM_NATIVE_MODIFY_CONF, param, "new pmodifyConfInfo  error!", true);
}

int NativeMainWndManager::ModifyCycleConf(const ModifyCycleConfParam* param) {
    return MustPostBooking(WM_NATIVE_MODIFY_CYCLE_CONF, param, "new pmodifyParam  error!", false);
}

void NativeMainWndManager::CancelConf(const std::string& confId, bool flag) {
    const HWND hwnd = LiveMainWnd();
    if (hwnd == nullptr) {
        return;
    }
    if (std::string* copy = CopyText(confId)) {
        PostOwned(hwnd, WM_NATIVE_CK_DEL_CONF_REQ, reinterpret_cast<WPARAM>(copy), flag ? 1 : 0);
    }
}

// ---- Devices ----

int NativeMainWndManager::CkConfSetDeviceIndex(const int* deviceType, const int* deviceIndex) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    LOG_INFO << "START";
    PostMessageW(hwnd, WM_NATIVE_SET_DEVICE_INDEX, static_cast<WPARAM>(deviceType != nullptr ? *deviceType : 0),
                 static_cast<LPARAM>(deviceIndex != nullptr ? *deviceIndex : 0));
    LOG_INFO << "end";
    return 0;
}

int NativeMainWndManager::CkConfSetDeviceVolume(const int* deviceType, int volume) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    PostMessageW(hwnd, WM_NATIVE_SET_DEVICE_VOLUME, static_cast<WPARAM>(deviceType != nullptr ? *deviceType : 0),
                 static_cast<LPARAM>(volume));
    return 0;
}

bool NativeMainWndManager::IsPluginMode() const { return m_hooks.isPluginMode && m_hooks.isPluginMode(); }

int NativeMainWndManager::GetDeviceVolume(const int* deviceType, int* volume) {
    const HWND hwnd = LiveMainWnd();
    if (hwnd == nullptr) {
        return 0;
    }
    const WPARAM type = static_cast<WPARAM>(deviceType != nullptr ? *deviceType : 0);
    if (IsPluginMode()) {
        const LRESULT result = SendMessageW(hwnd, WM_NATIVE_GET_DEVICE_VOLUME, type, 0);
        if (volume != nullptr) {
            *volume = static_cast<int>(result);
        }
    } else {
        PostMessageW(hwnd, WM_NATIVE_GET_DEVICE_VOLUME, type, 0);
    }
    return 0;
}

void NativeMainWndManager::QueryDeviceList(UINT message, void* list, int* result) {
    const HWND hwnd = LiveMainWnd();
    if (hwnd == nullptr) {
        return;
    }
    if (IsPluginMode()) {
        SendMessageW(hwnd, message, reinterpret_cast<WPARAM>(list), reinterpret_cast<LPARAM>(result));
    } else {
        AsyncManager::GetInstance()->MustPostMessage(hwnd, message, 0, 0);
    }
}

void NativeMainWndManager::GetMicDevice(std::vector<KIVSDK::tagMicDetailInfo>* list, int* result) {
    QueryDeviceList(WM_NATIVE_GET_MIC_DEVICE, list, result);
}

void NativeMainWndManager::GetSpeakerDevice(std::vector<KIVSDK::tagSpkDetailInfo>* list, int* result) {
    QueryDeviceList(WM_NATIVE_GET_SPK_DEVICE, list, result);
}

void NativeMainWndManager::GetCameraDevice(std::vector<KIVSDK::tagCameraDetailInfo>* list, int* result) {
    QueryDeviceList(WM_NATIVE_GET_CAMERA_DEVICE, list, result);
}

int NativeMainWndManager::CkConfStartPlayFile(int loopCount, const std::string& filePath, int* result) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    std::string* copy = CopyText(filePath);
    if (copy == nullptr) {
        return 1;
    }
    if (IsPluginMode()) {
        const LRESULT handled =
            SendOwned(hwnd, WM_NATIVE_START_PLAY_FILE, reinterpret_cast<WPARAM>(copy), static_cast<LPARAM>(loopCount));
        if (result != nullptr) {
            *result = static_cast<int>(handled);
        }
    } else {
        PostOwned(hwnd, WM_NATIVE_START_PLAY_FILE, reinterpret_cast<WPARAM>(copy), static_cast<LPARAM>(loopCount));
    }
    return 0;
}

// ---- Sharing and in-meeting switches ----

int NativeMainWndManager::StartShare(const void* shareParam) {
    LOG_INFO << "start";
    const HWND hwnd = LiveMainWnd();
    if (hwnd == nullptr) {
        return 1;
    }
    const int result =
        static_cast<int>(SendMessageW(hwnd, WM_NATIVE_START_SHARE, reinterpret_cast<WPARAM>(shareParam), 0));
    if (result != 0 && m_hooks.startShareResult) {
        m_hooks.startShareResult(result);
    }
    return result;
}

void NativeMainWndManager::StopShare() {
    LOG_INFO << "start";
    const HWND hwnd = LiveMainWnd();
    if (hwnd == nullptr) {
        return;
    }
    // The meeting state belongs to the UI thread: the reset runs there, ahead of message 2220.
    PostWeakTask([hwnd] {
        ConfState::GetInstance()->SetStartSharingState(0, 4);
        PostMessageW(hwnd, WM_NATIVE_STOP_SHARE, 0, 0);
    });
}

int NativeMainWndManager::SetSelfNameInConf(const std::string& name) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    LOG_INFO << "start";
    if (std::string* copy = CopyText(name)) {
        PostOwned(hwnd, WM_NATIVE_SET_SELF_NAME_IN_CONF, reinterpret_cast<WPARAM>(copy), 0);
    }
    return 0;
}

// ---- Queries ----

void NativeMainWndManager::GetConfInfo(const std::string& confId) {
    const HWND hwnd = LiveMainWnd();
    if (hwnd == nullptr) {
        return;
    }
    if (std::string* copy = CopyText(confId)) {
        PostOwned(hwnd, WM_NATIVE_CK_GET_CONF_INFO, reinterpret_cast<WPARAM>(copy), 0);
    }
}

int NativeMainWndManager::PostHistoryQuery(UINT message, const HistoryConfQueryParam* param) {
    const HWND hwnd = LiveMainWnd();
    if (hwnd == nullptr) {
        return 1;
    }
    if (param != nullptr) {
        if (HistoryConfQueryParam* copy = CopyOf(param)) {
            PostOwned(hwnd, message, reinterpret_cast<WPARAM>(copy), 0);
        }
    }
    return 0;
}

int NativeMainWndManager::QueryHistoryConfList(const HistoryConfQueryParam* param) {
    if (!IsMainWndLive()) {
        LOG_ERR << "mainHWND_ is invalid window";
        return 1;
    }
    LOG_INFO << "start";
    return PostHistoryQuery(WM_NATIVE_QUERY_HISTORY_CONF_LIST, param);
}

int NativeMainWndManager::QueryLocalHistoryConfList(const HistoryConfQueryParam* param) {
    if (!IsMainWndLive()) {
        LOG_ERR << "mainHWND_ is invalid window";
        return 1;
    }
    LOG_INFO << "start";
    return PostHistoryQuery(WM_NATIVE_QUERY_LOCAL_HISTORY_CONF_LIST, param);
}

int NativeMainWndManager::PostUuidQuery(UINT message, const std::string& confUuid) {
    const HWND hwnd = LiveMainWnd();
    if (hwnd == nullptr) {
        return 1;
    }
    if (std::string* copy = CopyText(confUuid)) {
        LOG_INFO << "tmpConfUuid = " << *copy;
        PostOwned(hwnd, message, reinterpret_cast<WPARAM>(copy), 0);
    }
    return 0;
}

int NativeMainWndManager::QueryHistoryConfAttendee(const std::string& confUuid) {
    if (!IsMainWndLive()) {
        LOG_ERR << "mainHWND_ is invalid window";
        return 1;
    }
    LOG_INFO << "conf_uuid = " << confUuid;
    return PostUuidQuery(WM_NATIVE_QUERY_HISTORY_CONF_ATTENDEE, confUuid);
}

int NativeMainWndManager::QueryHistoryConfRecordFile(const std::string& confUuid) {
    if (!IsMainWndLive()) {
        LOG_ERR << "mainHWND_ is invalid window";
        return 1;
    }
    LOG_INFO << "conf_uuid = " << confUuid;
    return PostUuidQuery(WM_NATIVE_QUERY_HISTORY_CONF_RECORD_FILE, confUuid);
}

// ---- Window requests used inside the library ----

void NativeMainWndManager::UninitVideoFrame(void* frame) {
    NATIVE_REQUIRE_MAIN_WND(hwnd, );
    AsyncManager::GetInstance()->MustPostMessage(hwnd, WM_NATIVE_UNINIT_VIDEO_FRAME, reinterpret_cast<WPARAM>(frame),
                                                 0);
}

void NativeMainWndManager::SetLayout(WPARAM first, LPARAM second) {
    if (const HWND hwnd = LiveMainWnd()) {
        SendMessageW(hwnd, WM_NATIVE_SET_LAYOUT, first, second);
    }
}

int NativeMainWndManager::CreateVideoFrame(const NATIVE_S_INITINFO* initInfo, int value) {
    LOG_INFO << "start";
    NATIVE_REQUIRE_MAIN_WND(hwnd, 1);
    NATIVE_S_INITINFO* copy = initInfo != nullptr ? CopyOf(initInfo) : new (std::nothrow) NATIVE_S_INITINFO{};
    if (copy == nullptr) {
        LOG_WARN << "new NATIVE_S_INITINFO error!";
        return 1;
    }
    const int ret = static_cast<int>(
        SendOwned(hwnd, WM_NATIVE_CREATE_VIDEO_FRAME, reinterpret_cast<WPARAM>(copy), static_cast<LPARAM>(value)));
    LOG_INFO << "end ret = " << ret;
    return ret;
}
