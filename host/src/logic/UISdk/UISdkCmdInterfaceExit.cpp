// The exit commands and the guard that ends the process when a clean exit stalls.
#include <thread>

#include "../../HostPorts.h"
#include "../../KIVLite.h"
#include "../HostLog.h"
#include "../UTEvent.h"
#include "../kivLiteUtil.h"
#include "INativeConfService.h"
#include "IUISdkLogin.h"
#include "UISdkCmdInterface.h"
#include "UISdkResponse.h"

namespace {

void DealExit() {
    INativeConfService* conf = host::UiConf();
    const int leaveRet = conf != nullptr ? conf->LeaveConference(0, 1) : 1;
    HOST_LOG_INFO("UISdkCmdInterface::dealExit", "leaveMeeting ret = %d", leaveRet);
    host::SleepMs(1000);
    IUISdkLogin* login = host::UiLogin();
    const int logoutRet = login != nullptr ? login->Logout() : 1;
    HOST_LOG_INFO("UISdkCmdInterface::dealExit", "logout ret = %d", logoutRet);
    if (conf != nullptr) conf->ReleaseConfLogic();
}

}  // namespace

void InterfaceUtil::ExitThread() {
    HOST_LOG_INFO("InterfaceUtil::ExitThread", "exit start");
    host::SleepMs(5000);
    HOST_LOG_INFO("InterfaceUtil::ExitThread", "exit timeout");
    // Close the log so queued lines reach the file, then end without running static
    // destructors under threads that are still alive.
    HostLog::Close();
    host::EndProcess(0);
}

int UISdkCmdInterface::exit(const Json::Value&) {
    UTEvent::ReportCmd(1002);
    std::thread(&InterfaceUtil::ExitThread).detach();
    HOST_LOG_INFO("UISdkCmdInterface::exit", "input from users");
    DealExit();
    kivlite::ExitRequested.store(true);
    return 0;
}

int UISdkCmdInterface::SetIsReasonIncludeCode(const Json::Value& param) {
    UTEvent::ReportCmd(1096);
    if (!param.isObject() || !param.isMember("isInclude") || !param["isInclude"].isBool()) {
        HOST_LOG_ERROR("UISdkCmdInterface::SetIsReasonIncludeCode", "param error");
        return 1;
    }
    const bool isInclude = param["isInclude"].asBool();
    SetReasonIncludeCode(isInclude);
    if (INativeConfService* conf = host::UiConf()) conf->SetIsReasonIncludeCode(isInclude);
    UISdkResponse::sendCallback(1096, 0, BuildResultMsg(0), 0);
    return 0;
}
