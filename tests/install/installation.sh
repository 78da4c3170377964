#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR, checks the desktop files with
# the desktop's own validators and starts the installed program on the
# sample school with a temporary HOME: it must find its rule files in the
# installed share folder and write a list template into the user's data
# folder. Skipped (77) where a tool is missing.
#
#   installation.sh <build folder>
set -euo pipefail
build=$1

for werkzeug in cmake desktop-file-validate appstreamcli xmllint; do
  if ! command -v "$werkzeug" >/dev/null 2>&1; then
    echo "installation: $werkzeug fehlt, übersprungen"
    exit 77
  fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ziel=$tmp/ziel
DESTDIR=$ziel cmake --install "$build" --prefix /usr >"$tmp/install.log"

usr=$ziel/usr
fehler=0
for datei in bin/kuvra share/kuvra/APO/Abitur2028.apo share/kuvra/APO/Abitur2029.apo \
    share/kuvra/Beispiele/Beispielschule-Q1.kvd share/kuvra/Beispiele/Beispielschule-EF.kvd \
    "share/kuvra/Formulare/Zeugnis Q-Phase.kvf" share/kuvra/Listen/Jahrgangsliste.kgl \
    "share/kuvra/Listen/Kursliste mit Noten.kkl" "share/kuvra/Export/Schüler mit Fächern.kvx" \
    share/applications/kuvra.desktop share/mime/packages/kuvra.xml \
    share/icons/hicolor/scalable/apps/kuvra.svg share/icons/hicolor/48x48/apps/kuvra.png \
    share/icons/hicolor/256x256/apps/kuvra.png share/metainfo/de.kuvra_team.kuvra.metainfo.xml \
    share/doc/kuvra/copyright share/doc/kuvra/changelog.gz share/man/man1/kuvra.1.gz; do
  if [ ! -f "$usr/$datei" ]; then
    echo "installation: $datei fehlt"
    fehler=1
  fi
done
[ $fehler -eq 0 ] || exit 1

desktop-file-validate "$usr/share/applications/kuvra.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/de.kuvra_team.kuvra.metainfo.xml"
xmllint --noout "$usr/share/mime/packages/kuvra.xml"
grep -q 'type="application/x-kuvra"' "$usr/share/mime/packages/kuvra.xml"
grep -q 'pattern="\*.kvd"' "$usr/share/mime/packages/kuvra.xml"

# The installed program, on no screen, in a home of its own.
heim=$tmp/heim
mkdir -p "$heim"
probe=$tmp/probelauf.txt
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$heim" QT_QPA_PLATFORM=offscreen KUVRA_PROBELAUF="$probe" \
  timeout 60 "$usr/bin/kuvra" "$usr/share/kuvra/Beispiele/Beispielschule-Q1.kvd" >"$tmp/kuvra.log" 2>&1 || {
  echo "installation: der Probelauf ist gescheitert"
  cat "$tmp/kuvra.log" "$probe" 2>/dev/null || true
  exit 1
}
cat "$probe"
grep -qx "Dokument Beispielschule-Q1.kvd" "$probe"
grep -qx "APO 128 [0-9]*" "$probe"
listen=$heim/.local/share/KUVRA/KUVRA/Listen
grep -qx "Listen $listen [0-9]*" "$probe"
test -f "$listen/Probelauf.kgl"
# The shipped templates were copied into the new folder of the user.
test -f "$listen/Jahrgangsliste.kgl"
echo "installation: in Ordnung"
