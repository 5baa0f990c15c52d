// The benchmarks: what a frame costs (drawing.cpp), and what playing all recipes costs (whole_game.cpp).
#include <benchmark/benchmark.h>

#include "app/memory.h"

int main(int argc, char** argv) {
    whisk::keepMemorySmall();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
