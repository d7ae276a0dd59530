// Implementations of the SDK's interfaces over the simulator: every operation is journaled and
// answered by its scenario rule or by the behaviour of the simulated service.
#pragma once

#include "sim_behaviour.h"

#define KIVSIM_COMMA_LIST(...) __VA_OPT__(, ) __VA_ARGS__

namespace kivsim {
// The coverage rows of the interfaces reached through KivNativeSDK (kiv_conf).
std::vector<CoverageRow> PublicCoverage();
}  // namespace kivsim

// No exception leaves an operation: a failure inside the simulator answers with the SDK's
// general error (or zero for a query).
#define KIVSIM_OP_IMPL(iface, op, result, params, args)                                                 \
    result op params override {                                                                         \
        try {                                                                                           \
            return ::kivsim::RunOp<result>(#iface, #op, #args, [&]() {                                  \
                return ::kivsim::On(                                                                    \
                    ::kivsim::Simulator::Get(), ::kivsim::ops::iface##_##op {} KIVSIM_COMMA_LIST args); \
            } KIVSIM_COMMA_LIST args);                                                                  \
        } catch (...) {                                                                                 \
            return ::kivsim::FailureOf<result>(#result, #iface "." #op);                                \
        }                                                                                               \
    }

// One row of the coverage list per operation: does the simulated service act on it, or does it
// only answer what the scenario scripts?
#define KIVSIM_COVERAGE_ROW(iface, op, result, params, args) \
    {#iface, #op,                                            \
     ::kivsim::HasBehaviour<::kivsim::ops::iface##_##op>(    \
         static_cast<result (*)(KIVSDK::iface * self KIVSIM_COMMA_LIST params)>(nullptr))},

#define KIVSIM_DEFINE_IMPL(iface, getter)           \
    class iface##Sim final : public KIVSDK::iface { \
    public:                                         \
        KIVSDK_OPS_##iface(KIVSIM_OP_IMPL)          \
    };

#define KIVSIM_DEFINE_GETTER(cls, iface, getter) \
    KIVSDK::iface* KIVSDK::cls::getter() {       \
        static KIVSDK::sim::iface##Sim instance; \
        return &instance;                        \
    }
