#!/usr/bin/env bash
# kokuhyo-tool play stops with a non-zero exit code when an asset cannot be
# loaded, and its summary names the file instead of reporting a violation.
set -u
tool=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for damage in missing-sheet corrupt-sheet; do
  rm -rf "$work/assets"
  cp -r "$assets" "$work/assets"
  case $damage in
    missing-sheet) file=sheets/105.png; rm "$work/assets/$file" ;;
    corrupt-sheet) file=sheets/112.png; printf 'not a picture' >"$work/assets/$file" ;;
  esac
  KOKUHYO_ASSET_DIR="$work/assets" timeout 60 "$tool" play --seed 1 --matches 1 --no-draw >"$work/out" 2>"$work/err"
  code=$?
  if [ "$code" -eq 0 ]; then
    echo "$damage: exit code 0"; cat "$work/out" "$work/err"; exit 1
  fi
  if grep -q 'violation' "$work/out"; then
    echo "$damage: reported as a violation"; cat "$work/out"; exit 1
  fi
  if ! grep -q "^digest .*stopped: .*$file" "$work/out"; then
    echo "$damage: the summary does not name $file"; cat "$work/out" "$work/err"; exit 1
  fi
done
echo ok
