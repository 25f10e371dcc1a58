#!/usr/bin/env bash
# Runs one test program on a virtual X server of its own (1920x1080, 24 bits).
#
# CTest runs every test in its own process and many at once; on one shared X
# server their windows would cover each other and the pixels a test reads back
# would belong to another test. Xvfb picks a free display number itself
# (-displayfd), so parallel starts never collide. Without Xvfb the program runs
# on the display it was given.
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
  exec "$@"
fi
dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
number=""
read -r number <"$dir/display" || true
if [ -z "$number" ]; then
  echo "with-own-display: Xvfb did not start:" >&2
  cat "$dir/xvfb.log" >&2
  kill "$xvfb" 2>/dev/null
  rm -rf "$dir"
  exit 1
fi
export DISPLAY=":$number"
"$@"
status=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -rf "$dir"
exit $status
