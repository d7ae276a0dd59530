// Helpers shared by the logging tests: a private temporary folder, file reading, the
// variadic front of LogUno_Outputf and a zip compression function for backups.
#pragma once

#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>
#include <zip.h>

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LogUno.h"

namespace logtest {

class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/loguno_test_XXXXXX";
        const char* p = mkdtemp(tmpl);
        path_ = p != nullptr ? p : "";
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline std::set<std::string> ListDir(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline int Outputf(int handle, int level, const char* function, const char* file, int line, const char* format,
                   ...) {
    va_list ap;
    va_start(ap, format);
    const int r = LogUno_Outputf(handle, "module", level, function, file, line, format, ap);
    va_end(ap);
    return r;
}

// A caller-supplied compression function: stores the file as one deflated member of a zip.
inline int ZipCompress(const char* srcPath, const char* archivePath, const char* fileName) {
    std::ifstream in(srcPath, std::ios::binary);
    if (!in) return 0;
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string data = ss.str();
    zipFile zf = zipOpen64(archivePath, APPEND_STATUS_CREATE);
    if (zf == nullptr) return 0;
    zip_fileinfo info{};
    bool ok = zipOpenNewFileInZip64(zf, fileName, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
    ok = ok && zipWriteInFileInZip(zf, data.data(), static_cast<unsigned>(data.size())) == ZIP_OK;
    ok = zipCloseFileInZip(zf) == ZIP_OK && ok;
    ok = zipClose(zf, nullptr) == ZIP_OK && ok;
    return ok ? 1 : 0;
}

inline int FailingCompress(const char*, const char*, const char*) { return 0; }

// Runs the real archive checker over a file; true when it accepts it.
inline bool UnzipAccepts(const std::string& archive) {
    const std::string cmd = "unzip -t -qq '" + archive + "' > /dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

}  // namespace logtest
