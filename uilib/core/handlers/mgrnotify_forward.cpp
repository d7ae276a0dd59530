// Notifications passed on to their owners: the pair-link service, the data conference, the
// plug-in channel and the host. Owners that this library does not have yet (the pair-link code
// service, the plug-in channel) leave their handlers with the entry line only.

#include <string>

#include "handlers/msg_handler_core.h"
#include "handlers/native_sdk_msg_handler.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/log/ui_logger.h"

void NativeSdkMsgHandler::HandlePairUniversalInfoNotify(const KIVSDK::tagPairUniversalInfo& /*info*/) {
    LOG_INFO << "HandlePairUniversalInfoNotify";
}

void NativeSdkMsgHandler::HandlePairedOrCanceledNotify(const KIVSDK::tagPairEventInfo& /*info*/) {
    LOG_INFO << "HandlePairedOrCanceledNotify";
}

void NativeSdkMsgHandler::HandlePairRequestNotify(const KIVSDK::tagPairReqInfo& /*info*/) {
    LOG_INFO << "HandlePairRequestNotify";
}

void NativeSdkMsgHandler::HandleDataConfLeaveNotify() {
    ErrorTipParam param = msg_handler::MakeToastParam("SHARE_RECONNECT");
    param.isToast = true;
    msg_handler::ShowToast(param);
}

void NativeSdkMsgHandler::HandleDataConfJoinNotify() { LOG_INFO << "HandleDataConfJoinNotify"; }

void NativeSdkMsgHandler::HandleUploadKeyLogNotify(const KIVSDK::tagUploadKeyLogInfo& /*info*/) {
    LOG_INFO << "HandleUploadKeyLogNotify";
}

void NativeSdkMsgHandler::HandleSiteInfoNotify(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                               const std::string& siteInfo) {
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc << ", siteInfo size = " << siteInfo.size();
}

void NativeSdkMsgHandler::HandleP2PConfRecordNotify(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                    KIVSDK::tagP2PConfRecordInfo& info) {
    LOG_INFO << "HandleP2PConfRecord result" << result << ", reasonDesc = " << reasonDesc;
    if (m_nativeConfServiceCbk == nullptr) {
        return;
    }
    KivHostSdk::tagP2PConfRecordInfo hostInfo{};
    hostInfo.startTime = info.startTime;
    hostInfo.endTime = info.endTime;
    hostInfo.startTimeStamp = info.startTimeStamp;
    hostInfo.endTimeStamp = info.endTimeStamp;
    hostInfo.isCallOut = info.isCallOut;
    hostInfo.callType = info.callType;
    hostInfo.isCallEstablished = info.isCallEstablished;
    m_nativeConfServiceCbk->OnP2PConfRecordNotify(static_cast<::tagSDKERR>(result), reasonDesc, hostInfo);
}
