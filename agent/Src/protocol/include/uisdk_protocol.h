#pragma once
// The window-message channel between the agent library and the host program.
//
// Each end owns one message-only window; texts travel as WM_COPYDATA, long ones in
// pieces that the other end joins again. Results: 0 success, -1 failure.
//
// Roles: the agent passes its own process id as the suffix (own window
// "KivProxyUISdkServerWnd<suffix>"); the host passes the agent's id (own window
// "KivProxyUISdkClientWnd<suffix>"). The channel tells the two apart by comparing the
// suffix with its own process id.
//
// Accepted senders: a transfer is taken only from the expected peer process, as verified
// by the kernel. The host expects the agent whose id is the suffix; the agent refuses
// every transfer until uisdk_protocol_set_peer_pid names the host it started.

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*uisdk_protocol_recv_cb)(const char* data);
typedef void (*uisdk_protocol_log_cb)(const char* line);

int uisdk_protocol_start(uisdk_protocol_recv_cb recv_cb, uisdk_protocol_log_cb log_cb, const char* suffix);
int uisdk_protocol_send(const char* data);
int uisdk_protocol_send_direct(const char* data);
// -1 when the pump thread or the window thread did not end within 5000 ms; the channel
// then stays alive and a later stop may try again.
int uisdk_protocol_stop(void);

// The process whose transfers are accepted; 0 refuses all. Works before and after start.
int uisdk_protocol_set_peer_pid(unsigned int pid);
// 1 when the peer's window exists, 0 otherwise (also before start and after stop).
int uisdk_protocol_peer_alive(void);

#ifdef __cplusplus
}
#endif
