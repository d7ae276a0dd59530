#pragma once
// The three exported getters of the UI library, the only functions its host links
// against. Each returns the library's one process-wide object (null only when it could
// not be allocated); the host never deletes it.
#include "INativeConfService.h"
#include "INativeConfServiceCallback.h"
#include "IUISdkConfigs.h"
#include "IUISdkLogin.h"
#include "IUISdkLoginCallback.h"

#define KIV_DOREDAZER_EXPORT __attribute__((visibility("default")))

class KIV_DOREDAZER_EXPORT NativeSdk {
public:
    static INativeConfService* GetInterface();
    static IUISdkLogin* GetUILoginInterface();
    static IUISdkConfigs* GetUISdkInterface();
};
