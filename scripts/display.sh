# Sourced by the scripts whose runs open windows: gives the run a display. With DISPLAY set it does
# nothing; otherwise it starts Xvfb on a free display number (a 1280 x 720 screen), exports DISPLAY
# and stops the server when the sourcing script exits. GL runs on Mesa's software renderer. Without
# Xvfb the run goes on with no display, and the window tests fail saying so.
export LIBGL_ALWAYS_SOFTWARE=1
if [ -z "${DISPLAY:-}" ]; then
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "display: Xvfb is not installed (scripts/deps.sh installs it); the window tests will fail" >&2
  else
    for n in $(seq 90 150); do
      [ -e "/tmp/.X$n-lock" ] && continue
      Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
      display_pid=$!
      # The display is ours only when the lock names our server: another run that started a
      # server on the same number a moment earlier owns the socket, and stops it when it ends.
      owned() { [ "$(tr -d ' \n' < "/tmp/.X$n-lock" 2>/dev/null)" = "$display_pid" ]; }
      for _ in $(seq 100); do
        [ -S "/tmp/.X11-unix/X$n" ] && owned && break
        kill -0 "$display_pid" 2>/dev/null || break
        sleep 0.05
      done
      if [ -S "/tmp/.X11-unix/X$n" ] && owned && kill -0 "$display_pid" 2>/dev/null; then
        export DISPLAY=":$n"
        # The server is stopped and waited for, so the next run that starts one never meets this
        # one's lock or socket half taken down.
        trap 'kill "$display_pid" 2>/dev/null && wait "$display_pid" 2>/dev/null; true' EXIT
        break
      fi
      kill "$display_pid" 2>/dev/null || true
    done
    [ -n "${DISPLAY:-}" ] || echo "display: Xvfb did not start; the window tests will fail" >&2
  fi
fi
