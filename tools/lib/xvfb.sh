# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Starts a virtual X display for the scripts that open windows (sourced, not run).
# Usage: source tools/lib/xvfb.sh; start_xvfb DIR
#   exports DISPLAY and sets xvfb_pid, which the caller stops when done; the server's messages
#   go to DIR/xvfb.log and are shown when it does not come up.
start_xvfb() {
  local dir=$1
  # Xvfb picks a free display number itself and writes it once it listens, so scripts and tests
  # running side by side never share a server. -noreset: otherwise the server starts over when
  # its last client leaves, as the check below does, and refuses the next client meanwhile.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$dir/xvfb.display" 2>"$dir/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 300); do
    [ -s "$dir/xvfb.display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null && break
    sleep 0.1
  done
  if [ ! -s "$dir/xvfb.display" ]; then
    echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2
    return 1
  fi
  export DISPLAY=:$(cat "$dir/xvfb.display")
  # The number comes as the server opens its sockets; wait until it answers as well.
  for _ in $(seq 300); do xdpyinfo >/dev/null 2>&1 && return; sleep 0.1; done
  echo "Xvfb at $DISPLAY takes no clients: $(cat "$dir/xvfb.log")" >&2
  return 1
}
