#!/usr/bin/env bash
# bash bench/throughput.sh [CORPUS_DIR]
#
# How fast does lumivo-cli build a gallery from big camera JPEGs, next to general tools doing the
# same work per photo on the same files (vipsthumbnail, GraphicsMagick, sharp)? Prints one table
# with wall and CPU time per photo and peak memory, the goals it is checked against, whether one
# and two picture workers write the same bytes, and the PSNR of the reduced-scale decode against
# the full decode. Next to them, a plain libjpeg-turbo decode of every photo at 1/8 scale (djpeg): the
# entropy floor, which still Huffman-decodes every coefficient; lumivo's CPU time is also given
# as a multiple of it.
#
# CORPUS_DIR (default build/bench-corpus in the project) is made with
# ../shared/bench/make-corpus.sh when it holds no *.jpg. REPEAT (default 3) timed runs per
# contestant, taking turns; the median counts.
# Progress goes to standard error, the table to standard output. Exit status 1 only when something
# could not run at all (build, install, a contestant that fails); a missed goal is just printed.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# A corpus named on the command line is where the caller means, the default is in the project.
CORPUS=${1:-$ROOT/build/bench-corpus}
[[ $CORPUS == /* ]] || CORPUS=$PWD/$CORPUS
cd "$ROOT"

REPEAT=${REPEAT:-3}
BUILD_DIR=$ROOT/build-throughput
WORK=$BUILD_DIR/run
NPM_DIR=${XDG_CACHE_HOME:-$HOME/.cache}/lumivo-throughput-npm
PEER_FILES=$ROOT/bench/throughput

say() { echo "throughput: $*" >&2; }
die() {
  echo "throughput: $*" >&2
  exit 1
}

[[ $REPEAT =~ ^[1-9][0-9]*$ ]] || die "REPEAT must be a positive whole number, not \"$REPEAT\""

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# ---------------------------------------------------------------------------------------------
# Corpus

shopt -s nullglob
corpus_photos() { PHOTOS=("$CORPUS"/*.jpg); }
mkdir -p "$CORPUS" || die "cannot create the corpus folder $CORPUS"
CORPUS=$(cd "$CORPUS" && pwd)
corpus_photos
if [ ${#PHOTOS[@]} -eq 0 ]; then
  maker=$ROOT/../shared/bench/make-corpus.sh
  [ -f "$maker" ] || die "$CORPUS holds no *.jpg and $maker, which makes the corpus, is missing"
  say "making the corpus in $CORPUS (about 2 minutes, needs root for apt-get)"
  bash "$maker" "$CORPUS" >&2 || die "making the corpus failed"
  corpus_photos
  [ ${#PHOTOS[@]} -gt 0 ] || die "making the corpus left no *.jpg in $CORPUS"
fi
N=${#PHOTOS[@]}
say "corpus: $N photos in $CORPUS"

# ---------------------------------------------------------------------------------------------
# Tools: lumivo-cli in Release, the peers

bash scripts/setup.sh || die "scripts/setup.sh failed"

peer_packages=(libvips-tools graphicsmagick time libjpeg-turbo-progs)
missing=()
for p in "${peer_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "installing ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2 || die "apt-get update failed"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null || die "could not install ${missing[*]}"
fi

say "building lumivo-cli and bench_picture_quality (Release) in $BUILD_DIR"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMIVO_BUILD_BENCH=ON >/dev/null ||
  die "configuring $BUILD_DIR failed"
cmake --build "$BUILD_DIR" --target lumivo-cli bench_picture_quality -j2 \
  >"$BUILD_DIR/lumivo-cli-build.log" 2>&1 || {
  tail -n 30 "$BUILD_DIR/lumivo-cli-build.log" >&2
  die "building lumivo-cli failed (log: $BUILD_DIR/lumivo-cli-build.log)"
}
CLI=$BUILD_DIR/src/cli/lumivo-cli

# sharp lives outside the repository; the lock file pins what gets installed, and a kept install
# whose lock file still matches is used as it is.
HAVE_SHARP=0
SHARP_VERSION=
install_sharp() {
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    say "node or npm is missing: going on without sharp"
    return
  fi
  mkdir -p "$NPM_DIR"
  if ! cmp -s "$PEER_FILES/package-lock.json" "$NPM_DIR/package-lock.json" ||
    [ ! -d "$NPM_DIR/node_modules/sharp" ]; then
    say "installing sharp into $NPM_DIR"
    cp "$PEER_FILES/package.json" "$PEER_FILES/package-lock.json" "$NPM_DIR/"
    if ! (cd "$NPM_DIR" && npm ci --no-audit --no-fund --loglevel=error >&2); then
      rm -f "$NPM_DIR/package-lock.json"
      say "sharp did not install: going on without it"
      return
    fi
  fi
  if SHARP_VERSION=$(NODE_PATH=$NPM_DIR/node_modules node -e \
    "process.stdout.write(require('sharp').versions.sharp + ' (libvips ' + require('sharp').versions.vips + ')')" 2>&1); then
    HAVE_SHARP=1
  else
    say "sharp does not load ($SHARP_VERSION): going on without it"
  fi
}
install_sharp

# ---------------------------------------------------------------------------------------------
# Measuring

LOAD_START=$(cut -d ' ' -f 1-3 /proc/loadavg)
rm -rf "$WORK"
mkdir -p "$WORK/logs" "$WORK/times" "$WORK/lists"
TIME_OUT=$WORK/time.out

# measure LABEL COMMAND...: one timed run; appends "wall_ms cpu_ms peak_kb" to $WORK/times/LABEL.
measure() {
  local label=$1 status=0 t0 t1 user sys peak
  shift
  t0=$(date +%s%N)
  /usr/bin/time -f '%U %S %M' -o "$TIME_OUT" "$@" </dev/null >>"$WORK/logs/$label.log" 2>&1 || status=$?
  t1=$(date +%s%N)
  if [ $status -ne 0 ]; then
    tail -n 20 "$WORK/logs/$label.log" >&2
    die "$label failed with exit status $status (log: $WORK/logs/$label.log)"
  fi
  read -r user sys peak < <(tail -n 1 "$TIME_OUT")
  awk -v w=$(((t1 - t0) / 1000)) -v u="$user" -v s="$sys" -v m="$peak" \
    'BEGIN { printf "%.1f %.0f %d\n", w / 1000, (u + s) * 1000, m }' >>"$WORK/times/$label"
}

# median LABEL COLUMN: the median of one column over the repeats of LABEL.
median() {
  sort -g -k "$2,$2" "$WORK/times/$1" | awk -v c="$2" '
    { v[NR] = $c }
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# ---------------------------------------------------------------------------------------------
# Lumivo

GDF=$WORK/gallery.gdf
OUT=$WORK/lumivo-out
# Own settings files, so the user's settings are never read or changed.
write_ini() { printf '[Build]\nPicture Workers=%s\nShrink On Load=%s\n' "$2" "$3" >"$WORK/$1.ini"; }
write_ini workers1 1 1
write_ini workers2 2 1
write_ini fulldecode 1 0

LUMIVO_INI=$WORK/workers1.ini "$CLI" --new "$GDF" "$CORPUS" "$OUT" </dev/null >"$WORK/logs/new.log" 2>&1 ||
  die "lumivo-cli --new failed (log: $WORK/logs/new.log)"

gdf_value() { sed -n "s:.*<$1>\(.*\)</$1>.*:\1:p" "$GDF" | head -n 1; }
NOTES=()
# The peers write one JPEG per size: a new gallery's AVIF and double-size copies would be other
# work, so they are switched off, and the JPEG-only build is what is timed.
if [ -n "$(gdf_value web-formats)$(gdf_value hidpi)" ]; then
  sed -i -e '/<web-formats>/d' -e '/<hidpi>/d' "$GDF"
  NOTES+=("a new gallery's AVIF and double-size copies are switched off: only its JPEGs are timed")
fi
in_gallery=$(grep -c '<image ' "$GDF" || true)
[ "$in_gallery" -eq "$N" ] ||
  die "lumivo took $in_gallery pictures from $CORPUS, the peers would get its $N *.jpg: keep only *.jpg files in the corpus folder, no subfolders"
for expect in img-max-width=700 img-max-height=550 thumb-width=150 thumb-height=150 jpeg-quality=80 keepimagesize=0; do
  actual=$(gdf_value "${expect%%=*}")
  [ "$actual" = "${expect#*=}" ] || NOTES+=("lumivo's default ${expect%%=*} is $actual, not ${expect#*=}: lumivo does other work than the peers")
done
thumbs_quality=$(gdf_value thumbs-jpeg-quality)
[ "$thumbs_quality" = -1 ] || [ "$thumbs_quality" = 80 ] ||
  NOTES+=("lumivo's default thumbs-jpeg-quality is $thumbs_quality, not 80 (or -1, the same as jpeg-quality)")
[ -z "$(gdf_value sharpen-thumbnails)" ] ||
  NOTES+=("lumivo also sharpens its thumbnails (on in a new gallery); the peers do not")

lumivo() { measure "$1" env LUMIVO_INI="$WORK/$2.ini" "$CLI" --yes "$GDF" "$3"; }

# ---------------------------------------------------------------------------------------------
# Peers: per photo a 700 x 550 and a 150 x 150 JPEG at quality 80, fitted inside, EXIF
# orientation applied, metadata left out (as in lumivo's pictures). Each photo in flight gets
# one thread, as lumivo's workers do.
#   vips       vipsthumbnail, started twice per photo (once per size), xargs -P
#   vipsbatch  vipsthumbnail, started once per size for each process's share of the photos: the
#              same tool without its start-up cost per photo, the stricter reference
#   gm         gm convert per photo, -size lets libjpeg decode at a reduced scale; one command
#              writes the picture and makes the thumbnail from it
#   gmbatch    the same commands through one gm batch process per share of the photos
#   sharp      one node process, sharp.concurrency(1), that many photos in flight

export VIPS_CONCURRENCY=1 OMP_NUM_THREADS=1 NODE_PATH=$NPM_DIR/node_modules

printf '%s\n' "${PHOTOS[@]}" >"$WORK/lists/all"
# shellcheck disable=SC2016 # the scripts are for sh -c, which gets OUT as $0 and a photo as $1
VIPS_PHOTO='vipsthumbnail "$1" --size 700x550 -o "$0/%s_700.jpg[Q=80,strip]" &&
  vipsthumbnail "$1" --size 150x150 -o "$0/%s_150.jpg[Q=80,strip]"'
# shellcheck disable=SC2016
GM_PHOTO='stem=${1##*/} && stem=$0/${stem%.jpg} &&
  gm convert -size 1400x1100 "$1" -auto-orient -resize 700x550 +profile "*" -quality 80 \
    -write "${stem}_700.jpg" -resize 150x150 "${stem}_150.jpg"'

# split_lists P: deals the photos into P lists of about equal bytes (biggest first, each to the
# lightest list), so that P processes, each started once, finish together. Prints the list files.
split_lists() {
  local p=$1 f
  rm -f "$WORK/lists/$p."*
  for f in "${PHOTOS[@]}"; do printf '%s\t%s\n' "$(stat -c %s "$f")" "$f"; done | sort -rn |
    awk -F '\t' -v p="$p" -v pre="$WORK/lists/$p." '
      { best = 1
        for (i = 2; i <= p; i++) if (load[i] < load[best]) best = i
        load[best] += $1
        sub(/^[^\t]*\t/, "")
        print > (pre best) }'
  for ((i = 1; i <= p; i++)); do [ -f "$WORK/lists/$p.$i" ] && echo "$WORK/lists/$p.$i"; done
}

# gm batch reads one command per line; a path is escaped for its Unix argument rules.
gm_escape() {
  local s=${1//\\/\\\\}
  s=${s// /\\ }
  s=${s//\'/\\\'}
  printf '%s' "${s//\"/\\\"}"
}
write_gm_batch() { # write_gm_batch LIST OUT: LIST.gm, the gm commands for the photos in LIST
  local f stem
  while IFS= read -r f; do
    stem=$2/$(basename "$f" .jpg)
    printf 'convert -size 1400x1100 %s -auto-orient -resize 700x550 +profile "*" -quality 80 -write %s -resize 150x150 %s\n' \
      "$(gm_escape "$f")" "$(gm_escape "${stem}_700.jpg")" "$(gm_escape "${stem}_150.jpg")"
  done <"$1" >"$1.gm"
}
for p in 1 2; do
  mapfile -t "LISTS_$p" < <(split_lists $p)
  declare -n lists=LISTS_$p
  for list in "${lists[@]}"; do write_gm_batch "$list" "$WORK/peer-gmbatch-$p"; done
  unset -n lists
done

vips_list() {
  xargs -d '\n' -a "$1" vipsthumbnail --size 700x550 -o "$2/%s_700.jpg[Q=80,strip]"
  xargs -d '\n' -a "$1" vipsthumbnail --size 150x150 -o "$2/%s_150.jpg[Q=80,strip]"
}
gm_list() { gm batch -escape unix -stop-on-error on "$1.gm"; }
# run_lists FUNCTION OUT LIST...: one process per list, all at once; fails when one failed.
run_lists() {
  local fn=$1 out=$2 pid status=0 pids=()
  shift 2
  for list in "$@"; do
    "$fn" "$list" "$out" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  return $status
}
export -f vips_list gm_list run_lists

peer_run() { # peer_run PEER P OUT [PHOTO-LIST]
  local -n lists=LISTS_$2
  local all=${4:-$WORK/lists/all}
  case $1 in
  vips) measure "$1_$2" xargs -d '\n' -a "$all" -n 1 -P "$2" sh -c "$VIPS_PHOTO" "$3" ;;
  vipsbatch) measure "$1_$2" bash -c 'run_lists vips_list "$@"' _ "$3" "${lists[@]}" ;;
  gmbatch) measure "$1_$2" bash -c 'run_lists gm_list "$@"' _ "$3" "${lists[@]}" ;;
  gm) measure "$1_$2" xargs -d '\n' -a "$all" -n 1 -P "$2" sh -c "$GM_PHOTO" "$3" ;;
  sharp) measure "$1_$2" node "$PEER_FILES/sharp_peer.js" "$2" "$3" "${PHOTOS[@]}" ;;
  esac
}

PEERS=(vips vipsbatch gm gmbatch)
[ $HAVE_SHARP -eq 0 ] || PEERS+=(sharp)

# The entropy floor: every photo decoded at 1/8 by libjpeg-turbo alone, one process per photo.
floor_run() { measure floor xargs -d '\n' -a "$WORK/lists/all" -n 1 djpeg -scale 1/8 -outfile /dev/null; }

say "untimed warm-up: lumivo /B (puts the corpus into the page cache for everybody), each peer on one photo"
lumivo warmup workers1 /B
head -n 1 "$WORK/lists/all" >"$WORK/lists/warmup"
mkdir -p "$WORK/warmup"
for peer in vips gm; do peer_run "$peer" 1 "$WORK/warmup" "$WORK/lists/warmup"; done
[ $HAVE_SHARP -eq 0 ] || node "$PEER_FILES/sharp_peer.js" 1 "$WORK/warmup" "${PHOTOS[0]}" >/dev/null 2>&1 || true
rm -f "$WORK/times/"*

# Busy time of the whole machine, in clock ticks: what other programs used during the rounds is
# that minus the contestants' own CPU time.
machine_busy_ticks() { awk '/^cpu / { print $2 + $3 + $4 + $7 + $8 + $9 }' /proc/stat; }
BUSY_START=$(machine_busy_ticks)
ROUNDS_START=$(date +%s%N)

# The contestants take turns, round after round, so that a machine that gets busier or quieter
# meanwhile (other builds on it) shifts every contestant's figures alike.
SAME_OUTPUT="identical"
rewritten=0
for round in $(seq "$REPEAT"); do
  say "round $round of $REPEAT: entropy floor, lumivo /B 1 worker, /B 2 workers, /M, /B full decode"
  floor_run
  lumivo lumivo_w1 workers1 /B
  rm -rf "$WORK/lumivo-out-1worker" && cp -a "$OUT" "$WORK/lumivo-out-1worker"
  lumivo lumivo_w2 workers2 /B
  diffs=$WORK/logs/diff-1-2-workers-round$round.txt
  if ! diff -r "$WORK/lumivo-out-1worker" "$OUT" >"$diffs" 2>&1; then
    SAME_OUTPUT="DIFFERENT in round $round: $(grep -c '' "$diffs") lines of diff -r, in $diffs"
  fi
  touch "$WORK/before-complete"
  lumivo lumivo_m workers2 /M
  rewritten=$((rewritten + $(find "$OUT" -name '*.jpg' -newer "$WORK/before-complete" | wc -l)))
  lumivo lumivo_full fulldecode /B
  rm -rf "$WORK/lumivo-out-fulldecode" && cp -a "$OUT" "$WORK/lumivo-out-fulldecode"

  say "round $round of $REPEAT: ${PEERS[*]} with 1 and with 2 photos in flight"
  for p in 1 2; do
    for peer in "${PEERS[@]}"; do
      out=$WORK/peer-$peer-$p
      rm -rf "$out" && mkdir -p "$out"
      peer_run "$peer" "$p" "$out"
      made=$(find "$out" -name '*.jpg' | wc -l)
      [ "$round" -gt 1 ] || [ "$made" -eq $((2 * N)) ] ||
        NOTES+=("$peer with $p in flight wrote $made JPEGs instead of $((2 * N))")
    done
  done
done
OTHERS=$(cat "$WORK/times/"* | awk -v busy=$(($(machine_busy_ticks) - BUSY_START)) -v hz="$(getconf CLK_TCK)" \
  -v wall=$((($(date +%s%N) - ROUNDS_START) / 1000000)) \
  '{ ours += $2 } END { v = (busy * 1000 / hz - ours) / wall; printf "%.2f", (v < 0 ? 0 : v) }')
[ "$rewritten" -eq 0 ] || NOTES+=("lumivo /M rewrote $rewritten pictures or thumbnails although nothing had changed")

# ---------------------------------------------------------------------------------------------
# Checks on the pictures themselves

# Per photo: lumivo's picture and thumbnail file names, from the records of the last build.
awk '
  function unxml(s) { gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "'"'"'", s); gsub(/&amp;/, "\\&", s); return s }
  /<filename[ >]/ { sub(/^[^>]*>/, ""); sub(/<\/filename>.*/, ""); f = unxml($0) }
  /<dest-thumb-filename>/ { sub(/^[^>]*>/, ""); sub(/<.*/, ""); t = unxml($0) }
  /<dest-img-filename>/ { sub(/^[^>]*>/, ""); sub(/<.*/, ""); i = unxml($0) }
  /<\/image>/ { n = split(f, parts, "/"); stem = parts[n]; sub(/\.[^.]*$/, "", stem); print stem "\t" i "\t" t }
' "$GDF" >"$WORK/lumivo-files.tsv"

size_of() { gm identify -format '%w %h' "$1" 2>/dev/null || echo "unreadable"; }

# PSNR of the reduced-scale decode (1 worker) against the full decode, pictures and thumbnails.
psnr_of() { # psnr_of COLUMN LOG: prints "min mean compared identical unusable worst-photo"
  local col=$1 stem img thumb name a b value
  while IFS=$'\t' read -r stem img thumb; do
    if [ "$col" = 2 ]; then name=$img; else name=$thumb; fi
    a=$WORK/lumivo-out-1worker/$name
    b=$WORK/lumivo-out-fulldecode/$name
    if [ ! -f "$a" ] || [ ! -f "$b" ] || [ "$(size_of "$a")" != "$(size_of "$b")" ]; then
      value=unusable
    else
      value=$(gm compare -metric PSNR "$a" "$b" 2>/dev/null | awk '/Total:/ { print $2 }')
    fi
    printf '%s\t%s\n' "${value:-unusable}" "$stem"
  done <"$WORK/lumivo-files.tsv" | tee "$2" | awk -F '\t' '
    $1 == "unusable" { bad++; next }
    $1 == "inf" { same++; n++; next }
    { n++; finite++; sum += $1; if (min == "" || $1 < min) { min = $1; worst = $2 } }
    END {
      if (min == "") min = (same > 0 ? "inf" : "-")
      mean = finite > 0 ? sprintf("%.2f", sum / finite) : (same > 0 ? "inf" : "-")
      printf "%s %s %d %d %d %s\n", min, mean, n, same, bad, (worst == "" ? "-" : worst) }'
}
# The quality goal is about the pictures lumivo makes, compared as pixels before encoding: two
# JPEG encodings of nearly equal pictures differ by the encoder's rounding, which the figures of
# the written files below include.
say "PSNR of the reduced-scale decode against the full decode, as pixels"
"$BUILD_DIR/bench/bench_picture_quality" "$GDF" >"$WORK/logs/picture-quality.txt" ||
  die "bench_picture_quality failed (log: $WORK/logs/picture-quality.txt)"
pixel_psnr() { # pixel_psnr pictures|thumbnails: prints "min mean worst-photo"
  sed -n "s/^$1: min \([^ ]*\) dB (\(.*\)), mean \([^ ]*\) dB.*/\1 \3 \2/p" \
    "$WORK/logs/picture-quality.txt"
}
read -r PIX_IMG_MIN PIX_IMG_MEAN PIX_IMG_WORST < <(pixel_psnr pictures)
read -r PIX_TH_MIN PIX_TH_MEAN PIX_TH_WORST < <(pixel_psnr thumbnails)
say "PSNR of the written files of the reduced-scale decode against those of the full decode"
read -r PSNR_IMG_MIN PSNR_IMG_MEAN PSNR_IMG_N PSNR_IMG_SAME PSNR_IMG_BAD PSNR_IMG_WORST < <(psnr_of 2 "$WORK/logs/psnr-pictures.tsv")
read -r PSNR_TH_MIN PSNR_TH_MEAN PSNR_TH_N PSNR_TH_SAME PSNR_TH_BAD PSNR_TH_WORST < <(psnr_of 3 "$WORK/logs/psnr-thumbnails.tsv")

# The peers did the same work: their outputs have lumivo's sizes (give or take a rounding pixel).
for peer in "${PEERS[@]}"; do
  off=0
  while IFS=$'\t' read -r stem img thumb; do
    for pair in "$img:700" "$thumb:150"; do
      read -r lw lh <<<"$(size_of "$OUT/${pair%%:*}")"
      read -r pw ph <<<"$(size_of "$WORK/peer-$peer-1/${stem}_${pair##*:}.jpg")"
      awk -v a="$lw" -v b="$lh" -v c="$pw" -v d="$ph" \
        'BEGIN { exit !(a ~ /^[0-9]+$/ && c ~ /^[0-9]+$/ && (a-c)^2 <= 1 && (b-d)^2 <= 1) }' || off=$((off + 1))
    done
  done <"$WORK/lumivo-files.tsv"
  [ "$off" -eq 0 ] || NOTES+=("$peer: $off of its $((2 * N)) JPEGs differ in size from lumivo's by more than a pixel")
done

# ---------------------------------------------------------------------------------------------
# The table

per_photo() { awk -v v="$1" -v n="$N" 'BEGIN { printf "%.1f", v / n }'; }
wall() { per_photo "$(median "$1" 1)"; }
cpu() { per_photo "$(median "$1" 2)"; }
peak() { awk -v v="$(median "$1" 3)" 'BEGIN { printf "%.0f", v / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
verdict() { awk "BEGIN { print (($1) ? \"PASS\" : \"FAIL\") }"; }

W1=$(wall lumivo_w1)
FLOOR_CPU=$(cpu floor)
FLOOR_RATIO=$(ratio "$(cpu lumivo_w1)" "$FLOOR_CPU")
W2=$(wall lumivo_w2)
WM=$(wall lumivo_m)
RSS2=$(peak lumivo_w2)
[ "$N" -lt 4 ] || [ "$(verdict "$W2 < 0.8 * $W1")" = PASS ] ||
  NOTES+=("2 workers are not clearly faster than 1: is \"Picture Workers\" honoured, or was the machine busy?")
[ "$PSNR_IMG_SAME" -lt "$N" ] ||
  NOTES+=("the reduced-scale decode wrote the same pictures as the full decode: is \"Shrink On Load\" honoured?")

cpu_model=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
if [ -n "$(git status --porcelain -- src 2>/dev/null)" ]; then commit="$commit (with uncommitted changes in src/)"; fi

echo
echo "Lumivo build throughput, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "machine: $(env -u OMP_NUM_THREADS nproc) cores, ${cpu_model:-unknown CPU}"
echo "load:    $LOAD_START at the start, $(cut -d ' ' -f 1-3 /proc/loadavg) at the end (1, 5, 15 minutes);"
echo "         other programs kept $OTHERS cores busy on average during the timed runs"
echo "commit:  $commit"
echo "corpus:  $N photos, $(du -sh "$CORPUS" | cut -f 1) in $CORPUS; median of $REPEAT runs each"
echo "peers:   $(vips --version), GraphicsMagick $(gm version | head -n 1 | cut -d ' ' -f 2)${SHARP_VERSION:+, sharp $SHARP_VERSION}"
echo
fmt='%-30s %-10s %-16s %-15s %-11s %s\n'
# shellcheck disable=SC2059
printf "$fmt" contestant "in flight" "ms/photo wall" "ms/photo CPU" "peak MB" "lumivo faster by"
# shellcheck disable=SC2059
{
  printf "$fmt" "lumivo /B (1 worker)" 1 "$W1" "$(cpu lumivo_w1)" "$(peak lumivo_w1)" ""
  printf "$fmt" "lumivo /B (2 workers)" 2 "$W2" "$(cpu lumivo_w2)" "$RSS2" ""
  printf "$fmt" "lumivo /M (nothing to redo)" - "$WM" "$(cpu lumivo_m)" "$(peak lumivo_m)" ""
  printf "$fmt" "lumivo /B full decode" 1 "$(wall lumivo_full)" "$(cpu lumivo_full)" "$(peak lumivo_full)" ""
  printf "$fmt" "entropy floor (djpeg 1/8)" 1 "$(wall floor)" "$FLOOR_CPU" "$(peak floor)" ""
  for peer in vips vipsbatch gm gmbatch sharp; do
    case $peer in
    vips) name=vipsthumbnail ;;
    vipsbatch) name="vipsthumbnail, batched" ;;
    gm) name="gm -size" ;;
    gmbatch) name="gm -size, batched" ;;
    sharp) name=sharp ;;
    esac
    if [ ! -f "$WORK/times/${peer}_1" ]; then
      printf "$fmt" "$name" "-" "(not installed)" "" "" ""
      continue
    fi
    printf "$fmt" "$name" "1 / 2" "$(wall "${peer}_1") / $(wall "${peer}_2")" \
      "$(cpu "${peer}_1") / $(cpu "${peer}_2")" "$(peak "${peer}_1") / $(peak "${peer}_2")" \
      "$(ratio "$(wall "${peer}_1")" "$W1") / $(ratio "$(wall "${peer}_2")" "$W2")"
  done
}
echo
echo "ms/photo: median wall (or user+system CPU) time of a run divided by $N; peak MB: largest"
echo "resident set of one process (with 2 in flight the peers run 2 processes, except sharp);"
echo "lumivo faster by: peer wall / lumivo wall, 1 in flight against 1 worker, 2 against 2 workers."
echo "vipsthumbnail starts twice per photo, gm once; batched: once (per size) for all photos of a process."
echo "entropy floor: djpeg -scale 1/8 -outfile /dev/null per photo, libjpeg-turbo's decode alone."
echo
echo "lumivo /B 1 worker, CPU per photo: ${FLOOR_RATIO}x the entropy floor"
echo
echo "1 worker and 2 workers write the same files: $SAME_OUTPUT"
echo "PSNR, reduced-scale decode against full decode, pixels before encoding (bench_picture_quality):"
echo "  pictures:   min $PIX_IMG_MIN dB ($PIX_IMG_WORST), mean $PIX_IMG_MEAN dB"
echo "  thumbnails: min $PIX_TH_MIN dB ($PIX_TH_WORST), mean $PIX_TH_MEAN dB"
echo "  each photo's value: $WORK/logs/picture-quality.txt"
echo "PSNR of the written JPEG files (lumivo /B 1 worker against /B full decode; both encoded at"
echo "the gallery's quality, so the encoder's rounding of two nearly equal pictures counts too):"
echo "  pictures:   min $PSNR_IMG_MIN dB ($PSNR_IMG_WORST), mean $PSNR_IMG_MEAN dB over $PSNR_IMG_N ($PSNR_IMG_SAME identical, $PSNR_IMG_BAD not comparable)"
echo "  thumbnails: min $PSNR_TH_MIN dB ($PSNR_TH_WORST), mean $PSNR_TH_MEAN dB over $PSNR_TH_N ($PSNR_TH_SAME identical, $PSNR_TH_BAD not comparable)"
echo "  each photo's value: $WORK/logs/psnr-pictures.tsv, psnr-thumbnails.tsv"
echo

goal() { printf '%-66s %-10s %s\n' "$1" "$2" "$3"; }
ratio_goal() { # ratio_goal PEER NAME AT_LEAST
  if [ -f "$WORK/times/$1_2" ]; then
    local r
    r=$(ratio "$(wall "$1_2")" "$W2")
    goal "lumivo 2 workers >= $3x faster than $2 (2 in flight)" "${r}x" "$(verdict "$r >= $3")"
  else
    goal "lumivo 2 workers >= $3x faster than $2 (2 in flight)" "-" "not measured ($2 not installed)"
  fi
}
psnr_goal() { # psnr_goal WHAT MIN
  if [ -z "$2" ]; then
    goal "PSNR $1 (reduced against full decode, pixels) min >= 40 dB" "-" "FAIL (not measured)"
  else
    local result=PASS
    [ "$2" = inf ] || result=$(verdict "$2 >= 40")
    goal "PSNR $1 (reduced against full decode, pixels) min >= 40 dB" "$2 dB" "$result"
  fi
}
goal "goal" "measured" "result"
goal "lumivo /B 1 worker <= 75 ms/photo" "$W1" "$(verdict "$W1 <= 75")"
goal "lumivo /B 2 workers <= 40 ms/photo" "$W2" "$(verdict "$W2 <= 40")"
goal "lumivo /B 1 worker CPU <= 1.45x the entropy floor (goal 1.40x)" "${FLOOR_RATIO}x" "$(verdict "$FLOOR_RATIO <= 1.45")"
ratio_goal sharp sharp 1.7
ratio_goal vips vipsthumbnail 3.5
goal "lumivo /M (nothing to redo) <= 3 ms/photo" "$WM" "$(verdict "$WM <= 3")"
goal "lumivo /B 2 workers peak RSS <= 400 MB" "$RSS2 MB" "$(verdict "$RSS2 <= 400")"
psnr_goal pictures "$PIX_IMG_MIN"
psnr_goal thumbnails "$PIX_TH_MIN"

[ "$(verdict "$OTHERS < 0.2")" = PASS ] ||
  NOTES+=("other programs kept $OTHERS cores busy during the runs: the figures are noisy, rerun on a quiet machine to quote them")
if [ ${#NOTES[@]} -gt 0 ]; then
  echo
  for n in "${NOTES[@]}"; do echo "note: $n"; done
fi
echo
echo "outputs and logs: $WORK (every run's wall ms, CPU ms and peak kB in times/)"
