// Control of the simulated core SDK for tests, the demo and end-to-end runs.
//
// The simulator starts on first use with the scenario named by KIV_CORESDK_SCENARIO (a JSON
// file) or its built-in default, journals every call (to the file named by KIV_CORESDK_JOURNAL
// as JSON lines when set) and raises callbacks on its own thread (KIV_CORESDK_MODE=burst or
// burst:<threads> raises them from several threads at once). A process that used it calls
// Shutdown() before it exits; nothing stops the simulator's threads from a static destructor.
//
// Scenario (JSON object; every member optional):
//   "self":       {"userId", "name", "number", "isMute"}   the local user
//   "accounts":   ["name", ...]    accounts that may sign in (absent: any account)
//   "meetings":   [{"confId", "subject", "mediaType", "selfRole", "randomCode", "confHandle",
//                   "attendees": [{"userId", "name", "number", "role", "isMute", "cameraOn",
//                                  "record": {further fields of the attendee record}}],
//                   "info": {further fields of the meeting information},
//                   "breakout": {"subConfsBefore"|"subConfsIn"|"attendeesSupport"|"attendeesBefore"|
//                                "attendeesIn": [records of its breakout lists]}}]
//   "devices":    {"mics"|"speakers"|"cameras": [{"deviceId", "name"}]}
//   "configCache": {"key": "value"}  (KIV_CORESDK_CACHE names a file that keeps the cache)
//   "operations": {"Interface.Operation": {"result": code, "delayMs": n, "callbacks": [callback]}}
// A rule with a non-zero result answers with it, changes nothing and raises only its callbacks;
// otherwise the simulated service acts, its result stands unless the rule gives one, and the
// rule's callbacks (when given) replace the service's. A callback is
//   {"callback": "Interface.Operation", "args": [...], "delayMs": n, "target": "local|special|normal"}
// with records as JSON objects of their fields, lists as {"count": n, "items": [...]}, and null
// for a null text or record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace kivsim {

enum class Mode {
    Serial,  // one simulator thread raises the callbacks in order
    Burst,   // several simulator threads raise callbacks at once
    Manual,  // nothing runs until Advance(); callbacks run on the caller's thread
};

// Byte written over every callback argument once the callback has returned.
constexpr unsigned char kPoisonByte = 0xDD;

struct JournalEntry {
    std::uint64_t seq = 0;
    std::string kind;  // "call" for an operation, "callback" for a raised callback
    std::string iface;
    std::string op;
    std::thread::id thread;
    std::string args;    // JSON object of the arguments, deep-copied when the entry was made
    std::string result;  // JSON value of the result ("null" for callbacks)
};

// Every operation of the interfaces, and whether the simulated service acts on it (true) or
// only answers what the scenario scripts for it (false).
struct CoverageRow {
    const char* iface;
    const char* op;
    bool hasBehaviour;
};
std::vector<CoverageRow> Coverage();  // in kiv_sdk_ext

// Stops the simulator's threads, drops pending callbacks, forgets receivers and state, clears the
// journal and loads the scenario again (from KIV_CORESDK_SCENARIO or the default).
void Reset();

// Replaces the scenario and resets the state it describes (the SDK stays started and signed in).
// False (with a message) on bad JSON.
bool LoadScenario(const std::string& json, std::string* error);

// Chooses how callbacks are raised; Burst uses the given number of threads.
void SetMode(Mode mode, unsigned burstThreads = 4);

// Serial and Burst: waits until no callback is pending or running. False on time-out.
bool WaitIdle(unsigned timeoutMs);

// Manual mode: moves the virtual clock on and raises, on the calling thread, every callback that
// is then due, in order. Returns how many were raised.
std::size_t Advance(unsigned ms);

// Callbacks scheduled and not yet raised.
std::size_t PendingCallbacks();

// Schedules one callback described as in a scenario
// ({"callback": "Interface.Operation", "args": [...], "delayMs": n, "target": "normal"}).
bool ScheduleCallback(const std::string& json, std::string* error);

std::vector<JournalEntry> Journal();

// True when the thread is one of the simulator's callback threads.
bool IsSimulatorThread(std::thread::id id);

// Stops the simulator's threads. Safe to call more than once; the simulator restarts on next use.
void Shutdown();

}  // namespace kivsim
