#!/usr/bin/env bash
# Installs what is missing, builds the program, lays out the portable program folder
# dist/Pellicora/ and starts Pellicora from there. The tests are left to test.sh.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup-common.sh

pellicora_install_missing "${PELLICORA_RUN_PACKAGES[@]}"
# Configured once, without the tests; from then on the build reconfigures itself when a
# CMakeLists.txt changes and keeps the tests if test.sh has turned them on.
[ -f build/build.ninja ] || pellicora_configure -DPELLICORA_TESTS=OFF
pellicora_build --target layout
dist/Pellicora/pellicora-tool desktop install || echo "Pellicora non è stato aggiunto al menu delle applicazioni."

program_dir=dist/Pellicora
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Pellicora è pronto in $program_dir/, ma serve uno schermo per avviarlo."
    echo "Senza schermo si può usare, per esempio, xvfb-run (pacchetto xvfb): xvfb-run $program_dir/pellicora"
    exit 0
fi
exec "$program_dir/pellicora"
