// Booking meetings and cancelling recurring ones. Failures go to the host at once; successes
// arrive later from the core SDK's result callbacks.
#include <list>
#include <sstream>
#include <vector>

#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "include/INativeConfServiceCallback.h"

using KIVSDK::KivNativeSDK;
using KIVSDK::KivPrivateNativeSDK;
using native_controller_detail::MaskDefault;
using native_controller_detail::NameOf;

namespace {
// A null booking record.
constexpr int kNoRecord = -1;

void ReportBookFailure(int result) {
    INativeConfServiceCallback* host = NativeController::GetNativeConfServiceCbk();
    if (result == 0 || host == nullptr) {
        return;
    }
    host->OnBookConfResult(static_cast<uint32_t>(result), "", std::list<KivHostSdk::tagAttendeeBaseInfo>(),
                           KivHostSdk::tagConfDetail{});
}

// The fields both booking lines share, from the media type to the meeting room's id type.
std::string CommonFields(const KIVSDK::BookConfParam& r, bool withStamp) {
    std::ostringstream line;
    line << ", mediaType = " << r.mediaType << ", timeZone = " << r.timeZone << ", startTime = " << r.startTime;
    if (withStamp) {
        line << ", startTimeStamp = " << r.startTimeStamp;
    }
    line << ", confLen = " << r.confLen << ", subject = " << MaskDefault(NameOf(r.subject))
         << ", language = " << r.language << ", numOfAttendee = " << r.numOfAttendee
         << ", recordType = " << r.recordType << ", isSendSms = " << r.isSendSms << ", isSendEmail = " << r.isSendEmail
         << ", callInRestriction = " << r.callInRestriction << ", isSendCalendarNotify = " << r.isSendCalendarNotify
         << ", vmrFlag = " << r.vmrFlag << ", vmrId = " << NameOf(r.vmrId) << ", vmrIdType = " << r.vmrIdType;
    return line.str();
}
}  // namespace

int NativeController::BookConf(const KIVSDK::BookConfParam* param) {
    LOG_INFO << "start";
    int result = kNoRecord;
    if (param == nullptr) {
        LOG_ERR << "pBookConfInfo is nullptr";
    } else {
        result = CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, BookConf, param);
        LOG_INFO << " ui2sdk "
                 << "GetConfMgrApi()->BookConf "
                 << ", ret = " << result << CommonFields(*param, true)
                 << ", allowGuestStartConf = " << param->allowGuestStartConf
                 << ", allowGuestStartConfTime = " << param->allowGuestStartConfTime
                 << ", forbiddenScreenShots = " << param->forbiddenScreenShots
                 << ", concurrentParticipants = " << param->concurrentParticipants
                 << ", confResType = " << param->confResType << ", supportSummary = " << param->supportSummary
                 << ", defaultSummaryState = " << param->defaultSummaryState
                 << ", autoMuteMode = " << param->autoMuteMode
                 << ", hardTerminalAutoMuteMode = " << param->hardTerminalAutoMuteMode
                 << ", supportMultiShare = " << param->supportMultiShare
                 << ", supportWaterMark = " << param->supportWaterMark
                 << ", autoPublishSummary = " << param->autoPublishSummary
                 << ", supportDataGuardAudio = " << param->supportDataGuardAudio
                 << ", supportDataGuardVideo = " << param->supportDataGuardVideo;
    }
    ReportBookFailure(result);
    return result;
}

int NativeController::BookCtdConf(const KIVSDK::BookConfParam* param) {
    LOG_INFO << "start";
    if (param == nullptr) {
        // The request layer always passes its copy.
        LOG_ERR << "pBookConfInfo is nullptr";
        ReportBookFailure(kNoRecord);
        return kNoRecord;
    }
    const int result = CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, BookCtdConf, param);
    LOG_INFO << " ui2sdk "
             << "GetConfMgrApi()->BookCtdConf "
             << ", ret = " << result << CommonFields(*param, false);
    ReportBookFailure(result);
    return result;
}

int NativeController::BookCycleConf(const KIVSDK::CycleConfParam* param) {
    int result = kNoRecord;
    if (param == nullptr) {
        LOG_ERR << "pBookConfInfo is nullptr";
    } else {
        LOG_INFO << "forbiddenScreenShots = " << param->forbiddenScreenShots
                 << ", concurrentParticipants = " << param->concurrentParticipants
                 << ", confResType = " << param->confResType << ", autoMuteMode = " << param->autoMuteMode
                 << ", hardTerminalAutoMuteMode = " << param->hardTerminalAutoMuteMode
                 << ", supprotWaterMark = " << param->supportWaterMark
                 << ", autoPublishSummary = " << param->autoPublishSummary
                 << ", startTimeStamp = " << param->startTimeStamp
                 << ", cycleParam.startTimeStamp = " << param->cycleParam.startTimeStamp
                 << ", cycleParam.endTimeStamp = " << param->cycleParam.endTimeStamp;
        result = CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, BookCycleConf, param);
    }
    INativeConfServiceCallback* host = GetNativeConfServiceCbk();
    if (result != 0 && host != nullptr) {
        std::vector<KivHostSdk::tagSubCycleConfParam> subConfs;
        host->OnBookCycleConfResult(static_cast<uint32_t>(result), "", std::list<KivHostSdk::tagAttendeeBaseInfo>(),
                                    KivHostSdk::tagConfDetail{}, subConfs);
    }
    return result;
}

int NativeController::CancelCycleConf(const KIVSDK::CancelCycleConfParam* param) {
    LOG_INFO << "start";
    const int result =
        param == nullptr ? kNoRecord : CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, CancelCycleConf, param);
    INativeConfServiceCallback* host = GetNativeConfServiceCbk();
    if (result != 0 && host != nullptr) {
        host->OnCancelCycleConfResult(static_cast<uint32_t>(result), "");
    }
    return result;
}

int NativeController::CancelSubCycleConf(const KIVSDK::CancelSubCycleConfParam* param) {
    LOG_INFO << "start";
    const int result =
        param == nullptr ? kNoRecord : CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, CancelSubCycleConf, param);
    INativeConfServiceCallback* host = GetNativeConfServiceCbk();
    if (result != 0 && host != nullptr) {
        host->OnCancelSubCycleConfResult(static_cast<uint32_t>(result), "");
    }
    return result;
}
