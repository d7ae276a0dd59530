// GCC 12 reports std::function members inside <regex> as maybe uninitialised when the
// sanitizers are on; the report is false and only this unit uses <regex>.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <regex>

#include "infra/constants/code_signing_subjects.h"
#include "infra/signer/signer_verify.h"

bool SignerVerify::MatchOrg(const std::wstring& name) {
    for (const wchar_t* pattern : kCodeSigningSubjects) {
        if (std::regex_match(name, std::wregex(pattern, std::regex::ECMAScript))) {
            return true;
        }
    }
    return false;
}
