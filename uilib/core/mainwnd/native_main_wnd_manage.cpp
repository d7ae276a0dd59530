// Handlers that book, edit and cancel meetings and query past ones: each hands the core SDK's
// record to the controller, which reports an immediate failure to the host itself.

#include <memory>

#include "controller/native_controller.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "mainwnd/request_owner.h"
#include "Src/dataconf/record_sdk_mgr.h"
#include "uithread/native_main_wnd_manager.h"
#include "uithread/native_request_records.h"
#include "windows.h"

namespace {

// A posted booking copy and its attendee array (new[]), both freed on every path; the record
// holds the guest password, so it is zeroed before it goes.
template <class Record>
struct BookingDeleter {
    void operator()(Record* request) const {
        delete[] request->attendees;
        request->attendees = nullptr;
        native_main_wnd_detail::ClearingDeleter<Record>()(request);
    }
};

template <class Record>
using BookingRequest = std::unique_ptr<Record, BookingDeleter<Record>>;

template <class Record>
BookingRequest<Record> TakeBooking(WPARAM address) {
    return BookingRequest<Record>(reinterpret_cast<Record*>(address));
}

}  // namespace

LRESULT NativeMainWnd::HandleManageMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NATIVE_BOOK_CONF:
            return OnBookConf(wParam);
        case WM_NATIVE_BOOK_CTD_CONF:
            return OnBookCtdConf(wParam);
        case WM_NATIVE_BOOK_CYCLE_CONF:
            return OnBookCycleConf(wParam);
        // Sent by a task that keeps (and clears) its record.
        case WM_NATIVE_CANCEL_CYCLE_CONF:
            return NativeController::CancelCycleConf(reinterpret_cast<const CancelCycleConfParam*>(wParam));
        case WM_NATIVE_CANCEL_SUB_CYCLE_CONF:
            return NativeController::CancelSubCycleConf(reinterpret_cast<const CancelSubCycleConfParam*>(wParam));
        case WM_NATIVE_MODIFY_CONF:
            return OnModifyConf(wParam);
        case WM_NATIVE_MODIFY_CYCLE_CONF:
            return OnModifyCycleConf(wParam);
        case WM_NATIVE_CK_GET_CONF_LIST:
            NativeController::GetConfListInfo();
            return 0;
        case WM_NATIVE_MODIFY_SUB_CYCLE_CONF:
            return NativeController::ModifySubCycleConf(reinterpret_cast<const ModifySubCycleConfParam*>(wParam));
        case WM_NATIVE_QUERY_HISTORY_CONF_LIST:
        case WM_NATIVE_QUERY_LOCAL_HISTORY_CONF_LIST:
            return OnQueryHistoryConfList(message, wParam);
        case WM_NATIVE_QUERY_HISTORY_CONF_ATTENDEE:
        case WM_NATIVE_QUERY_HISTORY_CONF_RECORD_FILE:
            return OnQueryHistoryConfByUuid(message, wParam);
        // Sent by the host's thread, which keeps the arguments.
        case WM_NATIVE_QUERY_DEVICE_IN_DB: {
            const auto* query = reinterpret_cast<const DeviceQueryParam*>(wParam);
            auto* name = reinterpret_cast<std::string*>(lParam);
            if (query == nullptr || name == nullptr) {
                return 0;
            }
            return NativeController::QueryDataBase(query->deviceType, *name);
        }
        case WM_NATIVE_QUERY_OTHER_IN_DB_LIST: {
            const auto* id = reinterpret_cast<const std::string*>(wParam);
            auto* value = reinterpret_cast<std::string*>(lParam);
            if (id == nullptr || value == nullptr) {
                return 0;
            }
            return NativeController::QueryOtherInDataBase(*id, *value);
        }
        case WM_NATIVE_REQUEST_VERIFY_CODE_OR_GET_SLIDER: {
            const auto* phoneNumber = reinterpret_cast<const char*>(wParam);
            const auto* countryCode = reinterpret_cast<const char*>(lParam);
            return NativeController::RequestVerifyCodeOrGetSlider(phoneNumber != nullptr ? phoneNumber : "",
                                                                  countryCode != nullptr ? countryCode : "");
        }
        default:
            return 0;
    }
}

LRESULT NativeMainWnd::OnBookConf(WPARAM wParam) {
    auto request = TakeBooking<BookConfParam>(wParam);
    // Without a request the controller logs it and reports the failure to the host.
    NativeController::BookConf(request.get());
    return 0;
}

LRESULT NativeMainWnd::OnBookCtdConf(WPARAM wParam) {
    auto request = TakeBooking<BookConfParam>(wParam);
    if (!request) {
        LOG_ERR << "pBookCtdConfInfo is nullptr";
        return 0;
    }
    return NativeController::BookCtdConf(request.get());
}

LRESULT NativeMainWnd::OnModifyConf(WPARAM wParam) {
    auto request = TakeBooking<EditConfParam>(wParam);
    // Without a request the controller logs it and reports -1 to the host.
    NativeController::ModifyConf(request.get());
    return 0;
}

LRESULT NativeMainWnd::OnModifyCycleConf(WPARAM wParam) {
    auto request = TakeBooking<ModifyCycleConfParam>(wParam);
    if (!request) {
        return kErrCommonFailure;
    }
    return NativeController::ModifyCycleConf(request.get());
}

LRESULT NativeMainWnd::OnQueryHistoryConfList(UINT message, WPARAM wParam) {
    auto request = native_main_wnd_detail::TakeRequest<HistoryConfQueryParam>(static_cast<uintptr_t>(wParam));
    if (!request) {
        return 0;
    }
    const auto begin = static_cast<uint64_t>(request->beginTime);
    const auto end = static_cast<uint64_t>(request->endTime);
    return message == WM_NATIVE_QUERY_HISTORY_CONF_LIST ? NativeController::QueryHistoryConfList(begin, end)
                                                        : NativeController::QueryLocalHistoryConflist(begin, end);
}

LRESULT NativeMainWnd::OnQueryHistoryConfByUuid(UINT message, WPARAM wParam) {
    auto uuid = native_main_wnd_detail::TakeRequest<std::string>(static_cast<uintptr_t>(wParam));
    if (!uuid) {
        return 0;
    }
    return message == WM_NATIVE_QUERY_HISTORY_CONF_ATTENDEE ? NativeController::QueryHistoryConfAttendee(*uuid)
                                                            : RecordSdkMgr::QueryHistoryConfRecordFile(*uuid);
}

LRESULT NativeMainWnd::OnBookCycleConf(WPARAM wParam) {
    auto request = TakeBooking<CycleConfParam>(wParam);
    if (!request) {
        return kErrCommonFailure;
    }
    return NativeController::BookCycleConf(request.get());
}
