// Implementations of the SDK's interfaces over the simulator: every operation is journaled and
// answered by its scenario rule or by the behaviour of the simulated service.
#pragma once

#include "sim_behaviour.h"

#define KIVSIM_COMMA_LIST(...) __VA_OPT__(, ) __VA_ARGS__

#define KIVSIM_OP_IMPL(iface, op, result, params, args)                                                \
    result op params override {                                                                         \
        return ::kivsim::RunOp<result>(                                                                 \
            #iface, #op, #args,                                                                         \
            [&]() { return ::kivsim::On(::kivsim::Simulator::Get(), ::kivsim::ops::iface##_##op {} KIVSIM_COMMA_LIST args); } \
                KIVSIM_COMMA_LIST args);                                                                \
    }

#define KIVSIM_DEFINE_IMPL(iface, getter)                \
    class iface##Sim final : public KIVSDK::iface {      \
    public:                                              \
        KIVSDK_OPS_##iface(KIVSIM_OP_IMPL)               \
    };

#define KIVSIM_DEFINE_GETTER(cls, iface, getter) \
    KIVSDK::iface* KIVSDK::cls::getter() {       \
        static KIVSDK::sim::iface##Sim instance;      \
        return &instance;                        \
    }
