// The end of a meeting as the controller reports it: the ring, the chat, the host's room-conflict
// record, and the gateway address asked for by the plug-in host.

#include <array>

#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "handlers/mgrresult_host_records.h"
#include "include/INativeConfServiceCallback.h"
#include "uisdk/dv_js_notify.h"

using KIVSDK::KivPrivateNativeSDK;
using native_controller_detail::NameOf;

namespace {
constexpr int kPlayFileRing = 1;
constexpr size_t kSbcUrlSize = 256;
}  // namespace

int NativeController::GetSbcUrl() {
    LOG_INFO << "start get sbc url";
    std::array<char, kSbcUrlSize> url{};
    CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateNetworkApi, GetSvnUrl, url.data());
    url.back() = '\0';  // whatever the core SDK wrote, the text ends inside the buffer
    DVJsNotify::NotifyGetSbcUrl(url.data());
    return 0;
}

int NativeController::StopRing() {
    LOG_INFO << "start";
    return StopPlayFile(kPlayFileRing);
}

void NativeController::NotifyConfEndedToChat() {
    // The meeting's chat messages and the vote texts of its IM group are kept by the chat
    // managers, which this library does not hold yet: nothing remains to forget.
    LOG_INFO << "start";
}

void NativeController::NotifyJoinVmrConfConflictInfo(const KIVSDK::tagJoinConfFailedInfo& info) {
    if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
        host->OnJoinVmrConfConflictInfoNotify(mgrresult::ToHostJoinFailed(info));
    }
}
