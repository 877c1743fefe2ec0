#!/usr/bin/env bash
# With no display to reach, the game says it cannot open a window and exits
# with 1 instead of running unseen; a video driver named in SDL_VIDEODRIVER
# that cannot start fails the same way.
set -u
program=$1
assets=$2
if compgen -G '/dev/dri/card*' >/dev/null; then
  echo "a graphics device is present: the console may be a display"; exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for driver in "" x11 wayland; do
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
    ${driver:+SDL_VIDEODRIVER=$driver} SDL_AUDIODRIVER=dummy \
    KOKUHYO_ASSET_DIR="$assets" KOKUHYO_DATA_DIR="$work/data" \
    timeout 10 "$program" 2>"$work/err"
  code=$?
  if [ "$code" -ne 1 ]; then
    echo "driver '${driver}': exit code $code, want 1"; cat "$work/err"; exit 1
  fi
  if ! grep -q 'cannot open a window' "$work/err"; then
    echo "driver '${driver}': message missing"; cat "$work/err"; exit 1
  fi
done
echo ok
