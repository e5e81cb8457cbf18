#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs every test,
# under an Xvfb display of its own for the tests that open a window.
#   ./test.sh [preset] [extra ctest arguments]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
preset="${1:-release}"
shift || true
"$here/scripts/install-deps.sh"
cmake -S "$here" --preset "$preset" -DTALVORO_TESTS=ON >/dev/null
cmake --build "$here/build/$preset" -j "$(nproc)"
source "$here/scripts/with-xvfb.sh"
cd "$here"
ctest --preset "$preset" -j "$(nproc)" --no-tests=error "$@"
