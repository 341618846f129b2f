#!/usr/bin/env bash
# Runs a command under an X server of its own. Xvfb picks a free display number itself (-displayfd), so
# several smoke runs can start side by side without racing for one. Without -noreset the server would
# reset whenever its last client leaves, and a window opened during the reset would not reach it.
set -euo pipefail
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$fifo" &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r display <"$fifo"
DISPLAY=":$display" "$@"
