#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang's libFuzzer under AddressSanitizer
# and UndefinedBehaviorSanitizer, then runs each for FUZZ_SECONDS (default 30)
# from its seed corpus in fuzz/corpus/. What a run finds new stays in a
# temporary folder; a crash leaves its input in build-fuzz/ and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --fuzz

seconds="${FUZZ_SECONDS:-30}"
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
declare -A dictionary=([input_script]=fuzz/input_script.dict [manifest]=fuzz/json.dict [settings]=fuzz/json.dict)
found="$(mktemp -d)"
trap 'rm -rf "$found"' EXIT
passed=0
for target in input_script manifest settings; do
  mkdir -p "$found/$target"
  echo "fuzzing the $target reader for ${seconds} s"
  ./build-fuzz/fuzz_$target -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
      -dict="${dictionary[$target]}" -artifact_prefix=build-fuzz/"$target"- \
      "$found/$target" "fuzz/corpus/$target"
  passed=$((passed + 1))
done
echo "fuzz: $passed passed, 0 failed"
