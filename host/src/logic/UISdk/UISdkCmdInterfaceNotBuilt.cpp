// Handlers whose command work is not built yet. Each behaves like an id without a
// handler: nothing is sent and nothing else happens, so the agent's own time-out answers.
#include "UISdkCmdInterface.h"

#define KIV_HANDLER_NOT_BUILT_YET(name) \
    int UISdkCmdInterface::name(const Json::Value&) { return 0; }

KIV_HANDLER_NOT_BUILT_YET(config)
KIV_HANDLER_NOT_BUILT_YET(cleanConfig)
