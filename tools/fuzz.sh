#!/usr/bin/env bash
# Fuzzes the picture decoder for a while, growing a corpus that is kept between runs.
# Usage: tools/fuzz.sh BUILD_DIR [SECONDS]   (default one hour; BUILD_DIR configured with SKYLARK_FUZZ on)
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-3600}

cmake --build "$build" --target picture_fuzz picture_seeds
"$build/fuzz/picture_seeds" "$build/fuzz/seeds"
mkdir -p "$build/fuzz/corpus"
# New inputs go into the first folder; the seeds only start it off. A crash is written as
# BUILD_DIR/fuzz/crash-<hash>, to replay with: BUILD_DIR/fuzz/picture_fuzz FILE
exec "$build/fuzz/picture_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -artifact_prefix="$build/fuzz/" "$build/fuzz/corpus" "$build/fuzz/seeds"
