#!/usr/bin/env bash
# example.sh TRACK: the example tracks its own scene and files, and answers bad files with one clear line.
set -euo pipefail
track=$1
cd "$(mktemp -d)"
trap 'rm -r "$PWD"' EXIT

# expect EXIT-STATUS LAST-LINE ARGUMENT...
expect() {
  local status=0 output
  output=$("$track" "${@:3}" 2>&1) || status=$?
  [[ $status == "$1" && $output =~ $2$ ]] || { echo "track ${*:3} ended with $status: $output" && exit 1; }
}

expect 0 'Tracked [0-9]{3} of [0-9]{3} corners: see tracks.png'
mv tracks.png frame.png
expect 0 'Tracked [0-9]{3} of [0-9]{3} corners: see tracks.png' frame.png frame.png

echo 'no picture' >text.png
base64 -d <<<'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAAAAAA6fptVAAAACklEQVR4nGNgAAAAAgABSK+kcQAAAABJRU5ErkJggg==' >pixel.png
expect 1 '^track: missing.png: No such file or directory' missing.png frame.png
expect 1 '^track: text.png: not a readable PNG or JPEG file' frame.png text.png
expect 1 '^track: the frames differ in size' frame.png pixel.png
expect 1 '^track: the frames must be at least 31 pixels each way' pixel.png pixel.png
expect 1 '^track: give two frames, as PNG or JPEG files, or none' frame.png
