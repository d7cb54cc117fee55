#!/usr/bin/env bash
# Runs every fuzz target for a while, side by side, each growing a corpus kept between runs, and prints
# the runs and time of each at the end.
# Usage: tools/fuzz.sh BUILD_DIR [SECONDS_PER_TARGET [TARGET...]]
#   (default one hour each, every target; BUILD_DIR configured with SKYLARK_FUZZ on)
# Targets: picture (decoder), plane (planes file), world (world layouts), script (script language),
# reminder (stored reminder dates, schedule and rewards).
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-3600}
shift $(( $# >= 2 ? 2 : $# ))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(picture plane world script reminder host_message ad_feed level)
fuzz=$build/fuzz
pids=()

cmake --build "$build" --target picture_seeds "${targets[@]/%/_fuzz}"
"$fuzz/picture_seeds" "$fuzz/seeds"
# The same seed folders the test run fills; running its fixtures here keeps them in one place.
(cd "$build" && ctest -R '_fuzz_seeds$' >/dev/null)

for t in "${targets[@]}"; do
  seeds=$fuzz/seeds-$t
  [ "$t" = picture ] && seeds=$fuzz/seeds
  mkdir -p "$fuzz/corpus-$t"
  # New inputs go into the first folder; the seeds only start it off. A crash is written as
  # BUILD_DIR/fuzz/<target>-crash-<hash>, to replay with: BUILD_DIR/fuzz/<target>_fuzz FILE
  "$fuzz/${t}_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$fuzz/$t-" "$fuzz/corpus-$t" "$seeds" >"$fuzz/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
printf '%-10s %12s %10s %8s\n' target runs seconds crashes
for t in "${targets[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$fuzz/$t.log" | grep -o '[0-9]*$' || echo '?')
  time=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$fuzz/$t.log" | grep -o 'in [0-9]*' | grep -o '[0-9]*' || echo '?')
  crashes=$(find "$fuzz" -maxdepth 1 \( -name "$t-crash-*" -o -name "$t-leak-*" -o -name "$t-timeout-*" \) | wc -l)
  printf '%-10s %12s %10s %8s\n' "$t" "$runs" "$time" "$crashes"
  [ "$crashes" -eq 0 ] || failed=1
done
exit $failed
