#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR, checks the desktop files with
# the desktop's own validators and starts the installed program on the
# sample school with a temporary HOME: it must find its rule files in the
# installed share folder and write a list template into the user's data
# folder. Then the build, run again in the build folder, must keep what a
# user changed among the shipped files there. Skipped (77) where a tool is
# missing.
#
#   installation.sh <build folder> [<sample school tool>]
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
    share/doc/kuvra/copyright share/doc/kuvra/changelog.gz share/doc/kuvra/kuvra.html \
    share/man/man1/kuvra.1.gz; do
  if [ ! -f "$usr/$datei" ]; then
    echo "installation: $datei fehlt"
    fehler=1
  fi
done
[ $fehler -eq 0 ] || exit 1

# Every file type has its icon under the name the desktop derives from it.
typen=$(grep -o 'mime-type type="[^"]*"' "$usr/share/mime/packages/kuvra.xml" | sed 's/.*type="//; s/"$//')
[ -n "$typen" ] || { echo "installation: keine Dateitypen"; exit 1; }
for typ in $typen; do
  symbol=${typ//\//-}
  for datei in "share/icons/hicolor/scalable/mimetypes/$symbol.svg" \
      "share/icons/hicolor/48x48/mimetypes/$symbol.png" "share/icons/hicolor/256x256/mimetypes/$symbol.png"; do
    if [ ! -f "$usr/$datei" ]; then
      echo "installation: $datei fehlt"
      fehler=1
    fi
  done
done
[ $fehler -eq 0 ] || exit 1

# The help page holds the README's part for users, not the developers'.
hilfe="$usr/share/doc/kuvra/kuvra.html"
grep -q 'Start the program' "$hilfe" && grep -q 'The student window' "$hilfe" || {
  echo "installation: der Hilfeseite fehlt der Teil für die Benutzer"
  exit 1
}
if grep -q 'Fuzzing and sanitizers' "$hilfe"; then
  echo "installation: die Hilfeseite enthält den Teil für die Entwicklung"
  exit 1
fi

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

# The build keeps a user's change to a shipped file beside the program, and
# still brings a shipped file that changed where the one there is unchanged.
aus=$tmp/ausliefern
mkdir -p "$aus/quelle" "$aus/ziel"
ausliefern() {
  cmake "-DQUELLEN=$aus/quelle" "-DZIEL=$aus/ziel" "-DNOTIZ=$aus/notiz.txt" \
    -P "$(dirname "$0")/../../cmake/Ausliefern.cmake" >/dev/null
}
printf 'a1' >"$aus/quelle/A.kgl"; printf 'b1' >"$aus/quelle/B.kgl"
ausliefern
printf 'eigen' >"$aus/ziel/A.kgl"
printf 'a2' >"$aus/quelle/A.kgl"; printf 'b2' >"$aus/quelle/B.kgl"; printf 'c1' >"$aus/quelle/C.kgl"
ausliefern
ausliefern
[ "$(cat "$aus/ziel/A.kgl")" = eigen ] || { echo "installation: eine geänderte Datei wurde überschrieben"; exit 1; }
[ "$(cat "$aus/ziel/B.kgl")" = b2 ] || { echo "installation: eine unveränderte Datei wurde nicht erneuert"; exit 1; }
[ "$(cat "$aus/ziel/C.kgl")" = c1 ] || { echo "installation: eine neue Datei fehlt"; exit 1; }

# The same in the build folder itself, where the program running from there
# keeps what the user saves. The shipped files come from the sample school's
# tool, whose run is what once copied them over the user's: a template and
# the form changed there survive a build that runs the tool again (the tool
# touched, no source changed), a deleted shipped file comes back and an
# untouched one keeps the hash it was shipped with. Everything changed here
# is put back.
beispielwerkzeug=${2:-$build/tools/beispielschule}
vorlage="$build/Listen/Jahrgangsliste.kgl"
formular="$build/Formulare/Zeugnis Q-Phase.kvf"
geloescht="$build/Listen/Kursliste mit Noten.kkl"
unberuehrt="$build/Export/Schüler mit Fächern.kvx"
for datei in "$beispielwerkzeug" "$vorlage" "$formular" "$geloescht" "$unberuehrt"; do
  [ -f "$datei" ] || { echo "installation: $datei fehlt im Build-Ordner"; exit 1; }
done
alt=$tmp/alt
mkdir -p "$alt"
cp -p "$vorlage" "$alt/vorlage"
cp -p "$formular" "$alt/formular"
cp -p "$geloescht" "$alt/geloescht"
touch -r "$beispielwerkzeug" "$alt/werkzeug"
zuruecklegen() {
  cp -p "$alt/vorlage" "$vorlage"
  cp -p "$alt/formular" "$formular"
  cp -p "$alt/geloescht" "$geloescht"
  touch -r "$alt/werkzeug" "$beispielwerkzeug"
}
trap 'zuruecklegen; rm -rf "$tmp"' EXIT
printf 'x' >>"$vorlage"
printf 'x' >>"$formular"
cp "$vorlage" "$alt/vorlage.geaendert"
cp "$formular" "$alt/formular.geaendert"
rm "$geloescht"
touch "$beispielwerkzeug"
cmake --build "$build" --target auslieferung >"$tmp/auslieferung.log"
grep -q 'Beispielschule' "$tmp/auslieferung.log" || {
  echo "installation: der Build hat die Beispielschule nicht neu geschrieben"
  cat "$tmp/auslieferung.log"
  exit 1
}
cmp -s "$vorlage" "$alt/vorlage.geaendert" || {
  echo "installation: der Build hat die geänderte Vorlage im Build-Ordner ersetzt"
  exit 1
}
cmp -s "$formular" "$alt/formular.geaendert" || {
  echo "installation: der Build hat das geänderte Formular im Build-Ordner ersetzt"
  exit 1
}
cmp -s "$geloescht" "$build/Beispiele/Listen/Kursliste mit Noten.kkl" || {
  echo "installation: eine gelöschte ausgelieferte Datei kam nicht wieder"
  exit 1
}
geliefert=$(sha256sum <"$unberuehrt" | cut -d' ' -f1)
grep -qxF "$geliefert Schüler mit Fächern.kvx" "$build/Ausgeliefert/Export.txt" &&
  cmp -s "$unberuehrt" "$build/Beispiele/Export/Schüler mit Fächern.kvx" || {
  echo "installation: eine unberührte Datei hat nicht mehr den ausgelieferten Inhalt"
  exit 1
}
zuruecklegen
trap 'rm -rf "$tmp"' EXIT

# The package's control fields: German for the spell check and Qt's dialogs
# is recommended beside the required faces.
paket="$build/CPackConfig.cmake"
grep -q 'set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")' "$paket"
grep -q 'set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-de-de, qt6-translations-l10n")' "$paket" || {
  echo "installation: die Empfehlungen des Pakets fehlen"
  exit 1
}

# No installation path is compiled into the program: it finds its data
# beside its bin folder only, whatever prefix it was built with.
if strings -a "$usr/bin/kuvra" | grep -E '^/.*/share/kuvra' >"$tmp/pfade.txt"; then
  echo "installation: fester Installationspfad im Programm:"
  cat "$tmp/pfade.txt"
  exit 1
fi
echo "installation: in Ordnung"
