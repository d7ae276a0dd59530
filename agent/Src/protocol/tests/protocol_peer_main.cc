// The agent's end of the channel for the two-process tests: echoes every text back,
// ends on "QUIT".
//
//   uisdk_protocol_peer <host pid> [verbose] [nostop]
//
// Prints "READY <own pid>" once started; with "verbose" every log line as "LOG <line>";
// with "nostop" it leaves on "QUIT" without stopping the channel.

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "uisdk_protocol.h"

namespace {

std::atomic<bool> g_quit{false};
bool g_verbose = false;

void OnText(const char* data) {
    if (!*data || std::strcmp(data, "KIV_NOTIFY_ID_SDK_DISCONNECTED") == 0) return;
    if (std::strcmp(data, "QUIT") == 0) {
        g_quit = true;
        return;
    }
    uisdk_protocol_send(data);
}

void OnLog(const char* line) {
    if (!g_verbose) return;
    std::printf("LOG %s\n", line);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 1;
    bool stop = true;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "verbose") == 0) g_verbose = true;
        if (std::strcmp(argv[i], "nostop") == 0) stop = false;
    }
    uisdk_protocol_set_peer_pid(static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)));
    const std::string suffix = std::to_string(::getpid());
    if (uisdk_protocol_start(OnText, OnLog, suffix.c_str()) != 0) return 2;
    std::printf("READY %d\n", static_cast<int>(::getpid()));
    std::fflush(stdout);
    while (!g_quit) ::usleep(5000);
    if (!stop) return 0;  // the channel's threads are still running while the process exits
    return uisdk_protocol_stop() == 0 ? 0 : 3;
}
