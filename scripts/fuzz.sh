#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan and UBSan) in build-fuzz/, replays
# every input once through each target (its seed corpus fuzz/corpus/<target>/
# and every file under tests/fixtures/, since every target takes any bytes),
# then fuzzes each for a few seconds on a copy of its corpus:
#   scripts/fuzz.sh [SECONDS]    SECONDS=0 only replays.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
scripts/install-deps.sh
CC=clang CXX=clang++ scripts/build.sh build-fuzz -DBREVIX_FUZZ=ON -DBREVIX_SANITIZE=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
shopt -s nullglob
mapfile -t fixtures < <(find tests/fixtures -type f | sort)
status=0
for target in build-fuzz/fuzz/*_fuzz; do
    name="$(basename "$target")"
    work="$(mktemp -d)"
    mapfile -t seeds < <([[ -d "fuzz/corpus/$name" ]] && find "fuzz/corpus/$name" -type f | sort)
    inputs=("${seeds[@]}" "${fixtures[@]}")
    if ((${#inputs[@]})) && ! "$target" -artifact_prefix="$work/" "${inputs[@]}" >"$work/log" 2>&1; then
        echo "fuzz: $name FAILED replaying its corpus and the fixtures"; tail -50 "$work/log"
        status=1
    elif [[ "$seconds" != "0" ]]; then
        mkdir "$work/corpus"
        [[ -d "fuzz/corpus/$name" ]] && cp -r "fuzz/corpus/$name/." "$work/corpus/"
        if ! (cd "$work" && "$OLDPWD/$target" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$work/" corpus >"$work/log" 2>&1); then
            echo "fuzz: $name FAILED"; tail -50 "$work/log"
            status=1
        else
            echo "fuzz: $name ok (${#inputs[@]} inputs replayed, ${seconds} s fuzzed)"
        fi
    else
        echo "fuzz: $name ok (${#inputs[@]} inputs replayed)"
    fi
    cp "$work"/crash-* "$work"/timeout-* "$work"/leak-* . 2>/dev/null || true
    rm -rf "$work"
done
exit $status
