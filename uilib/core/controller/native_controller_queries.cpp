// Meeting edits, history queries and the small queries the host asks of the UI thread. Every
// core-SDK failure known at once is reported to the host here; later outcomes arrive through the
// core SDK's result callbacks.
#include <string>

#include <list>

#include "controller/kiv_list_impl.h"
#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "handlers/mgrresult_host_records.h"
#include "include/INativeConfServiceCallback.h"
#include "util/tools.h"

namespace {

constexpr int kErrCommonFailure = 411000001;

void ReportSliderFailure(int code, bool needSlider) {
    if (INativeConfServiceCallback* host = NativeController::GetNativeConfServiceCbk()) {
        host->OnRequestVerifyCodeOrGetSliderResult(static_cast<uint32_t>(code), "", needSlider,
                                                   KivHostSdk::tagGetSliderResultInfo{});
    }
}

}  // namespace

int NativeController::ModifyConf(const KIVSDK::tagModifyConfInfo* record) {
    LOG_INFO << "start";
    int code = -1;
    if (record == nullptr) {
        LOG_ERR << "pModifyConfInfo is nullptr";
    } else {
        code = CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, ModifyConf, record);
        LOG_INFO << " ui2sdk "
                 << "GetConfMgrApi()->ModifyConf "
                 << ", ret = " << code << ", confid = " << record->confId << ", mediaType = " << record->mediaType
                 << ", timeZone = " << record->timeZone << ", startTime = " << static_cast<long long>(record->startTime)
                 << ", startTimeStamp = " << static_cast<long long>(record->startTimeStamp)
                 << ", confLen = " << record->confLen << ", subject = " << CTools::SafePrint(record->subject)
                 << ", language = " << record->language << ", numOfAttendee = " << record->numOfAttendee
                 << ", mediaxConfType = " << record->mediaType << ", recordType = " << record->recordType
                 << ", vmrFlag = " << record->vmrFlag << ", vmrId = " << record->vmrId
                 << ", vmrIdType = " << record->vmrIdType << ", isSendSms = " << record->isSendSms
                 << ", isSendEmail = " << record->isSendEmail << ", callInRestriction = " << record->callInRestriction
                 << ", isSendCalendarNotify = " << record->isSendCalendarNotify
                 << ", allowGuestStartConf = " << record->allowGuestStartConf
                 << ", allowGuestStartConfTime = " << record->allowGuestStartConfTime
                 << ", forbiddenScreenShots = " << record->forbiddenScreenShots
                 << ", concurrentParticipants = " << record->concurrentParticipants
                 << ", supportSummary = " << record->supportSummary
                 << ", defaultSummaryState = " << record->defaultSummaryState
                 << ", autoMuteMode = " << record->autoMuteMode
                 << ", hardTerminalAutoMuteMode = " << record->hardTerminalAutoMuteMode
                 << ", supportMultiShare = " << record->supportMultiShare
                 << ", supportWaterMark = " << record->supportWaterMark
                 << ", autoPublishSummary = " << record->autoPublishSummary
                 << ", supportDataGuardAudio = " << record->supportDataGuardAudio
                 << ", supportDataGuardVideo = " << record->supportDataGuardVideo;
        if (code == 0) {
            return 0;
        }
    }
    if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
        host->OnEditConfResult(static_cast<uint32_t>(code), "");
    }
    return code;
}

int NativeController::ModifyCycleConf(const KIVSDK::tagModifyCycleConfParam* record) {
    if (record == nullptr) {
        return kErrCommonFailure;
    }
    LOG_INFO << "forbiddenScreenShots = " << record->forbiddenScreenShots
             << ", concurrentParticipants = " << record->concurrentParticipants
             << ", autoMuteMode = " << record->autoMuteMode
             << ", hardTerminalAutoMuteMode = " << record->hardTerminalAutoMuteMode
             << ", supprotWaterMark = " << record->supportWaterMark
             << ", autoPublishSummary = " << record->autoPublishSummary
             << ", supportDataGuardAudio = " << record->supportDataGuardAudio
             << ", supportDataGuardVideo = " << record->supportDataGuardVideo
             << ", startTimeStamp = " << static_cast<long long>(record->startTimeStamp)
             << ", cycleParam.startTimeStamp = " << static_cast<long long>(record->cycleParam.startTimeStamp)
             << ", cycleParam.endTimeStamp = " << static_cast<long long>(record->cycleParam.endTimeStamp);
    const int code = CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, ModifyCycleConf, record);
    if (code != 0) {
        if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
            host->OnModifyCycleConfResult(static_cast<uint32_t>(code), "");
        }
    }
    return code;
}

int NativeController::ModifySubCycleConf(const KIVSDK::tagModifySubCycleConfParam* record) {
    if (record == nullptr) {
        return kErrCommonFailure;
    }
    LOG_INFO << "startTimeStamp = " << static_cast<long long>(record->startTimeStamp);
    const int code = CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, ModifySubCycleConf, record);
    if (code != 0) {
        if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
            host->OnModifySubCycleConfResult(static_cast<uint32_t>(code), "");
        }
    }
    return code;
}

int NativeController::QueryHistoryConfAttendee(const std::string& confUuid) {
    LOG_INFO << "start";
    const int code = CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, QueryHistoryConfAttendee, confUuid.c_str());
    LOG_INFO << " ui2sdk "
             << "GetConfMgrApi()->QueryHistoryConfAttendee "
             << ", confUuid = " << confUuid << ", result = " << code;
    return code;
}

int NativeController::QueryHistoryConfList(uint64_t beginTime, uint64_t endTime) {
    LOG_INFO << "start";
    const int code = CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, QueryHistoryConflist,
                                   static_cast<unsigned long long>(beginTime), static_cast<unsigned long long>(endTime));
    LOG_INFO << " ui2sdk "
             << "GetConfMgrApi()->QueryHistoryConflist "
             << ", beginTime = " << static_cast<unsigned long long>(beginTime)
             << ", endTime = " << static_cast<unsigned long long>(endTime) << ", result = " << code;
    return code;
}

int NativeController::QueryLocalHistoryConflist(uint64_t beginTime, uint64_t endTime) {
    LOG_INFO << "start";
    const int code = CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, QueryLocalHistoryConflist,
                                   static_cast<unsigned long long>(beginTime), static_cast<unsigned long long>(endTime));
    LOG_INFO << " ui2sdk "
             << "GetConfMgrApi()->QueryLocalHistoryConflist "
             << ", beginTime = " << static_cast<unsigned long long>(beginTime)
             << ", endTime = " << static_cast<unsigned long long>(endTime) << ", result = " << code;
    return code;
}

int NativeController::QueryDataBase(int deviceType, std::string& text) {
    std::string value = "0";
    const int code = QuerySingleConfigCacheByKey(std::to_string(deviceType), value);
    if (code != 0) {
        LOG_ERR << "QueryDataBase failure, result: " << code << "; devType: " << deviceType;
        return code;
    }
    if (value.empty()) {
        LOG_ERR << "strValue is empty: " << deviceType;
        return 0;
    }
    text = value;
    LOG_INFO << "devType"
             << " = " << deviceType << ", "
             << "devName"
             << " = " << text;
    return 0;
}

int NativeController::RequestVerifyCodeOrGetSlider(const std::string& phoneNumber, const std::string& countryCode) {
    LOG_INFO << "start";
    const int code = CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, CheckNeedSliderAuth, phoneNumber.c_str(),
                                   countryCode.c_str());
    if (code != 0) {
        ReportSliderFailure(code, false);
    }
    return code;
}

int NativeController::RefreshSlider() {
    const int code = CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, RefreshSlider);
    LOG_INFO << " ui2sdk start "
             << "GetConfMgrApi()->RefreshSlider "
             << " ret = " << code;
    if (code != 0) {
        ReportSliderFailure(code, true);
    }
    return code;
}

void NativeController::GetConfListInfo() {
    auto list = KIVSDK::MakeKivList<KIVSDK::tagConfListItem>();
    if (!list) {
        return;
    }
    CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, GetConfListInfo, list.get());
    const unsigned int size = list->GetSize();
    LOG_INFO << " ui2sdk start "
             << "GetConfMgrApi()->GetConfListInfo"
             << ", len = " << size;
    std::list<KivHostSdk::tagConfListItem> items;
    for (unsigned int i = 0; i < size; ++i) {
        KIVSDK::tagConfListItem item{};
        list->GetItem(i, &item);
        items.push_back(mgrresult::ToHostConfListItem(item));
    }
    if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
        host->OnConfListNotify(items);
        host->OnConfListNotifyForTandel(items);
    }
}
