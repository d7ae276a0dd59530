#include "HostValues.h"

#include "../../KIVLite.h"
#include "../appInfo.h"

namespace {
constexpr int32_t kVerifyOn = 1;
}

HostValues& HostValues::Instance() {
    static HostValues values;
    return values;
}

std::string HostValues::AppId() const {
    std::lock_guard<std::mutex> lock(lock_);
    return appId_;
}

std::string HostValues::AppVersion() const {
    std::lock_guard<std::mutex> lock(lock_);
    return appVersion_;
}

void HostValues::SetApp(const std::string* appId, const std::string* appVersion) {
    std::lock_guard<std::mutex> lock(lock_);
    if (appId != nullptr) appId_ = *appId;
    if (appVersion != nullptr) appVersion_ = *appVersion;
}

std::string HostValues::ServerAddress() const {
    std::lock_guard<std::mutex> lock(lock_);
    return serverAddress_;
}

uint32_t HostValues::ServerPort() const {
    std::lock_guard<std::mutex> lock(lock_);
    return serverPort_;
}

void HostValues::SetServer(const std::string& address, uint32_t port) {
    std::lock_guard<std::mutex> lock(lock_);
    serverAddress_ = address;
    serverPort_ = port;
}

HostValues::Profiles HostValues::GetProfiles() const {
    std::lock_guard<std::mutex> lock(lock_);
    return profiles_;
}

void HostValues::SetProfileAddresses(const std::string& defaultAddress, const std::string& asia,
                                     const std::string& chain) {
    std::lock_guard<std::mutex> lock(lock_);
    profiles_.defaultAddress = defaultAddress;
    profiles_.asia = asia;
    profiles_.chain = chain;
}

uint32_t HostValues::LoginKind() const {
    std::lock_guard<std::mutex> lock(lock_);
    return loginKind_;
}

void HostValues::SetLoginKind(uint32_t kind) {
    std::lock_guard<std::mutex> lock(lock_);
    loginKind_ = kind;
}

uint32_t HostValues::LogLevel() const {
    std::lock_guard<std::mutex> lock(lock_);
    return logLevel_;
}

void HostValues::SetLogLevel(uint32_t level) {
    std::lock_guard<std::mutex> lock(lock_);
    logLevel_ = level;
}

int32_t HostValues::EffectiveVerifyMode() const {
    {
        std::lock_guard<std::mutex> lock(lock_);
        if (!verifyModeSet_) return kVerifyOn;
    }
    return AppInfo::GetVerifyMode();
}

void HostValues::NoteVerifyModeSet() {
    std::lock_guard<std::mutex> lock(lock_);
    verifyModeSet_ = true;
}

std::string HostValues::SettingsFolder() const {
    {
        std::lock_guard<std::mutex> lock(lock_);
        if (!settingsFolder_.empty()) return settingsFolder_;
    }
    return kivlite::ModuleDir();
}

void HostValues::SetSettingsFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(lock_);
    settingsFolder_ = folder;
}

void HostValues::Reset() {
    std::lock_guard<std::mutex> lock(lock_);
    appId_.clear();
    appVersion_.clear();
    serverAddress_.clear();
    serverPort_ = 443;
    profiles_ = Profiles{};
    loginKind_ = 0;
    logLevel_ = 0;
    verifyModeSet_ = false;
    settingsFolder_.clear();
}
