#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a fuzz target for a bounded time over the seed folders. New inputs go to
# a scratch folder, so the seeds in the tree stay as they are; a crashing input
# is kept under build-fuzz/crashes/.
set -euo pipefail
target=$1 seconds=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
crashes="$(dirname "$target")/crashes"
mkdir -p "$crashes"
if "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$crashes/" \
        "$work" "$@" >"$work.log" 2>&1; then
    echo "fuzz: $(basename "$target"): $(grep -o 'stat::number_of_executed_units: [0-9]*' "$work.log" || echo done) in ${seconds}s"
    rm -f "$work.log"
else
    tail -n 60 "$work.log"
    echo "fuzz: $(basename "$target") failed; the input is in $crashes/" >&2
    rm -f "$work.log"
    exit 1
fi
