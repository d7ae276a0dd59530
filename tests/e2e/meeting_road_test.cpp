// The whole road of a request on real processes: an application of the agent library
// starts the host program, which loads a scripted stand-in of the UI library found
// through LD_LIBRARY_PATH; Init, a join by meeting id and Exit travel across all three.
#include <gtest/gtest.h>
#include <json/json.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string BinDir() {
    const char* dir = std::getenv("KIV_TEST_BIN_DIR");
    return dir != nullptr && *dir != '\0' ? dir : KIV_TEST_BIN_DIR_DEFAULT;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct AppRun {
    int status = -1;
    std::map<std::string, std::string> lines;  // first word -> rest of the line
    std::vector<Json::Value> journal;
    std::string hostLog;
    std::string output;
    std::string sanitizerReports;

    std::vector<Json::Value> Calls(const std::string& op) const {
        std::vector<Json::Value> out;
        for (const auto& call : journal) {
            if (call["op"].asString() == op) out.push_back(call["args"]);
        }
        return out;
    }
};

struct JoinRequest {
    std::string confId = "98765432";
    std::string name = "E2E Guest";
    std::string password = "4321";
};

class MeetingRoad : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("kiv-e2e-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "install" / "KivSdk");
        // The agent looks for the host at <install folder>/KivSdk/KivSdk.
        fs::create_symlink(fs::path(BinDir()) / "KivSdk", root_ / "install" / "KivSdk" / "KivSdk");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Runs the application with the UI library taken from `uiLibraryDir` and the
    // scenario `script`; the whole run is bounded.
    AppRun RunApplication(const std::string& uiLibraryDir, const std::string& script, const JoinRequest& join = {}) {
        const fs::path scriptFile = root_ / "scenario.txt";
        std::ofstream(scriptFile) << script;
        const fs::path journalFile = root_ / "journal.jsonl";
        const fs::path outputFile = root_ / "app-output.txt";
        const fs::path logDir = root_ / "log";

        std::vector<std::string> env;
        std::string libraryPath = uiLibraryDir;
        // Sanitizer reports of every process of the run land in files the test reads:
        // the host's own error output is not kept by the agent.
        const std::string reports = "log_path=" + (root_ / "sanitizer").string();
        std::string asanOptions = reports;
        std::string ubsanOptions = reports;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry = *e;
            if (entry.rfind("LD_LIBRARY_PATH=", 0) == 0) {
                libraryPath += ":" + entry.substr(16);
            } else if (entry.rfind("ASAN_OPTIONS=", 0) == 0) {
                asanOptions = entry.substr(13) + ":" + reports;
            } else if (entry.rfind("UBSAN_OPTIONS=", 0) == 0) {
                ubsanOptions = entry.substr(14) + ":" + reports;
            } else if (entry.rfind("KIV_UI_DOUBLE_", 0) != 0 && entry.rfind("XDG_DATA_HOME=", 0) != 0 &&
                       entry.rfind("XDG_CONFIG_HOME=", 0) != 0) {
                env.push_back(entry);
            }
        }
        env.push_back("LD_LIBRARY_PATH=" + libraryPath);
        env.push_back("ASAN_OPTIONS=" + asanOptions);
        env.push_back("UBSAN_OPTIONS=" + ubsanOptions);
        env.push_back("KIV_UI_DOUBLE_SCRIPT=" + scriptFile.string());
        env.push_back("KIV_UI_DOUBLE_JOURNAL=" + journalFile.string());
        // Keep the programs' own data and settings inside the test's folder.
        env.push_back("XDG_DATA_HOME=" + (root_ / "data-home").string());
        env.push_back("XDG_CONFIG_HOME=" + (root_ / "config-home").string());
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);

        std::vector<std::string> args = {(fs::path(BinDir()) / "kiv_e2e_meeting_app").string(),
                                         (root_ / "install").string() + "/",
                                         logDir.string() + "/",
                                         (root_ / "user data").string() + "/",
                                         join.confId,
                                         join.name,
                                         join.password};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        pid_t child = -1;
        const int spawned = posix_spawn(&child, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        AppRun run;
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << args[0] << ": " << spawned;
            return run;
        }
        // A safety bound only: a hung run is ended so the suite goes on.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(100);
        while (waitpid(child, &run.status, WNOHANG) != child) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                waitpid(child, &run.status, 0);
                ADD_FAILURE() << "the application did not finish";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }

        run.output = ReadFile(outputFile);
        std::istringstream lines(run.output);
        std::string line;
        while (std::getline(lines, line)) {
            const size_t blank = line.find(' ');
            const std::string key = line.substr(0, blank);
            run.lines[key] = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        }
        std::ifstream journal(journalFile);
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        while (std::getline(journal, line)) {
            Json::Value value;
            std::string errors;
            if (reader->parse(line.data(), line.data() + line.size(), &value, &errors)) run.journal.push_back(value);
        }
        run.hostLog = ReadFile(logDir / "kivSdk.txt");
        for (const auto& entry : fs::directory_iterator(root_)) {
            if (entry.path().filename().string().rfind("sanitizer", 0) == 0) {
                run.sanitizerReports += ReadFile(entry.path());
            }
        }
        return run;
    }

    fs::path root_;
};

void ExpectCleanEnd(const AppRun& run) {
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    ASSERT_TRUE(run.lines.count("host")) << run.output;
    EXPECT_GT(std::stoi(run.lines.at("host")), 0) << run.output;
    EXPECT_EQ(run.lines.count("exit") ? run.lines.at("exit") : "", "0 ") << run.output;
    EXPECT_EQ(run.lines.count("host-gone") ? run.lines.at("host-gone") : "", "1") << run.output;
    // The host went through its own stop sequence rather than being cut short.
    EXPECT_NE(run.hostLog.find("app exit now"), std::string::npos);
    EXPECT_NE(run.hostLog.find("exit exe"), std::string::npos);
    EXPECT_EQ(run.sanitizerReports, "");
}

TEST_F(MeetingRoad, InitReachesTheUiLibraryAndItsReplyTheApplication) {
    const AppRun run = RunApplication(KIV_E2E_UI_DOUBLE_DIR, "result AnonymousJoinConf 111071004\n");
    ASSERT_EQ(run.lines.count("init"), 1u) << run.output;
    EXPECT_EQ(run.lines.at("init"), "0 110.12.13") << run.output;

    const auto logic = run.Calls("InitConfLogic");
    ASSERT_EQ(logic.size(), 1u) << run.output;
    EXPECT_EQ(logic[0]["appId"].asString(), "e2e-application");
    EXPECT_EQ(logic[0]["appVersion"].asString(), "1.0.0");
    EXPECT_EQ(logic[0]["logPath"].asString(), (root_ / "log").string() + "/");
    EXPECT_EQ(logic[0]["userDataPath"].asString(), (root_ / "user data").string() + "/");
    const auto sinks = run.Calls("SetNativeConfServiceCallback");
    ASSERT_EQ(sinks.size(), 1u);
    EXPECT_TRUE(sinks[0]["set"].asBool());
    ExpectCleanEnd(run);
}

struct JoinCase {
    const char* name;
    const char* script;
    const char* reply;  // the code and the blank before the message
};

void PrintTo(const JoinCase& c, std::ostream* out) { *out << c.name; }

class MeetingRoadJoin : public MeetingRoad, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(MeetingRoadJoin, JoinByIdCarriesTheRecordAndReturnsTheScriptedResult) {
    const JoinRequest join{"12345678", "Guest Üser", "pa ss"};
    const AppRun run = RunApplication(KIV_E2E_UI_DOUBLE_DIR, GetParam().script, join);
    ASSERT_EQ(run.lines.count("init"), 1u) << run.output;
    ASSERT_EQ(run.lines.at("init").rfind("0 ", 0), 0u) << run.output;

    // Not signed in, so the host enters as a guest.
    const auto calls = run.Calls("AnonymousJoinConf");
    ASSERT_EQ(calls.size(), 1u) << run.output;
    EXPECT_EQ(calls[0]["confId"].asString(), join.confId);
    EXPECT_EQ(calls[0]["name"].asString(), join.name);
    EXPECT_EQ(calls[0]["password"].asString(), join.password);
    EXPECT_EQ(calls[0]["isOpenSpk"].asInt(), 0);  // the application closed its speaker
    EXPECT_TRUE(run.Calls("JoinConf").empty());

    ASSERT_EQ(run.lines.count("join"), 1u) << run.output;
    EXPECT_EQ(run.lines.at("join").rfind(GetParam().reply, 0), 0u) << run.lines.at("join");

    // Exit leaves the meeting with the UI library before the host ends.
    const auto leave = run.Calls("LeaveConference");
    ASSERT_EQ(leave.size(), 1u) << run.output;
    EXPECT_EQ(leave[0]["isExit"].asInt(), 1);
    ExpectCleanEnd(run);
}

INSTANTIATE_TEST_SUITE_P(
    Results, MeetingRoadJoin,
    ::testing::Values(
        // A refusal by the library's call comes back at once, in the application's code.
        JoinCase{"RefusedByTheCall", "result AnonymousJoinConf 111071004\n", "20004 "},
        // An accepted call is answered later by the library's join result callback.
        JoinCase{"AnsweredByTheCallback", "join-callback 0 joined\n", "0 "}),
    [](const ::testing::TestParamInfo<JoinCase>& info) { return std::string(info.param.name); });

struct BrokenLibraryCase {
    const char* name;
    const char* dir;  // null: a file with the library's name that is not a library at all
    const char* logged;
};

void PrintTo(const BrokenLibraryCase& c, std::ostream* out) { *out << c.name; }

class MeetingRoadBrokenLibrary : public MeetingRoad, public ::testing::WithParamInterface<BrokenLibraryCase> {};

// The host still starts, logs why, and answers Init with a failure instead of crashing
// or leaving the application waiting.
TEST_P(MeetingRoadBrokenLibrary, InitFailsCleanlyAndExitStillEndsTheHost) {
    std::string dir;
    if (GetParam().dir != nullptr) {
        dir = GetParam().dir;
    } else {
        dir = (root_ / "not-a-library").string();
        fs::create_directories(dir);
        std::ofstream(fs::path(dir) / "libkiv_doredazer.so") << "plain text\n";
    }
    const AppRun run = RunApplication(dir, "");
    ASSERT_EQ(run.lines.count("init"), 1u) << run.output;
    EXPECT_NE(run.lines.at("init").rfind("0 ", 0), 0u) << run.lines.at("init");
    EXPECT_NE(run.lines.at("init"), "timeout");
    EXPECT_NE(run.hostLog.find(std::string("load UI library failed: ") + GetParam().logged), std::string::npos)
        << run.hostLog;
    EXPECT_TRUE(run.journal.empty());
    ExpectCleanEnd(run);
}

INSTANTIATE_TEST_SUITE_P(
    Loader, MeetingRoadBrokenLibrary,
    ::testing::Values(BrokenLibraryCase{"WithoutGetters", KIV_E2E_UI_WITHOUT_GETTERS_DIR,
                                        "libkiv_doredazer.so does not export the NativeSdk getters"},
                      BrokenLibraryCase{"NotALibrary", nullptr, ""}),
    [](const ::testing::TestParamInfo<BrokenLibraryCase>& info) { return std::string(info.param.name); });

}  // namespace
