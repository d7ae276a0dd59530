#pragma once
// The voiceprint recording window, as far as the voiceprint prompts use it: shown or hidden, and
// closed with a result. It draws nothing.

class CVoiceprintWnd {
public:
    static CVoiceprintWnd* GetInstance();
    void ShowVoiceprintWnd(bool show, bool skipMuteCheck);
    bool IsShowing() const { return m_showing; }
    // Closes the window with `result`; the last result is kept (0 before the first close).
    void CloseWithResult(int result);
    int LastResult() const { return m_lastResult; }
    void ResetForTest();

private:
    CVoiceprintWnd() = default;
    bool m_showing = false;
    int m_lastResult = 0;
};
