// The agent's end of the channel for the host's two-process tests.
//
//   kivsdk_agent_peer <host pid> <request text>...
//
// Prints "READY <own pid>", waits for the host's window, sends each request in order,
// prints every text it receives as one "RECV <text>" line (line breaks removed) and
// ends when the host sends a text containing "QUIT".

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "uisdk_protocol.h"

namespace {

std::atomic<bool> g_quit{false};

void OnText(const char* data) {
    if (data == nullptr || !*data || std::strcmp(data, "KIV_NOTIFY_ID_SDK_DISCONNECTED") == 0) return;
    if (std::strstr(data, "QUIT") != nullptr) {
        g_quit = true;
        return;
    }
    std::string line;
    for (const char* p = data; *p; ++p) {
        if (*p != '\n' && *p != '\r' && *p != '\t') line.push_back(*p);
    }
    std::printf("RECV %s\n", line.c_str());
    std::fflush(stdout);
}

void OnLog(const char*) {}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 1;
    uisdk_protocol_set_peer_pid(static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)));
    const std::string suffix = std::to_string(::getpid());
    if (uisdk_protocol_start(OnText, OnLog, suffix.c_str()) != 0) return 2;
    std::printf("READY %d\n", static_cast<int>(::getpid()));
    std::fflush(stdout);
    for (int waited = 0; uisdk_protocol_peer_alive() != 1 && waited < 2000; ++waited) ::usleep(5000);
    for (int i = 2; i < argc; ++i) uisdk_protocol_send(argv[i]);
    for (int waited = 0; !g_quit && waited < 4000; ++waited) ::usleep(5000);
    return uisdk_protocol_stop() == 0 ? 0 : 3;
}
