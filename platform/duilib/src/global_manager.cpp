#include "duilib/global_manager.h"

#include <fstream>
#include <utility>

#include "duilib/dpi_manager.h"
#include "win32_text.h"

namespace ui {

struct GlobalManager::State {
    std::mutex mutex;
    LogCallback logger;
    int logLevel = 0;
    bool started = false;
    bool useZip = false;
    std::wstring zipPath;
    std::wstring resourcePath;
    std::wstring theme;
    std::wstring language;
    bool adaptDpi = false;
    CreateControlCallback createControl;
    std::map<std::wstring, CreateControlCallback> controls;
    ClickUTCallback click;
};

namespace {

std::string Narrow(const std::wstring& text) { return win32::WideToUtf8(text); }

// A zip archive starts with a local file header, or with the end record when it is empty.
bool LooksLikeZip(const std::wstring& path) {
    std::ifstream in(Narrow(path), std::ios::binary);
    char magic[4] = {};
    if (!in.read(magic, sizeof magic)) {
        return false;
    }
    return magic[0] == 'P' && magic[1] == 'K' && ((magic[2] == 3 && magic[3] == 4) || (magic[2] == 5 && magic[3] == 6));
}

}  // namespace

GlobalManager::State& GlobalManager::Get() {
    static State state;
    return state;
}

void GlobalManager::SetLogger(LogCallback logger, int level) {
    State& s = Get();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.logger = std::move(logger);
    s.logLevel = level;
}

void GlobalManager::Log(int level, const std::string& text) {
    LogCallback logger;
    {
        State& s = Get();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.logger || level > s.logLevel) {
            return;
        }
        logger = s.logger;
    }
    logger(text);
}

bool GlobalManager::OpenResZip(const std::wstring& path, const std::string& /*password*/, bool /*cacheContents*/) {
    if (!LooksLikeZip(path)) {
        Log(1, "OpenResZip failed: " + Narrow(path));
        return false;
    }
    State& s = Get();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.useZip = true;
    s.zipPath = path;
    return true;
}

void GlobalManager::Startup(const std::wstring& resourcePath, CreateControlCallback createControl, bool adaptDpi,
                            const std::wstring& theme, const std::wstring& language) {
    {
        State& s = Get();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.started = true;
        s.resourcePath = resourcePath;
        s.createControl = std::move(createControl);
        s.adaptDpi = adaptDpi;
        s.theme = theme;
        s.language = language;
    }
    Log(1, "Startup resource path: " + Narrow(resourcePath) + ", language: " + Narrow(language));
}

void GlobalManager::Shutdown() {
    State& s = Get();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.started = false;
    s.useZip = false;
    s.zipPath.clear();
    s.resourcePath.clear();
    s.theme.clear();
    s.language.clear();
    s.adaptDpi = false;
    s.createControl = nullptr;
    s.controls.clear();
    s.click = nullptr;
}

bool GlobalManager::IsStarted() {
    State& s = Get();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.started;
}

bool GlobalManager::IsUseZip() {
    State& s = Get();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.useZip;
}

std::wstring GlobalManager::GetZipPath() {
    State& s = Get();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.zipPath;
}

std::wstring GlobalManager::GetResourcePath() {
    State& s = Get();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.resourcePath;
}

std::wstring GlobalManager::GetTheme() {
    State& s = Get();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.theme;
}

std::wstring GlobalManager::GetLanguagePath() {
    State& s = Get();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.language;
}

bool GlobalManager::IsAdaptDpi() {
    State& s = Get();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.adaptDpi;
}

void GlobalManager::RegisterControl(const std::wstring& className, CreateControlCallback create) {
    State& s = Get();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.controls[className] = std::move(create);
}

Control* GlobalManager::CreateControl(const std::wstring& className) {
    CreateControlCallback first;
    CreateControlCallback registered;
    {
        State& s = Get();
        std::lock_guard<std::mutex> lock(s.mutex);
        first = s.createControl;
        auto it = s.controls.find(className);
        if (it != s.controls.end()) {
            registered = it->second;
        }
    }
    if (first) {
        if (Control* control = first(className)) {
            return control;
        }
    }
    return registered ? registered(className) : nullptr;
}

size_t GlobalManager::RegisteredControlCount() {
    State& s = Get();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.controls.size();
}

void GlobalManager::SetClickUTCallback(ClickUTCallback callback) {
    State& s = Get();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.click = std::move(callback);
}

void GlobalManager::ReportClick(const std::wstring& window, const std::wstring& control) {
    ClickUTCallback click;
    {
        State& s = Get();
        std::lock_guard<std::mutex> lock(s.mutex);
        click = s.click;
    }
    if (click) {
        click(window, control);
    }
}

DpiManager* DpiManager::GetInstance() {
    static DpiManager instance;
    return &instance;
}

}  // namespace ui
