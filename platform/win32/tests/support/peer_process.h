#pragma once
// A child program started for a test, with its standard output read line by line.

#include <sys/types.h>

#include <string>
#include <vector>

class PeerProcess {
public:
    PeerProcess() = default;
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // Starts `program` (a file in $KIV_TEST_BIN_DIR) with `args`. False when it cannot start.
    bool Start(const std::string& program, const std::vector<std::string>& args);
    // Next line of output without its line break; "" after `timeoutMs` of real time or at EOF.
    std::string ReadLine(int timeoutMs = 10000);
    // Waits for the exit; the exit code, or -signal.
    int Wait();
    void Kill();
    pid_t pid() const { return pid_; }

    static std::string BinDir();

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffered_;
};
