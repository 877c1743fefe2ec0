#!/usr/bin/env bash
# Plays the game as a new player would, in the real window under Xvfb, and
# saves a screenshot at every step: the title and the menu; the option page,
# where the COM speed is set to fast and false wins are switched off; the
# support page, where the discard advice of the first COM character and the
# score plate are switched on; a free match in which the player discards the
# advised tiles, calls a chow and a pung when they are offered, passes the
# other calls, declares a win when one is possible, and goes on through the
# win display and the hand result to the next hand.
#
# The player reads only the window: the red triangle of the advice, the red
# discard of a call on offer, the colours of the call window's rows, the
# score plate and the white boxes of the results. The generator is seeded
# from the time of day, which a small preloaded shim fixes, so a build
# replays the same match. Not run by CI.
#
# usage: scripts/xvfb_playthrough.sh [OUT_DIR]   (after a build into build/)
# needs: Xvfb, xdotool, ImageMagick (import), python3, a C compiler.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/kokuhyo-playthrough}
game=${KOKUHYO_GAME:-build/kokuhyo}
assets=${KOKUHYO_ASSET_DIR:-$PWD/build/assets}
display=${PLAYTHROUGH_DISPLAY:-:93}
max_steps=${PLAYTHROUGH_STEPS:-3000}
mkdir -p "$out"
rm -f "$out"/[0-9]*.png
work=$(mktemp -d)
frame=$work/frame.rgb

cat >"$work/fixed_time.c" <<'C'
#include <time.h>
time_t time(time_t* t) { if (t) *t = 1700000000; return 1700000000; }
C
cc -shared -fPIC -O2 -o "$work/fixed_time.so" "$work/fixed_time.c"

# What the player sees in one grabbed frame (720 x 720, 8-bit RGB):
#   look.py FRAME state   -> result | call | advice X | plate | none
#   look.py FRAME row R   -> exit 0 when row R of the call window may be taken
cat >"$work/look.py" <<'PY'
import sys

W = 720
data = open(sys.argv[1], "rb").read()

def px(x, y):
    i = (y * W + x) * 3
    return data[i], data[i + 1], data[i + 2]

def all_white(*points):
    return all(px(x, y) == (255, 255, 255) for x, y in points)

# The corners of the win display's pattern list, or of the four result boxes.
def result_screen():
    return (all_white((190, 255), (530, 255), (190, 455), (530, 455))
            or all_white((285, 480), (503, 280), (67, 280), (285, 79)))

# A discard on offer to the player lies red in its river: count the pixels
# of the red tiles' face (pink, unlike any other face or the red glyphs) in
# the four rivers.
RIVERS = ((266, 465, 256, 167), (483, 195, 160, 263), (204, 93, 256, 167), (84, 257, 160, 263))

def red_face(r, g, b):
    return r > 244 and 125 < g < 171 and 110 < b < 150

def call_offered():
    n = sum(red_face(*px(x, y))
            for bx, by, w, h in RIVERS for y in range(by, by + h) for x in range(bx, bx + w))
    return n > 200

# x inside the hand tile under the advice mark (a red triangle above it).
def advice_x():
    for x in range(720):
        r, g, b = px(x, 650)
        if r > 180 and g < 90 and b < 90:
            return x + 2
    return None

# Something stands on the player's strip at (100, 610): with no advice mark
# it is the score plate of a win worth 8 or more.
def score_plate():
    r, g, b = px(104, 625)
    return not (g - r > 40 and g - b > 20)

# A call label that may be taken is blue, or orange under the pointer; one
# that may not is grey. Row r's label lies at (370, 400 + 32 r).
def row_available(r):
    red, _, blue = px(375, 420 + 32 * r)
    return abs(blue - red) > 60

if sys.argv[2] == "row":
    sys.exit(0 if row_available(int(sys.argv[3])) else 1)
if result_screen():
    print("result")
elif call_offered():
    print("call")
elif advice_x() is not None:
    print("advice", advice_x())
elif score_plate():
    print("plate")
else:
    print("none")
PY

Xvfb "$display" -screen 0 800x800x24 >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
game_pid=
# The game writes its window position as it closes: let it finish before
# its data directory goes.
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; fi
  kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
  return 0
}
trap cleanup EXIT
export DISPLAY=$display
sleep 1
KOKUHYO_DATA_DIR=$work KOKUHYO_ASSET_DIR=$assets SDL_AUDIODRIVER=dummy LD_PRELOAD=$work/fixed_time.so \
  "$game" >"$out/game.log" 2>&1 &
game_pid=$!
window=
for ((i = 0; i < 100; i++)); do
  window=$(xdotool search --name "Ver1.00" 2>/dev/null | head -1) && [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || { echo "the game did not start: see $out/game.log" >&2; exit 1; }
  sleep 0.2
done
[ -n "$window" ] || { echo "no game window" >&2; exit 1; }
xdotool windowmove "$window" 0 0
sleep 1

# ---- Looking at the window ------------------------------------------------

grab() { import -window "$window" -depth 8 "rgb:$frame" 2>/dev/null; }
# Until the window shows the same picture for a second: the game waits for
# the player (with the fast COM speed the computer players never pause that
# long, but for the exhaustive-draw banner, which a click does not cut).
wait_idle() {
  local a b n=0
  grab; a=$(md5sum <"$frame")
  while :; do
    sleep 0.5
    grab; b=$(md5sum <"$frame")
    if [ "$a" = "$b" ]; then
      sleep 0.5
      grab; [ "$(md5sum <"$frame")" = "$b" ] && return 0
    fi
    a=$b
    n=$((n + 1))
    [ $n -gt 240 ] && { echo "the game never waited for the player" >&2; exit 1; }
  done
}
look() { python3 "$work/look.py" "$frame" "$@"; }
shots=0
log=$out/steps.txt
: >"$log"
shot() {
  shots=$((shots + 1))
  import -window "$window" "$out/$(printf %04d $shots)-$1.png"
  echo "$(printf %04d $shots) $1" >>"$log"
}

# ---- Acting -----------------------------------------------------------------

left() { xdotool mousemove "$1" "$2"; sleep 0.1; xdotool click 1; sleep 0.3; }
right() { xdotool mousemove "$1" "$2"; sleep 0.1; xdotool click 3; sleep 0.4; }
# A right click at (400, 450) opens the call window at (355, 385): rows win,
# pung, chow, kong from y 400, 32 apart.
call_row_y() { echo $((415 + 32 * $1)); }
call_row_available() { grab; look row "$1"; }
# Passing a call: close the call window, then a left click on the table.
pass_call() { right 400 450; left 400 560; passes=$((passes + 1)); wait_idle; shot passed; }

wait_idle
shot title
left 360 360; wait_idle; shot menu
# The options: fast COM discards (the row cycles normal, slow, fast) and no
# false win, so the win rows offer only wins of 8 or more.
left 240 255; wait_idle; shot options-page
left 107 158; left 107 158; shot fast-com
left 107 398; shot no-false-win
right 400 600; wait_idle; shot menu-options-saved
left 250 300; wait_idle; shot support-page
left 107 240; shot advice-of-the-first-character
left 107 300; left 107 300; shot score-plate-with-flowers
right 400 500; wait_idle; shot menu-support-saved
left 240 210; wait_idle; shot match-dealt

chows=0 pungs=0 passes=0 won=0 after_win=0 stuck=0
for ((step = 0; step < max_steps; step++)); do
  wait_idle
  read -r seen x <<<"$(look state)"
  case $seen in
    result)
      # The win display or a hand result: click on.
      shot result; left 400 600
      if [ $won -eq 1 ]; then
        after_win=$((after_win + 1))
        # The win display, the hand result, then the next hand is dealt.
        if [ $after_win -ge 2 ] && [ $chows -eq 1 ] && [ $pungs -eq 1 ] && [ $passes -ge 1 ]; then
          wait_idle; shot next-hand
          echo "chow, pung, $passes passed calls, a win and the next hand: $shots screenshots in $out"
          exit 0
        fi
        [ $after_win -ge 2 ] && won=0 after_win=0
      fi
      ;;
    call)
      shot call-offered
      right 400 450
      shot call-window
      if call_row_available 0; then
        left 400 "$(call_row_y 0)"; won=1; wait_idle; shot win-on-a-discard
      elif call_row_available 1 && [ $pungs -eq 0 ]; then
        left 400 "$(call_row_y 1)"; pungs=1; wait_idle; shot pung
      elif call_row_available 2 && [ $chows -eq 0 ]; then
        left 400 "$(call_row_y 2)"; wait_idle
        if [ "$(look state)" = call ]; then
          # Several shapes: the chow choice waits for a tile; cancel it,
          # which brings the call window back, and pass.
          shot chow-choice; right 400 450; wait_idle; left 400 560
          passes=$((passes + 1)); wait_idle; shot passed
        else
          chows=1; shot chow
        fi
      else
        pass_call
      fi
      ;;
    advice)
      left "$x" 690; shot advised-discard
      ;;
    plate)
      shot win-possible
      right 400 500
      shot action-window
      left 400 478; won=1; wait_idle; shot self-drawn-win
      ;;
    *)
      # Nothing to read (the final ranking, or a turn the player cannot
      # act in): click on, and give up when the table stays as it is.
      before=$(md5sum <"$frame")
      left 400 600; wait_idle; shot clicked-on
      if [ "$(md5sum <"$frame")" = "$before" ]; then
        stuck=$((stuck + 1))
        [ $stuck -ge 3 ] && { echo "the table shows nothing to act on" >&2; exit 1; }
      else
        stuck=0
      fi
      ;;
  esac
done
echo "stopped after $max_steps steps (chows $chows, pungs $pungs, passes $passes)" >&2
exit 1
