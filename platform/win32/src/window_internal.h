#pragma once
// Internals shared by the window/queue code and the cross-process transport.

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "winuser.h"

namespace win32::wnd {

// Process-lifetime objects that threads may still touch while the process exits.
template <class T>
class Immortal {
public:
    Immortal() { std::construct_at(reinterpret_cast<T*>(buf_)); }
    T& get() { return *std::launder(reinterpret_cast<T*>(buf_)); }

private:
    alignas(T) unsigned char buf_[sizeof(T)];
};

// Largest WM_COPYDATA block accepted from or sent to another process.
constexpr uint32_t kMaxCopyDataBytes = 4u * 1024u * 1024u;

// Real monotonic milliseconds: socket waits of the transport run in real time.
int64_t RealNowMs();

// One window published by another process, as read from the name index.
struct ForeignWindow {
    DWORD pid = 0;
    DWORD tid = 0;
    uint32_t hwnd = 0;  // the handle inside its own process
    bool messageOnly = false;
    std::string cls;
    std::string title;
};

// Outcome of a cross-process transfer.
enum class TransferStatus { Delivered, NoWindow, TimedOut, Hung, Failed };

// Runtime folder: created if missing, then checked with lstat (a directory, not a
// symlink, owned by the effective user, no group or other bits). Returns false when
// the folder must not be used.
bool PrepareRuntimeDir(const std::string& path);
// The folder this process uses ("" when it was refused).
const std::string& RuntimeDir();

// Publishing of local windows; both return quietly when the runtime folder is refused.
bool Publish(uint32_t hwnd, DWORD tid, bool messageOnly, const std::string& cls, const std::string& title);
void Unpublish(uint32_t hwnd);

// Name index of other live processes; stale entries of dead processes are removed.
std::vector<ForeignWindow> ScanForeignWindows();
bool ForeignWindowAlive(const ForeignWindow& w);
TransferStatus SendForeignCopyData(const ForeignWindow& target, uint32_t senderHwnd, const COPYDATASTRUCT& cds,
                                   UINT flags, UINT timeoutMs, LRESULT* result);

// Called by the transport's receiver thread for a transfer from another process.
// `complete` runs exactly once, on whatever thread finishes the transfer.
void DeliverForeignCopyData(uint32_t hwnd, DWORD senderPid, uint32_t senderHwnd, ULONG_PTR dwData,
                            std::vector<uint8_t> data, UINT flags,
                            std::function<void(TransferStatus, LRESULT)> complete);

// Runs the sent messages waiting for the calling thread (a sender that waits without
// SMTO_BLOCK keeps serving its own queue).
void ProcessPendingSent();

// Resume detection: the first top-level window starts the watcher. AnnounceResume takes two
// readings of the time spent suspended since boot and broadcasts a resume to top-level
// windows when it grew by a second or more; true when it did.
void StartPowerWatch();
bool AnnounceResume(int64_t suspendedBeforeMs, int64_t suspendedNowMs);

// UTF-8 from the platform's wide text.
std::string Narrow(const wchar_t* s);

}  // namespace win32::wnd
