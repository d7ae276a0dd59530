// A stand-in for the host program built on the channel kit, for the agent's tests.
//
// Started by the agent as  <path> model=UISdk logPath=<folder> Pid=<agent pid> logLevel=<n>.
// Answers Init (1001) with a fixed key and vector, ends on Exit (1002) and UnInit (1118),
// stays silent for a JoinConfById whose confId is "silent" and for OperateLocalRecord with
// type 99, leaves its window on a Config
// {"vanish": true}, and answers every other request with code 0 and the request's own text
// as "msg", so that tests can read back exactly what the agent sent.

#include <json/json.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "uisdk_protocol.h"

namespace {

std::atomic<bool> g_quit{false};
std::atomic<bool> g_vanish{false};

// 32 bytes 0x00..0x1f and 16 bytes 0xa0..0xaf, Base64.
constexpr char kKeyB64[] = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
constexpr char kIvB64[] = "oKGio6SlpqeoqaqrrK2urw==";

void Reply(int cmd, int code, const std::string& msg, const Json::Value* data = nullptr) {
    Json::Value r;
    r["rps"] = cmd;
    r["result"]["code"] = code;
    r["result"]["msg"] = msg;
    if (data) r["result"]["data"] = *data;
    Json::StreamWriterBuilder w;
    w["indentation"] = "";
    uisdk_protocol_send(Json::writeString(w, r).c_str());
}

void OnText(const char* text) {
    if (!*text || std::strcmp(text, "KIV_NOTIFY_ID_SDK_DISCONNECTED") == 0) return;
    Json::CharReaderBuilder b;
    std::unique_ptr<Json::CharReader> reader(b.newCharReader());
    Json::Value req;
    std::string errs;
    if (!reader->parse(text, text + std::strlen(text), &req, &errs) || !req.isObject()) return;
    const int cmd = req["cmd"].asInt();
    switch (cmd) {
        case 1001: {
            Json::Value data;
            data["version"] = "test-host 1.0";
            data["randomKey"] = kKeyB64;
            data["randomIV"] = kIvB64;
            const bool refuse = req["param"]["appId"].asString() == "refuse";
            Reply(cmd, refuse ? 7 : 0, refuse ? "refused" : text, &data);
            return;
        }
        case 1002:
        case 1118:
            g_quit = true;
            return;
        case 1009:
            if (req["param"]["confId"].asString() == "silent") return;
            break;
        case 1186:
            if (req["param"]["type"].asInt() == 99) return;
            break;
        case 1003:
            if (req["param"].isObject() && req["param"]["vanish"].asBool()) {
                g_vanish = true;
                return;
            }
            break;
        default:
            break;
    }
    Reply(cmd, 0, text);
}

void OnLog(const char*) {}

}  // namespace

int main(int argc, char** argv) {
    std::string pid;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "Pid=", 4) == 0) pid = argv[i] + 4;
    if (pid.empty()) return 1;
    if (uisdk_protocol_start(OnText, OnLog, pid.c_str()) != 0) return 2;
    // Ends by itself when the agent goes away without saying so.
    for (int i = 0; i < 60000 && !g_quit && !g_vanish; ++i) ::usleep(1000);
    if (g_vanish) std::_Exit(0);
    uisdk_protocol_stop();
    return 0;
}
