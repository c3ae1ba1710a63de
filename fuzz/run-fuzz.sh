#!/usr/bin/env bash
# run-fuzz.sh CLANGXX SOURCE_DIR BUILD_DIR TARGET SEED_CORPUS [DICT]
# Configures a clang build with HUI_FUZZ=ON in BUILD_DIR, builds TARGET and
# runs it on a copy of SEED_CORPUS for FUZZ_SECONDS (default 20).
# Exit 77 (skipped) when clang or its libFuzzer runtime is missing.
set -euo pipefail
clangxx=$1 src=$2 build=$3 target=$4 seeds=$5 dict=${6:-}
seconds=${FUZZ_SECONDS:-20}

if [[ -z "$clangxx" || "$clangxx" == *NOTFOUND* || ! -x "$clangxx" ]]; then
  echo "run-fuzz: clang++ not found, skipping"
  exit 77
fi
mkdir -p "$build"
probe="$build/probe"
printf 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }\n' >"$probe.cpp"
if ! "$clangxx" -fsanitize=fuzzer,address "$probe.cpp" -o "$probe" 2>"$probe.log"; then
  echo "run-fuzz: $clangxx cannot link libFuzzer, skipping"; cat "$probe.log"
  exit 77
fi

# Instrument the toolkit as well, so that faults inside it are found too.
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,fuzzer-no-link"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_BUILD_TYPE= \
  -DCMAKE_CXX_FLAGS="$flags" -DHUI_FUZZ=ON -DHUI_BUILD_TESTS=OFF -DHUI_SANITIZE=OFF >"$build/configure.log" \
  || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --target "$target" -j"$(nproc)"

exe=$(find "$build" -type f -name "$target" -perm -u+x | head -n1)
work="$build/run-$target"
rm -rf "$work" && mkdir -p "$work/corpus"
# libFuzzer's own exit code for a finding is 77, which CTest would take for
# "skipped": a finding must fail the test.
args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=70000
      -error_exitcode=1 -artifact_prefix="$work/" -print_final_stats=1)
[[ -n "$dict" ]] && args+=(-dict="$dict")
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
"$exe" "${args[@]}" "$work/corpus" "$seeds"
