// Fair worlds: the statistics of one board, and balanced searches with the
// default criteria.
//
// BM_WorldStatistics measures the largest board there is: the full 19 x 9
// grid (86 hexes) all land with a chip on every hex, and a port on every
// frame position around it.
//
// BM_BalancedSearch runs `searches` balanced searches for one preset and
// build method, each from its own starting state, and times each search
// alone. Counters: the median and the 99th percentile time of a search in
// milliseconds (the goal is under 50 and under 250 for presets 1 to 6),
// the same in processor time (what a search costs on a busy machine),
// the candidates a search tries on average, and the pass rate: passing
// worlds per candidate built.
//
// BM_BalanceGoals runs the rearranging search that balanced builds use for
// one preset, build method and set of criteria (see kCriteriaSets), from
// `seeds` starting states 1, 2, ... as `build --each-seed --balanced` does
// (100, or HEXWRIGHT_GOAL_SEEDS).
// Counters: the share of seeds whose world meets the criteria (the goal is at
// least 0.99 wherever a rearranged board can meet them), how many were
// rearranged, how many missed on boards that no rearranging could bring to
// pass (CriteriaWithinReach: proven out of reach), and the median and 99th percentile time of one
// search in milliseconds. scripts/balance-goals.py turns its JSON into the goals table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "CrowdedBoard.h"
#include "balance/CriteriaReach.h"
#include "balance/WorldStatistics.h"
#include "builder/BalancedSearch.h"
#include "builder/BuildOrder.h"
#include "generate/BuildJob.h"

namespace hexwright {
namespace {

void BM_WorldStatistics(benchmark::State& state) {
    const CWorldBoard board = test::CrowdedBoard(BoardSizeType::FullGrid);
    for (auto _ : state) {
        WorldStatistics statistics = ComputeWorldStatistics(board);
        benchmark::DoNotOptimize(statistics);
    }
}
BENCHMARK(BM_WorldStatistics)->Unit(benchmark::kMicrosecond);

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const size_t at = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

void BM_BalancedSearch(benchmark::State& state) {
    const int preset = static_cast<int>(state.range(0));
    const int method = static_cast<int>(state.range(1));
    const int searches = static_cast<int>(state.range(2));
    CSettingsModel model;
    model.ApplySettingsText("");
    model.OnSelectionChanged(ControlId::kPresetList, preset);
    model.OnSelectionChanged(ControlId::kMethodList, method);
    model.OnSelectionChanged(ControlId::kSpeedList, BuildSpeed::Instant);
    const BalanceCriteria criteria;

    std::vector<double> milliseconds;
    std::vector<double> cpuMilliseconds;
    long candidates = 0;
    int passed = 0;
    for (auto _ : state) {
        for (int search = 0; search < searches; ++search) {
            CCandidateStates states(static_cast<uint32_t>(search) * 7919u + 1u);
            const auto start = std::chrono::steady_clock::now();
            const std::clock_t cpuStart = std::clock();
            const BalancedSearchResult result =
                FindBalancedWorld(ReadBuildSettings(model), criteria, states);
            const std::clock_t cpuEnd = std::clock();
            const auto end = std::chrono::steady_clock::now();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            cpuMilliseconds.push_back(1000.0 * static_cast<double>(cpuEnd - cpuStart) /
                                      CLOCKS_PER_SEC);
            if (!result.world) {
                state.SkipWithError(RefusalText(result.shortage).c_str());
                return;
            }
            candidates += result.world->candidatesTried;
            passed += result.world->Passes() ? 1 : 0;
        }
    }
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["median_cpu_ms"] = Percentile(cpuMilliseconds, 0.5);
    state.counters["p99_cpu_ms"] = Percentile(cpuMilliseconds, 0.99);
    state.counters["candidates"] =
        static_cast<double>(candidates) / static_cast<double>(milliseconds.size());
    state.counters["pass_rate"] = static_cast<double>(passed) / static_cast<double>(candidates);
}

void SearchArguments(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"preset", "method", "searches"});
    for (int preset = 1; preset <= 6; ++preset) {
        for (int method : {BuildMethod::RandomTiles, BuildMethod::DiceIslands,
                           BuildMethod::TerrainGenerator, BuildMethod::Rivers})
            bench->Args({preset, method, 100});
    }
}
BENCHMARK(BM_BalancedSearch)->Apply(SearchArguments)->Iterations(1)->Unit(benchmark::kMillisecond);

// The criteria the goals are measured for, on top of the defaults.
BalanceCriteria CriteriaSet(int index) {
    BalanceCriteria criteria;
    switch (index) {
        case 1:
            criteria.maxGroup = 1;
            break;
        case 2:
            criteria.maxCornerPips = 10;
            break;
        case 3:
            criteria.limitMinCorner = true;
            criteria.minCornerPips = 5;
            break;
        case 4:
            criteria.distinctNumbers = true;
            break;
        case 5:
            criteria.limitSeatSpread = true;
            criteria.maxSeatSpread = 1;
            break;
        case 6:
            criteria.maxGroup = 2;
            criteria.maxCornerPips = 11;
            criteria.twoTwelveApart = true;
            break;
        default:
            break;
    }
    return criteria;
}
constexpr int kCriteriaSets = 7;

void BM_BalanceGoals(benchmark::State& state) {
    const int preset = static_cast<int>(state.range(0));
    const int method = static_cast<int>(state.range(1));
    const BalanceCriteria criteria = CriteriaSet(static_cast<int>(state.range(2)));
    const int seeds = static_cast<int>(state.range(3));
    CSettingsModel model;
    model.ApplySettingsText("");
    model.OnSelectionChanged(ControlId::kPresetList, preset);
    model.OnSelectionChanged(ControlId::kMethodList, method);
    model.OnSelectionChanged(ControlId::kSpeedList, BuildSpeed::Instant);

    std::vector<double> milliseconds;
    int passed = 0;
    int rearranged = 0;
    int outOfReach = 0;
    for (auto _ : state) {
        for (int seed = 1; seed <= seeds; ++seed) {
            CCandidateStates states(static_cast<uint32_t>(seed));
            const auto start = std::chrono::steady_clock::now();
            const BalancedSearchResult result = SearchBalancedWorld(
                ReadBuildSettings(model), criteria, states, BalancedSearchBudget{});
            const auto end = std::chrono::steady_clock::now();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            if (!result.world) {
                state.SkipWithError(RefusalText(result.shortage).c_str());
                return;
            }
            passed += result.world->Passes() ? 1 : 0;
            rearranged += result.world->rearranged ? 1 : 0;
            // Missed on a board no rearranging could bring to pass (the same
            // before and after rearranging).
            outOfReach +=
                !result.world->Passes() && !CriteriaWithinReach(result.world->board, criteria) ? 1
                                                                                               : 0;
        }
    }
    const double searches = static_cast<double>(milliseconds.size());
    state.counters["met"] = passed / searches;
    state.counters["rearranged"] = rearranged / searches;
    state.counters["out_of_reach"] = outOfReach / searches;
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
}

void GoalArguments(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"preset", "method", "criteria", "seeds"});
    // HEXWRIGHT_GOAL_SEEDS shortens a run on a busy machine.
    const char* wanted = std::getenv("HEXWRIGHT_GOAL_SEEDS");
    const int seeds = wanted != nullptr ? std::max(1, std::atoi(wanted)) : 100;
    for (int preset = 0; preset <= 7; ++preset) {
        for (int method : {BuildMethod::RandomTiles, BuildMethod::DiceIslands,
                           BuildMethod::TerrainGenerator, BuildMethod::Rivers}) {
            for (int criteria = 0; criteria < kCriteriaSets; ++criteria)
                bench->Args({preset, method, criteria, seeds});
        }
    }
}
BENCHMARK(BM_BalanceGoals)->Apply(GoalArguments)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexwright
