#!/usr/bin/env bash
# The game stops with its message and exit code 255 when a sound file is
# missing or short, before any window is shown.
set -u
program=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for damage in missing unreadable; do
  rm -rf "$work/assets"
  cp -r "$assets" "$work/assets"
  case $damage in
    missing) rm "$work/assets/voice/char5_pon.wav" ;;
    unreadable) rm "$work/assets/wave/naki.wav"; mkdir "$work/assets/wave/naki.wav" ;;
  esac
  KOKUHYO_ASSET_DIR="$work/assets" KOKUHYO_DATA_DIR="$work/data" SDL_VIDEODRIVER=dummy \
    timeout 20 "$program" 2>"$work/err"
  code=$?
  if [ "$code" -ne 255 ]; then
    echo "$damage: exit code $code, want 255"; cat "$work/err"; exit 1
  fi
  if ! grep -q 'wavファイルが正しく読み込めませんでした' "$work/err"; then
    echo "$damage: message missing"; cat "$work/err"; exit 1
  fi
done
echo ok
