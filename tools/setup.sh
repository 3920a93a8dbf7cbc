# Shared by ./run and ./check, which source it from the project's root.

# Installs those of the packages read from standard input that are missing.
install_missing() {
    local missing=() package
    for package in $(grep -v '^[#[]'); do
        [ "$(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1)" = installed ] ||
            missing+=("$package")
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
