#pragma once
// RecordSdkMgr: the UI's recording requests to the core SDK.

#include <string>

class RecordSdkMgr {
public:
    // The record files of a past meeting; they arrive later through the core SDK's callbacks.
    static int QueryHistoryConfRecordFile(const std::string& confUuid);
};
