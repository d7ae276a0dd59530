// Results of verification, projection, history queries, the nonce and the data conference's
// documents: mostly handed on to the host.
#include <list>
#include <string>

#include "handlers/mgrresult_host_records.h"
#include "handlers/msg_handler_core.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/errors/error_msg.h"
#include "windows.h"

void NativeSdkMsgHandler::HandleCheckSliderAndRequestVerifyCode(KIVSDK::tagSDKERR result,
                                                                const std::string& reasonDesc) {
    LOG_INFO << "start";
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnCheckSliderAndGetVerifyCodeResult(static_cast<uint32_t>(result), reasonDesc);
    }
}

void NativeSdkMsgHandler::HandleRequestVerifyCodeOrGetSlider(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                             bool hasSlider,
                                                             const KIVSDK::tagGetSliderResultInfo& info) {
    LOG_INFO << "start";
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnRequestVerifyCodeOrGetSliderResult(static_cast<uint32_t>(result), reasonDesc,
                                                                     hasSlider, mgrresult::ToHostSlider(info));
    }
}

// The projection feature item takes these; without it they are only logged.
void NativeSdkMsgHandler::HandleStartProjectionSuccess(const KIVSDK::tagStartProjectionResult& /*info*/) {
    LOG_INFO << "start";
}

void NativeSdkMsgHandler::HandleStartProjectionFailed(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                      const KIVSDK::tagStartProjectionFailedInfo& /*info*/) {
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
}

// The history answers go to the plug-in channel's page, which this build does not have.
void NativeSdkMsgHandler::HandleQueryHistoryConfList(KIVSDK::tagSDKERR result, const std::string& /*reasonDesc*/,
                                                     const std::list<KIVSDK::tagHistoryConfInfo>& list) {
    LOG_INFO << "start, result = " << result << ", size = " << list.size();
}

void NativeSdkMsgHandler::HandleQueryLocalHistoryConfList(KIVSDK::tagSDKERR result, const std::string& /*reasonDesc*/,
                                                          const std::list<KIVSDK::tagHistoryConfInfo>& list) {
    LOG_INFO << "start, result = " << result << ", size = " << list.size();
}

void NativeSdkMsgHandler::HandleQueryHistoryConfAttendeeInfo(KIVSDK::tagSDKERR result,
                                                             const std::string& /*reasonDesc*/,
                                                             const std::list<KIVSDK::tagAttendeeBaseInfo>& list,
                                                             const std::string& /*appAttribute*/) {
    LOG_INFO << "start, result = " << result << ", size = " << list.size();
}

void NativeSdkMsgHandler::HandleQueryHistoryConfRecordFile(KIVSDK::tagSDKERR result, const std::string& /*reasonDesc*/,
                                                           const std::string& /*path*/) {
    LOG_INFO << "start, result = " << result;
}

void NativeSdkMsgHandler::HandleQueryNonceByTypeResult(KIVSDK::tagSDKERR result, KIVSDK::tagNonceType /*nonceType*/,
                                                       const std::string& /*reasonDesc*/, const std::string& nonce) {
    LOG_INFO << "start";
    if (result != 0) {
        LOG_WARN << "query nonce error!";
        return;
    }
    if (nonce.empty()) {
        LOG_WARN << "nonce is null";
        return;
    }
    // The vote page that takes the nonce has no window in this build.
}

void NativeSdkMsgHandler::HandleQueryDocFileListsResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                        const std::list<KIVSDK::tagDocFileInfo>& list) {
    if (m_nativeConfServiceCbk == nullptr) {
        return;
    }
    std::list<KivHostSdk::tagDocFileInfo> files;
    for (const KIVSDK::tagDocFileInfo& file : list) {
        files.push_back(mgrresult::ToHostDocFile(file));
    }
    m_nativeConfServiceCbk->OnQueryDocFileListsResult(static_cast<uint32_t>(result), reasonDesc, files);
}

void NativeSdkMsgHandler::HandleDeleteDocumentResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnDeleteDocumentResult(static_cast<uint32_t>(result), reasonDesc);
    }
}

void NativeSdkMsgHandler::HandleApplyDocOperateRightResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                           const KIVSDK::tagApplyDocOperRightResult& info) {
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnApplyDocOperateRightResult(static_cast<uint32_t>(result), reasonDesc,
                                                             mgrresult::ToHostDocRight(info));
    }
    ErrorMsg::GetInstance()->TryShowTip(result, ErrorTipParam(GetDesktopWindow(), ""));
}

void NativeSdkMsgHandler::HandleQueryDocAccessUrlResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                        const std::string& accessUrl, const std::string& fileGuid) {
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnQueryDocAccessUrlResult(static_cast<uint32_t>(result), reasonDesc, accessUrl,
                                                          fileGuid);
    }
}
