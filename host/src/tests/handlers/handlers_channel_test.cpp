// Commands sent by an agent process over the real channel: which of them are answered,
// what the answers say and in which order they arrive.
#include <gtest/gtest.h>
#include <json/reader.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "HostDoubles.h"
#include "bind/ProtocolChannel.h"
#include "logic/UISdk/UISdkMsgAgent.h"
#include "logic/UISdk/UISdkResponse.h"
#include "logic/UISdkCmdInterface/HostValues.h"

namespace {

std::string Quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

Json::Value ParseJson(const std::string& text) {
    Json::Value v;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    reader->parse(text.data(), text.data() + text.size(), &v, &errors);
    return v;
}

// The agent peer program; it gives up on its own when the host never answers, so a
// blocking read of its output always ends.
class Peer {
public:
    explicit Peer(const std::vector<std::string>& requests) {
        std::string command = std::string(KIVSDK_AGENT_PEER) + " " + std::to_string(getpid());
        for (const auto& r : requests) command += " " + Quote(r);
        pipe_ = popen(command.c_str(), "r");
    }
    ~Peer() {
        if (pipe_ != nullptr) pclose(pipe_);
    }
    std::string Line() {
        char buffer[65536];
        if (pipe_ == nullptr || std::fgets(buffer, sizeof(buffer), pipe_) == nullptr) return {};
        std::string line(buffer);
        while (!line.empty() && line.back() == '\n') line.pop_back();
        return line;
    }
    int Close() {
        const int status = pipe_ != nullptr ? pclose(pipe_) : -1;
        pipe_ = nullptr;
        return status;
    }

private:
    FILE* pipe_ = nullptr;
};

TEST(HandlersOverTheChannel, OnlyValidRequestsAreAnsweredAndInOrder) {
    kivtest::HostHarness h;
    kivlite::ProtocolChannel channel;
    host::Ports ports = host::CurrentPorts();
    ports.channel = &channel;
    host::InstallPorts(ports);
    HostValues::Instance().Reset();
    HostValues::Instance().SetSettingsFolder("/nonexistent-kivsdk-settings");

    Peer peer({R"({"cmd":1000,"param":{"a":1}})", R"({"cmd":1205,"param":{"a":1}})", R"({"cmd":-5})",
               R"({"cmd":"1001"})", R"({"cmd":1001.5})", R"({"cmd":1023,"param":{"a":1}})",
               R"({"cmd":1153,"param":{"a":1}})", R"({"cmd":1008,"param":[{"subject":"s"}]})",
               R"({"cmd":1008,"param":"subject"})", R"({"cmd":1008,"param":{}})",
               R"({"cmd":1043,"param":{"isVerify":true}})", R"({"cmd":1001.0})"});
    const std::string ready = peer.Line();
    ASSERT_EQ(ready.rfind("READY ", 0), 0u) << ready;
    ASSERT_EQ(UISdkMsgAgent::Start(ready.substr(6)), 0);

    const int expected[] = {1008, 1008, 1008, 1043, 1001};
    const int codes[] = {1, 1, 1, 0, 0};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const std::string line = peer.Line();
        ASSERT_EQ(line.rfind("RECV ", 0), 0u) << i << ": " << line;
        const Json::Value reply = ParseJson(line.substr(5));
        EXPECT_EQ(reply["rps"].asInt(), expected[i]) << line;
        EXPECT_EQ(reply["result"]["code"].asInt(), codes[i]) << line;
        if (codes[i] == 1) {
            EXPECT_EQ(reply["result"]["msg"].asString(), "Common failure.:失败");
        }
    }
    UISdkMsgAgent::Notify("QUIT");
    EXPECT_EQ(peer.Line(), "");
    EXPECT_EQ(peer.Close(), 0);
    EXPECT_EQ(UISdkMsgAgent::Stop(), 0);
    EXPECT_EQ(h.ui.journal.Count("CreateInstantConf"), 0u);
    HostValues::Instance().Reset();
    host::InstallPorts(host::Ports{});
}

}  // namespace
