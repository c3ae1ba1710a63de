#!/usr/bin/env bash
# run-fuzz.sh build CLANGXX SOURCE_DIR BUILD_DIR TARGET...
#   Configures a clang build with HUI_FUZZ=ON in BUILD_DIR and builds the
#   targets in one go (FUZZ_JOBS jobs, default: half the processors, as the
#   test programs run beside it), batched as the calling build is
#   (HUI_UNITY_BUILD, HUI_UNITY_BATCH_SIZE).
# run-fuzz.sh run BUILD_DIR TARGET SEED_CORPUS [DICT]
#   Runs TARGET from that build on a copy of SEED_CORPUS for FUZZ_SECONDS
#   (default 20). A run longer than the bounded CTest runs (over 300 s) keeps
#   shorter allocation stacks (FUZZ_STACK_FRAMES, default 2; see below), and
#   FUZZ_CORPUS names a folder of its own to continue from and keep.
# Exit 77 (skipped) when clang or its libFuzzer runtime is missing; the build
# step then leaves a note so that every run step skips too.
set -euo pipefail
mode=$1
shift

if [[ "$mode" == build ]]; then
  clangxx=$1 src=$2 build=$3
  shift 3
  mkdir -p "$build"
  rm -f "$build/skipped"
  skip() { echo "run-fuzz: $1, skipping"; echo "$1" >"$build/skipped"; exit 77; }
  if [[ -z "$clangxx" || "$clangxx" == *NOTFOUND* || ! -x "$clangxx" ]]; then skip "clang++ not found"; fi
  probe="$build/probe"
  printf 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }\n' >"$probe.cpp"
  if ! "$clangxx" -fsanitize=fuzzer,address,undefined "$probe.cpp" -o "$probe" 2>"$probe.log"; then
    cat "$probe.log"
    skip "$clangxx cannot link libFuzzer"
  fi
  # Instrument the toolkit as well, so that faults inside it are found too;
  # HUI_SANITIZE adds the dev preset's address and undefined-behaviour checks.
  # Line tables are enough for symbolised crash reports and cost far less to
  # build; the fuzz targets themselves raise this to -O1 (fuzz/CMakeLists.txt).
  flags="-O0 -g1 -fsanitize=fuzzer-no-link"
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_BUILD_TYPE= \
    -DCMAKE_CXX_FLAGS="$flags" -DHUI_FUZZ=ON -DHUI_BUILD_TESTS=OFF -DHUI_SANITIZE=ON \
    -DHUI_UNITY_BUILD="${HUI_UNITY_BUILD:-OFF}" -DHUI_UNITY_BATCH_SIZE="${HUI_UNITY_BATCH_SIZE:-16}" >"$build/configure.log" \
    || { cat "$build/configure.log"; exit 1; }
  jobs=$(( $(nproc) / 2 )); ((jobs > 0)) || jobs=1
  exec cmake --build "$build" -j"${FUZZ_JOBS:-$jobs}" --target "$@"
fi

[[ "$mode" == run ]] || { echo "run-fuzz: unknown mode '$mode'" >&2; exit 2; }
build=$1 target=$2 seeds=$3 dict=${4:-}
seconds=${FUZZ_SECONDS:-20}
if [[ -f "$build/skipped" ]]; then
  echo "run-fuzz: $(cat "$build/skipped"), skipping"
  exit 77
fi
# Only the targets' own folders: the other runs create and delete their
# run-* folders beside them while this one looks.
exe=$(find "$build/fuzz" -type f -name "$target" -perm -u+x | head -n1)
[[ -n "$exe" ]] || { echo "run-fuzz: $target was not built in $build" >&2; exit 1; }
work="$build/run-$target"
rm -rf "$work" && mkdir -p "$work/corpus"
corpus="$work/corpus"
if [[ -n "${FUZZ_CORPUS:-}" ]]; then
  mkdir -p "$FUZZ_CORPUS"
  corpus=$FUZZ_CORPUS
fi
# libFuzzer's own exit code for a finding is 77, which CTest would take for
# "skipped": a finding must fail the test.
args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=70000
      -error_exitcode=1 -artifact_prefix="$work/" -print_final_stats=1)
[[ -n "$dict" ]] && args+=(-dict="$dict")
# AddressSanitizer keeps every distinct allocation and free stack for good.
# Its fast unwinder follows frame pointers, and the system's JsonCpp is built
# without them: past a JsonCpp frame it reads whatever the register holds, so
# nearly every stack through the JSON readers is a new one. In an hour that
# store alone passes the memory limit, while the program's own heap stays a
# few megabytes. A long run keeps two frames, the allocating call and its
# caller, which are read without a frame pointer and so are always right:
# that bounds the store and still names the code that allocated or freed.
# The faulting access keeps its whole stack. A finding is replayed with whole
# stacks by running the target on the saved input.
asan=detect_leaks=1:abort_on_error=1
if ((seconds > 300)); then asan+=":malloc_context_size=${FUZZ_STACK_FRAMES:-2}"; fi
export ASAN_OPTIONS=$asan
export UBSAN_OPTIONS=print_stacktrace=1
exec "$exe" "${args[@]}" "$corpus" "$seeds"
