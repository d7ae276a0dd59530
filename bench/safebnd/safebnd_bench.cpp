// Overhead of the bounds-checking calls beside the C library calls they guard; each pair runs
// in the same process on the same data so the ratio can be read off directly.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "safebnd.h"

namespace {

void BM_memcpy_s(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    std::vector<char> src(n, 'a'), dst(n);
    for (auto _ : state) {
        benchmark::DoNotOptimize(memcpy_s(dst.data(), n, src.data(), n));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * n));
}

void BM_memcpy_libc(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    std::vector<char> src(n, 'a'), dst(n);
    for (auto _ : state) {
        benchmark::DoNotOptimize(memcpy(dst.data(), src.data(), n));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * n));
}

void BM_strcpy_s(benchmark::State& state) {
    const std::string s(static_cast<size_t>(state.range(0)), 'x');
    char dst[4096];
    for (auto _ : state) {
        benchmark::DoNotOptimize(strcpy_s(dst, sizeof(dst), s.c_str()));
        benchmark::ClobberMemory();
    }
}

void BM_strcpy_libc(benchmark::State& state) {
    const std::string s(static_cast<size_t>(state.range(0)), 'x');
    char dst[4096];
    for (auto _ : state) {
        benchmark::DoNotOptimize(strcpy(dst, s.c_str()));
        benchmark::ClobberMemory();
    }
}

void BM_sprintf_s(benchmark::State& state) {
    char dst[256];
    int i = 0;
    for (auto _ : state) {
        ++i;
        benchmark::DoNotOptimize(sprintf_s(dst, sizeof(dst), "[%s:%d %s] value=%08x %lld", "module", i, "Func",
                                           static_cast<unsigned>(i), 1234567890123LL));
        benchmark::ClobberMemory();
    }
}

void BM_snprintf_libc(benchmark::State& state) {
    char dst[256];
    int i = 0;
    for (auto _ : state) {
        ++i;
        benchmark::DoNotOptimize(snprintf(dst, sizeof(dst), "[%s:%d %s] value=%08x %lld", "module", i, "Func",
                                          static_cast<unsigned>(i), 1234567890123LL));
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_memcpy_s)->Arg(16)->Arg(256)->Arg(4096);
BENCHMARK(BM_memcpy_libc)->Arg(16)->Arg(256)->Arg(4096);
BENCHMARK(BM_strcpy_s)->Arg(15)->Arg(200)->Arg(2000);
BENCHMARK(BM_strcpy_libc)->Arg(15)->Arg(200)->Arg(2000);
BENCHMARK(BM_sprintf_s);
BENCHMARK(BM_snprintf_libc);

BENCHMARK_MAIN();
