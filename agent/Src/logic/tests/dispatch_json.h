#pragma once
// JSON fixtures for the dispatch tests.

#include <gtest/gtest.h>
#include <json/json.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "Util.h"

inline Json::Value Parse(const std::string& text) {
    Json::Value v;
    Json::CharReaderBuilder b;
    std::string err;
    std::unique_ptr<Json::CharReader> r(b.newCharReader());
    EXPECT_TRUE(r->parse(text.data(), text.data() + text.size(), &v, &err)) << err;
    return v;
}

// Everything the agent logs (at every level) while `run` runs.
inline std::string AgentLogOf(const std::function<void()>& run) {
    // Test processes run side by side: each capture gets its own folder.
    static std::atomic<int> serial{0};
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                      ("agent_dispatch_log_" + std::to_string(::getpid()) + "_" +
                                       std::to_string(serial++));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    Util::CloseLog();
    Util::StartLog(dir.string() + "/", "kivSdkAgent.txt", 3);
    run();
    Util::CloseLog();
    std::string all;
    for (const auto& f : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(f.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        all += ss.str();
    }
    std::filesystem::remove_all(dir, ec);
    return all;
}
