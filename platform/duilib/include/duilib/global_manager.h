#pragma once
// Start-up state of the toolkit: where its resources come from (a folder or a skin package),
// the language folder, the control creators, its logger and the click reporter. Headless:
// nothing is drawn; the values are kept for the windows that read them.

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace ui {

class Control;

// Makes the control of a layout class name, or returns null for a name it does not know.
using CreateControlCallback = std::function<Control*(const std::wstring& className)>;
using LogCallback = std::function<void(const std::string& text)>;
// A user's click: the window's name and the control's name.
using ClickUTCallback = std::function<void(const std::wstring& window, const std::wstring& control)>;

class GlobalManager {
public:
    // Lines at or below `level` reach `logger`; the toolkit's own lines start at level 1.
    static void SetLogger(LogCallback logger, int level);
    static void Log(int level, const std::string& text);

    // Opens a skin package (a zip file). False, and nothing changes, when the file is missing
    // or is not a zip archive.
    static bool OpenResZip(const std::wstring& path, const std::string& password, bool cacheContents);
    // With an empty resource path the resources come from the open package.
    static void Startup(const std::wstring& resourcePath, CreateControlCallback createControl, bool adaptDpi,
                        const std::wstring& theme, const std::wstring& language);
    static void Shutdown();

    static bool IsStarted();
    static bool IsUseZip();
    static std::wstring GetZipPath();
    static std::wstring GetResourcePath();
    static std::wstring GetTheme();
    // The language folder as Startup received it.
    static std::wstring GetLanguagePath();
    static bool IsAdaptDpi();

    // Control classes registered by name; Startup's callback is asked first.
    static void RegisterControl(const std::wstring& className, CreateControlCallback create);
    static Control* CreateControl(const std::wstring& className);
    static size_t RegisteredControlCount();

    static void SetClickUTCallback(ClickUTCallback callback);
    static void ReportClick(const std::wstring& window, const std::wstring& control);

private:
    struct State;
    static State& Get();
};

}  // namespace ui
