// Handlers whose command work is not built yet. Each behaves like an id without a
// handler: nothing is sent and nothing else happens, so the agent's own time-out answers.
#include "UISdkCmdInterface.h"

#define KIV_HANDLER_NOT_BUILT_YET(name) \
    int UISdkCmdInterface::name(const Json::Value&) { return 0; }

KIV_HANDLER_NOT_BUILT_YET(config)
KIV_HANDLER_NOT_BUILT_YET(cleanConfig)
KIV_HANDLER_NOT_BUILT_YET(BookConf)
KIV_HANDLER_NOT_BUILT_YET(EditConf)
KIV_HANDLER_NOT_BUILT_YET(startCtdConf)
KIV_HANDLER_NOT_BUILT_YET(StartCall)
KIV_HANDLER_NOT_BUILT_YET(createMeetingForTandel)
KIV_HANDLER_NOT_BUILT_YET(setOtherNumberInfo)
KIV_HANDLER_NOT_BUILT_YET(GetConfPstnAccessNumber)
KIV_HANDLER_NOT_BUILT_YET(BookCycleConf)
KIV_HANDLER_NOT_BUILT_YET(ModifyCycleConf)
KIV_HANDLER_NOT_BUILT_YET(SetCtdCallNumberInfo)
KIV_HANDLER_NOT_BUILT_YET(GetCtdCallNumberInfo)
KIV_HANDLER_NOT_BUILT_YET(SetCorpDepartmentInfo)
KIV_HANDLER_NOT_BUILT_YET(StartP2pConf)
