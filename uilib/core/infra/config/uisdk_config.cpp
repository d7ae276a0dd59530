// The UI-SDK configuration record of CConfig and its reset on logout.
#include <mutex>

#include "controller/native_controller.h"
#include "infra/config/custom_texts.h"
#include "infra/log/ui_logger.h"
#include "login/login_service.h"
#include "state/conf_state.h"
#include "util/tools.h"
#include "windows.h"

namespace {

constexpr UINT kMsgUpdateUserBaseDpi = 2303;
constexpr UINT kMsgSetDataFrameWndShowMode = 2312;
constexpr int32_t kStateSaveTempRecordFile = 150;

UISdkConfigInfo g_config;
bool g_saveTempRecordFileEnabled = false;
int g_defaultWindowMonitor = 0;
RECT g_initRectPrimary{};
RECT g_initRectOther{};

void PostToMainWindow(UINT message) {
    const HWND main = NativeController::GetMainHwnd();
    if (main != nullptr && IsWindow(main)) {
        PostMessageW(main, message, 0, 0);
    }
}

}  // namespace

UISdkConfigInfo& CConfig::GetUISdkConfig() { return g_config; }

int CConfig::ResetConfigs() {
    LOG_INFO << "reset config values";
    g_config = UISdkConfigInfo{};
    g_config.showConfControlAssistant = 1;
    g_config.showViewingAnnoButton = 1;
    g_config.showInterpretationSetting = 1;
    g_initRectPrimary = RECT{};
    g_initRectOther = RECT{};
    const int result = LoginService::SetHasImInConf(true);
    PostToMainWindow(kMsgSetDataFrameWndShowMode);
    PostToMainWindow(kMsgUpdateUserBaseDpi);
    return result;
}

void CConfig::EnableSaveTempRecordFile(bool enabled) {
    LOG_INFO << "m_saveTempRecordFileEnabled = " << g_saveTempRecordFileEnabled << ", enabled = " << enabled;
    g_saveTempRecordFileEnabled = enabled;
    ConfState::GetInstance()->PublishState(static_cast<ConfState::STATEID>(kStateSaveTempRecordFile), 0);
}

bool CConfig::IsSaveTempRecordFileEnabled() { return g_saveTempRecordFileEnabled; }

void CConfig::SetDefaultWindowMonitor(int monitor) { g_defaultWindowMonitor = monitor; }

bool CConfig::IsDefaultWindowOnSecondMonitor() { return g_defaultWindowMonitor == 1 && CTools::GetMonitorCount() > 1; }

void CConfig::SetInitRect(const RECT& primary, const RECT& other) {
    g_initRectPrimary = primary;
    g_initRectOther = other;
}

RECT CConfig::GetInitRect(bool primary) { return primary ? g_initRectPrimary : g_initRectOther; }
