#!/bin/bash
# Installs what this machine lacks of tools/packages.txt. With the argument "ci", the packages so marked as well.
set -euo pipefail

list=$(dirname "$0")/packages.txt
wanted=$(awk -v group="${1:-}" '/^[a-z]/ && (NF == 1 || $2 == group) { print $1 }' "$list")

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install your system's versions of the packages in $list." >&2
    exit 0
fi

missing=()
for package in $wanted; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "There is no sudo: install these as root, then try again." >&2; exit 1; }
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
