# Judges one row of a table of command-line cases: sourced, never run.
#
#   check_run NAME STATUS OUT ERR GREP_ARGUMENT...
# compares the run held in actual_status, actual_out and actual_err with the
# row: the status exactly; standard output exactly, or only its start when
# OUT ends in "..."; standard error holding ERR unless ERR is empty. A run
# that is to fail must also say why: grep, given the GREP_ARGUMENTs, must
# find that in its standard error. A mismatch is shown under "FAIL: NAME",
# with what came and what was expected, and returns 1.
# shellcheck shell=bash disable=SC2154 # actual_* are the caller's
check_run() {
  local name=$1 status=$2 out=$3 err=$4 ok=1
  shift 4
  [ "$actual_status" = "$status" ] || ok=0
  if [[ "$out" == *... ]]; then
    [[ "$actual_out" == "${out%...}"* ]] || ok=0
  else
    [ "$actual_out" = "$out" ] || ok=0
  fi
  [ -z "$err" ] || [[ "$actual_err" == *"$err"* ]] || ok=0
  [ "$status" = 0 ] || grep -q "$@" <<< "$actual_err" || ok=0
  [ $ok = 1 ] && return 0
  echo "FAIL: $name"
  echo "  status $actual_status (expected $status)$([ "$actual_status" = 124 ] && echo ', timed out')"
  echo "  stdout '${actual_out:0:300}' (expected '$out')"
  echo "  stderr '${actual_err:0:300}' (expected to hold '${err:0:200}')"
  return 1
}
