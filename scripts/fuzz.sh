#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a few seconds on a
# copy of its seed corpus (fuzz/corpus/<target>/): scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
CC=clang CXX=clang++ scripts/build.sh build-fuzz -DBREVIX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
shopt -s nullglob
status=0
for target in build-fuzz/fuzz/*_fuzz; do
    name="$(basename "$target")"
    work="$(mktemp -d)"
    [[ -d "fuzz/corpus/$name" ]] && cp -r "fuzz/corpus/$name/." "$work/"
    if ! (cd "$work" && "$OLDPWD/$target" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$work/" . >"$work/log" 2>&1); then
        echo "fuzz: $name FAILED"; tail -50 "$work/log"
        cp "$work"/crash-* "$work"/timeout-* "$work"/leak-* . 2>/dev/null || true
        status=1
    else
        echo "fuzz: $name ok"
    fi
    rm -rf "$work"
done
exit $status
