#pragma once
// Utility results and notifications (network detection, proxy, audit tasks). They reach the UI
// thread as weak tasks rather than through SendToUI.

#include "callbacks/receiver_bases.h"
#include "duilib/weak_callback.h"

namespace KIVSDK {

class UtilsResultCallback : public IKivPrivateUtilsResultCallbackReceiver, public nbase::SupportWeakCallback {
public:
    // The weak flag is made here, on the creating thread, so the SDK's threads only read it.
    UtilsResultCallback() { GetWeakFlag(); }

    // Receivers (core SDK's threads).
    void OnNetDetectResult(tagSDKERR result, const char* reasonDesc) override;
    void OnGetProxyResult(tagSDKERR result, const char* reasonDesc, const char* proxy) override;
    void OnUploadAuditFileResult(tagSDKERR result, const char* reasonDesc, const tagUploadAuditFileResult* info) override;
    void OnReportAuditTaskResult(tagSDKERR result, const char* reasonDesc, const tagReportAuditTaskInfo* info) override;
    void OnQueryAuditTaskResult(tagSDKERR result, const char* reasonDesc, const tagAuditTaskResultList* info) override;
};

class UtilsNotifyCallback : public IKivPrivateUtilsNotifyCallbackReceiver, public nbase::SupportWeakCallback {
public:
    UtilsNotifyCallback() { GetWeakFlag(); }

    // Receivers (core SDK's threads).
    void OnNetDetectInfoNotify(const char* info) override;
    // Goes to the host at once, on the SDK's thread, so it arrives even while the UI thread is stalled.
    void OnThreadBlockedNotify() override;
};

// A new list with copies of the tasks that could be read; null when no list could be made.
KivList<tagAuditTaskResult>* CloneAuditTaskResultList(const tagAuditTaskResultList* source);

}  // namespace KIVSDK
