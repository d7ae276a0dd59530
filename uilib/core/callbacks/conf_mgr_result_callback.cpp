#include "callbacks/conf_mgr_result_callback.h"

#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "callbacks/receiver_util.h"
#include "handlers/native_sdk_msg_handler.h"
#include "infra/log/ui_logger.h"
#include "safebnd.h"

// Every result is posted uncoalesced. The macros expand inside each receiver so that its log
// lines carry the receiver's own name; `posted` tells whether the call was handed over.
#define MGR_RESULT_POST_OR_WARN(warning, member, ...)                                              \
    const bool posted = PostBound(*this, 0, kNoUserId, &NativeSdkMsgHandler::member, __VA_ARGS__); \
    if (!posted) {                                                                                 \
        LOG_WARN << warning;                                                                       \
    }
#define MGR_RESULT_POST(member, ...) MGR_RESULT_POST_OR_WARN("new UICallback error!", member, __VA_ARGS__)
#define MGR_RESULT_INFO LOG_INFO << "recv nativesdk conf result = " << result
// The local copy of a record is zeroed once the handler holds its own.
#define MGR_RESULT_WIPE(record)                                                             \
    if (const int ret = memset_s(&(record), sizeof(record), 0, sizeof(record)); ret != 0) { \
        LOG_ERR << "memset_s failed! ret: " << ret;                                         \
    }
// Posts a call that binds `record`, a copy of the SDK's `source`, and wipes the local copy once
// the handler holds its own.
#define MGR_RESULT_POST_WIPED(warning, type, source, member, ...) \
    type record = CopyRecord(source);                             \
    MGR_RESULT_POST_OR_WARN(warning, member, __VA_ARGS__);        \
    if (posted) {                                                 \
        MGR_RESULT_WIPE(record);                                  \
    }
// Nothing leaves a receiver: it runs on the core SDK's thread.
#define MGR_RESULT_CATCH                      \
    catch (const std::exception& e) {         \
        LOG_ERR << "exception: " << e.what(); \
    }                                         \
    catch (...) {                             \
        LOG_ERR << "unknown exception";       \
    }

// A result of a code and a reason text, handed on as they are.
#define MGR_RESULT_TEXT_RECEIVER(op, member, warning)                              \
    void ConfMgrResultCallback::op(tagSDKERR result, const char* reasonDesc) try { \
        MGR_RESULT_INFO;                                                           \
        MGR_RESULT_POST_OR_WARN(warning, member, result, CopyText(reasonDesc));    \
    }                                                                              \
    MGR_RESULT_CATCH
// A result that is only logged.
#define MGR_RESULT_LOGGED_ONLY(op)                                                                        \
    void ConfMgrResultCallback::op(tagSDKERR result, const char* /*reasonDesc*/) try { MGR_RESULT_INFO; } \
    MGR_RESULT_CATCH

namespace KIVSDK {

namespace {

// Elements [0, count) of an SDK array, in order; a null array gives none.
template <typename Element, typename Container>
void AppendItems(const Element* items, std::uint32_t count, Container& out) {
    if (items == nullptr) {
        return;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        out.push_back(items[i]);
    }
}

}  // namespace

void ConfMgrResultCallback::OnQueryVmrInfoResult(tagSDKERR result, const char* reasonDesc, const tagVmrInfo* info,
                                                 const tagVmrInfoList* info2) try {
    MGR_RESULT_INFO;
    std::list<tagVmrInfo> vmrList;
    if (info2 != nullptr && info2->count > 0) {
        AppendItems(info2->items, info2->count, vmrList);
    }
    MGR_RESULT_POST(HandleGetVmrListResult, result, CopyText(reasonDesc), CopyRecord(info), std::move(vmrList));
}
MGR_RESULT_CATCH

void ConfMgrResultCallback::OnQueryConfInfoResult(tagSDKERR result, const char* reasonDesc,
                                                  const tagConfDetail* info) try {
    MGR_RESULT_INFO;
    tagConfDetail detail{};
    std::list<tagAttendeeBaseInfo> attendees;
    std::vector<tagSubCycleConfParam> subConfs;
    if (result == 0 && info != nullptr) {
        detail = *info;
        AppendItems(info->attendees, info->numOfAttendee, attendees);
        AppendItems(info->subConfParam, info->numOfSubConf, subConfs);
        // The handler reads the arrays from the containers only.
        detail.attendees = nullptr;
        detail.subConfParam = nullptr;
    }
    MGR_RESULT_POST(HandleGetConfInfoResult, result, CopyText(reasonDesc), std::move(attendees), detail,
                    std::move(subConfs));
}
MGR_RESULT_CATCH

void ConfMgrResultCallback::OnCreateConfResult(tagSDKERR result, const char* reasonDesc,
                                               const tagCreateConfResult* info) try {
    MGR_RESULT_INFO;
    MGR_RESULT_POST_WIPED("new UICallback error!", tagCreateConfResult, info, HandleCreateConfResult, result,
                          CopyText(reasonDesc), record);
}
MGR_RESULT_CATCH

void ConfMgrResultCallback::OnBookConfResult(tagSDKERR result, const char* reasonDesc,
                                             const tagCreateConfResult* info) try {
    MGR_RESULT_INFO;
    MGR_RESULT_POST_WIPED("new UICallback error!", tagCreateConfResult, info, HandleBookConfResult, result,
                          CopyText(reasonDesc), record, false);
}
MGR_RESULT_CATCH

MGR_RESULT_TEXT_RECEIVER(OnModifyConfResult, HandleModifyConfResult, "new UICallback error!")

MGR_RESULT_TEXT_RECEIVER(OnModifyVmrInfoResult, HandleChangeVmrInfoResult, "new UICallback error!")

void ConfMgrResultCallback::OnCancelConfResult(tagSDKERR result, const char* /*reasonDesc*/) try {
    MGR_RESULT_INFO;
    MGR_RESULT_POST(HandleDelConfResult, result);
}
MGR_RESULT_CATCH

MGR_RESULT_TEXT_RECEIVER(OnRejectConfResult, HandleRejectConfResult, "new UICallback error!")

void ConfMgrResultCallback::OnAcceptConfResult(tagSDKERR result, const char* reasonDesc,
                                               const tagAcceptConfResultInfo* info) try {
    MGR_RESULT_INFO;
    const std::uint32_t value = info != nullptr ? info->values[0] : 0;
    MGR_RESULT_POST(HandleAcceptConfResult, result, CopyText(reasonDesc), value);
}
MGR_RESULT_CATCH

void ConfMgrResultCallback::OnJoinConfSuccess(const tagJoinConfResultInfo* joinConfResult) try {
    LOG_KEYINFO << "recv nativesdk conf";
    MGR_RESULT_POST(HandleJoinConfSuccess, CopyRecord(joinConfResult));
}
MGR_RESULT_CATCH

void ConfMgrResultCallback::OnJoinConfFailed(tagSDKERR result, const char* reasonDesc,
                                             const tagJoinConfFailedInfo* failedInfo) try {
    LOG_KEYINFO << "recv nativesdk conf result = " << result;
    MGR_RESULT_POST_WIPED("new UICallback error!", tagJoinConfFailedInfo, failedInfo, HandleJoinConfFail, result,
                          CopyText(reasonDesc), record);
}
MGR_RESULT_CATCH

void ConfMgrResultCallback::OnBookCycleConfResult(tagSDKERR result, const char* reasonDesc,
                                                  const tagCreateConfResult* info) try {
    MGR_RESULT_INFO;
    MGR_RESULT_POST_WIPED("new UICalback error!", tagCreateConfResult, info, HandleBookCycleConfResult, result,
                          CopyText(reasonDesc), record);
}
MGR_RESULT_CATCH

MGR_RESULT_TEXT_RECEIVER(OnModifyCycleConfResult, HandleModifyCycleConfResult, "new UICalback error!")

MGR_RESULT_TEXT_RECEIVER(OnModifySubCycleConfResult, HandleModifySubCycleConfResult, "new UICallback error!")

MGR_RESULT_TEXT_RECEIVER(OnCancelCycleConfResult, HandleCancelCycleConfResult, "new UICalback error!")

MGR_RESULT_TEXT_RECEIVER(OnCancelSubCycleConfResult, HandleCancelSubCycleConfResult, "new UICalback error!")

void ConfMgrResultCallback::OnStartProjectionSuccess(const tagStartProjectionResult* info) try {
    LOG_KEYINFO << "recv nativesdk conf";
    MGR_RESULT_POST(HandleStartProjectionSuccess, CopyRecord(info));
}
MGR_RESULT_CATCH

void ConfMgrResultCallback::OnStartProjectionFailed(tagSDKERR result, const char* reasonDesc,
                                                    const tagStartProjectionFailedInfo* info) try {
    LOG_KEYINFO << "recv nativesdk conf result = " << result;
    MGR_RESULT_POST_WIPED("new UICallback error!", tagStartProjectionFailedInfo, info, HandleStartProjectionFailed,
                          result, CopyText(reasonDesc), record);
}
MGR_RESULT_CATCH

void ConfMgrResultCallback::OnBookCtdConfResult(tagSDKERR result, const char* reasonDesc,
                                                const tagCreateConfResult* info) try {
    MGR_RESULT_INFO;
    MGR_RESULT_POST_WIPED("new UICallback error!", tagCreateConfResult, info, HandleBookCtdConfResult, result,
                          CopyText(reasonDesc), record);
}
MGR_RESULT_CATCH

MGR_RESULT_TEXT_RECEIVER(OnRequestVerifycodeResult, HandleCheckSliderAndRequestVerifyCode, "new UICallback error!")

void ConfMgrResultCallback::OnRefreshSliderResult(tagSDKERR result, const char* reasonDesc,
                                                  const tagGetSliderResultInfo* info) try {
    MGR_RESULT_INFO;
    MGR_RESULT_POST(HandleRequestVerifyCodeOrGetSlider, result, CopyText(reasonDesc), info != nullptr,
                    CopyRecord(info));
}
MGR_RESULT_CATCH

void ConfMgrResultCallback::OnCheckNeedSliderAuthResult(tagSDKERR result, const char* reasonDesc,
                                                        const tagGetSliderResultInfo* info) try {
    MGR_RESULT_INFO;
    MGR_RESULT_POST(HandleRequestVerifyCodeOrGetSlider, result, CopyText(reasonDesc), info != nullptr,
                    CopyRecord(info));
}
MGR_RESULT_CATCH

// The pairing results are only logged.
MGR_RESULT_LOGGED_ONLY(OnStartQrCodePairResult)
MGR_RESULT_LOGGED_ONLY(OnStartQrCodePairForceResult)
MGR_RESULT_LOGGED_ONLY(OnEndQrCodePairResult)
MGR_RESULT_LOGGED_ONLY(OnJoinPairConfResult)

void ConfMgrResultCallback::OnQueryHistoryConflistResult(tagSDKERR result, const char* reasonDesc,
                                                         const tagHistoryConfList* info) try {
    MGR_RESULT_INFO;
    std::list<tagHistoryConfInfo> list;
    if (info != nullptr && info->count > 0) {
        AppendItems(info->confList, info->count, list);
    }
    MGR_RESULT_POST(HandleQueryHistoryConfList, result, CopyText(reasonDesc), std::move(list));
}
MGR_RESULT_CATCH

void ConfMgrResultCallback::OnQueryHistoryConfAttendeeResult(tagSDKERR result, const char* reasonDesc,
                                                             const tagHistoryConfAttendeeResult* info) try {
    MGR_RESULT_INFO;
    std::string appAttribute;
    std::list<tagAttendeeBaseInfo> list;
    if (info != nullptr) {
        appAttribute.assign(info->appAttribute, strnlen(info->appAttribute, sizeof(info->appAttribute)));
        AppendItems(info->attendees, info->count, list);
    }
    MGR_RESULT_POST(HandleQueryHistoryConfAttendeeInfo, result, CopyText(reasonDesc), std::move(list),
                    std::move(appAttribute));
}
MGR_RESULT_CATCH

void ConfMgrResultCallback::OnQueryHistoryConfRecordFileResult(tagSDKERR result, const char* reasonDesc,
                                                               const char* text) try {
    MGR_RESULT_INFO;
    MGR_RESULT_POST(HandleQueryHistoryConfRecordFile, result, CopyText(reasonDesc), CopyText(text));
}
MGR_RESULT_CATCH

void ConfMgrResultCallback::OnQueryLocalHistoryConflistResult(tagSDKERR result, const char* reasonDesc,
                                                              const tagHistoryConfList* info) try {
    MGR_RESULT_INFO;
    std::list<tagHistoryConfInfo> list;
    if (info != nullptr && info->count > 0) {
        AppendItems(info->confList, info->count, list);
    }
    MGR_RESULT_POST(HandleQueryLocalHistoryConfList, result, CopyText(reasonDesc), std::move(list));
}
MGR_RESULT_CATCH

void ConfMgrResultCallback::OnQueryBasicConfInfoResult(tagSDKERR result, const char* /*reasonDesc*/,
                                                       const tagBasicConfInfo* /*info*/) try {
    MGR_RESULT_INFO;
}
MGR_RESULT_CATCH

void ConfMgrResultCallback::OnQueryNonceByTypeResult(tagSDKERR result, tagNonceType value, const char* reasonDesc,
                                                     const char* text) try {
    LOG_INFO << "recv nativesdk nonce result = " << result;
    MGR_RESULT_POST_OR_WARN("new UICalback error!", HandleQueryNonceByTypeResult, result, value, CopyText(reasonDesc),
                            CopyText(text));
}
MGR_RESULT_CATCH

void ConfMgrResultCallback::OnQueryDocFileListsResult(tagSDKERR result, const char* reasonDesc,
                                                      const tagQueryFileListsResult* info) try {
    MGR_RESULT_INFO;
    std::list<tagDocFileInfo> files;
    if (info != nullptr && info->fileList != nullptr) {
        // The size is read afresh each turn; an element that cannot be read is passed on all zero.
        for (unsigned int i = 0; i < info->fileList->GetSize(); ++i) {
            tagDocFileInfo file{};
            (void)info->fileList->GetItem(i, &file);
            files.push_back(file);
            MGR_RESULT_WIPE(file);
        }
    }
    MGR_RESULT_POST(HandleQueryDocFileListsResult, result, CopyText(reasonDesc), std::move(files));
}
MGR_RESULT_CATCH

MGR_RESULT_TEXT_RECEIVER(OnDeleteDocumentResult, HandleDeleteDocumentResult, "new UICallback error!")

void ConfMgrResultCallback::OnApplyDocOperateRightResult(tagSDKERR result, const char* reasonDesc,
                                                         const tagApplyDocOperRightResult* info) try {
    MGR_RESULT_INFO;
    MGR_RESULT_POST(HandleApplyDocOperateRightResult, result, CopyText(reasonDesc), CopyRecord(info));
}
MGR_RESULT_CATCH

void ConfMgrResultCallback::OnCreateFolderResult(tagSDKERR result, const char* reasonDesc, const char* text) try {
    MGR_RESULT_INFO;
    if (text == nullptr) {
        LOG_ERR << "fileGuid is null!";
    }
    MGR_RESULT_POST(HandleCreateFolderResult, result, CopyText(reasonDesc), CopyText(text));
}
MGR_RESULT_CATCH

void ConfMgrResultCallback::OnQueryDocAccessUrlResult(tagSDKERR result, const char* reasonDesc, const char* text,
                                                      const char* text2) try {
    MGR_RESULT_INFO;
    MGR_RESULT_POST(HandleQueryDocAccessUrlResult, result, CopyText(reasonDesc), CopyText(text), CopyText(text2));
}
MGR_RESULT_CATCH

}  // namespace KIVSDK
