// Tracking events, the user's reported settings, version, upgrade and upload queries, firewall
// check, department names and the results of log uploads.
#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>

#include "controller/native_controller.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/config/error_tip_param.h"
#include "infra/log/ui_logger.h"
#include "login/login_service.h"
#include "mainwnd/native_main_wnd.h"
#include "state/conf_state.h"
#include "util/tools.h"
#include "windows.h"

namespace {

constexpr int32_t kFrequentOperations = 211060003;
std::atomic<bool> g_createChatMenu{false};

template <class Record>
LRESULT ForwardOwned(WPARAM record, const char* missing, int (*call)(const Record*)) {
    std::unique_ptr<Record> owned(reinterpret_cast<Record*>(record));
    if (!owned) {
        LOG_ERR << missing;
        return 1;
    }
    return call(owned.get());
}

}  // namespace

bool NativeMainWnd::IsCreateChatMenuEnabled() { return g_createChatMenu.load(); }

LRESULT NativeMainWnd::OnStartEvent(WPARAM text) {
    std::unique_ptr<std::string> event(reinterpret_cast<std::string*>(text));
    if (!event) {
        LOG_ERR << "StartEvent nullptr ";
        return 1;
    }
    LoginService::StartEvent(*event);
    return 0;
}

LRESULT NativeMainWnd::OnFinishEvent(WPARAM text, LPARAM record) {
    std::unique_ptr<std::string> event(reinterpret_cast<std::string*>(text));
    std::unique_ptr<tagUtilSpecialParam> param(reinterpret_cast<tagUtilSpecialParam*>(record));
    if (!event || !param) {
        LOG_ERR << "FinishEvent nullptr ";
        return 1;
    }
    LoginService::FinishEvent(*event, param.get());
    return 0;
}

LRESULT NativeMainWnd::OnAddUserTrack(WPARAM record) {
    const LRESULT result =
        ForwardOwned<tagUtilSpecialParam>(record, "AddUserTrack nullptr ", &LoginService::AddUserTrack);
    return result == 1 ? 1 : 0;
}

LRESULT NativeMainWnd::OnReportUserSetting(WPARAM record) {
    const auto* report = reinterpret_cast<const NativeUserSettingReport*>(record);
    if (report == nullptr) {
        LOG_ERR << "userSetting is nullptr";
        return 0;
    }
    LOG_INFO << "start";
    if (report->hasDualScreen != 0) {
        NativeController::SetOtherinDataBase("IsDualScreenShare", std::to_string(report->dualScreen));
    }
    if (report->hasAutoAccept != 0) {
        NativeController::SetOtherinDataBase("IsAutoAccept", std::to_string(report->autoAccept));
    }
    if (report->hasCreateChat != 0) {
        g_createChatMenu.store(report->createChat != 0);
    }
    if (report->hasHowlingDetection != 0) {
        LOG_INFO << "DeviceHowlingDetection: " << (report->howlingDetection != 0 ? 1 : 0);
        KIVSDK::tagUserSettingInfo info{};
        info.hasDeviceHowlingDetection = 1;
        info.enableDeviceHowlingDetection = report->howlingDetection != 0 ? 1 : 0;
        NativeController::SetUserSettingInfo(info);
    }
    return 0;
}

LRESULT NativeMainWnd::OnFirewallDetect(WPARAM record, LPARAM value) {
    std::unique_ptr<tagLoginDetectServer> server(reinterpret_cast<tagLoginDetectServer*>(record));
    if (!server) {
        LOG_ERR << "FirewallDetect nullptr ";
        return 1;
    }
    return LoginService::FirewallDetect(static_cast<int32_t>(value), server.get());
}

LRESULT NativeMainWnd::OnQueryVersionInfo(WPARAM record) {
    return ForwardOwned<tagKivVersionInfo>(record, "QueryVersionInfo nullptr ", &LoginService::QueryVersionInfo);
}

LRESULT NativeMainWnd::OnDownloadUpgradeFile(WPARAM record) {
    return ForwardOwned<tagDownloadUpgradeInfo>(record, "DownloadUpgradeFile nullptr ",
                                                &LoginService::DownloadUpgradeFile);
}

LRESULT NativeMainWnd::OnRequestUploadInfo(WPARAM record) {
    return ForwardOwned<tagUploadInfo>(record, "RequestUploadInfo nullptr ", &LoginService::RequestUploadInfo);
}

LRESULT NativeMainWnd::OnGetDepartInfo(WPARAM id, LPARAM name) {
    LOG_INFO << "department info";
    std::unique_ptr<std::string> departId(reinterpret_cast<std::string*>(id));
    std::unique_ptr<std::string> departName(reinterpret_cast<std::string*>(name));
    if (departId && departName) {
        ConfState::GetInstance()->SetDepartInfo(*departName, *departId);
        departId.reset();
    }
    LOG_INFO << "departInfo"
             << " = " << static_cast<const void*>(departId.get());
    return 0;
}

LRESULT NativeMainWnd::OnFeedbackResult(WPARAM code, LPARAM isFeedback) {
    const auto result = static_cast<int32_t>(code);
    // Without a meeting frame the toast goes over the desktop (no owner).
    HWND owner = m_confFrameWorkWnd.IsWindowLive() ? m_confFrameWorkWnd.GetHWND() : nullptr;
    if (isFeedback != 0) {
        std::string key = result == 0 ? "LANG_NATIVE_FEEDBACK_SUCCESS" : "LANG_NATIVE_FEEDBACK_FAIL";
        if (result == kFrequentOperations) {
            key = "CONF_FREQUENT_OPERATIONS";
        }
        CTools::ShowToastWnd(ErrorTipParam(owner, key));
    } else if (result != 0) {
        CTools::ShowToastWnd(ErrorTipParam(owner, "LANG_NATIVE_COMPRESS_FAIL"));
    }
    return 0;
}

LRESULT NativeMainWnd::OnSendIncomingType(WPARAM type, LPARAM mode) {
    INativeConfServiceCallback* cbk = NativeController::GetNativeConfServiceCbk();
    const auto answerType = static_cast<tagKIVIncomingType>(type);
    const bool waiting = NativeController::GetConfIncomingCall().info.confHandle != 0;
    if (!waiting || type == 0) {
        if (cbk != nullptr) {
            cbk->OnSetIncomingAnswerResultNotify(1, answerType);
        }
        return 0;
    }
    if (cbk != nullptr) {
        cbk->OnSetIncomingAnswerResultNotify(0, answerType);
    }
    switch (mode) {
        case 1:
            NativeController::HandleIncomingConfAnswer(false);
            break;
        case 2:
            NativeController::HandleIncomingConfAnswer(true);
            break;
        default: {
            std::string autoAccept;
            NativeController::QueryOtherInDataBase("IsAutoAccept", autoAccept);
            if (std::atoi(autoAccept.c_str()) != 0) {
                PostMessageW(m_hWnd, kMsgAnswerIncomingConf, 0, 0);
            }
            // The incoming-call window with its prompt and ring is not built yet.
            LOG_INFO << "show incoming prompt";
            break;
        }
    }
    return 0;
}
