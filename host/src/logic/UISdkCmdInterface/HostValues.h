#pragma once
// The values the command handlers keep for the process: set by one command, read by
// later ones. The signed-in state and the tokens stay in HostLoginState; these are the
// handlers' own, guarded because the exit thread and tests read them from other threads.
#include <cstdint>
#include <mutex>
#include <string>

class HostValues {
public:
    static HostValues& Instance();

    std::string AppId() const;
    std::string AppVersion() const;
    void SetApp(const std::string* appId, const std::string* appVersion);

    std::string ServerAddress() const;
    uint32_t ServerPort() const;
    void SetServer(const std::string& address, uint32_t port);

    struct Profiles {
        std::string defaultAddress;
        std::string asia;
        std::string chain;
        uint32_t asiaPort = 443;
        uint32_t chainPort = 443;
    };
    Profiles GetProfiles() const;
    void SetProfileAddresses(const std::string& defaultAddress, const std::string& asia, const std::string& chain);

    // The last "authType" of the login command: 1 means application-id sign-in.
    uint32_t LoginKind() const;
    void SetLoginKind(uint32_t kind);

    uint32_t LogLevel() const;
    void SetLogLevel(uint32_t level);

    // Certificate verification stays on until a command turns it off explicitly.
    int32_t EffectiveVerifyMode() const;
    void NoteVerifyModeSet();

    // The folder of "conf_serv.ini": the host program's folder unless set.
    std::string SettingsFolder() const;
    void SetSettingsFolder(const std::string& folder);

    // Back to the state at start; for tests.
    void Reset();

private:
    mutable std::mutex lock_;
    std::string appId_;
    std::string appVersion_;
    std::string serverAddress_;
    uint32_t serverPort_ = 443;
    Profiles profiles_;
    uint32_t loginKind_ = 0;
    uint32_t logLevel_ = 0;
    bool verifyModeSet_ = false;
    std::string settingsFolder_;
};
