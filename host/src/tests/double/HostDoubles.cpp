#include "HostDoubles.h"

#include <json/reader.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "logic/HostLog.h"

namespace kivtest {

int RecordingChannel::Start(host::ChannelReceiveCallback onReceive, host::ChannelLogCallback onLog,
                            const char* suffix) {
    std::lock_guard<std::mutex> lock(lock_);
    onReceive_ = onReceive;
    onLog_ = onLog;
    suffix_ = suffix != nullptr ? suffix : "";
    started_ = startResult_ == 0;
    return startResult_;
}

int RecordingChannel::Send(const char* text) {
    if (text == nullptr || text[0] == '\0') return -1;
    std::lock_guard<std::mutex> lock(lock_);
    sent_.emplace_back(text);
    return 0;
}

int RecordingChannel::Stop() {
    std::lock_guard<std::mutex> lock(lock_);
    started_ = false;
    return 0;
}

int RecordingChannel::SetPeerPid(const std::string& pid) {
    std::lock_guard<std::mutex> lock(lock_);
    peerPid_ = pid;
    return 0;
}

bool RecordingChannel::PeerAlive() {
    peerAliveChecks_.fetch_add(1);
    return peerAlive_.load();
}

std::vector<std::string> RecordingChannel::Sent() const {
    std::lock_guard<std::mutex> lock(lock_);
    return sent_;
}

std::vector<Json::Value> RecordingChannel::SentJson() const {
    std::vector<Json::Value> out;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    for (const auto& text : Sent()) {
        Json::Value v;
        std::string errors;
        reader->parse(text.data(), text.data() + text.size(), &v, &errors);
        out.push_back(v);
    }
    return out;
}

void RecordingChannel::ClearSent() {
    std::lock_guard<std::mutex> lock(lock_);
    sent_.clear();
}

std::string RecordingChannel::peerPid() const {
    std::lock_guard<std::mutex> lock(lock_);
    return peerPid_;
}

std::string RecordingChannel::suffix() const {
    std::lock_guard<std::mutex> lock(lock_);
    return suffix_;
}

int RecordingLog::Start(const std::string& path, int, int, int printLevel) {
    std::lock_guard<std::mutex> lock(lock_);
    paths_.push_back(path);
    printLevels_.push_back(printLevel);
    return nextHandle_++;
}

void RecordingLog::Write(int handle, int level, const char* function, const char*, int, const char* text) {
    std::lock_guard<std::mutex> lock(lock_);
    lines_.push_back(LogLine{handle, level, function, text});
}

void RecordingLog::Close(int) { closeCount_.fetch_add(1); }

std::vector<LogLine> RecordingLog::Lines() const {
    std::lock_guard<std::mutex> lock(lock_);
    return lines_;
}

std::string RecordingLog::AllText() const {
    std::string all;
    for (const auto& line : Lines()) all += line.text + "\n";
    return all;
}

std::vector<std::string> RecordingLog::StartedPaths() const {
    std::lock_guard<std::mutex> lock(lock_);
    return paths_;
}

std::vector<int> RecordingLog::PrintLevels() const {
    std::lock_guard<std::mutex> lock(lock_);
    return printLevels_;
}

int FakeTokens::SetKey(const uint8_t*, const uint8_t*) {
    ++setKeyCalls_;
    return 0;
}

std::string FakeTokens::Protect(const std::string& plain) {
    if (plain.empty()) return {};
    return "P:" + std::string(plain.rbegin(), plain.rend());
}

int FakeTokens::Unprotect(const std::string& protectedText, char* buffer, size_t bufferSize) {
    if (buffer == nullptr || bufferSize == 0 || bufferSize < protectedText.size()) return 1;
    std::memset(buffer, 0, bufferSize);
    if (protectedText.empty()) return 0;
    if (protectedText.rfind("P:", 0) != 0) return 1;
    const std::string plain(protectedText.rbegin(), protectedText.rend() - 2);
    std::memcpy(buffer, plain.data(), std::min(plain.size(), bufferSize - 1));
    return 0;
}

void VirtualSleep::SleepMs(uint32_t ms) {
    const uint64_t now = nowMs_.fetch_add(ms) + ms;
    std::function<void(uint64_t)> hook;
    {
        std::lock_guard<std::mutex> lock(hookLock_);
        hook = hook_;
    }
    if (hook) hook(now);
}

void VirtualSleep::SetHook(std::function<void(uint64_t)> hook) {
    std::lock_guard<std::mutex> lock(hookLock_);
    hook_ = std::move(hook);
}

HostHarness::HostHarness() {
    host::Ports ports;
    ports.log = &log;
    ports.channel = &channel;
    ports.tokens = &tokens;
    ports.ui = &uiPort;
    ports.sleep = &sleep;
    host::InstallPorts(ports);
    HostLog::Close();
    HostLog::Open("/tmp/", "kivsdk-test.txt", 2);
}

HostHarness::~HostHarness() {
    HostLog::Close();
    host::InstallPorts(host::Ports{});
}

}  // namespace kivtest
