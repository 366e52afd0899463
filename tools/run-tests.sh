#!/usr/bin/env bash
# Installs the dependencies, then builds and runs every test: the unit and GUI
# tests, the end-to-end runs of the VST3 build through the headless host (its
# editor in a window included), the gallery and the editor screenshots, and
# the tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

jobs="$(nproc)"
launcher=()
if command -v ccache > /dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# A virtual display for the tests. Without -noreset the server resets whenever its last client
# leaves, and a test connecting just then may have its connection dropped and die of SIGPIPE;
# tests come and go on the shared display all the time.
display=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")

echo "== formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

echo "== release build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}"
cmake --build build -j "$jobs"
# Tests that need the keyboard focus get a display that no other window shares.
"${display[@]}" ctest --test-dir build -j "$jobs" -LE focus --output-on-failure
"${display[@]}" ctest --test-dir build -L focus --output-on-failure

echo "== interface kit gallery"
"${display[@]}" build/tools/gallery/zel_gallery build/gallery

echo "== editor screenshots"
"${display[@]}" build/tools/screenshot/zel_screenshot build/screenshots

echo "== sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEL_SANITIZE=ON \
    -DZEL_BUILD_PLUGIN=OFF -DZEL_BUILD_BENCHMARKS=OFF "${launcher[@]}"
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "${display[@]}" ctest --test-dir build-asan -j "$jobs" -LE focus --output-on-failure
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "${display[@]}" ctest --test-dir build-asan -L focus --output-on-failure

echo "== thread sanitizer: audio-thread automation against slot switches and host state"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEL_TSAN=ON \
    -DZEL_BUILD_PLUGIN=OFF -DZEL_BUILD_BENCHMARKS=OFF "${launcher[@]}"
cmake --build build-tsan -j "$jobs" --target zel_tests
TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/zel_tests --gtest_filter='SlotStress*:Slots.*'

echo "== host state, preset file and slot document fuzzers, a fixed number of runs"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEL_SANITIZE=ON -DZEL_FUZZ=ON \
    -DZEL_BUILD_PLUGIN=OFF -DZEL_BUILD_BENCHMARKS=OFF -DZEL_BUILD_TESTS=ON "${launcher[@]}"
cmake --build build-fuzz -j "$jobs" --target zel_state_fuzzer zel_preset_fuzzer zel_slot_fuzzer
ctest --test-dir build-fuzz -L fuzz -j "$jobs" --output-on-failure

echo "== thread sanitizer: the AAX chunk parser and packet locks"
cmake --build build-tsan -j "$jobs" --target zel_aax_tests
TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/aax/zel_aax_tests --gtest_filter='ControlsChunk.TwoThreads*:EffectParameters.TheDispatcherMutex*:HostServices.*'

echo "== AAX chunk reader fuzzer, a fixed number of runs"
cmake --build build-fuzz -j "$jobs" --target zel_aax_chunk_fuzzer
build-fuzz/tests/aax/zel_aax_chunk_fuzzer -seed=1 -runs=200000 -timeout=5 -max_len=4096 -rss_limit_mb=2048 -print_final_stats=1
