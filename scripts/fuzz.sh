#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan and UBSan) in build-fuzz/, replays
# every input once through each target (its seed corpus fuzz/corpus/<target>/
# and every file under tests/fixtures/, since every target takes any bytes;
# a fixture over 64 KiB only through the targets of its own format),
# then fuzzes each for a few seconds on a copy of its corpus:
#   scripts/fuzz.sh [SECONDS]    SECONDS=0 only replays.
# Or fuzzes each for a fixed number of inputs from a fixed random seed, so
# that one commit gives the same inputs and the same answer on any machine at
# any load (what the test command runs); an input's time limit is then
# generous, since finding slow inputs is the timed runs' job:
#   scripts/fuzz.sh --runs N [--seed S]    N=0 only replays.
# Or only the targets whose sources changed since COMMIT (the target, its
# corpus, and every framework file of the readers it calls), 120 s each:
#   scripts/fuzz.sh --changed-since COMMIT [SECONDS]
# --jobs N runs N targets at once (default 1); --list prints the chosen
# targets and the changed files that chose them, and stops after the build.
set -euo pipefail
cd "$(dirname "$0")/.."
since=""
jobs=1
list=0
runs=""
seed=1
# A timed run finds inputs slower than each target's own limit (10 s at most);
# a counted run fails only on an input that hangs.
countedTimeout=300
while (($#)); do
    case "$1" in
    --changed-since) since="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --list) list=1; shift ;;
    --runs) runs="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    *) break ;;
    esac
done
if [[ -n "$since" ]]; then
    seconds="${1:-120}"
    git rev-parse --verify --quiet "$since^{commit}" >/dev/null || { echo "fuzz: no commit $since" >&2; exit 2; }
else
    seconds="${1:-5}"
fi
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "fuzz: --jobs needs a positive number" >&2; exit 2; }
if [[ -n "$runs" ]]; then
    [[ "$runs" =~ ^[0-9]+$ ]] || { echo "fuzz: --runs needs a number" >&2; exit 2; }
    [[ "$seed" =~ ^[1-9][0-9]*$ ]] || { echo "fuzz: --seed needs a positive number" >&2; exit 2; }
    [[ -z "$since" ]] || { echo "fuzz: --runs and --changed-since do not go together" >&2; exit 2; }
    # Only the count decides whether inputs are fuzzed.
    seconds=1
    ((runs)) || seconds=0
fi
scripts/install-deps.sh
# Line tables are enough for the sanitizers' reports.
CC=clang CXX=clang++ scripts/build.sh build-fuzz -DBREVIX_FUZZ=ON -DBREVIX_SANITIZE=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
shopt -s nullglob

targets=()
for target in build-fuzz/fuzz/*_fuzz; do
    targets+=("$(basename "$target")")
done

# The sources of each target: its own file and the project headers it
# includes, then, over and over, every framework source in a header's folder
# that includes that header, with the headers that source includes. Read from
# the compiler's dependency records; prints "target file" lines.
target_sources() {
    ninja -C build-fuzz -t deps | awk -v root="$PWD/" '
        /^[^ \t].*: #deps/ { object = $1; sub(/:$/, "", object); first = 1; next }
        /^[ \t]+/ {
            file = $1
            if (index(file, root) == 1) file = substr(file, length(root) + 1)
            else if (substr(file, 1, 3) == "../") file = substr(file, 4)
            if (file ~ /^\// || file ~ /^build-fuzz\//) next
            if (first && file ~ /\.(c|cc|cpp)$/) { source[object] = file; first = 0; objects[object] = 1; next }
            deps[object] = deps[object] " " file
        }
        function folder(path) { sub(/\/[^\/]*$/, "", path); return path }
        function stem(path) { sub(/^.*\//, "", path); sub(/\.[^.]*$/, "", path); sub(/_p$/, "", path); return path }
        # Names of one family share their first four letters: pptxparser.h and
        # pptxslide.cpp, structuredvalue.h and structurednumber.cpp.
        function kin(a, b,   i) {
            a = stem(a); b = stem(b)
            for (i = 1; i <= length(a) && substr(a, i, 1) == substr(b, i, 1); ++i) { }
            return i > 4
        }
        END {
            for (object in objects) {
                cpp = source[object]
                if (cpp ~ /^fuzz\//) { fuzzObject[object] = 1; continue }
                n = split(deps[object], list, " ")
                for (i = 1; i <= n; ++i) includes[cpp, list[i]] = 1
                headers[cpp] = deps[object]
                sources[cpp] = 1
            }
            for (object in fuzzObject) {
                name = source[object]; sub(/^fuzz\//, "", name); sub(/\.cpp$/, "", name)
                delete seen
                seen[source[object]] = 1
                n = split(deps[object], list, " ")
                queue = ""
                for (i = 1; i <= n; ++i) if (!(list[i] in seen)) { seen[list[i]] = 1; queue = queue " " list[i] }
                while (queue != "") {
                    n = split(queue, pending, " ")
                    queue = ""
                    for (i = 1; i <= n; ++i) {
                        header = pending[i]
                        for (cpp in sources) {
                            if (cpp in seen || folder(cpp) != folder(header) || !kin(cpp, header) || !((cpp, header) in includes)) continue
                            seen[cpp] = 1
                            m = split(headers[cpp], more, " ")
                            for (j = 1; j <= m; ++j) if (!(more[j] in seen)) { seen[more[j]] = 1; queue = queue " " more[j] }
                        }
                    }
                }
                for (file in seen) print name, file
            }
        }'
}

if [[ -n "$since" ]]; then
    mapfile -t changed < <(git diff --name-only "$since" -- && git ls-files --others --exclude-standard)
    declare -A isChanged=()
    for file in "${changed[@]}"; do isChanged["$file"]=1; done
    declare -A reason=()
    while read -r name file; do
        [[ -n "${isChanged[$file]:-}" && -z "${reason[$name]:-}" ]] && reason["$name"]="$file"
    done < <(target_sources)
    for name in "${targets[@]}"; do
        for file in "${changed[@]}"; do
            [[ "$file" == "fuzz/corpus/$name/"* && -z "${reason[$name]:-}" ]] && reason["$name"]="$file"
        done
    done
    chosen=()
    for name in "${targets[@]}"; do
        [[ -n "${reason[$name]:-}" ]] && chosen+=("$name")
    done
    if ((list)); then
        for name in "${chosen[@]}"; do echo "$name (${reason[$name]})"; done
        exit 0
    fi
    echo "fuzz: ${#chosen[@]} of ${#targets[@]} targets changed since $since: ${chosen[*]}"
    targets=("${chosen[@]}")
elif ((list)); then
    printf '%s\n' "${targets[@]}"
    exit 0
fi

mapfile -t fixtures < <(find tests/fixtures -type f | sort)
# Leaks of the libraries the targets call, not of our code (fuzz/lsan.supp).
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT

# Replays and fuzzes one target; its summary goes to $results/<name>.
run_target() {
    local name="$1" target="build-fuzz/fuzz/$1" work seeds inputs start
    work="$(mktemp -d)"
    mapfile -t seeds < <([[ -d "fuzz/corpus/$name" ]] && find "fuzz/corpus/$name" -type f | sort)
    inputs=("${seeds[@]}")
    # A fixture over 64 KiB goes only through the targets of its own format
    # (tests/fixtures/pdf/ to pdf*_fuzz): a large file that another reader
    # takes byte by byte says nothing new and can take minutes there.
    local fixture folder
    for fixture in "${fixtures[@]}"; do
        folder="$(basename "$(dirname "$fixture")")"
        if (($(stat -c %s "$fixture") <= 65536)) || [[ "$name" == "$folder"* ]]; then
            inputs+=("$fixture")
        fi
    done
    if ((${#inputs[@]})) && ! "$target" -artifact_prefix="$work/" "${inputs[@]}" >"$work/log" 2>&1; then
        { echo "fuzz: $name FAILED replaying its corpus and the fixtures"; tail -50 "$work/log"; } >"$results/$name"
    elif [[ "$seconds" != "0" ]]; then
        mkdir "$work/corpus"
        [[ -d "fuzz/corpus/$name" ]] && cp -r "fuzz/corpus/$name/." "$work/corpus/"
        start=$SECONDS
        local limits=(-max_total_time="$seconds")
        # One process, one seed, a count: the same inputs every time.
        [[ -n "$runs" ]] && limits=(-runs="$runs" -seed="$seed" -timeout="$countedTimeout")
        if ! (cd "$work" && "$OLDPWD/$target" "${limits[@]}" -print_final_stats=1 -artifact_prefix="$work/" corpus >"$work/log" 2>&1); then
            { echo "fuzz: $name FAILED after $((SECONDS - start)) s (${limits[*]})"; tail -50 "$work/log"; } >"$results/$name"
        else
            local executed
            executed="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -1)"
            echo "fuzz: $name ok (${#inputs[@]} inputs replayed, ${executed:-?} runs in $((SECONDS - start)) s, ${limits[*]})" >"$results/$name"
        fi
    else
        echo "fuzz: $name ok (${#inputs[@]} inputs replayed)" >"$results/$name"
    fi
    cp "$work"/crash-* "$work"/timeout-* "$work"/leak-* "$work"/oom-* . 2>/dev/null || true
    rm -rf "$work"
    cat "$results/$name"
}

running=0
for name in "${targets[@]}"; do
    if ((running >= jobs)); then
        wait -n || true
        running=$((running - 1))
    fi
    run_target "$name" &
    running=$((running + 1))
done
wait
status=0
for name in "${targets[@]}"; do
    grep -q "^fuzz: $name ok" "$results/$name" 2>/dev/null || status=1
done
exit $status
