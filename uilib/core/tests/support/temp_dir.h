#pragma once
// A private folder under the system's temporary folder, removed with its contents at the end.

#include <filesystem>
#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// Runs a shell command line; returns its exit status (-1 when it could not run).
int RunShell(const std::string& command);
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
// Writes "<root>/sdkResources/language/<code>/temp.js", the language file of one UI language.
void WriteLanguageFile(const std::filesystem::path& root, const std::string& code, const std::string& content);
