#pragma once
// Calls into the core SDK through its getters, timed; the slow-call line names the call as
// "KIV_SDK_NAMESPACE::<getter class>::<getter>()-><operation>".

#include "infra/log/ui_invoke.h"
#include "kiv_sdk.h"

#define CTRL_SDK_CALL(sdk, getter, op, ...)                                                             \
    ui_invoke::Timed(__PRETTY_FUNCTION__, __LINE__, "KIV_SDK_NAMESPACE::" #sdk "::" #getter "()->" #op, \
                     [&]() -> decltype(auto) { return KIVSDK::sdk::getter()->op(__VA_ARGS__); })
