#!/usr/bin/env bash
# run-tsan.sh SOURCE_DIR BUILD_DIR CXX
#   Builds the lower-third tests with ThreadSanitizer in BUILD_DIR, a build
#   folder of their own (AddressSanitizer excludes it: HUI_SANITIZE=OFF), with
#   TSAN_JOBS jobs (default: half the cores, as the other tests run beside
#   it), batched as the calling build is (HUI_UNITY_BUILD,
#   HUI_UNITY_BATCH_SIZE), and runs them. Unoptimised, with
#   line tables only: the build is the cost, the tests are small.
# Exit 77 (skipped) when a threaded probe built with ThreadSanitizer cannot
# run on this machine.
set -euo pipefail
src=$1 build=$2 cxx=$3
mkdir -p "$build"
probe="$build/probe"
cat >"$probe.cpp" <<'PROBE'
#include <thread>
int main() {
    int x = 0;
    std::thread t([&] { x = 1; });
    t.join();
    return x == 1 ? 0 : 1;
}
PROBE
if ! "$cxx" -fsanitize=thread -pthread "$probe.cpp" -o "$probe" >"$probe.log" 2>&1 || ! "$probe" >>"$probe.log" 2>&1; then
  cat "$probe.log"
  echo "run-tsan: a ThreadSanitizer program cannot run here, skipping"
  exit 77
fi
# A folder configured with another compiler is configured afresh.
if [[ -f "$build/CMakeCache.txt" ]] && ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=$cxx\$" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
flags="-fsanitize=thread -O0"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread \
  -DHUI_SANITIZE=OFF -DHUI_BUILD_TESTS=ON -DHUI_TSAN_BUILD=ON \
  -DHUI_UNITY_BUILD="${HUI_UNITY_BUILD:-OFF}" -DHUI_UNITY_BATCH_SIZE="${HUI_UNITY_BATCH_SIZE:-16}" >"$build/configure.log" \
  || { cat "$build/configure.log"; exit 1; }
jobs=$(( $(nproc) / 2 )); ((jobs > 0)) || jobs=1
cmake --build "$build" -j"${TSAN_JOBS:-$jobs}" --target lower_third_tests
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
exec "$build/tests/lower_third/lower_third_tests"
