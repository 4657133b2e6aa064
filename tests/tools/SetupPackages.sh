#!/usr/bin/env bash
# run.sh installs only what building and running the program needs. A package that holds a
# program or file only the tests use must not stand in its list, test.sh must install it, and
# no package is named in both lists or twice in one.
#   SetupPackages.sh SETUP_COMMON TEST_ONLY_FILE...
# Each file is a path or a program's name; if one is not installed there is nothing to map it
# to a package with, and the check is skipped (exit code 77).
set -euo pipefail
# shellcheck source-path=SCRIPTDIR/../.. source=tools/setup-common.sh
source "$1"
shift

status=0
twice=$(printf '%s\n' "${PELLICORA_RUN_PACKAGES[@]}" "${PELLICORA_TEST_PACKAGES[@]}" | sort | uniq -d)
if [ -n "$twice" ]; then
    echo "Named more than once: ${twice//$'\n'/ }" >&2
    status=1
fi

listed() {
    local wanted=$1 package
    shift
    for package in "$@"; do
        [ "$package" = "$wanted" ] && return 0
    done
    return 1
}

absent=()
for file in "$@"; do
    if [[ $file == /* ]]; then
        path=$file
    else
        path=$(command -v "$file" || true)
    fi
    # "package[:arch][, package...]: path", besides any diversion lines
    owners=$(dpkg-query -S "$path" 2>/dev/null | grep -v '^diversion' | grep -F ": $path" || true)
    if [ ! -e "$path" ] || [ -z "$owners" ]; then
        absent+=("$file")
        continue
    fi
    IFS=', ' read -r -a packages <<<"${owners%%: /*}"
    for package in "${packages[@]}"; do
        package=${package%%:*}
        echo "$file: $package"
        if listed "$package" "${PELLICORA_RUN_PACKAGES[@]}"; then
            echo "$package holds $file, which only the tests use, yet run.sh installs it" >&2
            status=1
        fi
        if ! listed "$package" "${PELLICORA_TEST_PACKAGES[@]}"; then
            echo "$package holds $file, which the tests use, yet test.sh does not install it" >&2
            status=1
        fi
    done
done

if [ "$status" -ne 0 ]; then
    exit "$status"
fi
if [ ${#absent[@]} -gt 0 ]; then
    echo "Not installed, so not checked: ${absent[*]}"
    exit 77
fi
