#include "util/pair_code.h"

#include <new>

#include "controller/native_controller.h"
#include "infra/log/ui_logger.h"
#include "util/tools.h"

namespace {

std::unique_ptr<PairCode> g_pairCode;

// The pair server serves one screen at a time.
constexpr int32_t kMaxPairedScreens = 1;
constexpr int32_t kCancelByClient = 1;

}  // namespace

int PairCode::NewInstAndInit() {
    if (g_pairCode) {
        return 0;
    }
    try {
        g_pairCode.reset(new PairCode());
    } catch (const std::bad_alloc&) {
        LOG_ERR << "new object fail";
        return -1;
    }
    const int result = g_pairCode->InitPair();
    if (result != 0) {
        g_pairCode.reset();
    }
    return result;
}

void PairCode::DestroyInstAndUninit() {
    if (!g_pairCode) {
        return;
    }
    LOG_INFO << "start";
    g_pairCode->UnInitPair();
    g_pairCode.reset();
}

PairCode* PairCode::GetInst() { return g_pairCode.get(); }

int PairCode::InitPair() {
    LOG_INFO << "start mode = ";
    const int result = NativeController::InitPairServer(kMaxPairedScreens, 0);
    if (result != 0) {
        LOG_ERR << "InitPairServer failed, ret=" << result;
    }
    return result;
}

void PairCode::UnInitPair() {
    LOG_INFO << "start";
    NativeController::UnInitPairServer();
    BreakClientPair();
}

void PairCode::AddClient(const PairCodeClient& client) {
    const int index = FindClient(client.id);
    if (index < 0) {
        m_clientList.push_back(client);
        LOG_INFO << "add client id= " << client.id << ", ip = " << CTools::SafePrint(client.ip)
                 << ", m_lientList length = " << m_clientList.size();
        return;
    }
    m_clientList[static_cast<size_t>(index)] = client;
    LOG_INFO << "update client info, index =" << index << ", client id = " << client.id
             << ", ip = " << CTools::SafePrint(client.ip) << ", m_lientList length = " << m_clientList.size();
}

int PairCode::FindClient(uint64_t id) const {
    LOG_INFO << "start find, id = " << id;
    for (size_t i = 0; i < m_clientList.size(); ++i) {
        if (m_clientList[i].id == id) {
            LOG_INFO << "find client success, index= " << i;
            return static_cast<int>(i);
        }
    }
    return -1;
}

void PairCode::DeleteClient(uint64_t id) {
    const int index = FindClient(id);
    if (index >= 0) {
        LOG_INFO << "delete client index = " << index;
        m_clientList.erase(m_clientList.begin() + index);
    }
}

void PairCode::BreakClientPair() {
    if (m_clientList.empty()) {
        return;
    }
    const PairCodeClient client = m_clientList.front();
    LOG_INFO << "break client=" << CTools::SafePrint(client.deviceName);
    NativeController::CancelPair(client.id, kCancelByClient);
    DeleteClient(client.id);
}
