#pragma once
// NativeSdkMsgHandler: the one UI-thread object that applies the core SDK's events to the meeting
// state, the windows and the host. The receivers in callbacks/ bind its members with copies of
// each event's data; every member runs on the UI thread, one at a time.
//
// The members are grouped by the receiver that binds them. Each group keeps to its own block.

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "duilib/weak_callback.h"
#include "kiv_sdk.h"

class INativeConfServiceCallback;

class NativeSdkMsgHandler : public nbase::SupportWeakCallback {
public:
    NativeSdkMsgHandler() = default;
    NativeSdkMsgHandler(const NativeSdkMsgHandler&) = delete;
    NativeSdkMsgHandler& operator=(const NativeSdkMsgHandler&) = delete;

    void ReleaseWeakFlag() { ResetWeakFlag(); }

    // ==== [core] object, result conventions, host callback, small helpers ====
    // ==== [core] end ====

    // ==== [mgrnotify] meeting-management notifications ====
    // ==== [mgrnotify] end ====

    // ==== [mgrresult] meeting-management results ====
    // ==== [mgrresult] end ====

    // ==== [state] meeting and own state, lists and counts ====
    // ==== [state] end ====

    // ==== [ctrlres] conference-control results ====
    // ==== [ctrlres] end ====

    // ==== [ctrlntf] conference-control notifications ====
    // ==== [ctrlntf] end ====

    // ==== [device] devices, media and video cells ====
    // ==== [device] end ====

    // ==== [share] sharing, annotation, utilities and AR assist ====
    // ==== [share] end ====

private:
    // ==== [core] members ====
    // ==== [core] members end ====

    // ==== [mgrnotify] members ====
    // ==== [mgrnotify] members end ====

    // ==== [mgrresult] members ====
    // ==== [mgrresult] members end ====

    // ==== [state] members ====
    // ==== [state] members end ====

    // ==== [ctrlres] members ====
    // ==== [ctrlres] members end ====

    // ==== [ctrlntf] members ====
    // ==== [ctrlntf] members end ====

    // ==== [device] members ====
    // ==== [device] members end ====

    // ==== [share] members ====
    // ==== [share] members end ====
};
