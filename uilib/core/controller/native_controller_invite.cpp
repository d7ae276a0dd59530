// Calling attendees into the running meeting. A refusal goes to the host at once; the core SDK
// reports the outcome of each call later through its add-attendee callbacks.
#include <cstdint>
#include <list>
#include <memory>
#include <new>
#include <sstream>
#include <string>

#include "Src/dialogs/msg_box.h"
#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "include/INativeConfServiceCallback.h"
#include "safebnd.h"

using KIVSDK::KivNativeSDK;
using native_controller_detail::MaskDefault;
using native_controller_detail::MaskFirst;
using native_controller_detail::MaskLong;
using native_controller_detail::NameOf;

namespace {
constexpr int kBuildFailed = 1;
constexpr int32_t kThirdAccountIsNumber = 1;

// The caller's record as it came, texts masked for the log.
void Describe(std::ostringstream& out, const KIVSDK::tagAttendeeBaseInfo& a) {
    out << "{ name = " << MaskFirst(NameOf(a.name)) << ", aliasCN = " << MaskFirst(NameOf(a.aliasCN))
        << ", aliasEN = " << MaskFirst(NameOf(a.aliasEN)) << ", extendedField = " << NameOf(a.extendedField).size()
        << ", number = " << MaskLong(NameOf(a.number)) << ", thirdAccount = " << MaskDefault(NameOf(a.thirdUserId))
        << ", accountId = " << MaskDefault(NameOf(a.accountId)) << ", thirdAccountStatus = " << a.thirdAccountStatus
        << ", corpId = " << MaskDefault(NameOf(a.orgId)) << ", type = " << a.type << " }";
}

// The external account the core SDK calls: the number itself when it is one; none when a number
// is given; otherwise the caller's own.
void SetThirdAccount(KIVSDK::tagAttendeeBaseInfo& out, const KIVSDK::tagAttendeeBaseInfo& in) {
    int ret = 0;
    if (in.thirdAccountStatus == kThirdAccountIsNumber) {
        ret = strcpy_s(out.thirdUserId, sizeof out.thirdUserId, NameOf(in.number).c_str());
    } else if (in.number[0] != '\0') {
        ret = strcpy_s(out.thirdUserId, sizeof out.thirdUserId, "");
    }
    if (ret != 0) {
        LOG_WARN << "strcpy_s error";
    }
}
}  // namespace

void NativeController::ResetAddAttendeeFailMsgBox() {
    // A new invitation's failure is told even when an earlier one was told moments ago.
    ForgetMsgBoxKeys({kAddAttendeeFailBoxKey});
}

int NativeController::ConfAddMember(const std::list<KIVSDK::tagAttendeeBaseInfo>& attendees) {
    ResetAddAttendeeFailMsgBox();
    const size_t count = attendees.size();
    constexpr size_t kRecordSize = sizeof(KIVSDK::tagAttendeeBaseInfo);
    std::unique_ptr<KIVSDK::tagAttendeeBaseInfo[]> array;
    // The core SDK sizes the array with 32 bits.
    if (count <= UINT32_MAX / kRecordSize) {
        array.reset(new (std::nothrow) KIVSDK::tagAttendeeBaseInfo[count]);
    }
    if (!array) {
        LOG_ERR << "new KIV_SDK_NAMESPACE::AttendeeBaseInfo error!";
        return kBuildFailed;
    }
    KIVSDK::tagAddAttendeeParam param;
    const size_t bytes = count * kRecordSize;
    if (memset_s(&param, sizeof param, 0, sizeof param) != 0 || memset_s(array.get(), bytes, 0, bytes) != 0) {
        LOG_ERR << "memset_s error";
    }
    param.numOfAttendee = static_cast<uint32_t>(count);
    param.attendees = array.get();

    std::ostringstream description;
    size_t i = 0;
    for (const KIVSDK::tagAttendeeBaseInfo& attendee : attendees) {
        array[i] = attendee;
        SetThirdAccount(array[i], attendee);
        Describe(description, attendee);
        ++i;
    }
    LOG_INFO << description.str();

    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, AddAttendee, &param);
    LOG_INFO << " ui2sdk "
             << "GetConfCtrlApi()->AddAttendee "
             << ", numOfAttendee = " << count << ", result = " << result;
    if (result != 0) {
        if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
            host->OnAddAttendeeResult(static_cast<uint32_t>(result), "");
        }
    }
    return result;
}
