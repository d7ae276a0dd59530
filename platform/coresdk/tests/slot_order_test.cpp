// The UI library binds to the SDK by virtual-table position. These tests call every slot by its
// position in the table, with the row's signature, and check which operation ran.
#include <cstdint>
#include <cstring>

#include "slot_receivers.h"

namespace coresdk_test {
namespace {

#define CORESDK_TEST_COMMA(...) __VA_OPT__(, ) __VA_ARGS__

template <class I>
void* SlotAddress(I* object, std::size_t slot) {
    void** table = nullptr;
    std::memcpy(&table, static_cast<void*>(object), sizeof(table));
    return table[slot];
}

// Calls a slot as a caller compiled against the table would: object first, then the arguments,
// all zero.
template <class R, class I, class... P>
R CallSlot(R (*)(I*, P...), I* object, std::size_t slot) {
    using Fn = R (*)(I*, P...);
    Fn fn = reinterpret_cast<Fn>(SlotAddress(object, slot));
    return fn(object, std::decay_t<P>{}...);
}

#define CORESDK_TEST_CALLBACK_ROW(iface, op, body, params, args)                                       \
    {                                                                                                   \
        void (*signature)(KIVSDK::iface * self CORESDK_TEST_COMMA params) = nullptr;                   \
        log.Clear();                                                                                    \
        CallSlot(signature, receiver.get(), slot);                                                      \
        auto names = log.Names();                                                                       \
        ASSERT_EQ(names.size(), 1u) << #iface " slot " << slot;                                         \
        EXPECT_EQ(names[0], #iface "." #op) << "slot " << slot;                                         \
        ++slot;                                                                                         \
    }

#define CORESDK_TEST_CALLBACK_INTERFACE(iface)                  \
    TEST(CallbackSlotOrder, iface) {                            \
        EventLog log;                                           \
        auto receiver = Make##iface(log);                       \
        std::size_t slot = 0;                                   \
        KIVSDK_CALLBACKS_##iface(CORESDK_TEST_CALLBACK_ROW)      \
    }
KIVSDK_CALLBACK_INTERFACES(CORESDK_TEST_CALLBACK_INTERFACE)

// Operations: each slot of the object a getter returns is called with zero arguments, and the
// journal tells which operation the simulator ran.
#define CORESDK_TEST_OP_ROW(IFACE, OP, RESULT, PARAMS, ARGS)                                         \
    {                                                                                                 \
        using namespace KIVSDK;                                                                       \
        RESULT (*signature)(KIVSDK::IFACE * self CORESDK_TEST_COMMA PARAMS) = nullptr;               \
        std::size_t before = kivsim::Journal().size();                                                \
        CallSlot(signature, api, slot);                                                               \
        auto journal = kivsim::Journal();                                                             \
        ASSERT_GT(journal.size(), before) << #IFACE " slot " << slot;                                 \
        EXPECT_EQ(journal[before].iface, #IFACE) << "slot " << slot;                                 \
        EXPECT_EQ(journal[before].op, #OP) << "slot " << slot;                                       \
        ++slot;                                                                                       \
    }

#define CORESDK_TEST_OP_INTERFACE(cls, iface, getter)           \
    TEST(OperationSlotOrder, iface) {                           \
        kivsim::Reset();                                        \
        kivsim::SetMode(kivsim::Mode::Manual);                  \
        KIVSDK::iface* api = KIVSDK::cls::getter();             \
        std::size_t slot = 0;                                   \
        KIVSDK_OPS_##iface(CORESDK_TEST_OP_ROW)                  \
        kivsim::Reset();                                        \
    }
#define CORESDK_TEST_PUBLIC_OPS(iface, getter) CORESDK_TEST_OP_INTERFACE(KivNativeSDK, iface, getter)
#define CORESDK_TEST_PRIVATE_OPS(iface, getter) CORESDK_TEST_OP_INTERFACE(KivPrivateNativeSDK, iface, getter)
KIVSDK_PUBLIC_INTERFACES(CORESDK_TEST_PUBLIC_OPS)
KIVSDK_PRIVATE_INTERFACES(CORESDK_TEST_PRIVATE_OPS)

}  // namespace
}  // namespace coresdk_test
