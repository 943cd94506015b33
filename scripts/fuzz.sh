#!/usr/bin/env bash
# Fuzzes the number text conversions: the libFuzzer target, built with clang
# under ASan and UBSan, runs for SECONDS (default 60) from fuzz/corpus,
# keeping what it finds in build/fuzz/corpus.
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh @sanitizer
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DZENTREL_WINDOW=OFF \
  -DBUILD_TESTING=OFF -DZENTREL_FUZZ=ON -DZENTREL_SANITIZE=ON >/dev/null
cmake --build build/fuzz
mkdir -p build/fuzz/corpus
build/fuzz/fuzz/number_text_fuzzer -max_total_time="${1:-60}" -print_final_stats=1 \
  build/fuzz/corpus fuzz/corpus
