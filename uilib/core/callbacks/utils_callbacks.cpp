#include "callbacks/utils_callbacks.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "callbacks/receiver_util.h"
#include "handlers/share_handler_util.h"
#include "controller/kiv_list_impl.h"
#include "controller/native_controller.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/async/async_manager.h"
#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"
#include "windows.h"

namespace KIVSDK {

namespace {

// The virtual-background item that takes the audit answers is not part of this library yet; its
// three entry points are logged where the item is called.
void VirtualBgUploadResult(const std::wstring& itemId, int uploadResult, const std::string& fileId) {
    LOG_INFO << "UploadResult itemId: " << LangManager::WideCharTo(itemId, CP_UTF8) << "; uploadResult: " << uploadResult
             << "; fileId: " << fileId;
}
void VirtualBgReportAuditResult(const std::string& fileId, int result) {
    LOG_INFO << "ReportAuditResult fileId: " << fileId << "; result: " << result;
}
void VirtualBgAuditResult(const std::string& fileId, int result, int operation) {
    LOG_INFO << "AuditResult fileId: " << fileId << "; result: " << result << "; operation: " << operation;
}

// Posts `closure` as a task that runs only while `owner` lives.
template <typename Closure>
void PostWeakTask(nbase::SupportWeakCallback& owner, Closure&& closure) noexcept {
    try {
        StdClosure task(owner.ToWeakCallback(std::forward<Closure>(closure)));
        AsyncManager::GetInstance()->PostTask(task);
    } catch (...) {
        LOG_WARN << "weak task not posted";
    }
}

}  // namespace

KivList<tagAuditTaskResult>* CloneAuditTaskResultList(const tagAuditTaskResultList* source) {
    KivList<tagAuditTaskResult>* copy = KivList<tagAuditTaskResult>::CreateList();
    if (copy == nullptr || source == nullptr || source->taskList == nullptr) {
        return copy;
    }
    const unsigned int size = source->taskList->GetSize();
    for (unsigned int i = 0; i < size; ++i) {
        tagAuditTaskResult task{};
        if (source->taskList->GetItem(i, &task)) {
            try {
                copy->PushBack(task);
            } catch (...) {
                delete copy;
                return nullptr;
            }
        }
    }
    return copy;
}

void UtilsResultCallback::OnNetDetectResult(tagSDKERR result, const char*) {
    LOG_INFO << "recv nativesdk login result = " << result;
}

void UtilsResultCallback::OnGetProxyResult(tagSDKERR result, const char*, const char*) {
    LOG_INFO << "recv nativesdk login result = " << result;
}

void UtilsResultCallback::OnUploadAuditFileResult(tagSDKERR result, const char* reasonDesc,
                                                  const tagUploadAuditFileResult* info) {
    LOG_INFO << "result: " << result << "; reason: " << CopyText(reasonDesc);
    if (info == nullptr) {
        LOG_WARN << "fileResult == nullptr";
        return;
    }
    if (info->type != 0) {
        return;
    }
    // The record's own upload result decides; the callback's result is only logged.
    PostWeakTask(*this, [record = *info] {
        VirtualBgUploadResult(UTF8ToWString(share_handler::FieldText(record.itemId)), record.uploadResult, share_handler::FieldText(record.fileId));
    });
}

void UtilsResultCallback::OnReportAuditTaskResult(tagSDKERR result, const char* reasonDesc,
                                                  const tagReportAuditTaskInfo* info) {
    LOG_INFO << "result: " << result << "; reason: " << CopyText(reasonDesc);
    if (info == nullptr) {
        LOG_WARN << "taskInfo == nullptr";
        return;
    }
    if (info->type != 0) {
        return;
    }
    PostWeakTask(*this, [result, record = *info] { VirtualBgReportAuditResult(share_handler::FieldText(record.fileId), result); });
}

void UtilsResultCallback::OnQueryAuditTaskResult(tagSDKERR result, const char* reasonDesc,
                                                 const tagAuditTaskResultList* info) {
    LOG_INFO << "result: " << result << "; reason: " << CopyText(reasonDesc);
    if (info == nullptr) {
        LOG_WARN << "taskResultList == nullptr";
        return;
    }
    if (info->taskList == nullptr || info->taskList->GetSize() == 0) {
        LOG_INFO << "empty list.";
        return;
    }
    if (result != 0) {
        return;
    }
    // The task owns the copy; it goes with the task whether or not the task runs.
    std::shared_ptr<KivList<tagAuditTaskResult>> tasks(CloneAuditTaskResultList(info));
    if (!tasks) {
        return;
    }
    PostWeakTask(*this, [tasks] {
        const unsigned int size = tasks->GetSize();
        for (unsigned int i = 0; i < size; ++i) {
            tagAuditTaskResult task{};
            tasks->GetItem(i, &task);
            if (task.type != 0) {
                continue;
            }
            VirtualBgAuditResult(share_handler::FieldText(task.fileId), task.result, task.operation);
        }
    });
}

void UtilsNotifyCallback::OnNetDetectInfoNotify(const char*) { LOG_INFO << "recv nativesdk login result"; }

void UtilsNotifyCallback::OnThreadBlockedNotify() {
    LOG_INFO << "start";
    if (INativeConfServiceCallback* host = NativeController::GetNativeConfServiceCbk()) {
        try {
            host->OnThreadBlockedNotify();
        } catch (...) {
            LOG_ERR << "OnThreadBlockedNotify failed";
        }
    }
}

}  // namespace KIVSDK
