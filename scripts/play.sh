#!/usr/bin/env bash
# Starts the game in a window, or headless when there is no display to open one on.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ "${SDL_VIDEODRIVER:-}" = "offscreen" ]; then
  exec ./build/scrubbo "$@"
fi
echo "No display found: the bot plays a chore set headless instead."
exec ./build/scrubbo --headless --autoplay --sets 1 "$@"
