#!/usr/bin/env bash
# Installs what is missing, builds, and starts Brevix: scripts/run.sh [FILE]
# Builds in build-run/, apart from the test build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build-run -DBREVIX_BUILD_TESTS=OFF -DBREVIX_BUILD_BENCH=OFF -DBREVIX_SANITIZE=OFF -DBREVIX_FUZZ=OFF
exec build-run/bin/brevix "$@"
