// Results of booking, querying, changing and cancelling meetings and meeting rooms. A successful
// booking is reported only once its details have arrived, so the host gets the whole meeting.
#include <list>
#include <string>
#include <vector>

#include "controller/native_controller.h"
#include "handlers/mgrresult_host_records.h"
#include "handlers/msg_handler_core.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/errors/error_msg.h"
#include "safebnd.h"
#include "windows.h"

using KIVSDK::KivNativeSDK;
using native_controller_detail::NameOf;

namespace {
// Which host operation a booking is reported through.
enum class BookKind { Single, Cycle };

// The empty detail, optionally naming the meeting.
KivHostSdk::tagConfDetail EmptyDetail(const char* confId) {
    KivHostSdk::tagConfDetail detail{};
    if (confId != nullptr) {
        if (const int ret = strcpy_s(detail.confId, sizeof(detail.confId), confId); ret != 0) {
            LOG_ERR << "strcpy_s error: " << ret;
        }
    }
    return detail;
}

void ReportBooking(INativeConfServiceCallback* host, BookKind kind, uint32_t result, const std::string& reasonDesc,
                   const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees, const KivHostSdk::tagConfDetail& detail,
                   std::vector<KivHostSdk::tagSubCycleConfParam> subConfs) {
    if (kind == BookKind::Cycle) {
        host->OnBookCycleConfResult(result, reasonDesc, attendees, detail, subConfs);
    } else {
        host->OnBookConfResult(result, reasonDesc, attendees, detail);
    }
}

// Ordinary and recurring bookings: a failure is reported at once, a success asks for the details
// and waits for them under `pendingId`.
void StartBookingHandshake(INativeConfServiceCallback* host, std::string& pendingId, BookKind kind,
                           KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                           const KIVSDK::tagCreateConfResult& created) {
    if (result != 0) {
        pendingId.clear();
        ReportBooking(host, kind, static_cast<uint32_t>(result), reasonDesc, {}, KivHostSdk::tagConfDetail{}, {});
        return;
    }
    pendingId = NameOf(created.confId);
    const int queried = CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, QueryConfInfo, pendingId.c_str());
    LOG_INFO << " ui2sdk "
             << "GetConfMgrApi()->QueryConfInfo "
             << ", confId = " << pendingId;
    if (queried == 0) {
        return;
    }
    LOG_ERR << "GetConfMgrApi()->QueryConfInfo failed, result:" << queried;
    // A recurring booking is reported with an all-zero detail.
    const KivHostSdk::tagConfDetail detail = EmptyDetail(kind == BookKind::Single ? pendingId.c_str() : nullptr);
    ReportBooking(host, kind, static_cast<uint32_t>(queried), reasonDesc, {}, detail, {});
    pendingId.clear();
}
}  // namespace

void NativeSdkMsgHandler::HandleBookConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                               const KIVSDK::tagCreateConfResult& created, bool /*flag*/) {
    if (m_nativeConfServiceCbk == nullptr) {
        return;
    }
    StartBookingHandshake(m_nativeConfServiceCbk, m_pendingBookConfId, BookKind::Single, result, reasonDesc, created);
}

void NativeSdkMsgHandler::HandleBookCycleConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                    const KIVSDK::tagCreateConfResult& created) {
    LOG_INFO << "HandleBookCycleConfResult result = " << result << ",reasonDesc = " << reasonDesc;
    if (m_nativeConfServiceCbk == nullptr) {
        return;
    }
    StartBookingHandshake(m_nativeConfServiceCbk, m_pendingBookConfId, BookKind::Cycle, result, reasonDesc, created);
}

void NativeSdkMsgHandler::HandleBookCtdConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                  const KIVSDK::tagCreateConfResult& created) {
    if (m_nativeConfServiceCbk == nullptr) {
        return;
    }
    const std::string confId = NameOf(created.confId);
    const KivHostSdk::tagConfDetail detail = EmptyDetail(confId.c_str());
    LOG_INFO << "confId = " << confId;
    m_nativeConfServiceCbk->OnBookConfResult(static_cast<uint32_t>(result), reasonDesc, {}, detail);
}

void NativeSdkMsgHandler::HandleGetConfInfoResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                  const std::list<KIVSDK::tagAttendeeBaseInfo>& attendees,
                                                  const KIVSDK::tagConfDetail& detail,
                                                  const std::vector<KIVSDK::tagSubCycleConfParam>& subConfs) {
    LOG_INFO << "HandleGetConfInfoResult result = " << result << ",reasonDesc = " << reasonDesc;
    if (m_nativeConfServiceCbk == nullptr) {
        return;
    }
    const std::list<KivHostSdk::tagAttendeeBaseInfo> hostAttendees = mgrresult::ToHostAttendees(attendees);
    const KivHostSdk::tagConfDetail hostDetail = mgrresult::ToHostDetail(detail);
    std::vector<KivHostSdk::tagSubCycleConfParam> hostSubConfs = mgrresult::ToHostSubConfs(subConfs);
    m_nativeConfServiceCbk->OnConfDetailResult(static_cast<uint32_t>(result), reasonDesc, hostAttendees, hostDetail,
                                               hostSubConfs);
    if (m_pendingBookConfId.empty() || m_pendingBookConfId != NameOf(detail.confId)) {
        return;
    }
    // The recurring flag of the details decides how the booking is reported.
    ReportBooking(m_nativeConfServiceCbk, detail.isCycleConf != 0 ? BookKind::Cycle : BookKind::Single, 0, "",
                  hostAttendees, hostDetail, std::move(hostSubConfs));
    m_pendingBookConfId.clear();
}

void NativeSdkMsgHandler::HandleModifyConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnEditConfResult(static_cast<uint32_t>(result), reasonDesc);
    }
}

void NativeSdkMsgHandler::HandleModifyCycleConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnModifyCycleConfResult(static_cast<uint32_t>(result), reasonDesc);
    }
}

void NativeSdkMsgHandler::HandleModifySubCycleConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnModifySubCycleConfResult(static_cast<uint32_t>(result), reasonDesc);
    }
}

void NativeSdkMsgHandler::HandleDelConfResult(KIVSDK::tagSDKERR result) {
    HandleCancelConfResult(result);
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnCancelConfResult(static_cast<uint32_t>(result), "");
    }
}

void NativeSdkMsgHandler::HandleCancelConfResult(KIVSDK::tagSDKERR result) {
    if (result != kSdkErrTimeout) {
        return;
    }
    msg_handler::ShowToast("LANG_NATIVE_CANCEL_CONF_TIMEOUT");
    LOG_INFO << "CANCEL_CONF_TIMEOUT";
}

void NativeSdkMsgHandler::HandleCancelCycleConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "HandleCancelCycleConfResult result = " << result << ",reasonDesc = " << reasonDesc;
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnCancelCycleConfResult(static_cast<uint32_t>(result), reasonDesc);
    }
}

void NativeSdkMsgHandler::HandleCancelSubCycleConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "HandleCancelSubCycleConfResult result = " << result << ",reasonDesc = " << reasonDesc;
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnCancelSubCycleConfResult(static_cast<uint32_t>(result), reasonDesc);
    }
}

void NativeSdkMsgHandler::HandleChangeVmrInfoResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnChangeVmrInfoResult(static_cast<uint32_t>(result), reasonDesc);
    }
}

void NativeSdkMsgHandler::HandleGetVmrListResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                 const KIVSDK::tagVmrInfo& vmrInfo,
                                                 const std::list<KIVSDK::tagVmrInfo>& vmrList) {
    LOG_INFO << "HandleGetVmrListResult result = " << result << ",reasonDesc = " << reasonDesc;
    if (m_nativeConfServiceCbk == nullptr) {
        return;
    }
    std::list<KivHostSdk::tagVmrInfo> hostList;
    for (const KIVSDK::tagVmrInfo& vmr : vmrList) {
        hostList.push_back(mgrresult::ToHostVmr(vmr));
    }
    m_nativeConfServiceCbk->OnVmrListResult(static_cast<uint32_t>(result), reasonDesc, mgrresult::ToHostVmr(vmrInfo),
                                            hostList);
}

void NativeSdkMsgHandler::HandleCreateFolderResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                   const std::string& fileGuid) {
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnCreateFolderResult(static_cast<uint32_t>(result), reasonDesc, fileGuid);
    }
    ErrorMsg::GetInstance()->TryShowTip(result, ErrorTipParam(GetDesktopWindow(), ""));
}
