#include "ConvertTables.h"

#include <map>

namespace kivsdkagent {
namespace {

int32_t Lookup(const std::map<int32_t, int32_t>& table, int32_t key, int32_t missing) {
    const auto it = table.find(key);
    return it == table.end() ? missing : it->second;
}

const std::map<int32_t, int32_t> kResultCodeToSdkErr = {
    {0, 0},
    {1, 430100001},
    {2, 430100002},
    {20003, 430400008},
    {20005, 430400015},
    {20006, 430400016},
    {20010, 430400008},
    {20011, 430400009},
    {90001, 430100004},
    {90002, 430100005},
    {90003, 430200001},
    {90004, 430100006},
    {90005, 430100007},
    {90012, 430100008},
    {430100010, 430100010},
};

const std::map<int32_t, int32_t> kCapabilityToFeatureType = [] {
    std::map<int32_t, int32_t> t = {{0, 1}, {1, 6}, {2, 3}, {4, 0}, {5, 2}, {6, 7}, {9, 8}, {10, 9}, {11, 10}};
    for (int32_t i = 12; i <= 23; ++i) t[i] = i;
    return t;
}();

const std::map<int32_t, int32_t> kBtnToParticipantItemBtnType = {{1, 0}, {10, 1}, {13, 2}};

const std::map<int32_t, int32_t> kBtnToInjectBtnType = {{0, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5},
                                                        {7, 6}, {8, 7}, {9, 8}, {11, 9}, {14, 11}};

}  // namespace

int32_t ResultCodeToSdkErr(int32_t code) { return Lookup(kResultCodeToSdkErr, code, 430100001); }
int32_t CapabilityToFeatureType(int32_t capability) { return Lookup(kCapabilityToFeatureType, capability, 24); }
int32_t BtnToParticipantItemBtnType(int32_t btn) { return Lookup(kBtnToParticipantItemBtnType, btn, 3); }
int32_t BtnToInjectBtnType(int32_t btn) { return Lookup(kBtnToInjectBtnType, btn, 12); }

}  // namespace kivsdkagent
