#include "uisdk/dv_js_notify.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

#include "controller/native_controller.h"
#include "infra/log/ui_logger.h"
#include "kiv_sdk.h"
#include "mainwnd/confend_call_end_info.h"

using native_controller_detail::NameOf;

namespace {

std::atomic<DVJsNotifyFunc> g_pfnNotifyUICallback{nullptr};
std::atomic<DVJsNotifyFunc> g_pfnDVJsNotify{nullptr};

std::mutex g_exportMutex;
dv_js_notify::ExportSink g_exportSink;

const std::map<int32_t, std::string>& NotifyNames() {
    static const std::map<int32_t, std::string> names = {
        {0, ""},
        {4, "notify_data_start_share"},
        {13, "notify_data_stop_share_app"},
        {15, "notify_data_stop_share"},
        {100, ""},
        {110, "notify_video_add_member"},
        {122, "notify_nativewnd_focus"},
        {113, "notify_video_query_userinfo"},
        {115, "notify_video_cpu_rate"},
        {120, "notify_video_aux_updatewnd"},
        {124, "notify_start_IM_chat"},
        {125, "notify_user_not_active"},
        {127, "notify_operate_browserhwnd"},
        {128, "notify_prompt_dialog_result"},
        {129, "notify_stop_watch_by_native"},
        {131, "notify_monitor_num"},
        {134, "notify_get_vmr_list_result"},
        {135, "notify_onf_list_change"},
        {136, "notify_get_conf_info_result"},
        {137, "notify_del_conf_result"},
        {133, "notify_feed_back"},
        {143, "notify_call_ended"},
        {144, "notify_call_incoming"},
        {146, "notify_conf_status_change"},
        {147, "notify_get_other_number"},
        {148, "notify_change_vmr_rseult"},
        {163, "notify_get_department_info"},
        {173, "notify_check_slider_and_request_verify_code"},
        {174, "notify_request_verify_code_or_get_slider"},
        {178, "notify_get_sbc_url"},
    };
    return names;
}

// The active function, or null when nothing may be sent.
DVJsNotifyFunc Active() { return g_pfnDVJsNotify.load(); }

}  // namespace

std::string GetNotifyName(int32_t notifyId) {
    const auto it = NotifyNames().find(notifyId);
    return it == NotifyNames().end() ? std::string("unkown notify") : it->second;
}

std::string BuildNotifyEnvelope(int32_t notifyId, const Json::Value& param) {
    Json::Value root;
    root["category"] = "nativewnd";
    root["notify"] = notifyId;
    root["description"] = GetNotifyName(notifyId);
    root["param"] = param;
    // Keys in byte order, a tab per level, non-ASCII as \u escapes and a closing line feed.
    return root.toStyledString();
}

void NotifyUICallback(int32_t notifyId, const Json::Value& param) {
    try {
        std::lock_guard<std::mutex> lock(g_exportMutex);
        if (!g_exportSink) {
            LOG_INFO << "NotifyUICallback"
                     << " g_pNativeWndService is null";
            return;
        }
        const std::string text = BuildNotifyEnvelope(notifyId, param);
        g_exportSink(text.data(), text.size());
    } catch (const std::exception& e) {
        LOG_ERR << "notify " << notifyId << " not queued: " << e.what();
    }
}

namespace dv_js_notify {

void RegisterNotifyFunction(DVJsNotifyFunc func) { g_pfnNotifyUICallback.store(func); }
DVJsNotifyFunc GetRegisteredNotifyFunction() { return g_pfnNotifyUICallback.load(); }
void ActivateRegisteredNotifyFunction() { g_pfnDVJsNotify.store(g_pfnNotifyUICallback.load()); }
DVJsNotifyFunc GetActiveNotifyFunction() { return Active(); }
void SetActiveNotifyFunction(DVJsNotifyFunc func) { g_pfnDVJsNotify.store(func); }

void SetExportSink(ExportSink sink) {
    std::lock_guard<std::mutex> lock(g_exportMutex);
    g_exportSink = std::move(sink);
}

void Send(int32_t notifyId, const Json::Value& param) {
    if (DVJsNotifyFunc notify = Active()) {
        notify(notifyId, param);
    }
}

}  // namespace dv_js_notify

namespace DVJsNotify {

void NotifyQueryUserInfo(uint32_t hwnd) {
    DVJsNotifyFunc notify = Active();
    if (notify == nullptr) {
        return;
    }
    LOG_INFO << "start";
    Json::Value param;
    param["hwnd"] = hwnd;
    notify(kNotifyQueryUserInfo, param);
}

void NotifyCallEndedNotify(const tagCallEndInfo& info) {
    DVJsNotifyFunc notify = Active();
    if (notify == nullptr) {
        return;
    }
    LOG_INFO << "start";
    const tagCallEndParty& other = OtherParty(info);
    Json::Value param;
    param["call_type"] = info.callType;
    param["display_name"] = other.displayName;
    param["callee_num"] = info.callee.number;
    param["caller_num"] = info.caller.number;
    param["start_time"] = static_cast<Json::Int64>(info.startTime);
    param["tel_num"] = other.number;
    param["account"] = other.account;
    param["call_id"] = info.callId;
    param["is_call_out"] = info.isCallOut;
    param["is_call_success"] = info.isCallSuccess;
    param["reason_code"] = info.reasonCode;
    notify(kNotifyCallEnded, param);
}

void NotifyIsInConf(bool inConf, uint32_t endReason, uint32_t confHandle, const std::string& confSubject,
                    const std::string& confId, const std::string& realConfId, const std::string& chairName) {
    DVJsNotifyFunc notify = Active();
    if (notify == nullptr) {
        return;
    }
    LOG_INFO << "start,isInfConf : " << inConf << ", endConfReason : " << endReason;
    Json::Value param;
    param["is_inconf"] = inConf;
    param["end_conf_reason"] = endReason;
    param["conf_subject"] = confSubject;
    param["conf_id"] = confId;
    param["real_conf_id"] = realConfId;
    param["conf_handle"] = confHandle;
    param["chairName"] = chairName;
    notify(kNotifyIsInConf, param);
}

void NotifyGetSbcUrl(const std::string& sbcUrl) {
    DVJsNotifyFunc notify = Active();
    if (notify == nullptr) {
        return;
    }
    LOG_INFO << "start";
    Json::Value param;
    param["sbc_url"] = sbcUrl;
    notify(kNotifyGetSbcUrl, param);
}

void NotifyVmrConflict(int32_t result, const KIVSDK::tagJoinConfFailedInfo& info) {
    DVJsNotifyFunc notify = Active();
    if (notify == nullptr) {
        return;
    }
    LOG_INFO << "start";
    Json::Value param;
    param["reason_code"] = result;
    param["confId"] = NameOf(info.confId);
    // The plug-in host rejoins with it; it is never logged.
    param["confPwd"] = NameOf(info.confPwd);
    param["confAccessNum"] = NameOf(info.accessNumber);
    param["isVideoConf"] = info.mediaType == static_cast<int32_t>(KIVSDK::CONF_MEDIA_VIDEO) ? 1u : 0u;
    param["advanceSet"]["is_open_cam"] = info.isOpenCam;
    param["advanceSet"]["is_open_mic"] = info.isOpenMic;
    param["advanceSet"]["is_open_spk"] = true;
    param["confServerType"] = info.confServerType;
    param["conflictConfId"] = NameOf(info.conflictConfId);
    param["conflictConfSubject"] = NameOf(info.conflictConfSubject);
    param["conflictConfOwnerName"] = NameOf(info.conflictConfOwnerName);
    param["isConflictConfOwner"] = info.isConflictConfOwner;
    notify(kNotifyVmrConflict, param);
}

}  // namespace DVJsNotify
