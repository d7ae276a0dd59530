// Address records from texts.

#include <arpa/inet.h>

#include "qel_commonlib.h"

static_assert(sizeof(tagRAVOVI_S_HOST) == 20, "address record size");

QEL_COMMON_EXPORT tagRAVOVI_S_HOST get_addr_ip(const char* text) {
    tagRAVOVI_S_HOST host{};
    if (text == nullptr) {
        return host;
    }
    if (::inet_pton(AF_INET, text, host.addr) == 1) {
        return host;
    }
    if (::inet_pton(AF_INET6, text, host.addr) == 1) {
        host.ulType = 1;
        return host;
    }
    return tagRAVOVI_S_HOST{};
}
