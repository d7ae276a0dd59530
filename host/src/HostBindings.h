#pragma once

namespace kivlite {
// Binds the host's ports to the libraries this build links, and opens the UI library
// through the dynamic loader; a missing or incomplete one leaves the UI port unbound.
void BindPorts();
}  // namespace kivlite
