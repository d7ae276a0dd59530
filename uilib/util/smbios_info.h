#pragma once
// SMBiosInfo: the machine's firmware record as texts (system family and SKU, BIOS date and
// version); empty where the system does not tell.

#include <string>

class SMBiosInfo {
public:
    static SMBiosInfo* GetInstance();

    std::string GetSystemFamily() const;
    std::string GetSystemSku() const;
    std::string GetBiosDate() const;
    std::string GetBiosVersion() const;

private:
    SMBiosInfo() = default;
};
