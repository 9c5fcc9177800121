#!/usr/bin/env bash
# script/play outside a graphical session: one line that says so, a failing
# exit status, and nothing installed, built or started.
set -uo pipefail
cd "$(dirname "$0")/../.."
failed=0
check() {
  local what=$1
  shift
  local out err status
  out=$(mktemp) err=$(mktemp)
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 60 script/play > "$out" 2> "$err"
  status=$?
  if [ "$status" -ne 1 ] || [ -s "$out" ] || [ "$(wc -l < "$err")" -ne 1 ] ||
    ! grep -q "the game needs a graphical session" "$err"; then
    echo "FAILED: $what: status $status, stdout:" >&2
    cat "$out" >&2
    echo "stderr:" >&2
    cat "$err" >&2
    failed=1
  else
    echo "ok: $what: $(cat "$err")"
  fi
  rm -f "$out" "$err"
}
check "no display at all" -u DISPLAY
check "a display no server holds" DISPLAY=:987
check "a remote display that answers nothing" DISPLAY=localhost:87
check "a display of no known form" DISPLAY=nonsense
check "a Wayland socket that is not there" -u DISPLAY WAYLAND_DISPLAY=wayland-987
exit $failed
