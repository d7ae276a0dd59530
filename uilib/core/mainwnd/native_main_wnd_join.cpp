// Handlers that start a meeting: the joins, the instant create, and the frame once a join
// has been accepted.

#include <chrono>
#include <cstring>

#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/config/app_config.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "mainwnd/request_owner.h"
#include "safebnd.h"
#include "state/conf_state.h"
#include "uithread/native_request_records.h"
#include "util/tools.h"
#include "windows.h"

using native_main_wnd_detail::Request;
using native_main_wnd_detail::SecretRequest;
using native_main_wnd_detail::TakeRequest;
using native_main_wnd_detail::TakeSecretRequest;

namespace {

constexpr int32_t kMediaTypeVideo = 1;
constexpr int32_t kAudioCellKind = 2;
// The link record's logged-in flag: 0 when the host is not logged in.
constexpr size_t kLinkLoggedInOffset = 4180;
static_assert(kLinkLoggedInOffset + sizeof(uint32_t) <= sizeof(KIVSDK::tagJoinConfByLinkParam));

using native_controller_detail::NameOf;

// The random-code record begins with the meeting id's field, which it lays out as bytes.
template <size_t N>
std::string TextOf(const uint8_t (&field)[N]) {
    const char* text = reinterpret_cast<const char*>(field);
    return std::string(text, strnlen(text, N));
}

// A create request and its attendee array (new[]), both freed on every path; the request is
// zeroed before it goes.
struct CreateRequestDeleter {
    void operator()(KIVSDK::tagCreateConfInfo* request) const {
        delete[] request->attendees;
        request->attendees = nullptr;
        native_main_wnd_detail::ClearingDeleter<KIVSDK::tagCreateConfInfo>()(request);
    }
};
using CreateRequest = std::unique_ptr<KIVSDK::tagCreateConfInfo, CreateRequestDeleter>;

int64_t WallClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

LRESULT NativeMainWnd::HandleConfMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NATIVE_JOIN_CONF_BY_ID:
            return OnJoinConfById(lParam);
        case WM_NATIVE_JOIN_CONF_BY_LINK:
            return OnJoinConfByLink(wParam);
        case WM_NATIVE_JOIN_CONF_BY_RANDOM:
            return OnJoinConfByRandom(wParam);
        case WM_NATIVE_JOIN_NONCE_CONF_BY_LINK:
            return OnJoinNonceConfByLink(wParam);
        case WM_NATIVE_ONE_KEY_JOIN_CONF:
            return OnOneKeyJoinConf(wParam);
        case WM_NATIVE_CREATE_CONFERENCE:
            return OnCreateConference(wParam, lParam);
        case WM_NATIVE_CK_START_P2P_CONF:
            return OnCkStartP2pConf(wParam);
        case kMsgCreateFrameWnd:
            return OnCreateFrameWnd();
        case WM_NATIVE_LEAVE_MEETING:
            return OnLeaveMeeting(wParam);
        case WM_NATIVE_CLOSE_CONF_AND_CALL:
            return OnCloseConfAndCall();
        case kMsgConfEndedNotify:
            return OnConfEndedNotify(wParam, lParam);
        case WM_NATIVE_ANONYMOUS_JOIN_CONF:
            return OnAnonymousJoinConf(wParam);
        case WM_NATIVE_CHECK_ANONYMOUS_JOIN_CONF:
            return OnCheckAnonymousJoinConf(wParam);
        case kMsgAnswerIncomingConf:
            NativeController::HandleIncomingConfAnswer(true);
            return 0;
        case WM_NATIVE_ANONYMOUS_JOIN_BY_VERIFY_CODE: {
            // Sent by a task that keeps the code.
            const auto* code = reinterpret_cast<const std::string*>(wParam);
            if (code == nullptr) {
                LOG_ERR << "verifyCode is nullptr";
                return 1;
            }
            return NativeController::AnonymouseJoinConfByVerifyCode(*code, static_cast<int32_t>(lParam));
        }
        case WM_NATIVE_CHECK_SLIDER_AND_REQUEST_VERIFY_CODE:
            return NativeController::CheckSliderAndRequestVerifyCode(static_cast<int32_t>(wParam),
                                                                     static_cast<int32_t>(lParam));
        case WM_NATIVE_CK_STOP_SHARE:
            return OnClickAnnotationBtn();
        case WM_NATIVE_CK_GET_CONF_INFO:
            return OnCkGetConfInfo(wParam);
        case WM_CONFSTATE_CHANGED:
            return OnConfStateChange(wParam, lParam);
        case WM_NATIVE_SET_IS_LOCK_MEETING:
            return OnSetIsLockMeeting(wParam);
        case WM_NATIVE_SET_SELF_NAME_IN_CONF:
            return OnSetSelfNameInConf(wParam);
        default:
            return 0;
    }
}

int NativeMainWnd::ProcessJoinConfInfo(uint32_t& isOpenMic, uint32_t& isOpenCam, char* nickName, size_t nickNameSize) {
    const bool inConf = ConfState::GetInstance()->IsInConf();
    const bool frameLive = m_confFrameWorkWnd.IsWindowLive();
    if (inConf || frameLive) {
        LOG_ERR << "IsInConf = " << inConf << ", ::IsWindow(frameHWND) = " << frameLive;
        if (INativeConfServiceCallback* cbk = NativeController::GetNativeConfServiceCbk()) {
            cbk->OnJoinConfResult(join_conf_state::GetPendingJoin().confId, kErrAlreadyInConf, "",
                                  ConfState::GetInstance()->GetIsP2pConf());
        }
        return kErrAlreadyInConf;
    }
    // The stored choices win over the host's.
    JoinDeviceState devices;
    LoadJoinDeviceState(devices);
    isOpenMic = static_cast<uint32_t>(devices.isMicOn);
    isOpenCam = static_cast<uint32_t>(devices.isCamOn);
    if (nickName != nullptr && nickNameSize > 0) {
        const std::string given(nickName, strnlen(nickName, nickNameSize));
        if (!given.empty()) {
            NativeController::SetSelfNameInConf(given);
        } else {
            const int ret = strcpy_s(nickName, nickNameSize, AppConfig::GetSelfName().c_str());
            if (ret != 0) {
                LOG_ERR << "secfunc fail, ret : " << ret;
            }
        }
    }
    return 0;
}

LRESULT NativeMainWnd::OnJoinConfById(LPARAM lParam) {
    auto request = TakeSecretRequest<KIVSDK::tagJoinConfByIdParam>(static_cast<uintptr_t>(lParam));
    if (!request) {
        LOG_ERR << "pConfId is nullptr";
        return 0;
    }
    const std::string confId = NameOf(request->confId);
    LOG_INFO << "confId: " << confId;
    join_conf_state::SetPendingJoin(JOIN_CONF_BY_ID, confId);
    if (ProcessJoinConfInfo(request->isOpenMic, request->isOpenCam, request->nickName, sizeof request->nickName) != 0) {
        return 1;
    }
    const int result = NativeController::JoinConfByConfId(request.get());
    INativeConfServiceCallback* cbk = NativeController::GetNativeConfServiceCbk();
    if (result != 0 && cbk != nullptr) {
        cbk->OnJoinConfResult(confId, static_cast<uint32_t>(result), "", ConfState::GetInstance()->GetIsP2pConf());
    }
    return result;
}

LRESULT NativeMainWnd::OnJoinConfByLink(WPARAM wParam) {
    LOG_INFO << "start";
    auto request = TakeSecretRequest<KIVSDK::tagJoinConfByLinkParam>(static_cast<uintptr_t>(wParam));
    if (!request) {
        LOG_ERR << "joinParam is nullptr";
        return 0;
    }
    uint32_t loggedIn = 0;
    std::memcpy(&loggedIn, reinterpret_cast<const unsigned char*>(request.get()) + kLinkLoggedInOffset,
                sizeof loggedIn);
    join_conf_state::SetPendingJoin(loggedIn != 0 ? JOIN_CONF_BY_LINK_LOGGED_IN : JOIN_CONF_BY_LINK_NOT_LOGGED_IN,
                                    NameOf(request->confId));
    if (ProcessJoinConfInfo(request->isMicOn, request->isCamOn, request->nickName, sizeof request->nickName) != 0) {
        return 1;
    }
    NativeController::JoinConfByLink(request.get());
    return 0;
}

LRESULT NativeMainWnd::OnJoinConfByRandom(WPARAM wParam) {
    LOG_INFO << "start";
    auto request = TakeSecretRequest<KIVSDK::tagJoinConfByRandomParam>(static_cast<uintptr_t>(wParam));
    if (!request) {
        LOG_ERR << "joinParam is nullptr";
        return 0;
    }
    // The record begins with the meeting id's field.
    join_conf_state::SetPendingJoin(JOIN_CONF_BY_RANDOM, TextOf(request->reserved1));
    if (ProcessJoinConfInfo(request->isMicOn, request->isCamOn, request->nickName, sizeof request->nickName) != 0) {
        return 1;
    }
    NativeController::JoinConfByRandom(request.get());
    return 0;
}

LRESULT NativeMainWnd::OnJoinNonceConfByLink(WPARAM wParam) {
    LOG_INFO << "start";
    auto request = TakeSecretRequest<KIVSDK::tagJoinConfByNonceParam>(static_cast<uintptr_t>(wParam));
    if (!request) {
        LOG_ERR << "joinParam is nullptr";
        return 0;
    }
    join_conf_state::SetPendingJoin(JOIN_CONF_BY_NONCE, NameOf(request->confId));
    if (ProcessJoinConfInfo(request->isMicOn, request->isCamOn, request->nickName, sizeof request->nickName) != 0) {
        return 1;
    }
    NativeController::NonceJoinConfByLink(request.get());
    return 0;
}

LRESULT NativeMainWnd::OnAnonymousJoinConf(WPARAM wParam) {
    LOG_INFO << "start";
    auto request = TakeSecretRequest<tagAnonymousJoinConfParam>(static_cast<uintptr_t>(wParam));
    if (!request) {
        LOG_ERR << "joinParam is nullptr";
        return 0;
    }
    auto record = PrepareAnonymousJoin(*request);
    if (record) {
        NativeController::AnonymousJoinConf(record.get());
    }
    return record ? 0 : 1;
}

LRESULT NativeMainWnd::OnCheckAnonymousJoinConf(WPARAM wParam) {
    LOG_INFO << "start";
    // Sent by a task that keeps (and clears) the record.
    auto* request = reinterpret_cast<tagAnonymousJoinConfParam*>(wParam);
    if (request == nullptr) {
        LOG_ERR << "joinParam is nullptr";
        return 1;
    }
    auto record = PrepareAnonymousJoin(*request);
    return record ? NativeController::CheckAnonymousJoinConf(record.get()) : 1;
}

native_main_wnd_detail::SecretRequest<KIVSDK::tagAnonymousJoinConfParam> NativeMainWnd::PrepareAnonymousJoin(
    KIVSDK::tagAnonymousJoinConfParam& request) {
    join_conf_state::SetPendingJoin(JOIN_CONF_ANONYMOUS, NameOf(request.confId));
    if (ProcessJoinConfInfo(request.isOpenMic, request.isCamOn, request.nickName, sizeof request.nickName) != 0) {
        return nullptr;
    }
    native_main_wnd_detail::SecretRequest<KIVSDK::tagAnonymousJoinConfParam> record(
        new KIVSDK::tagAnonymousJoinConfParam{});
    *record = request;
    return record;
}

LRESULT NativeMainWnd::OnOneKeyJoinConf(WPARAM wParam) {
    LOG_INFO << "start";
    // Sent synchronously: the record stays the sender's.
    auto* request = reinterpret_cast<KIVSDK::tagEnterConfParam*>(wParam);
    if (request == nullptr) {
        LOG_ERR << "joinParam is nullptr";
        return 0;
    }
    join_conf_state::SetPendingJoin(JOIN_CONF_ONE_KEY, NameOf(request->confId));
    if (ProcessJoinConfInfo(request->isOpenMic, request->isOpenCam, nullptr, 0) != 0) {
        return 1;
    }
    NativeController::OneKeyJoinConf(request);
    return 0;
}

LRESULT NativeMainWnd::OnCreateConference(WPARAM wParam, LPARAM lParam) {
    auto startInfo = TakeRequest<FrameStartInfo>(static_cast<uintptr_t>(wParam));
    CreateRequest request(reinterpret_cast<KIVSDK::tagCreateConfInfo*>(lParam));
    if (!startInfo || !request) {
        LOG_WARN << "invalid param.";
        NativeController::CreateConf(nullptr);
        return kErrCommonFailure;
    }
    // The stored device choices win over the host's.
    JoinDeviceState devices;
    LoadJoinDeviceState(devices);
    request->isMicOpen = static_cast<uint32_t>(devices.isMicOn);
    request->isSpkOpen = static_cast<uint32_t>(devices.isSpkOn);
    request->isCamOpen = static_cast<uint32_t>(devices.isCamOn);
    ConfState::GetInstance()->SetCameraOn(request->isCamOpen != 0 ? 1 : 0);
    join_conf_state::SetPendingJoin(JOIN_CONF_CREATE, "");
    if (request->mediaType != kMediaTypeVideo) {
        startInfo->cellKind = kAudioCellKind;
        startInfo->isVideo = 0;
    }
    // The frame is up before the core SDK is asked, so the meeting has a window to start in.
    CreatePreviewWnd(*startInfo);
    startInfo.reset();
    const int result = NativeController::CreateConf(request.get());
    if (result != 0) {
        m_confFrameWorkWnd.DestroyAllWnd();
    }
    return result;
}

LRESULT NativeMainWnd::OnCkStartP2pConf(WPARAM wParam) {
    CreateRequest request(reinterpret_cast<KIVSDK::tagCreateConfInfo*>(wParam));
    FrameStartInfo startInfo;
    startInfo.isConf = 1;
    startInfo.isP2PConf = 1;
    JoinDeviceState devices;
    if (request) {
        LoadJoinDeviceState(devices);
        request->isMicOpen = static_cast<uint32_t>(devices.isMicOn);
        request->isSpkOpen = static_cast<uint32_t>(devices.isSpkOn);
        request->isCamOpen = static_cast<uint32_t>(devices.isCamOn);
        startInfo.isVideo = devices.isCamOn != 0 ? 1 : 0;
        LOG_INFO << "OnCkStartP2pConf createType = " << 1 << ", confLen = " << request->confLen
                 << ", device.isCamOn = " << devices.isCamOn << ", device.isMicOn = " << devices.isMicOn
                 << ", device.isSpkOn = " << devices.isSpkOn
                 << ", confCommonParam.confMediaType = " << request->mediaType
                 << ", confCommonParam.subject = " << CTools::SafePrint(request->subject)
                 << ", confCommonParam.numOfAttendee = " << request->numOfAttendee
                 << ", confCommonParam.timezone = " << request->timeZone
                 << ", confCommonParam.promptLanguage = " << request->language
                 << ", confCommonParam.recordMode = " << request->recordType
                 << ", confCommonParam.isAutoRecord = " << request->isAutoRecord
                 << ", confCommonParam.confAllowJoinUser = " << request->callInRestriction;
        for (uint32_t i = 0; request->attendees != nullptr && i < request->numOfAttendee; ++i) {
            const KIVSDK::tagAttendeeBaseInfo& attendee = request->attendees[i];
            if (attendee.role == 0) {
                ConfState::GetInstance()->SetP2PPeerAttendee(attendee);
            }
            LOG_INFO << "OnCkStartP2pConf attendee name = " << CTools::SafePrint(attendee.name)
                     << ", number = " << CTools::SafePrint(attendee.number)
                     << ", thirdAccount = " << CTools::SafePrint(attendee.thirdUserId) << ", role = " << attendee.role
                     << ", type = " << attendee.type;
        }
    }
    // The frame and the two-party flag come first, request or not.
    CreatePreviewWnd(startInfo);
    ConfState::GetInstance()->SetIsP2PMode(true);
    if (!request) {
        LOG_ERR << "pCreateConfInfo is nullptr";
        return 0;
    }
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, StartP2PConf, request.get());
    NativeController::OpenSystemMic(devices.isMicOn != 0);
    if (result != 0) {
        m_confFrameWorkWnd.DestroyAllWnd();
    }
    return result;
}

LRESULT NativeMainWnd::OnCreateFrameWnd() {
    const int64_t start = WallClockMs();
    CreatePreviewWnd(join_conf_state::GetFrameStartInfo());
    NativeController::AddThresholdUtEvent(WallClockMs() - start, "CreatePreviewWndTimeSpent", "join_conf_time_span");
    return 0;
}
