#pragma once

#include <memory>

#include "test_support.h"

namespace coresdk_test {

#define CORESDK_TEST_DECLARE_MAKE(iface) \
    std::unique_ptr<KIVSDK::iface, void (*)(KIVSDK::iface*)> Make##iface(EventLog& log);
KIVSDK_CALLBACK_INTERFACES(CORESDK_TEST_DECLARE_MAKE)
#undef CORESDK_TEST_DECLARE_MAKE

}  // namespace coresdk_test
