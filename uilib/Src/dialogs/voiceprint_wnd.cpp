#include "Src/dialogs/voiceprint_wnd.h"

#include "infra/log/ui_logger.h"

CVoiceprintWnd* CVoiceprintWnd::GetInstance() {
    static CVoiceprintWnd window;
    return &window;
}

void CVoiceprintWnd::ShowVoiceprintWnd(bool show, bool skipMuteCheck) {
    LOG_INFO << "show = " << show << ", skipMuteCheck = " << skipMuteCheck;
    m_showing = show;
}

void CVoiceprintWnd::CloseWithResult(int result) {
    LOG_INFO << "result = " << result;
    m_showing = false;
    m_lastResult = result;
}

void CVoiceprintWnd::ResetForTest() {
    m_showing = false;
    m_lastResult = 0;
}
