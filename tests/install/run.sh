#!/usr/bin/env bash
# Installs a build tree into a scratch prefix, then configures, builds and runs
# the consumer project against that prefix only. Everything it writes lives in
# one temporary folder that is removed on exit.
#
# usage: run.sh <cmake> <build dir> <consumer source dir> <c++ compiler>
#               <generator> <sanitize ON|OFF> [build type]
set -euo pipefail
if (($# < 6 || $# > 7)); then
  echo "usage: $0 <cmake> <build dir> <consumer dir> <c++ compiler> <generator> <ON|OFF> [build type]" >&2
  exit 2
fi
cmake_bin=$1 build_dir=$2 consumer_src=$3 cxx=$4 generator=$5 sanitize=$6 build_type=${7:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/hui-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
consumer_build=$work/consumer

config=()
if [[ -n $build_type ]]; then config=(--config "$build_type"); fi

"$cmake_bin" --install "$build_dir" --prefix "$prefix" ${config[@]+"${config[@]}"}

# Libraries built with sanitizers reference the sanitizer runtimes, so the
# consumer must be compiled and linked the same way.
extra=()
if [[ $sanitize == ON ]]; then
  extra+=(-DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
          -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined")
fi

"$cmake_bin" -S "$consumer_src" -B "$consumer_build" -G "$generator" \
  -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_BUILD_TYPE="$build_type" \
  -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
  ${extra[@]+"${extra[@]}"}

# The package must come from the scratch prefix, never from a build tree.
found=$(sed -n 's/^hUIClient_DIR:PATH=//p' "$consumer_build/CMakeCache.txt")
if [[ $found != "$prefix"/* ]]; then
  echo "run.sh: hUIClient was found at '$found', not under $prefix" >&2
  exit 1
fi

"$cmake_bin" --build "$consumer_build" ${config[@]+"${config[@]}"}
"$consumer_build/hui_consumer"
