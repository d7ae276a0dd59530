#include "Src/dataconf/data_conf_sdk_mgr.h"

#include "controller/sdk_call.h"
#include "infra/log/ui_logger.h"

int DataConfSdkMgr::StopDataShare() {
    const int result = static_cast<int>(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, StopDataShare));
    LOG_INFO << " ui2sdk StopDataShare result = " << result;
    return result;
}

int DataConfSdkMgr::GrantRemoteControlRightToAttendee(uint32_t userId, uint32_t isGrant) {
    const int result = static_cast<int>(
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, GrantRemoteControl, userId, isGrant));
    LOG_INFO << " ui2sdk GrantRemoteControl userId = " << userId << ", isGrant = " << isGrant
             << ", result = " << result;
    return result;
}

int DataConfSdkMgr::RejectRemoteControl(uint32_t userId) {
    const int result =
        static_cast<int>(CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfShareApi, RejectRemoteControl, userId));
    LOG_INFO << " ui2sdk RejectRemoteControl userId = " << userId << ", result = " << result;
    return result;
}
