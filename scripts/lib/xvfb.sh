# Starts a private Xvfb server and exports DISPLAY for it; the server is stopped when the
# calling shell exits. Xvfb picks a free display itself (-displayfd), so servers started side by side
# never share one. Sourced by scripts/run and by the end-to-end tests.

start_xvfb() {
  local geometry=${1:-800x600x24} numberfile
  numberfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
  ZORPA_XVFB_PID=$!
  local i
  for i in $(seq 1 200); do
    [ -s "$numberfile" ] && break
    kill -0 "$ZORPA_XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$numberfile" ]; then
    rm -f "$numberfile"
    echo "could not start Xvfb" >&2
    return 1
  fi
  export DISPLAY=":$(tr -d '[:space:]' <"$numberfile")"
  rm -f "$numberfile"
  trap 'kill "$ZORPA_XVFB_PID" 2>/dev/null' EXIT
}
