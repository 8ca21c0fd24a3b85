# Shared by the scripts beside it, which source it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# install_packages GROUP...: installs what is missing of those groups of packages.txt.
install_packages() {
    local group package missing=() as_root=()
    for group in "$@"; do
        for package in $(sed -n "s/^$group //p" "$root/scripts/packages.txt"); do
            [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
        done
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build FOLDER TARGET [CMAKE_OPTION...]: configures FOLDER in the project and builds TARGET there.
build() {
    local folder="$root/$1" target="$2" generator=(-G Ninja)
    shift 2
    [ ! -f "$folder/CMakeCache.txt" ] || generator=()
    cmake -S "$root" -B "$folder" "${generator[@]}" --log-level=WARNING "$@" >&2
    cmake --build "$folder" --target "$target" --parallel "$(nproc)" >&2
}
