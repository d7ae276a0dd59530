#pragma once
// Results of the core SDK's meeting-management requests (join, create, booking, queries).

#include "callbacks/receiver_bases.h"
#include "callbacks/send_to_ui.h"

namespace KIVSDK {

class ConfMgrResultCallback : public IKivConfMgrResultCallbackReceiver,
                              public IKivPrivateConfMgrResultCallbackReceiver,
                              public SendToUI {
public:
    explicit ConfMgrResultCallback(NativeSdkMsgHandler* handler) : SendToUI(handler) {}
    ~ConfMgrResultCallback() override = default;

    // Receivers (core SDK's threads). Every result is posted uncoalesced; a null record, list or
    // text reaches the handler all zero or empty.
    void OnQueryVmrInfoResult(tagSDKERR result, const char* reasonDesc, const tagVmrInfo* info,
                              const tagVmrInfoList* info2) override;
    void OnQueryConfInfoResult(tagSDKERR result, const char* reasonDesc, const tagConfDetail* info) override;
    void OnCreateConfResult(tagSDKERR result, const char* reasonDesc, const tagCreateConfResult* info) override;
    void OnBookConfResult(tagSDKERR result, const char* reasonDesc, const tagCreateConfResult* info) override;
    void OnModifyConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnModifyVmrInfoResult(tagSDKERR result, const char* reasonDesc) override;
    void OnCancelConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnRejectConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnAcceptConfResult(tagSDKERR result, const char* reasonDesc, const tagAcceptConfResultInfo* info) override;
    // Both interfaces report a join through these two.
    void OnJoinConfSuccess(const tagJoinConfResultInfo* joinConfResult) override;
    void OnJoinConfFailed(tagSDKERR result, const char* reasonDesc, const tagJoinConfFailedInfo* failedInfo) override;
    void OnBookCycleConfResult(tagSDKERR result, const char* reasonDesc, const tagCreateConfResult* info) override;
    void OnModifyCycleConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnModifySubCycleConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnCancelCycleConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnCancelSubCycleConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnStartProjectionSuccess(const tagStartProjectionResult* info) override;
    void OnStartProjectionFailed(tagSDKERR result, const char* reasonDesc,
                                 const tagStartProjectionFailedInfo* info) override;

    void OnBookCtdConfResult(tagSDKERR result, const char* reasonDesc, const tagCreateConfResult* info) override;
    void OnRequestVerifycodeResult(tagSDKERR result, const char* reasonDesc) override;
    void OnRefreshSliderResult(tagSDKERR result, const char* reasonDesc, const tagGetSliderResultInfo* info) override;
    void OnCheckNeedSliderAuthResult(tagSDKERR result, const char* reasonDesc,
                                     const tagGetSliderResultInfo* info) override;
    void OnStartQrCodePairResult(tagSDKERR result, const char* reasonDesc) override;
    void OnStartQrCodePairForceResult(tagSDKERR result, const char* reasonDesc) override;
    void OnEndQrCodePairResult(tagSDKERR result, const char* reasonDesc) override;
    void OnJoinPairConfResult(tagSDKERR result, const char* reasonDesc) override;
    void OnQueryHistoryConflistResult(tagSDKERR result, const char* reasonDesc,
                                      const tagHistoryConfList* info) override;
    void OnQueryHistoryConfAttendeeResult(tagSDKERR result, const char* reasonDesc,
                                          const tagHistoryConfAttendeeResult* info) override;
    void OnQueryHistoryConfRecordFileResult(tagSDKERR result, const char* reasonDesc, const char* text) override;
    void OnQueryLocalHistoryConflistResult(tagSDKERR result, const char* reasonDesc,
                                           const tagHistoryConfList* info) override;
    void OnQueryBasicConfInfoResult(tagSDKERR result, const char* reasonDesc, const tagBasicConfInfo* info) override;
    // The nonce is a one-time secret: copied, never logged.
    void OnQueryNonceByTypeResult(tagSDKERR result, tagNonceType value, const char* reasonDesc,
                                  const char* text) override;
    void OnQueryDocFileListsResult(tagSDKERR result, const char* reasonDesc,
                                   const tagQueryFileListsResult* info) override;
    void OnDeleteDocumentResult(tagSDKERR result, const char* reasonDesc) override;
    void OnApplyDocOperateRightResult(tagSDKERR result, const char* reasonDesc,
                                      const tagApplyDocOperRightResult* info) override;
    void OnCreateFolderResult(tagSDKERR result, const char* reasonDesc, const char* text) override;
    void OnQueryDocAccessUrlResult(tagSDKERR result, const char* reasonDesc, const char* text,
                                   const char* text2) override;
};

}  // namespace KIVSDK
