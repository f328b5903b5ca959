#!/usr/bin/env bash
# Rates the pages of the example templates as a visitor's browser does: serves built galleries on
# 127.0.0.1 and runs Lighthouse (npm, installed into ~/.cache/lumivo-lighthouse-npm) with Debian's
# chromium on them, in light and in dark mode (prefers-color-scheme: dark).
#
#   bash scripts/check-pages.sh
#
# The galleries: the demo (examples/build-demo.sh, built anew into build/demo/galerie/), and two
# made with "lumivo-cli --new" from the demo photos under a settings file of their own (built-in
# defaults): one spread over index pages of three thumbnails, one on a single index page. Checked
# pages: the first index page, a later index page (the demo's last, with the pager's other
# disabled state; a middle one of the new gallery) and a picture page with both neighbours.
# Lighthouse rates them as it does by default: on an emulated mid-range phone with a simulated
# slow 4G connection and a four times slower processor. A page whose performance alone misses the
# goal is rated four more times, and the median counts.
#
# Prints the four scores per page and the audits that cost points; exits 1 when a page scores
# below 100 in accessibility, best practices or SEO, or below 98 in performance. Reports (JSON
# and HTML) stay in build/check-pages/reports/. Not part of scripts/test.sh: it needs a browser,
# and its performance figures depend on the machine's load.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd -P)
work=$root/build/check-pages
npm_dir=${XDG_CACHE_HOME:-$HOME/.cache}/lumivo-lighthouse-npm
chrome=${CHROME_PATH:-/usr/bin/chromium}
min_performance=98

say() { echo "check-pages: $*" >&2; }
die() {
  say "$*"
  exit 2
}

for tool in node npm python3; do
  command -v "$tool" >/dev/null || die "$tool is missing (apt-get install nodejs npm python3)"
done
if [ ! -x "$chrome" ]; then
  say "installing chromium"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends chromium >&2 ||
    die "chromium did not install"
fi

# Lighthouse lives outside the repository; the lock file pins what gets installed, and a kept
# install whose lock file still matches is used as it is.
lock=scripts/check-pages/package-lock.json
mkdir -p "$npm_dir"
if ! cmp -s "$lock" "$npm_dir/package-lock.json" || [ ! -x "$npm_dir/node_modules/.bin/lighthouse" ]; then
  say "installing lighthouse into $npm_dir"
  cp scripts/check-pages/package.json "$lock" "$npm_dir/"
  (cd "$npm_dir" && npm ci --no-audit --no-fund --loglevel=error >&2) || {
    rm -f "$npm_dir/package-lock.json"
    die "lighthouse did not install"
  }
fi
lighthouse=$npm_dir/node_modules/.bin/lighthouse

# A command's output goes to the log, and is shown only when the command fails.
quiet() {
  "$@" >"$work/build.log" 2>&1 || {
    cat "$work/build.log" >&2
    die "$* failed"
  }
}

# The galleries, built anew from the current templates.
rm -rf "$work"
mkdir -p "$work/reports"
quiet bash examples/build-demo.sh
cli=$(find "${LUMIVO_BUILD_DIR:-build}" -type f -name lumivo-cli -perm -u+x -print -quit)
export LUMIVO_INI=$work/lumivo.ini
quiet "$cli" --new "$work/neu.gdf" build/demo-pictures "$work/neu" --per-page 3
quiet "$cli" --new "$work/neu-eine-seite.gdf" build/demo-pictures "$work/neu-eine-seite"
for gallery in neu neu-eine-seite; do
  quiet "$cli" --yes "$work/$gallery.gdf" /B
done

# Gallery label, folder below build/, pages to check.
checks=(
  "demo demo/galerie index.html seite-0002.html garden.html"
  "new check-pages/neu index.htm index-0003.htm page-0007.htm"
  "new-1-page check-pages/neu-eine-seite index.htm"
)
for check in "${checks[@]}"; do
  read -r -a words <<<"$check"
  for page in "${words[@]:2}"; do
    [ -f "build/${words[1]}/$page" ] || die "build/${words[1]}/$page was not written"
  done
done

# An HTTP server on a free port that the system picks; it tells the port on its first line.
server_log=$work/server.log
python3 -u -m http.server 0 --bind 127.0.0.1 --directory build >"$server_log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
port=
for _ in $(seq 100); do
  port=$(sed -n 's/^Serving HTTP on .* port \([0-9]*\) .*/\1/p' "$server_log")
  [ -n "$port" ] && break
  kill -0 "$server" 2>/dev/null || die "the HTTP server did not start: $(cat "$server_log")"
  sleep 0.1
done
[ -n "$port" ] || die "the HTTP server did not tell its port"

chrome_flags="--headless=new --no-sandbox --disable-gpu --disable-background-networking"
chrome_flags+=" --disable-default-apps --disable-extensions --disable-sync --no-first-run"

# One Lighthouse run: URL path, report path (without extension), chromium flags.
run_lighthouse() {
  CHROME_PATH=$chrome "$lighthouse" "http://127.0.0.1:$port/$1" --quiet \
    --output=json --output=html --output-path="$2" \
    --only-categories=performance,accessibility,best-practices,seo \
    --chrome-flags="$3" >"$2.log" 2>&1 || {
    say "lighthouse failed on $1 (log: $2.log)"
    return 1
  }
}

failed=0
say "load average before the runs: $(cut -d ' ' -f 1-3 /proc/loadavg)"
printf '%-15s %-5s %-20s %5s %5s %5s %5s\n' gallery mode page perf a11y bp seo
for mode in light dark; do
  flags=$chrome_flags
  # Makes the pages see prefers-color-scheme: dark.
  [ "$mode" = light ] || flags+=" --force-dark-mode"
  for check in "${checks[@]}"; do
    read -r -a words <<<"$check"
    for page in "${words[@]:2}"; do
      report=$work/reports/$(echo "${words[0]}-$mode-$page" | tr -c 'A-Za-z0-9.-' _)
      run_lighthouse "${words[1]}/$page" "$report-1" "$flags" || {
        failed=1
        continue
      }
      # Performance alone below the goal: four more runs, and the median of five counts, as
      # Lighthouse's own advice on variability has it (the blocking time of a page this small
      # is mostly the browser's own work, which swings with the machine's load).
      status=0
      python3 scripts/check-pages/scores.py "${words[0]}" "$mode" "$page" "$min_performance" \
        "$report-1.report.json" >"$report.scores" || status=$?
      if [ $status -eq 3 ]; then
        runs=("$report-1.report.json")
        for run in 2 3 4 5; do
          run_lighthouse "${words[1]}/$page" "$report-$run" "$flags" || break
          runs+=("$report-$run.report.json")
        done
        status=0
        python3 scripts/check-pages/scores.py "${words[0]}" "$mode" "$page" "$min_performance" \
          "${runs[@]}" >"$report.scores" || status=$?
        [ ${#runs[@]} -eq 5 ] || status=1
      fi
      cat "$report.scores"
      [ $status -eq 0 ] || failed=1
    done
  done
done
say "load average after the runs: $(cut -d ' ' -f 1-3 /proc/loadavg)"
if [ $failed -ne 0 ]; then
  say "below the goals (100 in accessibility, best practices and SEO, $min_performance in performance); reports: $work/reports/"
  exit 1
fi
say "all pages reach the goals; reports: $work/reports/"
