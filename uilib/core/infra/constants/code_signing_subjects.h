#pragma once
// Subject names accepted for the certificate that signs downloaded resources.

#include <array>

inline constexpr std::array<const wchar_t*, 1> kCodeSigningSubjects = {
    LR"(^Varnek Code Signing Certificate \d{1,}$)",
};
