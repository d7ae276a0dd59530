#pragma once
// Sets environment variables and a fresh temporary folder for one test, and restores them.
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

class EnvScope {
public:
    EnvScope() {
        char tmpl[] = "/tmp/kiv-w32-test-XXXXXX";
        dir_ = mkdtemp(tmpl) ? tmpl : "";
    }
    ~EnvScope() {
        for (auto& [name, old] : saved_) {
            if (old) setenv(name.c_str(), old->c_str(), 1);
            else unsetenv(name.c_str());
        }
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    void Set(const std::string& name, const std::optional<std::string>& value) {
        if (!saved_.count(name)) {
            const char* old = getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
    std::map<std::string, std::optional<std::string>> saved_;
};
