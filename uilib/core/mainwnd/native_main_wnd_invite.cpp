// Inviting attendees into the running meeting: the host's array goes to the core SDK, and the
// participant panel opens on its list of invitees not yet in the meeting.

#include <cstddef>
#include <list>
#include <memory>

#include "Src/dialogs/participant_wnd.h"
#include "controller/native_controller.h"
#include "handlers/msg_handler_core.h"
#include "infra/async/async_manager.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "mainwnd/request_owner.h"
#include "state/conf_state.h"

namespace {

// The posted array, allocated with new[] by the posting side.
struct AttendeeArrayDeleter {
    size_t count = 0;
    void operator()(KIVSDK::tagAttendeeBaseInfo* attendees) const {
        native_main_wnd_detail::NotifyRelease(attendees, count * sizeof(KIVSDK::tagAttendeeBaseInfo));
        delete[] attendees;
    }
};

}  // namespace

LRESULT NativeMainWnd::OnAddAttendee(WPARAM attendees, LPARAM count) {
    LOG_INFO << "start";
    const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
    std::unique_ptr<KIVSDK::tagAttendeeBaseInfo[], AttendeeArrayDeleter> array(
        reinterpret_cast<KIVSDK::tagAttendeeBaseInfo*>(attendees), AttendeeArrayDeleter{n});
    if (!array) {
        LOG_ERR << "stAttendee is nullptr";
        return 0;
    }
    const std::list<KIVSDK::tagAttendeeBaseInfo> list(array.get(), array.get() + n);
    const int result = NativeController::ConfAddMember(list);

    ParticipantWnd* panel = ParticipantWnd::GetInstance();
    if (!panel->IsWindowVisible()) {
        panel->CreateWnd(msg_handler::GetFrameWorkMaskHwnd(), ConfState::GetInstance()->GetIsSendData());
    }
    // After the creation posted above.
    if (!AsyncManager::GetInstance()->PostTask(panel->ToWeakCallback([panel] { panel->ShowNotInConf(); }))) {
        LOG_ERR << "post ShowNotInConf failed";
    }
    return result;
}
