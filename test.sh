#!/usr/bin/env bash
# Installs what is missing, builds in Release, runs every test, then runs them again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)

# No display is needed: render tests draw offscreen through EGL, and sound goes to a dummy device.
export SDL_AUDIODRIVER=dummy

"$here/tools/setup.sh" "$here/build"
(cd "$here/build" && ctest --output-on-failure -j"$jobs")

"$here/tools/setup.sh" "$here/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKYLARK_SANITIZE=ON -DSKYLARK_VALIDATE=ON -DSKYLARK_BENCH=OFF
(cd "$here/build-sanitize" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j"$jobs")
