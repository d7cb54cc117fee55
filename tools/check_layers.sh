#!/usr/bin/env bash
# Holds the layering: only src/platform/ includes SDL, GL (epoxy, EGL), Bullet, SQLite or curl headers, and
# src/platform/ includes nothing of the game. Prints one line per offending file; exits 1 if there is any.
# Usage: tools/check_layers.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# Tests of the engine layer's backends feed the library itself or ask it what it holds: real SDL events,
# foreign and damaged SQLite files, the GL objects left alive.
allowed=(
    "tests/render_program_objects_test.cpp GL"
    "tests/sdl_backends_test.cpp SDL"
    "tests/storage_test.cpp SQLite"
    "tests/store_bad_input_test.cpp SQLite"
)

game_dirs='art|state|flight|missions|hud|frontend|ui|notifications|host|scenes|app'

# Every include of every source file, as "file<TAB>delimiter<TAB>header".
includes() {
    find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
        xargs -0 -r awk '
            match($0, /^[ \t]*#[ \t]*include[ \t]*[<"][^>"]*[>"]/) {
                text = substr($0, RSTART, RLENGTH)
                sub(/^[ \t]*#[ \t]*include[ \t]*/, "", text)
                print FILENAME "\t" substr(text, 1, 1) "\t" substr(text, 2, length(text) - 2)
            }'
}

# Sets `resolved` to where an include lands, from the tree's top: a quoted one next to the including file
# if it is there, as the compiler looks first, otherwise under src/. (No subshells: this runs per include.)
resolve() {
    local file=$1 delimiter=$2 header=$3
    resolved=src/$header
    if [ "$delimiter" = '"' ] && [ -e "${file%/*}/$header" ]; then resolved=${file%/*}/$header; fi
    if [[ $resolved == *..* ]]; then resolved=$(realpath -m --relative-to=. "$resolved"); fi
}

# Sets `library` to the library a header belongs to, or to nothing.
library_of() {
    case $1 in
        SDL2/* | SDL.h | SDL_*.h) library=SDL ;;
        GL/* | GLES*/* | EGL/* | KHR/* | epoxy/*) library=GL ;;
        bt*.h | LinearMath/* | BulletCollision/* | BulletDynamics/* | BulletSoftBody/* | bullet/*) library=Bullet ;;
        sqlite3.h | sqlite3ext.h) library=SQLite ;;
        curl/*) library=curl ;;
        *) library= ;;
    esac
}

is_allowed() {
    local entry
    for entry in "${allowed[@]}"; do [ "$entry" = "$1 $2" ] && return 0; done
    return 1
}

declare -A offences=()
order=()
note() {
    [ -n "${offences[$1]:-}" ] || order+=("$1")
    offences[$1]="${offences[$1]:+${offences[$1]}, }$2"
}

dirs=()
for d in src tests bench tools fuzz; do [ -d "$d" ] && dirs+=("$d"); done

while IFS=$'\t' read -r file delimiter header; do
    if [[ $file == src/platform/* ]]; then
        resolve "$file" "$delimiter" "$header"
        if [[ $resolved =~ ^src/($game_dirs)/ ]]; then note "$file" "game header $header"; fi
        continue
    fi
    library_of "$header"
    if [ -n "$library" ] && ! is_allowed "$file" "$library"; then note "$file" "$library header $header"; fi
done < <(includes "${dirs[@]}")

for file in "${order[@]}"; do
    if [[ $file == src/platform/* ]]; then
        echo "$file: the engine layer includes the game (${offences[$file]})"
    else
        echo "$file: includes ${offences[$file]} outside src/platform/"
    fi
done
[ ${#order[@]} -eq 0 ]
