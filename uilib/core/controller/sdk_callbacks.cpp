#include "controller/sdk_callbacks.h"

#include <exception>
#include <string>

#include "infra/log/ui_logger.h"

namespace KIVSDK {

void PairNotifyCallback::OnRecvMsgFromControllerNotify(const char* msg) {
    // Runs on the core SDK's thread: nothing may escape into it.
    try {
        if (m_impl != nullptr) {
            m_impl->OnRecvMsgFromController(msg != nullptr ? std::string(msg) : std::string());
        }
    } catch (const std::exception& e) {
        LOG_ERR << "pair message dropped: " << e.what();
    } catch (...) {
        LOG_ERR << "pair message dropped";
    }
}

}  // namespace KIVSDK
