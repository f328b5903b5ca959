#!/usr/bin/env bash
# bash bench/update_build.sh [CORPUS_DIR]
#
# What "Galerie aktualisieren" (/U) costs next to a full build (/B) on the benchmark corpus of
# big camera JPEGs, and what it touches:
#   - /U with nothing changed writes no thumbnail or picture and opens no source photo for them:
#     under strace it opens exactly the photos /H opens (the pages' EXIF values of the example
#     template), and none with a page template that shows no metadata;
#   - --status opens no source photo;
#   - after one photo is edited, --status names it and /U writes its thumbnail and picture and
#     nothing else.
# FORMATS=jpeg (default) builds JPEG files only; FORMATS=new keeps what a new gallery writes
# (AVIF and 2x files beside the JPEGs). REPEAT (default 3) timed runs of /B and of /U after an
# edit; the median counts. BUILD_DIR (default build) holds a configured build of lumivo-cli.
#
# CORPUS_DIR (default build/bench-corpus) is made with ../shared/bench/make-corpus.sh when it
# holds no *.jpg; the photos are linked, never changed (the edited one is replaced by a new file).
# Prints one table on standard output; exit status 1 when something could not run or a check
# failed.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CORPUS=${1:-$ROOT/build/bench-corpus}
[[ $CORPUS == /* ]] || CORPUS=$PWD/$CORPUS
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
FORMATS=${FORMATS:-jpeg}
REPEAT=${REPEAT:-3}
WORK=$BUILD_DIR/update-bench
CLI=$BUILD_DIR/src/cli/lumivo-cli

say() { echo "update_build: $*" >&2; }
die() {
  echo "update_build: $*" >&2
  exit 1
}
FAILED=0
check() { # check TEXT CONDITION...: prints the verdict, remembers a failure
  local text=$1
  shift
  if "$@"; then say "ok: $text"; else
    say "FAILED: $text"
    FAILED=1
  fi
}

[[ $REPEAT =~ ^[1-9][0-9]*$ ]] || die "REPEAT must be a positive whole number"
[[ $FORMATS == jpeg || $FORMATS == new ]] || die "FORMATS must be jpeg or new"
for tool in strace djpeg cjpeg; do command -v $tool >/dev/null || die "$tool is missing"; done

shopt -s nullglob
PHOTOS=("$CORPUS"/*.jpg)
if [ ${#PHOTOS[@]} -eq 0 ]; then
  maker=$ROOT/../shared/bench/make-corpus.sh
  [ -f "$maker" ] || die "$CORPUS holds no *.jpg and $maker is missing"
  say "making the corpus in $CORPUS"
  bash "$maker" "$CORPUS" >&2 || die "making the corpus failed"
  PHOTOS=("$CORPUS"/*.jpg)
fi
N=${#PHOTOS[@]}

say "building lumivo-cli in $BUILD_DIR"
cmake --build "$BUILD_DIR" --target lumivo-cli >/dev/null || die "building lumivo-cli failed"

rm -rf "$WORK"
mkdir -p "$WORK/fotos"
cp -l "${PHOTOS[@]}" "$WORK/fotos/"
export LUMIVO_INI=$WORK/lumivo.ini
printf '[Build]\nPicture Workers=%s\n' "$(nproc)" >"$LUMIVO_INI"
GDF=$WORK/galerie.gdf
"$CLI" --new "$GDF" "$WORK/fotos" "$WORK/web" >/dev/null 2>&1 || die "lumivo-cli --new failed"
if [ "$FORMATS" = jpeg ]; then
  sed -i -e '/<web-formats>/d' -e '/<hidpi>/d' "$GDF"
fi

# run LABEL ARGS...: one run of lumivo-cli; its wall time in ms goes to $WORK/LABEL.ms.
run() {
  local label=$1 t0 t1
  shift
  t0=$(date +%s%N)
  "$CLI" "$@" </dev/null >"$WORK/$label.out" 2>"$WORK/$label.err" || echo $? >"$WORK/$label.status"
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000000)) >>"$WORK/$label.ms"
}
median() { sort -n "$WORK/$1.ms" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
written_since() { find "$WORK/web" -type f ! -name '*.htm*' -newer "$1" | sort; }
# Opens of the corpus photos in an strace log.
photo_opens() { grep -c "\"$WORK/fotos/" "$1" || true; }
traced() { # traced LABEL ARGS...
  local label=$1
  shift
  strace -f -qq -e trace=openat -o "$WORK/$label.strace" "$CLI" "$@" </dev/null >/dev/null 2>&1 || true
}

say "full build (/B), $REPEAT times"
for _ in $(seq "$REPEAT"); do run full --yes "$GDF" /B; done
[ ! -e "$WORK/full.status" ] || die "/B failed: $(cat "$WORK/full.err")"
OUTPUT_FILES=$(find "$WORK/web" -type f ! -name '*.htm*' | wc -l)

say "/U with nothing changed"
touch "$WORK/marker-unchanged"
sleep 0.01
run unchanged --yes "$GDF" /U
UNCHANGED_WRITTEN=$(written_since "$WORK/marker-unchanged" | wc -l)
traced update-unchanged --yes "$GDF" /U
traced html-only --yes "$GDF" /H
traced status-unchanged --status "$GDF"
run status --status "$GDF"
STATUS_UNCHANGED=$(cat "$WORK/status.status" 2>/dev/null || echo 0)
# The same with a page template that shows no metadata.
PLAIN=$WORK/bild-ohne-metadaten.htm
printf '<img src="##IMGSRC##" width="##IMGWIDTH##" height="##IMGHEIGHT##">\n' >"$PLAIN"
cp "$GDF" "$WORK/galerie-ohne-metadaten.gdf"
sed -i "s|<html-template-page>.*</html-template-page>|<html-template-page>$PLAIN</html-template-page>|" \
  "$WORK/galerie-ohne-metadaten.gdf"
traced update-plain --yes "$WORK/galerie-ohne-metadaten.gdf" /U

# The photo edited: decoded and encoded again, the same size, another content. The first photo
# the camera stored upright, so that losing its EXIF turns nothing.
EDITED=$(awk -F '\t' 'NR > 1 && $7 == 1 { print $1; exit }' "$CORPUS/MANIFEST.tsv" 2>/dev/null || true)
EDITED=$WORK/fotos/${EDITED:-$(basename "${PHOTOS[0]}")}
say "/U after editing $(basename "$EDITED"), $REPEAT times"
for round in $(seq "$REPEAT"); do
  djpeg "$EDITED" | cjpeg -quality $((85 + round)) >"$EDITED.neu"
  mv "$EDITED.neu" "$EDITED"
  [ "$round" -gt 1 ] || run status-edited --status "$GDF"
  touch "$WORK/marker-edited"
  sleep 0.01
  run edited --yes "$GDF" /U
  [ "$round" -gt 1 ] || EDITED_WRITTEN=$(written_since "$WORK/marker-edited")
done
[ ! -e "$WORK/edited.status" ] || die "/U failed: $(cat "$WORK/edited.err")"
OUTDATED_LINES=$(grep -c 'veraltet' "$WORK/status-edited.out" || true)

B=$(median full)
U=$(median edited)
printf '\n%s photos of the corpus, %s files besides the pages per build (FORMATS=%s), %s picture workers\n\n' \
  "$N" "$OUTPUT_FILES" "$FORMATS" "$(nproc)"
printf '| Run | Wall time (median of %s) | Files written besides the pages | Source photos opened |\n' "$REPEAT"
printf '|---|---|---|---|\n'
printf '| /B | %s ms | %s | - |\n' "$B" "$OUTPUT_FILES"
printf '| /U, one photo edited | %s ms (%s %% of /B) | %s | - |\n' "$U" "$(awk -v u="$U" -v b="$B" 'BEGIN { printf "%.1f", 100 * u / b }')" \
  "$(echo "$EDITED_WRITTEN" | grep -c . || true)"
printf '| /U, nothing changed | %s ms (1 run) | %s | %s (example templates) |\n' "$(median unchanged)" "$UNCHANGED_WRITTEN" \
  "$(photo_opens "$WORK/update-unchanged.strace")"
printf '| /H | - | - | %s (example templates) |\n' "$(photo_opens "$WORK/html-only.strace")"
printf '| /U, nothing changed, page template without metadata | - | - | %s |\n' "$(photo_opens "$WORK/update-plain.strace")"
printf '| --status, nothing changed | %s ms (1 run) | - | %s |\n' "$(median status)" "$(photo_opens "$WORK/status-unchanged.strace")"
printf '\nFiles /U wrote after the edit:\n%s\n' "${EDITED_WRITTEN//$WORK\//}"

check "/U with nothing changed writes no picture file" [ "$UNCHANGED_WRITTEN" -eq 0 ]
check "/U with nothing changed opens the photos /H opens, no more" \
  [ "$(photo_opens "$WORK/update-unchanged.strace")" -eq "$(photo_opens "$WORK/html-only.strace")" ]
check "/U with a template without metadata opens no photo" [ "$(photo_opens "$WORK/update-plain.strace")" -eq 0 ]
check "--status opens no photo" [ "$(photo_opens "$WORK/status-unchanged.strace")" -eq 0 ]
check "--status is 0 with nothing changed" [ "$STATUS_UNCHANGED" -eq 0 ]
check "--status names one outdated picture after the edit" [ "$OUTDATED_LINES" -eq 1 ]
# The edited photo's thumbnail and picture names, from the gallery file.
OWN=$(awk -v f="$EDITED" '
  function value(tag) { v = $0; sub(".*<" tag "[^>]*>", "", v); sub("</" tag ">.*", "", v); return v }
  /<image / { file = ""; thumb = ""; img = "" }
  /<filename/ { file = value("filename") }
  /<dest-thumb-filename>/ { thumb = value("dest-thumb-filename") }
  /<dest-img-filename>/ { img = value("dest-img-filename") }
  /<\/image>/ { if (file == f) print thumb; if (file == f) print img }' "$GDF")
OWN_PATTERN="^($(echo "$OWN" | sed 's/\.[^.]*$//' | paste -sd '|'))(@2x)?\.(jpg|avif|webp)$"
STRANGERS=$(echo "$EDITED_WRITTEN" | xargs -r -n 1 basename | grep -Ev "$OWN_PATTERN" || true)
JPEGS=$(echo "$EDITED_WRITTEN" | xargs -r -n 1 basename | grep -Ec '^[^@]*\.jpg$' || true)
check "/U after the edit writes one thumbnail and one picture JPEG" [ "$JPEGS" -eq 2 ]
check "/U after the edit writes no file of another photo" [ -z "$STRANGERS" ]
exit $FAILED
