// Entry point of the host program. The agent starts it with the argument words
// "model=UISdk", "logPath=<dir>", "Pid=<agent pid>" and "logLevel=<n>".
#include "HostBindings.h"
#include "KIVLite.h"

int main(int argc, char** argv) {
    kivlite::BindPorts();
    return kivlite::RunHost(kivlite::JoinArguments(argc, argv));
}
