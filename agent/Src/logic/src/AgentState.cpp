#include "AgentState.h"

AgentState& AgentState::GetInstance() {
    static AgentState instance;  // thread-safe first use
    return instance;
}
