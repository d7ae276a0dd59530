#pragma once
// Numbering between the flat C functions and the class interface; read-only after load.

#include <cstdint>

namespace kivsdkagent {
int32_t ResultCodeToSdkErr(int32_t code);
int32_t CapabilityToFeatureType(int32_t capability);
int32_t BtnToParticipantItemBtnType(int32_t btn);
int32_t BtnToInjectBtnType(int32_t btn);
}  // namespace kivsdkagent
