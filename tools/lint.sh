#!/bin/bash
# Checks the formatting of every C++ file, and the rules of .clang-tidy in those that hold coroutines.
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format-19 --dry-run --Werror

[[ -f build/release/compile_commands.json ]] || cmake --preset release --log-level=WARNING
git grep -lzE '\bco_(await|return)\b' -- '*.cpp' | xargs -0 -r -n 1 -P "$(nproc)" clang-tidy-19 --quiet -p build/release
