#!/usr/bin/env bash
# Fuzzes the conversion of typed text for a while (60 s unless given), built with clang's
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/. New inputs go
# to a scratch folder; the committed seeds in tests/robust/fuzz/corpus are only read.
# Usage: tests/robust/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
build=${FUZZ_BUILD_DIR:-build-fuzz}

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_text_to_int >/dev/null

corpus=$PWD/tests/robust/fuzz/corpus # FUZZ_BUILD_DIR may be anywhere
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$build/tests/robust"
# A crash leaves its input here as crash-<hash>: replay it with fuzz_text_to_int_replay.
./fuzz_text_to_int -max_total_time="$seconds" -max_len=512 -timeout=10 -print_final_stats=1 \
  "$scratch" "$corpus" 2>&1 | grep -vE '^#[0-9]+\s+(NEW|REDUCE|pulse)' || exit "${PIPESTATUS[0]}"
