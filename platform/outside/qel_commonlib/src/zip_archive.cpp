// Zip archives over minizip.

#include <minizip/zip.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "dura_os_adapter.h"
#include "qel_commonlib.h"

struct QEL_ZIP {
    zipFile file = nullptr;
};

namespace {

struct FileCloser {
    void operator()(FILE* f) const { DURA_Fclose(f); }
};

std::string Native(const char* path) {
    std::string p(path);
    for (char& c : p) {
        if (c == '\\') c = '/';
    }
    return p;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

QEL_COMMON_EXPORT int32_t zip_open(const char* archivePath, int32_t /*mode*/, QEL_ZIP** archive) {
    if (archivePath == nullptr || archivePath[0] == '\0' || archive == nullptr) {
        return QEL_ZIP_BAD_ARG;
    }
    *archive = nullptr;
    try {
        auto zip = std::make_unique<QEL_ZIP>();
        zip->file = zipOpen64(Native(archivePath).c_str(), APPEND_STATUS_CREATE);
        if (zip->file == nullptr) {
            return QEL_ZIP_OPEN_FAILED;
        }
        *archive = zip.release();  // handed to the caller until zip_close
        return QEL_ZIP_OK;
    } catch (...) {
        return QEL_ZIP_OPEN_FAILED;
    }
}

QEL_COMMON_EXPORT int32_t zip_add(QEL_ZIP* archive, const char* filePath, const char* folder, int32_t level) {
    if (archive == nullptr || archive->file == nullptr || filePath == nullptr || filePath[0] == '\0') {
        return QEL_ZIP_BAD_ARG;
    }
    try {
        const std::string path = Native(filePath);
        const std::string base = BaseName(path);
        if (base.empty() || base == "." || base == "..") {
            return QEL_ZIP_BAD_ARG;
        }
        std::string name = base;
        if (folder != nullptr && folder[0] != '\0') {
            std::string dir = Native(folder);
            while (!dir.empty() && dir.back() == '/') dir.pop_back();
            name = dir + "/" + base;
        }
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            return QEL_ZIP_READ_FAILED;
        }
        std::unique_ptr<FILE, FileCloser> in(DURA_Fopen(filePath, "rb"));
        if (!in) {
            return QEL_ZIP_READ_FAILED;
        }
        zip_fileinfo info{};
        struct tm local {};
        const time_t mtime = st.st_mtime;
        ::localtime_r(&mtime, &local);
        info.tmz_date.tm_sec = static_cast<uInt>(local.tm_sec);
        info.tmz_date.tm_min = static_cast<uInt>(local.tm_min);
        info.tmz_date.tm_hour = static_cast<uInt>(local.tm_hour);
        info.tmz_date.tm_mday = static_cast<uInt>(local.tm_mday);
        info.tmz_date.tm_mon = static_cast<uInt>(local.tm_mon);
        info.tmz_date.tm_year = static_cast<uInt>(local.tm_year + 1900);
        const int deflate = level < 0 || level > 9 ? Z_DEFAULT_COMPRESSION : level;
        const int zip64 = static_cast<uint64_t>(st.st_size) >= 0xFFFFFFFFull ? 1 : 0;
        if (zipOpenNewFileInZip64(archive->file, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  deflate, zip64) != ZIP_OK) {
            return QEL_ZIP_WRITE_FAILED;
        }
        std::vector<char> buffer(size_t{64} * 1024);
        bool ok = true;
        size_t n = 0;
        while (ok && (n = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0) {
            ok = zipWriteInFileInZip(archive->file, buffer.data(), static_cast<unsigned>(n)) == ZIP_OK;
        }
        const bool readOk = std::ferror(in.get()) == 0;
        const bool closed = zipCloseFileInZip(archive->file) == ZIP_OK;
        if (!readOk) {
            return QEL_ZIP_READ_FAILED;
        }
        return ok && closed ? QEL_ZIP_OK : QEL_ZIP_WRITE_FAILED;
    } catch (...) {
        return QEL_ZIP_WRITE_FAILED;
    }
}

QEL_COMMON_EXPORT int32_t zip_close(QEL_ZIP* archive) {
    if (archive == nullptr) {
        return QEL_ZIP_BAD_ARG;
    }
    std::unique_ptr<QEL_ZIP> owned(archive);
    if (owned->file == nullptr) {
        return QEL_ZIP_BAD_ARG;
    }
    return zipClose(owned->file, nullptr) == ZIP_OK ? QEL_ZIP_OK : QEL_ZIP_CLOSE_FAILED;
}
