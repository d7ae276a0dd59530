#pragma once

namespace kivlite {
// Binds the host's ports to the libraries this build links.
void BindPorts();
}  // namespace kivlite
