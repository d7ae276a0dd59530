// A stand-in for the meeting UI library, loaded by the real host program in place of
// the real one. It builds on the host's recording doubles and adds what a test in another
// process needs: results read from a scenario file and a journal written to a file.
//
// KIV_UI_DOUBLE_SCRIPT names the scenario, one instruction a line:
//   result <Operation> <int>          what the operation returns (0 when not given)
//   join-callback <uint> <reason>     after a join that returned 0, raise OnJoinConfResult
//                                     with this result on the library's own thread
// KIV_UI_DOUBLE_JOURNAL names the file that receives one JSON line per journaled call.
#include <json/json.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "NativeSdk.h"
#include "UiDouble.h"

namespace {

std::string Field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

template <size_t N>
std::string Field(const char (&text)[N]) {
    return Field(text, N);
}

class FileJournal {
public:
    void Open(const char* path) {
        if (path != nullptr && *path != '\0') path_ = path;
    }
    void Write(const std::string& op, const Json::Value& args) {
        if (path_.empty()) return;
        Json::Value line;
        line["op"] = op;
        line["args"] = args;
        Json::StreamWriterBuilder writer;
        writer["indentation"] = "";
        std::lock_guard<std::mutex> lock(lock_);
        std::ofstream out(path_, std::ios::app);
        out << Json::writeString(writer, line) << '\n';
    }

private:
    std::mutex lock_;
    std::string path_;
};

struct JoinCallback {
    uint32_t result = 0;
    std::string reason;
};

class ScriptedConfService : public kivtest::DoubleNativeConfService {
public:
    ScriptedConfService(kivtest::UiJournal& journal, FileJournal& file) : DoubleNativeConfService(journal), file_(file) {}
    ~ScriptedConfService() override {
        if (raiser_.joinable()) raiser_.join();
    }

    void ScriptJoinCallback(JoinCallback callback) { joinCallback_ = std::move(callback); }

    int InitConfLogic(const KIV_SDK_NAMESPACE::InitConfLogicParam* param) override {
        Json::Value args;
        if (param != nullptr) {
            args["appId"] = param->appId;
            args["appVersion"] = param->appVersion;
            args["userDataPath"] = param->userDataPath;
            args["logPath"] = param->logPath;
        }
        file_.Write("InitConfLogic", args);
        return DoubleNativeConfService::InitConfLogic(param);
    }

    int SetNativeConfServiceCallback(INativeConfServiceCallback* callback) override {
        Json::Value args;
        args["set"] = callback != nullptr;
        file_.Write("SetNativeConfServiceCallback", args);
        return DoubleNativeConfService::SetNativeConfServiceCallback(callback);
    }

    int JoinConf(const KIV_SDK_NAMESPACE::JoinConfParam* param, int isOpenSpk) override {
        Json::Value args;
        if (param != nullptr) {
            args["confId"] = Field(param->confId);
            args["password"] = Field(param->password);
            args["name"] = Field(param->name);
        }
        args["isOpenSpk"] = isOpenSpk;
        file_.Write("JoinConf", args);
        return AfterJoin(param != nullptr ? Field(param->confId) : std::string(),
                         DoubleNativeConfService::JoinConf(param, isOpenSpk));
    }

    int AnonymousJoinConf(const KIV_SDK_NAMESPACE::AnonymousJoinConfParam* param) override {
        Json::Value args;
        if (param != nullptr) {
            args["confId"] = Field(param->confId);
            args["password"] = Field(param->password);
            args["name"] = Field(param->name);
            args["isOpenSpk"] = param->isOpenSpk;
        }
        file_.Write("AnonymousJoinConf", args);
        return AfterJoin(param != nullptr ? Field(param->confId) : std::string(),
                         DoubleNativeConfService::AnonymousJoinConf(param));
    }

    int LeaveConference(int isEndConf, int isExit) override {
        Json::Value args;
        args["isEndConf"] = isEndConf;
        args["isExit"] = isExit;
        file_.Write("LeaveConference", args);
        return DoubleNativeConfService::LeaveConference(isEndConf, isExit);
    }

private:
    // The real library answers a join on its own thread, after the call has returned.
    int AfterJoin(const std::string& confId, int result) {
        if (result != 0 || !joinCallback_) return result;
        INativeConfServiceCallback* sink = callback();
        if (sink == nullptr) return result;
        if (raiser_.joinable()) raiser_.join();
        const JoinCallback answer = *joinCallback_;
        raiser_ = std::thread([sink, confId, answer]() { sink->OnJoinConfResult(confId, answer.result, answer.reason, 0); });
        return result;
    }

    FileJournal& file_;
    std::optional<JoinCallback> joinCallback_;
    std::thread raiser_;
};

class ScriptedLibrary {
public:
    ScriptedLibrary() : conf_(journal_, file_), login_(journal_), configs_(journal_) {
        file_.Open(std::getenv("KIV_UI_DOUBLE_JOURNAL"));
        const char* script = std::getenv("KIV_UI_DOUBLE_SCRIPT");
        if (script != nullptr && *script != '\0') ReadScript(script);
    }

    INativeConfService* Conf() { return &conf_; }
    IUISdkLogin* Login() { return &login_; }
    IUISdkConfigs* Configs() { return &configs_; }

private:
    void ReadScript(const char* path) {
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string kind;
            words >> kind;
            if (kind == "result") {
                std::string op;
                int value = 0;
                if (words >> op >> value) journal_.SetResult(op, value);
            } else if (kind == "join-callback") {
                JoinCallback answer;
                if (!(words >> answer.result)) continue;
                std::getline(words >> std::ws, answer.reason);
                conf_.ScriptJoinCallback(answer);
            }
        }
    }

    kivtest::UiJournal journal_;
    FileJournal file_;
    ScriptedConfService conf_;
    kivtest::DoubleUISdkLogin login_;
    kivtest::DoubleUISdkConfigs configs_;
};

ScriptedLibrary& Library() {
    static ScriptedLibrary library;
    return library;
}

}  // namespace

INativeConfService* NativeSdk::GetInterface() { return Library().Conf(); }
IUISdkLogin* NativeSdk::GetUILoginInterface() { return Library().Login(); }
IUISdkConfigs* NativeSdk::GetUISdkInterface() { return Library().Configs(); }
