#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# The bash completion of telvo-cli, as bash-completion runs it: for each
# command line typed so far, the words offered, in a folder holding one file
# of each kind and a sub-folder.
#   test_completado.sh COMPLETION_FILE
set -uo pipefail

completado="$1"
biblioteca=/usr/share/bash-completion/bash_completion
if [[ ! -f $biblioteca ]]; then
  echo "Falta bash-completion: «bash tools/telvo.sh pruebas» instala lo necesario." >&2
  exit 1
fi
# shellcheck source=/dev/null
source "$biblioteca"
# shellcheck source=/dev/null
source "$completado"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
touch ACME.ZOV otra.zov acme.xml impresos.pdf paquete.zip notas.txt
mkdir carpeta

# The words offered for a line, sorted, on one line.
ofrecido() {
  local linea="$1"
  read -ra COMP_WORDS <<<"$linea"
  [[ $linea == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$linea"
  COMP_POINT=${#linea}
  COMPREPLY=()
  _telvo_cli telvo-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | xargs
}

fallos=0
# line typed | words expected
while IFS='|' read -r linea esperado; do
  obtenido="$(ofrecido "$linea")"
  if [[ $obtenido != "$esperado" ]]; then
    echo "FALLO: «$linea» ofrece «$obtenido», se esperaba «$esperado»" >&2
    fallos=$((fallos + 1))
  fi
done <<'CASOS'
telvo-cli |--detalle --help ayuda comprobar convertir lista paquete pdf
telvo-cli p|paquete pdf
telvo-cli --detalle c|comprobar convertir
telvo-cli convertir |ACME.ZOV acme.xml carpeta otra.zov
telvo-cli convertir ACME.ZOV |ACME.ZOV acme.xml carpeta otra.zov
telvo-cli convertir ACME.ZOV acme.xml |
telvo-cli pdf |ACME.ZOV acme.xml carpeta otra.zov
telvo-cli pdf ACME.ZOV |carpeta impresos.pdf
telvo-cli -v paquete acme.xml |carpeta paquete.zip
telvo-cli lista |
telvo-cli comprobar ACME.ZOV |ACME.ZOV acme.xml carpeta otra.zov
CASOS

if ((fallos)); then
  exit 1
fi
echo "Completado comprobado."
