#!/bin/bash
# tools/build.sh PRESET [TARGET...] installs what is missing and builds into build/PRESET.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
tools/install_packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" --target "${@:-all}"
