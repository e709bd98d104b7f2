# Starts a private Xvfb server and exports DISPLAY for it; the server is stopped when the
# calling shell exits. Sourced by scripts/run and by the end-to-end tests.

start_xvfb() {
  local geometry=${1:-800x600x24} n
  for n in $(seq 90 190); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
      Xvfb ":$n" -screen 0 "$geometry" -nolisten tcp >/dev/null 2>&1 &
      ZORPA_XVFB_PID=$!
      local i
      for i in $(seq 1 100); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        kill -0 "$ZORPA_XVFB_PID" 2>/dev/null || break
        sleep 0.05
      done
      if [ -e "/tmp/.X11-unix/X$n" ]; then
        export DISPLAY=":$n"
        trap 'kill "$ZORPA_XVFB_PID" 2>/dev/null' EXIT
        return 0
      fi
    fi
  done
  echo "could not start Xvfb" >&2
  return 1
}
