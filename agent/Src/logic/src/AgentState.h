#pragma once
// The agent's initialised flag and log level, shared by application threads and the pump.

#include <atomic>

class AgentState {
public:
    static AgentState& GetInstance();
    bool IsInited() const { return m_inited.load(); }
    void SetInited(bool inited) { m_inited.store(inited); }
    int GetLogLevel() const { return m_logLevel.load(); }
    void SetLogLevel(int level) { m_logLevel.store(level); }

private:
    AgentState() = default;
    std::atomic<bool> m_inited{false};
    std::atomic<int> m_logLevel{2};
};
