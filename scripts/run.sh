#!/usr/bin/env bash
# Installs what is missing, builds, and starts Brevix: scripts/run.sh [FILE]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build -DBREVIX_BUILD_TESTS=OFF -DBREVIX_BUILD_BENCH=OFF
exec build/bin/brevix "$@"
