#!/usr/bin/env bash
# Fails when a C++ file differs from what .clang-format makes of it. Prints one line per such file; exits 1
# if there is any, 2 without clang-format. CLANG_FORMAT picks another binary.
# Usage: tools/check_format.sh
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null; then
    echo "check_format: $clang_format not found (tools/setup.sh installs it)" >&2
    exit 2
fi

if ! "$clang_format" --style=file --dump-config >/dev/null; then
    echo "check_format: .clang-format is not readable by $("$clang_format" --version)" >&2
    exit 2
fi

dirs=()
for d in src tests bench tools fuzz; do [ -d "$d" ] && dirs+=("$d"); done

# clang-format's own report is a diagnostic per difference; one line per file is what a reader needs, so
# each file runs alone and only its verdict is kept. The runs are independent: spread them over the cores.
find "${dirs[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
    xargs -0 -r -n 8 -P "$(nproc)" sh -c '
        for f; do
            "$0" --style=file --dry-run --Werror "$f" >/dev/null 2>&1 ||
                echo "$f: differs from .clang-format (clang-format -i $f)"
        done' "$clang_format" |
    sort |
    awk '{ print } END { exit NR > 0 }'
