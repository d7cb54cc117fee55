#!/usr/bin/env bash
# Installs what is missing, checks the formatting and the layering, builds in Release, runs every test,
# then runs them again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)

# No display is needed: render tests draw offscreen through EGL, and sound goes to a dummy device.
export SDL_AUDIODRIVER=dummy

# The source checks come first: they take seconds, a build takes minutes. Both run, so one pass shows
# every offending file.
"$here/tools/setup.sh"
checks=0
"$here/tools/check_format.sh" || checks=1
"$here/tools/check_layers.sh" || checks=1
[ $checks -eq 0 ] || { echo "test.sh: fix the files above first" >&2; exit 1; }

"$here/tools/setup.sh" "$here/build"
(cd "$here/build" && ctest --output-on-failure -j"$jobs")

"$here/tools/setup.sh" "$here/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKYLARK_SANITIZE=ON -DSKYLARK_VALIDATE=ON -DSKYLARK_BENCH=OFF
(cd "$here/build-sanitize" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j"$jobs")
