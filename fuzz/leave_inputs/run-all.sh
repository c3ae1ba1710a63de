#!/usr/bin/env bash
# run-all.sh RUN_FUZZ CLANGXX SOURCE_DIR BUILD_DIR: runs the three targets of
# this folder one after the other in one clang build folder.
set -euo pipefail
run=$1 clangxx=$2 src=$3 build=$4
here=$(cd "$(dirname "$0")" && pwd)
for pair in web_link_fuzzer:corpus_link leave_reason_fuzzer:corpus_reason html_text_fuzzer:corpus_html; do
  "$run" "$clangxx" "$src" "$build" "${pair%%:*}" "$here/${pair##*:}"
done
