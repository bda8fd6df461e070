# Shared by ./play and ./check. Source it from the project's root.

# packages_of GROUP...: the packages that packages.txt lists under those groups.
packages_of() {
    local group
    for group in "$@"; do
        awk -v head="[$group]" '/^\[/ { on = ($0 == head); next } on && !/^#/' packages.txt
    done | xargs -n 1
}

# install_packages GROUP...: installs whatever of those groups is missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that the packages in packages.txt are installed." >&2
        return
    fi
    local installed missing as_root=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }')
    mapfile -t missing < <(packages_of "$@" | grep -vxF "$installed")
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "That needs root, and there is no sudo. Run this as root, then try again:" >&2
            echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        echo "That needs root, so sudo may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
