#include <sys/stat.h>
#include <unistd.h>

#include <mutex>

#include "kernel.h"
#include "shellapi.h"
#include "win32_errors.h"
#include "win32_text.h"

using namespace win32::detail;

namespace {

constexpr const char* kDefaultOpener = "xdg-open";

struct Opener {
    std::mutex mu;
    std::string program = kDefaultOpener;
};
Opener& TheOpener() {
    static Opener opener;
    return opener;
}

HINSTANCE Result(INT_PTR code) { return reinterpret_cast<HINSTANCE>(code); }

HINSTANCE Fail(INT_PTR code, DWORD error) {
    SetLastError(error);
    return Result(code);
}

bool IsExecutableFile(const std::string& path) {
    struct stat st {};
    return path.find('/') != std::string::npos && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

HINSTANCE Execute(const std::string& verb, const std::string& file, const std::wstring& parameters,
                  const std::string& directory) {
    if (!verb.empty() && verb != "open" && verb != "explore") return Fail(SE_ERR_NOASSOC, ERROR_NOT_SUPPORTED);
    if (file.empty()) return Fail(SE_ERR_FNF, ERROR_FILE_NOT_FOUND);
    SpawnRequest request;
    request.cwd = directory;
    if (IsExecutableFile(file)) {
        request.program = file;
        request.argv = {file};
        if (!parameters.empty()) {
            auto words = win32::SplitCommandLine(L"x " + parameters);
            for (size_t i = 1; i < words.size(); ++i) request.argv.push_back(win32::WideToUtf8(words[i]));
        }
    } else {
        // A target that starts with "-" would be read as an option by the opener.
        if (file[0] == '-') return Fail(SE_ERR_FNF, ERROR_FILE_NOT_FOUND);
        {
            std::lock_guard<std::mutex> g(TheOpener().mu);
            request.program = TheOpener().program;
        }
        request.search = request.program.find('/') == std::string::npos;
        request.argv = {request.program, file};
    }
    PROCESS_INFORMATION pi{};
    if (!Spawn(request, &pi)) {
        const DWORD error = GetLastError();
        return Fail(error == ERROR_FILE_NOT_FOUND && !IsExecutableFile(file) ? SE_ERR_NOASSOC
                    : error == ERROR_ACCESS_DENIED                           ? SE_ERR_ACCESSDENIED
                                                                             : SE_ERR_FNF,
                    error);
    }
    // The layer's watcher reaps it; nobody waits for it.
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    return Result(42);
}

std::string Narrow(LPCWSTR w) { return w ? win32::WideToUtf8(w) : std::string(); }

}  // namespace

namespace win32 {

void SetShellOpener(const std::string& program) {
    std::lock_guard<std::mutex> g(TheOpener().mu);
    TheOpener().program = program.empty() ? kDefaultOpener : program;
}

}  // namespace win32

HINSTANCE ShellExecuteW(HWND, LPCWSTR lpOperation, LPCWSTR lpFile, LPCWSTR lpParameters, LPCWSTR lpDirectory, INT) {
    return Execute(Narrow(lpOperation), Narrow(lpFile), lpParameters ? lpParameters : L"", Narrow(lpDirectory));
}

HINSTANCE ShellExecuteA(HWND, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR lpDirectory, INT) {
    return Execute(lpOperation ? lpOperation : "", lpFile ? lpFile : "",
                   win32::Utf8ToWide(lpParameters ? lpParameters : ""), lpDirectory ? lpDirectory : "");
}
