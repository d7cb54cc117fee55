#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the game. Arguments go to the game.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/tools/setup.sh" "$here/build" -DSKYLARK_TESTS=OFF -DSKYLARK_BENCH=OFF
# Until the menus exist, a plain start opens the flying scene; any arguments are passed on instead.
if [ $# -eq 0 ]; then set -- --scene FinalScene; fi
exec "$here/build/skylark" "$@"
