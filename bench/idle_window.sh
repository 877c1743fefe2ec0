#!/usr/bin/env bash
# What the game costs while it waits on the title screen in a real window:
# starts it under Xvfb with a fresh data folder, lets it settle, then reports
# the share of one core it used over SECONDS, its thread count and its peak
# resident memory. With SHOT set it also saves the window as that PNG after
# unmapping and mapping it again, so the picture is the one an expose shows.
#
# usage: bench/idle_window.sh [SECONDS]   (after a build into build/)
# env:   KOKUHYO_GAME (default build/kokuhyo), KOKUHYO_ASSET_DIR,
#        IDLE_DISPLAY (default :116), SHOT (a PNG path)
# needs: Xvfb, xdotool; ImageMagick (import) for SHOT.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
game=${KOKUHYO_GAME:-build/kokuhyo}
export KOKUHYO_ASSET_DIR=${KOKUHYO_ASSET_DIR:-$PWD/build/assets}
display=${IDLE_DISPLAY:-:116}
work=$(mktemp -d)
export KOKUHYO_DATA_DIR=$work/data
mkdir -p "$KOKUHYO_DATA_DIR"

Xvfb "$display" -screen 0 800x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
game_pid=
finish() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

SDL_AUDIODRIVER=dummy "$game" >"$work/game.log" 2>&1 &
game_pid=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --name "Ver1.00" 2>/dev/null | head -1) && [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.log" >&2; echo "the game did not start" >&2; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "no game window" >&2; exit 1; }
sleep 2

# Clock ticks of user and system time the process has used so far.
ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
w0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks)
w1=$(date +%s.%N)
threads=$(awk '/^Threads:/ {print $2}' "/proc/$game_pid/status")
peak_kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$game_pid/status")
cpu=$(awk -v a="$t0" -v b="$t1" -v hz="$hz" -v w0="$w0" -v w1="$w1" \
  'BEGIN { printf "%.1f", 100 * (b - a) / hz / (w1 - w0) }')
echo "idle on the title for ${seconds} s: cpu ${cpu}% of a core, ${threads} threads, peak rss $((peak_kb / 1024)) MB"

if [ -n "${SHOT:-}" ]; then
  # The window unmapped and mapped again loses its picture: the game must
  # show its frame once more, though the frame has not changed.
  xdotool windowunmap --sync "$window"
  sleep 0.3
  xdotool windowmap --sync "$window"
  sleep 0.5
  import -window "$window" "$SHOT"
  echo "window saved as $SHOT"
fi
