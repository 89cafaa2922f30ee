#!/usr/bin/env bash
# Installs every Debian and npm package that the build and the tests need.
# Does nothing when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=()
for list in scripts/deps/*.apt; do
    while read -r line; do
        line="${line%%#*}"
        line="${line//[[:space:]]/}"
        [[ -n "$line" ]] && packages+=("$line")
    done < "$list"
done

missing=()
for pkg in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done

# The machine's Node.js may come with its own npm; take Debian's only when there is none.
command -v npm >/dev/null || missing+=(nodejs npm)

if ((${#missing[@]})); then
    echo "install-deps: installing ${missing[*]}"
    SUDO=""
    [[ $(id -u) -ne 0 ]] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm packages: every package-lock.json of ours is installed beside it.
while IFS= read -r lock; do
    dir="$(dirname "$lock")"
    stamp="$dir/node_modules/.package-lock.json"
    if [[ ! -f "$stamp" || "$lock" -nt "$stamp" ]]; then
        echo "install-deps: npm ci in $dir"
        (cd "$dir" && npm ci --no-audit --no-fund --silent)
    fi
done < <(find . -name package-lock.json -not -path '*/node_modules/*' -not -path './build*' -not -path './.git/*')
