#!/usr/bin/env bash
# The long robustness run, beyond what the suite does: random events on the real window
# from fresh seeds, one process per core; the program ended at many random moments; and
# the conversion fuzzed for longer. Each run prints its seed; a failure prints the command
# that replays it.
# Usage: tests/robust/long.sh [events per core] [ends per way] [fuzz seconds]
set -euo pipefail
cd "$(dirname "$0")/../.."
events=${1:-200000}
ends=${2:-1000}
fuzz=${3:-600}
build=${BUILD_DIR:-build}
cmake --build "$build" -j"$(nproc)" --target tst_random_events >/dev/null
test=$build/tests/robust/tst_random_events
export QT_QPA_PLATFORM=offscreen IFDEMO_SEED=random

pids=()
for _ in $(seq "$(nproc)"); do
  IFDEMO_EVENTS=$events "$test" randomEvents 2>&1 | grep -E 'QINFO|FAIL|seed|Loc' &
  pids+=($!)
done
IFDEMO_TRIALS=$ends "$test" endAtRandomMoments 2>&1 | grep -E 'QINFO|FAIL|seed|Loc' &
pids+=($!)
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done

bash tests/robust/fuzz.sh "$fuzz" || status=1
exit $status
