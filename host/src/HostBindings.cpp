#include "HostBindings.h"

#include "HostPorts.h"

namespace kivlite {

void BindPorts() {
    host::Ports ports;
    host::InstallPorts(ports);
}

}  // namespace kivlite
