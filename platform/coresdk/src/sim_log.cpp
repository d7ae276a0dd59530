#include "sim_log.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>

namespace kivsim {

void Log(const std::string& line) {
    static std::mutex mutex;
    const char* path = std::getenv("KIV_CORESDK_LOG");
    if (!path || !*path) return;
    std::lock_guard<std::mutex> lock(mutex);
    std::ofstream out(path, std::ios::app);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count();
    out << ms << " [coresdk] " << line << '\n';
}

}  // namespace kivsim
