#include "callbacks/ar_assist_callbacks.h"

#include "callbacks/receiver_util.h"
#include "handlers/native_sdk_msg_handler.h"
#include "infra/log/ui_logger.h"

namespace KIVSDK {

void ConfArAssistResultCallback::OnStartArAssistResult(tagSDKERR result, int) {
    LOG_INFO << "OnStartArAssistResult, result: [" << result << "]";
}

void ConfArAssistNotifyCallback::OnSelfArAssistStateChanged(tagArAssistState state) {
    LOG_INFO << "OnSelfArAssistStateChanged, state: [" << state << "]";
}

void ConfArAssistNotifyCallback::OnConfArAssistStateChanged(tagArAssistState state) {
    LOG_INFO << "AR Assist State: [" << state << "]";
    if (!PostBound(*this, 0, kNoUserId, &NativeSdkMsgHandler::OnArAssistStateChanged, state)) {
        LOG_WARN << "new UICallback error!";
    }
}

}  // namespace KIVSDK
