#!/usr/bin/env bash
# Installs what is missing, builds, lays out the portable program folder dist/Pellicora/
# and starts Pellicora from there.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup-common.sh

pellicora_install_missing
pellicora_build
cmake --build build --target layout
dist/Pellicora/pellicora-tool desktop install || echo "Pellicora non è stato aggiunto al menu delle applicazioni."

program=dist/Pellicora/pellicora
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Pellicora è pronto in dist/Pellicora/, ma serve uno schermo per avviarlo."
    echo "Senza schermo si può usare, per esempio, xvfb-run (pacchetto xvfb): xvfb-run $program"
    exit 0
fi
exec "$program"
