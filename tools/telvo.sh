#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# Set-up of TELVO on Debian 12: installs the missing packages, builds, then
#   tools/telvo.sh ejecutar      starts the program
#   tools/telvo.sh pruebas       runs the whole test suite through ctest, then
#                                again under AddressSanitizer and
#                                UndefinedBehaviorSanitizer in a build of its own
#   tools/telvo.sh rendimiento   builds and runs the benchmarks
#   tools/telvo.sh paquete       builds the Debian package build/telvo_VERSION_ARCH.deb
set -euo pipefail

mode="${1:-}"
case "$mode" in
  ejecutar|pruebas|rendimiento|paquete) ;;
  *) echo "Uso: $0 ejecutar|pruebas|rendimiento|paquete" >&2; exit 2 ;;
esac

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TELVO_BUILD_DIR:-$root/build}"

packages=(build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-pdf-dev qt6-translations-l10n libgl1-mesa-dev
  libxml2-dev zlib1g-dev libminizip-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core poppler-utils
  # The icons rendered from the logo, the Debian package and the tools its test checks it with.
  librsvg2-bin dpkg-dev file desktop-file-utils appstream shared-mime-info man-db lintian bash-completion)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# configure DIR [CMAKE OPTION...]; build DIR [--target NAME]
configure() {
  local dir="$1"
  shift
  # shellcheck disable=SC2086 # TELVO_CMAKE_ARGS holds several options
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TELVO_CMAKE_ARGS:-} "$@"
}
build() {
  local dir="$1"
  shift
  cmake --build "$dir" --parallel "$(nproc)" "$@"
}

run_suite() {
  ctest --test-dir "$1" --output-on-failure --parallel "$(nproc)" --timeout 600
}

case "$mode" in
  ejecutar)
    configure "$build"
    build "$build"
    exec "$build/app/telvo"
    ;;
  pruebas)
    configure "$build"
    build "$build"
    run_suite "$build"
    # The same suite under the sanitizers: any report ends the test that made
    # it with an error. Leaks inside system libraries are suppressed (see the
    # file); the program's own are not.
    configure "$build-san" -DTELVO_SANITIZE=ON -DTELVO_BENCH=OFF
    build "$build-san"
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1" \
    LSAN_OPTIONS="suppressions=$root/tools/lsan-suppressions.txt:print_suppressions=0" \
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
      run_suite "$build-san"
    ;;
  paquete)
    # The package is made of what the build installs; CPack writes it beside
    # the build (telvo_VERSION_ARCH.deb).
    configure "$build"
    build "$build"
    (cd "$build" && cpack -G DEB)
    ;;
  rendimiento)
    configure "$build-bench" -DTELVO_BENCH=ON -DTELVO_SANITIZE=OFF
    build "$build-bench" --target telvo_benchmarks
    # Repetitions in random order, so that a busy moment of the machine does
    # not fall on one figure only; each summary takes the medians.
    for bench in "$build-bench"/bench/bench_*; do
      [[ -x $bench ]] || continue
      echo "== $(basename "$bench")"
      "$bench" --benchmark_repetitions="${TELVO_BENCH_REPETITIONS:-5}" --benchmark_report_aggregates_only=true \
        --benchmark_enable_random_interleaving=true
    done
    ;;
esac
