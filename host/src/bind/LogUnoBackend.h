#pragma once
// The host log's backend over the logging library.
#include "HostPorts.h"

namespace kivlite {

class LogUnoBackend : public host::LogBackend {
public:
    int Start(const std::string& path, int maxSizeKb, int backupCount, int printLevel) override;
    void Write(int handle, int level, const char* function, const char* file, int line, const char* text) override;
    void Close(int handle) override;
};

}  // namespace kivlite
