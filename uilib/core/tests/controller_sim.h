#pragma once
// Fixture of the controller tests: the simulated core SDK in manual mode with a fresh journal
// and scenario, and the UI log recorded in memory.

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "kiv_sdk_sim.h"
#include "support/recording_log_backend.h"

class ControllerSimTest : public ::testing::Test {
protected:
    void SetUp() override {
        kivsim::Reset();
        kivsim::SetMode(kivsim::Mode::Manual);
    }
    void TearDown() override { kivsim::Shutdown(); }

    static void Load(const std::string& json) {
        std::string error;
        ASSERT_TRUE(kivsim::LoadScenario(json, &error)) << error;
    }

    // "Interface.Operation" of every call into the SDK, in order.
    static std::vector<std::string> CallNames() {
        std::vector<std::string> names;
        for (const auto& entry : kivsim::Journal()) {
            if (entry.kind == "call") {
                names.push_back(entry.iface + "." + entry.op);
            }
        }
        return names;
    }

    // Arguments of every call of one operation, in order.
    static std::vector<Json::Value> ArgsOf(const std::string& name) {
        std::vector<Json::Value> all;
        for (const auto& entry : kivsim::Journal()) {
            if (entry.kind == "call" && entry.iface + "." + entry.op == name) {
                Json::Value value;
                Json::Reader().parse(entry.args, value);
                all.push_back(value);
            }
        }
        return all;
    }

    static size_t CountOf(const std::string& name) { return ArgsOf(name).size(); }

    std::vector<std::string> LogLines(const std::string& needle) { return m_log.backend().Find(needle); }

    ScopedRecordingLog m_log;
};
