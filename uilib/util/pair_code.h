#pragma once
// Pairing by pairing code: one large screen pairs with the client through the core SDK's own pair
// server, which is open while the host has pairing enabled. Every operation runs on the UI
// thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A screen paired through the pair server; screens are told apart by id alone.
struct PairCodeClient {
    uint64_t id = 0;
    std::string deviceName;
    std::string ip;
};

class PairCode {
public:
    // 0 when the object exists or was made and its pair server opened; -1 when it could not be
    // made; the pair server's result when opening failed (the new object is dropped again).
    static int NewInstAndInit();
    // Closes the pair server (cancelling the listed screen's pair) and drops the object.
    static void DestroyInstAndUninit();
    static PairCode* GetInst();

    int InitPair();
    void UnInitPair();

    const std::vector<PairCodeClient>& Clients() const { return m_clientList; }
    // Lists a screen, or replaces the listed one of the same id in place.
    void AddClient(const PairCodeClient& client);

private:
    PairCode() = default;

    int FindClient(uint64_t id) const;
    void DeleteClient(uint64_t id);
    void BreakClientPair();

    std::vector<PairCodeClient> m_clientList;  // at most one after every accepted request
};
