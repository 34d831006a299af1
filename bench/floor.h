#pragma once

#include <benchmark/benchmark.h>

// The yardstick of every benchmark, so that figures from different machines compare: filling a 100 x 150 mm
// label at 203 dpi and copying it once, which no way of printing that label can avoid.
double FloorSeconds();

// Adds the counter "floors": the time of one of the `itemsPerIteration` items, in floors. Call it after the
// loop.
void ReportFloors(benchmark::State& state, double itemsPerIteration = 1);
