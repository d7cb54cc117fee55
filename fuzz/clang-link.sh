#!/bin/sh
# Link launcher for the fuzz targets: CMake hands over the whole link line it made for the compiler of
# the build; the target is linked by clang instead, so libFuzzer and clang's sanitizer runtimes join it.
shift
exec clang++-14 -fsanitize=fuzzer,address,undefined "$@"
