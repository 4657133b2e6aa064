# Shared by run.sh and test.sh: install what is missing, then build in build/.
# shellcheck shell=bash

PELLICORA_PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n libgl-dev
    libexif-dev
    fonts-liberation fonts-dejavu-core fontconfig poppler-utils
    clang libclang-rt-14-dev
    # Tests only: the export read back by a spreadsheet.
    libreoffice-calc-nogui
)

pellicora_install_missing() {
    local missing=()
    local package
    for package in "${PELLICORA_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installazione dei pacchetti mancanti: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

pellicora_build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build build --parallel "$(nproc)"
}
