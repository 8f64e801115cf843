#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs each for a
# bounded time. Usage: tools/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]   (default 60, all)
# A finding stops its target; the input is kept in build-fuzz/findings/ and the script
# exits 1 after the remaining targets have run. fuzz/<target>.options holds a target's own
# libFuzzer options, one a line. At the end a table gives each target's inputs a second
# and coverage (edges and features).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/deps.sh
# clang and its runtime, which carries libFuzzer and the sanitizers.
emu8088_ensure_packages clang-14 libclang-rt-14-dev

seconds=${1:-60}
shift || true
case "$seconds" in '' | *[!0-9]*) echo "usage: tools/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]" >&2; exit 2 ;; esac

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DEMU8088_FUZZ=ON \
  -DEMU8088_GUI=OFF -DEMU8088_TESTS=OFF -DEMU8088_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

mkdir -p build-fuzz/findings
failed=()
summary=()
for target in "${targets[@]}"; do
  # New inputs go to the working corpus in build-fuzz/; fuzz/corpus/ holds the seeds.
  work=build-fuzz/corpus/$target
  seeds=fuzz/corpus/$target
  mkdir -p "$work" "$seeds"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1
           -artifact_prefix="build-fuzz/findings/$target-")
  [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
  if [ -f "fuzz/$target.options" ]; then
    while read -r option; do
      case "$option" in '' | '#'*) ;; *) options+=("$option") ;; esac
    done <"fuzz/$target.options"
  fi
  echo "== $target: ${seconds}s"
  log=build-fuzz/$target.log
  result=ok
  if ! "build-fuzz/fuzz/$target" "${options[@]}" "$work" "$seeds" 2>"$log"; then
    tail -n 40 "$log"
    failed+=("$target")
    result=FINDING
  fi
  # The last status line carries the coverage; the final stats the speed.
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  status=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$status")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$status")
  summary+=("$(printf '%-22s %10s %12s %8s %8s  %s' "$target" "${speed:-?}" "${runs:-?}" \
    "${cov:-?}" "${ft:-?}" "$result")")
done

echo
printf '%-22s %10s %12s %8s %8s  %s\n' target inputs/s inputs edges features result
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "findings in: ${failed[*]} (inputs in build-fuzz/findings/, logs in build-fuzz/*.log)" >&2
  exit 1
fi
echo "no findings in ${#targets[@]} targets, ${seconds}s each"
