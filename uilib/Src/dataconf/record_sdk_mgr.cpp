#include "Src/dataconf/record_sdk_mgr.h"

#include "controller/sdk_call.h"
#include "infra/log/ui_logger.h"

int RecordSdkMgr::QueryHistoryConfRecordFile(const std::string& confUuid) {
    LOG_INFO << "start";
    const int code =
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, QueryHistoryConfRecordFile, confUuid.c_str());
    LOG_INFO << " ui2sdk "
             << "GetConfMgrApi()->QueryHistoryConfRecordFile "
             << ", confUuid = " << confUuid << ", result = " << code;
    return code;
}
