#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# The Debian package as a user's system sees it, without installing it: CPack
# builds it from the build folder, dpkg-deb unpacks it into a temporary root,
# and the tools made for each kind of file check what is there. Every failure
# is listed; the test fails when there is any.
#   test_paquete.sh BUILD_DIR VERSION APP_ID MIME_TYPE
set -euo pipefail

build="$1" version="$2" app_id="$3" mime="$4"

for tool in cpack dpkg-deb desktop-file-validate appstreamcli man update-mime-database lintian file; do
  if ! command -v "$tool" >/dev/null; then
    echo "Falta la herramienta $tool: «bash tools/telvo.sh pruebas» instala lo necesario." >&2
    exit 1
  fi
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fallos=0
falla() {
  echo "FALLO: $*" >&2
  fallos=$((fallos + 1))
}
# check DESCRIPTION COMMAND...: runs the command; its output is shown when it fails.
check() {
  local que="$1"
  shift
  local salida
  if ! salida="$("$@" 2>&1)"; then
    falla "$que"
    printf '%s\n' "$salida" >&2
  fi
}

# --- Build and unpack -------------------------------------------------------------
if ! cpack -G DEB -B "$tmp/paquete" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log" >&2
  echo "FALLO: CPack no genera el paquete" >&2
  exit 1
fi
deb="$tmp/paquete/telvo_${version}_$(dpkg --print-architecture).deb"
if [[ ! -f $deb ]]; then
  ls "$tmp/paquete" >&2
  echo "FALLO: no está $deb" >&2
  exit 1
fi
raiz="$tmp/raiz"
dpkg-deb -x "$deb" "$raiz"
share="$raiz/usr/share"

# --- Every file where the desktop looks for it ------------------------------------
esperados=(usr/bin/telvo usr/bin/telvo-cli
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  "usr/share/mime/packages/$app_id.xml"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  usr/share/man/man1/telvo.1.gz usr/share/man/man1/telvo-cli.1.gz
  usr/share/bash-completion/completions/telvo-cli
  usr/share/doc/telvo/copyright usr/share/doc/telvo/changelog.gz)
for f in "${esperados[@]}"; do
  [[ -f $raiz/$f ]] || falla "falta /$f"
done
for lado in 16 22 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${lado}x$lado/apps/$app_id.png"
  file -b "$png" | grep -q "^PNG image data, $lado x $lado," || falla "el icono de ${lado}x$lado: $(file -b "$png")"
done

# --- Desktop entry ------------------------------------------------------------------
entrada="$share/applications/$app_id.desktop"
check "desktop-file-validate" desktop-file-validate "$entrada"
for linea in "Exec=telvo %f" "Icon=$app_id" "MimeType=$mime;" "Categories=Office;"; do
  grep -qxF "$linea" "$entrada" || falla "la entrada de escritorio no dice «$linea»"
done

# --- MIME type: the database takes the definition, and both globs name our type --
mkdir -p "$tmp/mime/packages"
cp "$share/mime/packages/$app_id.xml" "$tmp/mime/packages/"
check "update-mime-database" update-mime-database "$tmp/mime"
for glob in '*.ZOV' '*.zov'; do
  grep -qF ":$mime:$glob" "$tmp/mime/globs2" 2>/dev/null || falla "el glob $glob no da $mime"
done
if [[ -f $tmp/mime/magic ]] && grep -qF "$mime" "$tmp/mime/magic"; then
  falla "los ficheros de datos no tienen bytes mágicos, y la definición los da"
fi

# --- AppStream metainfo, manual pages ---------------------------------------------
check "appstreamcli validate" appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml"
for pagina in telvo telvo-cli; do
  avisos="$(man --warnings -E UTF-8 -l "$share/man/man1/$pagina.1.gz" 2>&1 >/dev/null)"
  [[ -z $avisos ]] || falla "man --warnings $pagina.1: $avisos"
done

# --- One version everywhere ---------------------------------------------------------
[[ "$(dpkg-deb -f "$deb" Version)" == "$version" ]] || falla "la versión del paquete: $(dpkg-deb -f "$deb" Version)"
primera="$(zcat "$share/doc/telvo/changelog.gz" | head -n1)"
[[ $primera == "telvo ($version) "* ]] || falla "la primera entrada del changelog: $primera"
grep -m1 -o '<release version="[^"]*"' "$share/metainfo/$app_id.metainfo.xml" | grep -qF "\"$version\"" ||
  falla "la última versión de la metainfo no es $version"

# --- What the program needs at run time -------------------------------------------
depende="$(dpkg-deb -f "$deb" Depends)"
for paquete in libqt6widgets6 libqt6svg6 libqt6pdf6 libxml2 qt6-translations-l10n fonts-liberation2; do
  [[ ", $depende," == *", $paquete"[\ ,]* ]] || falla "Depends no incluye $paquete: $depende"
done
check "telvo-cli --help del paquete" "$raiz/usr/bin/telvo-cli" --help

# --- Debian's own checker -----------------------------------------------------------
if ! lintian --fail-on error "$deb" >"$tmp/lintian.log" 2>&1; then
  falla "lintian"
fi
grep -v "^running with root privileges" "$tmp/lintian.log" >&2 || true

if ((fallos)); then
  echo "$fallos fallos" >&2
  exit 1
fi
echo "Paquete comprobado: $(basename "$deb")"
