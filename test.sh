#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup-common.sh

pellicora_install_missing "${PELLICORA_RUN_PACKAGES[@]}" "${PELLICORA_TEST_PACKAGES[@]}"
pellicora_configure -DPELLICORA_TESTS=ON
pellicora_build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
