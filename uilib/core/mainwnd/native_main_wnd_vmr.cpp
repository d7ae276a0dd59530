// Cancelling a booked meeting and the user's virtual meeting room: direct core-SDK calls whose
// outcome the host learns from the core SDK's later callbacks.

#include <cstring>
#include <string>

#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "include/INativeConfServiceCallback.h"
#include "include/KivUISdkRecords.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "mainwnd/request_owner.h"
#include "safebnd.h"
#include "util/tools.h"

using native_main_wnd_detail::TakeRequest;

namespace {

// The core SDK's copy of a room change; it holds the room passwords, so it is wiped on release.
struct VmrRecord {
    KIVSDK::tagModifyVmrParam record{};
    ~VmrRecord() { native_main_wnd_detail::ClearBytes(&record, sizeof record); }
};

}  // namespace

LRESULT NativeMainWnd::OnCkDelConfReq(WPARAM confId, LPARAM isForce) {
    LOG_INFO << "start";
    auto id = TakeRequest<std::string>(static_cast<uintptr_t>(confId));
    KIVSDK::tagCancelConfParam param{};
    int errors = 0;
    if (id) {
        errors += strcpy_s(param.confId, sizeof param.confId, id->c_str());
    }
    param.isForceCancel = isForce != 0 ? 1 : 0;
    if (errors != 0) {
        LOG_ERR << "secure func return err: " << errors;
    }
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, CancelConf, &param);
    LOG_INFO << " ui2sdk "
             << "GetConfMgrApi()->CancelConf "
             << ", confid = " << param.confId << ", isForceCancel = " << param.isForceCancel;
    if (result != 0) {
        LOG_ERR << "GetConfMgrApi()->CancelConf failed, result:" << result;
    }
    return result;
}

LRESULT NativeMainWnd::OnCkGetVmrList() {
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, QueryVmrInfo);
    LOG_INFO << " ui2sdk "
             << "GetConfMgrApi()->QueryVmrInfo "
             << ", result = " << result;
    if (result != 0) {
        LOG_ERR << "GetConfMgrApi()->QueryVmrInfo failed, result:" << result;
    }
    return result;
}

LRESULT NativeMainWnd::OnChangeVmrInfo(WPARAM request) {
    // Sent by a task that keeps and frees the request.
    const auto* param = reinterpret_cast<const KivSdkUi::ChangeVmrInfoParam*>(request);
    if (param == nullptr) {
        LOG_ERR << "vmr param is nullptr";
        return 1;
    }
    VmrRecord vmr;
    KIVSDK::tagModifyVmrParam& record = vmr.record;
    static_assert(sizeof record.vmrId == sizeof param->vmrId && sizeof record.vmrName == sizeof param->vmrName &&
                  sizeof record.chairPwd == sizeof param->chairPwd && sizeof record.guestPwd == sizeof param->guestPwd);
    std::memcpy(record.vmrId, param->vmrId, sizeof record.vmrId);
    std::memcpy(record.vmrName, param->vmrName, sizeof record.vmrName);
    std::memcpy(record.chairPwd, param->chairPwd, sizeof record.chairPwd);
    std::memcpy(record.guestPwd, param->guestPwd, sizeof record.guestPwd);
    // The caller's texts may fill their fields; the core SDK reads them as terminated texts.
    record.vmrId[sizeof record.vmrId - 1] = '\0';
    record.vmrName[sizeof record.vmrName - 1] = '\0';
    record.chairPwd[sizeof record.chairPwd - 1] = '\0';
    record.guestPwd[sizeof record.guestPwd - 1] = '\0';
    record.allowGuestStartConf = param->allowGuestStartConf;
    record.confAllowJoinUser = param->confAllowJoinUser;
    record.isOpenWaitingRoom = param->isOpenWaitingRoom;
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, ModifyVmrInfo, &record);
    LOG_INFO << " ui2sdk "
             << "GetConfMgrApi()->ModifyVmrInfo "
             << ", ret = " << result << ", confId = " << record.vmrId
             << ", vmrName = " << CTools::SafePrint(record.vmrName)
             << ", allowGuestStartConf = " << record.allowGuestStartConf;
    if (result != 0) {
        if (INativeConfServiceCallback* cbk = NativeController::GetNativeConfServiceCbk()) {
            cbk->OnChangeVmrInfoResult(static_cast<uint32_t>(result), "");
        }
    }
    return result;
}
