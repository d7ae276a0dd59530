// Handlers that book meetings and cancel recurring ones: each hands the core SDK's record to the
// controller, which reports an immediate failure to the host itself.

#include <memory>

#include "controller/native_controller.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "mainwnd/request_owner.h"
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
        // Editing has no core-SDK operation yet: the posted copy is freed, not leaked.
        case WM_NATIVE_MODIFY_CONF:
        case WM_NATIVE_MODIFY_CYCLE_CONF:
            LOG_ERR << "meeting edit is not available, message: " << message;
            NativeMainWndManager::ReleasePayload(message, wParam, lParam);
            return 1;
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

LRESULT NativeMainWnd::OnBookCycleConf(WPARAM wParam) {
    auto request = TakeBooking<CycleConfParam>(wParam);
    if (!request) {
        return kErrCommonFailure;
    }
    return NativeController::BookCycleConf(request.get());
}
