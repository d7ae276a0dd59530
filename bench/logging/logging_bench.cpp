// Caller latency and writer throughput of the logging library beside an asynchronous file
// logger of the same line shape, measured in one run on the same machine.
#include <benchmark/benchmark.h>
#include <spdlog/async.h>
#include <spdlog/async_logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <stdlib.h>

#include <atomic>
#include <cstdarg>
#include <filesystem>
#include <memory>
#include <string>

#include "LogUno.h"

namespace {

constexpr int kLineBatch = 20000;
constexpr size_t kReferenceQueue = 40000;  // the same bound as the library's queue

std::string TempFolder() {
    char tmpl[] = "/tmp/loguno_bench_XXXXXX";
    const char* p = mkdtemp(tmpl);
    return p != nullptr ? p : "/tmp";
}

std::atomic<long> g_reports{0};
int CountReports(const char*) {
    g_reports.fetch_add(1, std::memory_order_relaxed);
    return 0;
}

int Outputf(int handle, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const int r = LogUno_Outputf(handle, "", 1, "Bench::Writer::Run", "src/bench/writer.cpp", 42, format, ap);
    va_end(ap);
    return r;
}

int StartLog(const std::string& folder, const char* name) {
    const std::string path = folder + "/" + name;
    _LogStartInfo info{path.c_str(), 1024 * 1024, 1, 3};
    return LogUno_StartLog(&info);
}

std::shared_ptr<spdlog::async_logger> MakeReference(const std::string& folder, const char* name,
                                                    std::shared_ptr<spdlog::details::thread_pool> pool) {
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(folder + "/" + name, true);
    auto logger = std::make_shared<spdlog::async_logger>(name, sink, pool, spdlog::async_overflow_policy::block);
    logger->set_pattern("%Y%m%d %H:%M:%S.%e[%t][%L][%s:%# %!]%v");
    logger->set_level(spdlog::level::trace);
    return logger;
}

void ReferenceLine(spdlog::async_logger& logger, int i) {
    logger.log(spdlog::source_loc{"writer.cpp", 42, "Run"}, spdlog::level::warn, "value={} text={} id={:08x}", i,
               "abcdefghijklmnop", static_cast<unsigned>(i));
}

// Time a caller spends per line.
void BM_LogUno_CallerLatency(benchmark::State& state) {
    const std::string folder = TempFolder();
    LogUno_SetTrackCallBack(&CountReports);
    g_reports = 0;
    const int h = StartLog(folder, "latency.txt");
    int i = 0;
    for (auto _ : state) {
        ++i;
        benchmark::DoNotOptimize(Outputf(h, "value=%d text=%s id=%08x", i, "abcdefghijklmnop", static_cast<unsigned>(i)));
    }
    LogUno_CloseLog(h);
    LogUno_SetTrackCallBack(nullptr);
    state.counters["reports"] = static_cast<double>(g_reports.load());
    std::filesystem::remove_all(folder);
}

void BM_Reference_CallerLatency(benchmark::State& state) {
    const std::string folder = TempFolder();
    {
        auto pool = std::make_shared<spdlog::details::thread_pool>(kReferenceQueue, 1);
        auto logger = MakeReference(folder, "latency_ref", pool);
        int i = 0;
        for (auto _ : state) ReferenceLine(*logger, ++i);
        logger.reset();
    }
    std::filesystem::remove_all(folder);
}

// Lines written per second: a batch is queued and the time runs until it is on disk.
void BM_LogUno_WriterThroughput(benchmark::State& state) {
    const std::string folder = TempFolder();
    for (auto _ : state) {
        const int h = StartLog(folder, "throughput.txt");
        for (int i = 0; i < kLineBatch; ++i) {
            Outputf(h, "value=%d text=%s id=%08x", i, "abcdefghijklmnop", static_cast<unsigned>(i));
        }
        LogUno_CloseLog(h);  // returns once the writer has written the batch
    }
    state.SetItemsProcessed(state.iterations() * kLineBatch);
    std::filesystem::remove_all(folder);
}

void BM_Reference_WriterThroughput(benchmark::State& state) {
    const std::string folder = TempFolder();
    for (auto _ : state) {
        auto pool = std::make_shared<spdlog::details::thread_pool>(kReferenceQueue, 1);
        auto logger = MakeReference(folder, "throughput_ref", pool);
        for (int i = 0; i < kLineBatch; ++i) ReferenceLine(*logger, i);
        logger.reset();
        pool.reset();  // the pool's thread drains the queue before it ends
    }
    state.SetItemsProcessed(state.iterations() * kLineBatch);
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_LogUno_CallerLatency)->Iterations(30000);
BENCHMARK(BM_Reference_CallerLatency)->Iterations(30000);
BENCHMARK(BM_LogUno_WriterThroughput)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reference_WriterThroughput)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
