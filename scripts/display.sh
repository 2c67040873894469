# Sourced by the scripts whose runs open windows: gives the run a display. With DISPLAY set it does
# nothing; otherwise it starts Xvfb on a free display number (a 1280 x 720 screen), exports DISPLAY
# and stops the server when the sourcing script exits. GL runs on Mesa's software renderer. Without
# Xvfb the run goes on with no display, and the window tests fail saying so.
#
# BALLPARK_DISPLAYS=N starts N servers (DISPLAY names the first). The servers it starts are listed
# in a CTest resource file, display :K as the resource "dK" of type displays, whose path is then in
# display_resources: the window tests each take one display of their own, several at a time.
export LIBGL_ALWAYS_SOFTWARE=1
# The software renderer draws on two threads: on its default, one a core, the window tests that run
# side by side take every core from the rest of the suite.
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
display_pids=()
display_numbers=()
# Starts one server on a free display number and adds it to the lists; false when none starts.
start_display() {
  local n pid
  for n in $(seq 90 190); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
    pid=$!
    # The display is ours only when the lock names our server: another run that started a
    # server on the same number a moment earlier owns the socket, and stops it when it ends.
    for _ in $(seq 100); do
      [ -S "/tmp/.X11-unix/X$n" ] && [ "$(tr -d ' \n' < "/tmp/.X$n-lock" 2>/dev/null)" = "$pid" ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    if [ -S "/tmp/.X11-unix/X$n" ] && [ "$(tr -d ' \n' < "/tmp/.X$n-lock" 2>/dev/null)" = "$pid" ] &&
      kill -0 "$pid" 2>/dev/null; then
      display_pids+=("$pid")
      display_numbers+=("$n")
      return 0
    fi
    kill "$pid" 2>/dev/null || true
  done
  return 1
}
# The servers are stopped and waited for, so the next run that starts one never meets this one's
# lock or socket half taken down.
stop_displays() {
  local pid
  for pid in "${display_pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  [ -n "${display_resources:-}" ] && rm -f "$display_resources"
  true
}
if [ -z "${DISPLAY:-}" ]; then
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "display: Xvfb is not installed (scripts/deps.sh installs it); the window tests will fail" >&2
  else
    trap stop_displays EXIT
    for _ in $(seq "${BALLPARK_DISPLAYS:-1}"); do start_display || break; done
    if [ "${#display_numbers[@]}" -eq 0 ]; then
      echo "display: Xvfb did not start; the window tests will fail" >&2
    else
      export DISPLAY=":${display_numbers[0]}"
      display_resources=$(mktemp /tmp/ballpark-displays-XXXXXX.json)
      {
        printf '{"version": {"major": 1, "minor": 0}, "local": [{"displays": ['
        sep=""
        for n in "${display_numbers[@]}"; do printf '%s{"id": "d%s", "slots": 1}' "$sep" "$n"; sep=", "; done
        printf ']}]}\n'
      } > "$display_resources"
    fi
  fi
fi
