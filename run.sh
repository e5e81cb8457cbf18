#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in the caller's
# working folder with the given options.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/install-deps.sh"
cmake -S "$here" --preset release -DTALVORO_TESTS=OFF >/dev/null
cmake --build "$here/build/release" --target talvoro
exec "$here/build/release/talvoro" "$@"
