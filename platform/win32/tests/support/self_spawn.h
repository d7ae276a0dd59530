#pragma once
// Runs one disabled test of this same binary in a child process, so a test can check
// behaviour that spans two processes. Returns the child's exit status (or -1).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

inline int RunSelfTestInChild(const std::string& testName, const std::vector<std::string>& env = {}) {
    std::vector<std::string> args = {"/proc/self/exe", "--gtest_filter=" + testName,
                                     "--gtest_also_run_disabled_tests"};
    std::vector<std::string> envs = env;
    for (char** e = environ; *e; ++e) envs.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : envs) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
