#!/usr/bin/env bash
# Runs one command on a private virtual X server of its own.
#
# The GUI tests move the pointer, inject keys and read pixels back; on one
# shared server, test processes running side by side would see each other's
# events. Each test process therefore gets a server to itself. Xvfb picks a
# free display number itself (-displayfd), so parallel starts never collide.
set -u
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkfifo "$tmp/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
if ! read -r -t 30 number < "$tmp/display"; then
  echo "with-private-xvfb: Xvfb did not start:" >&2
  cat "$tmp/xvfb.log" >&2
  kill "$xvfb" 2>/dev/null
  exit 1
fi
export DISPLAY=":$number"
"$@"
status=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
exit $status
