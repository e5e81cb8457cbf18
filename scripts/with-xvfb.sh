# Sourced: starts an Xvfb display for this shell and stops it on exit.
xvfb_fd_file="$(mktemp)"
Xvfb -displayfd 1 -screen 0 1280x1024x24 -noreset -nolisten tcp >"$xvfb_fd_file" 2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; rm -f "$xvfb_fd_file"' EXIT
for _ in $(seq 100); do
  [ -s "$xvfb_fd_file" ] && break
  sleep 0.1
done
[ -s "$xvfb_fd_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$xvfb_fd_file")"
export LIBGL_ALWAYS_SOFTWARE=1
