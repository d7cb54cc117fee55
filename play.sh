#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the game. Extra arguments go to the game.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/tools/setup.sh" "$here/build" -DSKYLARK_TESTS=OFF -DSKYLARK_BENCH=OFF
exec "$here/build/skylark" "$@"
