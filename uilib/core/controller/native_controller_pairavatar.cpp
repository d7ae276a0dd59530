// The pairing code's pair server and the host reports of paired devices and changed avatars.
#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "features/feature_item_avatar.h"
#include "include/INativeConfServiceCallback.h"
#include "state/conf_state.h"

using KIVSDK::KivPrivateNativeSDK;

namespace {
// The pair server's first argument, which only the core SDK reads.
constexpr int kPairServerMode = 0;
}  // namespace

int NativeController::InitPairServer(int32_t maxNum, int32_t second) {
    const int result =
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, InitPairServer, kPairServerMode, maxNum, second);
    LOG_INFO << " ui2sdk "
             << "GetConfMgrApi()->InitPairServer "
             << ", maxNum = " << maxNum << ", ret = " << result;
    return result;
}

int NativeController::UnInitPairServer() {
    const int result = CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, UninitPairServer);
    LOG_INFO << " ui2sdk "
             << "GetConfMgrApi()->UninitPairServer, ret=" << result;
    return result;
}

void NativeController::PairLinkListNotifyToHost(const tagKivPairLinkListInfo& info) {
    if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
        host->OnPairLinkListNotify(info);
    }
}

void NativeController::ReportContactAvatarChanged(const std::string& key) {
    INativeConfServiceCallback* host = GetNativeConfServiceCbk();
    if (host == nullptr) {
        return;
    }
    const ConfState::AvatarInfo record = ConfState::GetInstance()->GetAvatarInfo(key, "");
    host->OnContactAvatarChanged(tagKivContactAvatarInfo{avatar_record::Number(record),
                                                         avatar_record::ThirdUserId(record),
                                                         avatar_record::UserUuid(record),
                                                         avatar_record::ShownPath(record)});
}
