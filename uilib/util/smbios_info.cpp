#include "util/smbios_info.h"

#include "util/tools.h"

SMBiosInfo* SMBiosInfo::GetInstance() {
    static SMBiosInfo instance;
    return &instance;
}

// Read on each call: CTools' facts source is what tests replace.
std::string SMBiosInfo::GetSystemFamily() const { return CTools::Fact("SystemFamily"); }
std::string SMBiosInfo::GetSystemSku() const { return CTools::Fact("SystemSku"); }
std::string SMBiosInfo::GetBiosDate() const { return CTools::Fact("BiosDate"); }
std::string SMBiosInfo::GetBiosVersion() const { return CTools::Fact("BiosVersion"); }
