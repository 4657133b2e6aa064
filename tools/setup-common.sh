# Shared by run.sh and test.sh: install what is missing, configure and build in build/.
# shellcheck shell=bash disable=SC2034  # the lists are read by the scripts that source this file

# What building and running the program needs.
PELLICORA_RUN_PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n libgl-dev
    libexif-dev
    fonts-liberation fonts-dejavu-core fontconfig
)

# What only the tests need besides: the PDF readers, the spreadsheet that reads the export
# back, the desktop validators and the fuzz targets' compiler and runtimes.
PELLICORA_TEST_PACKAGES=(
    poppler-utils libreoffice-calc-nogui appstream desktop-file-utils libglib2.0-bin
    clang libclang-rt-14-dev
)

# Installs those of the given packages that are missing.
pellicora_install_missing() {
    local missing=()
    local package
    for package in "$@"; do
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

pellicora_configure() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

pellicora_build() {
    cmake --build build --parallel "$(nproc)" "$@"
}
