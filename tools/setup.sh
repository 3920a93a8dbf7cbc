# Shared by ./run and ./check, which source it from the project's root.

# Installs those of the packages read from standard input that are missing.
install_missing() {
    local wanted missing=() package name state
    read -r -d '' -a wanted < <(grep -v '^[#[]') || true
    [ ${#wanted[@]} -gt 0 ] || return 0
    # One query for them all: one for each package added a second to every start of the game.
    local -A installed=()
    while read -r name state; do
        if [ "$state" = installed ]; then installed[$name]=1; fi
    done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null)
    for package in "${wanted[@]}"; do
        [ -n "${installed[$package]:-}" ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET TESTS [TARGET...]: TESTS is ON to configure the tests and tools too.
build() {
    local preset=$1 tests=$2
    shift 2
    if [ ! -f "build/$preset/build.ninja" ] ||
        { [ "$tests" = ON ] && ! grep -qs '^PELZORA_TESTS:BOOL=ON' "build/$preset/CMakeCache.txt"; }; then
        cmake --preset "$preset" "-DPELZORA_TESTS=$tests" >&2
    fi
    cmake --build --preset "$preset" --target "${@:-all}" >&2
}
