// Receivers of every callback interface, built apart from the code that calls their slots.
#include "slot_receivers.h"

namespace coresdk_test {

#define CORESDK_TEST_MAKE(iface)                                                                              \
    std::unique_ptr<KIVSDK::iface, void (*)(KIVSDK::iface*)> Make##iface(EventLog& log) {                     \
        return {new iface##Recorder(log), [](KIVSDK::iface* p) { delete static_cast<iface##Recorder*>(p); }}; \
    }
KIVSDK_CALLBACK_INTERFACES(CORESDK_TEST_MAKE)
#undef CORESDK_TEST_MAKE

}  // namespace coresdk_test
