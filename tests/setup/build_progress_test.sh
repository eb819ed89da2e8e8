#!/usr/bin/env bash
# scripts/build-progress over a stand-in for cmake that prints what a build prints:
# a line at every further tenth when not on a terminal, one line drawn again on a
# terminal, the build's other lines as they come, nothing for a build with nothing
# to do, and a failed build's status and errors.
#   build_progress_test.sh <scripts folder>
set -euo pipefail
progress=$(readlink -f "$1")/build-progress
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The stand-in prints the lines of $work/build.txt and ends with $work/status.
mkdir "$work/bin"
cat >"$work/bin/cmake" <<'STANDIN'
#!/bin/sh
[ "$1" = --build ] || exit 99
cat "$WORK/build.txt"
exit "$(cat "$WORK/status")"
STANDIN
chmod +x "$work/bin/cmake"
export WORK=$work PATH=$work/bin:$PATH

build() { # status, then the build's lines
  echo "$1" >"$work/status"
  shift
  printf '%s\n' "$@" >"$work/build.txt"
}

# A first build, not on a terminal.
build 0 "[  0%] Automatic MOC for target db" "[  1%] Building CXX object db/a.cpp.o" \
  "[  4%] Building CXX object db/b.cpp.o" "[ 13%] Building CXX object db/c.cpp.o" \
  "db/c.cpp:3:1: warning: unused variable" "[ 13%] Built target db" \
  "[ 57%] Linking CXX executable zudev" "[100%] Built target zudev"
out=$("$progress" "Building Zudev" build 2>&1) || fail "a good build was reported as failed"
expected="Building Zudev: 1%
Building Zudev: 13%
db/c.cpp:3:1: warning: unused variable
Building Zudev: 57%
Building Zudev: done"
[ "$out" = "$expected" ] || fail "a first build showed:
$out"

# Ninja counts its steps.
build 0 "[1/4] Building CXX object a.o" "[2/4] Building CXX object b.o" "[4/4] Linking zudev"
out=$("$progress" "Building Zudev" build 2>&1)
[ "$out" = "$(printf 'Building Zudev: 25%%\nBuilding Zudev: 50%%\nBuilding Zudev: 100%%\nBuilding Zudev: done')" ] ||
  fail "a Ninja build showed:
$out"

# Nothing to build: nothing shown.
build 0 "[  0%] Automatic MOC for target db" "[ 50%] Built target db" "[100%] Built target zudev"
out=$("$progress" "Building Zudev" build 2>&1)
[ -z "$out" ] || fail "an up-to-date build showed: $out"

# A failed build: its errors, the failure and its status.
build 2 "[ 10%] Building CXX object a.o" "a.cpp:1:1: error: expected ';'" "gmake: *** [all] Error 2"
status=0
out=$("$progress" "Building Zudev" build 2>&1) || status=$?
[ $status = 2 ] || fail "a failed build ended with status $status"
[[ $out == *"a.cpp:1:1: error: expected ';'"* ]] || fail "the error was not shown: $out"
[[ $out == *"Building Zudev: the build failed" ]] || fail "the failure was not told: $out"
[[ $out != *done* ]] || fail "a failed build was called done: $out"

# On a terminal: one line, drawn again, cleared at the end.
build 0 "[  5%] Building CXX object a.o" "[ 60%] Building CXX object b.o"
script -qec "$progress 'Building Zudev' build" /dev/null >"$work/terminal" </dev/null
grep -q $'\r\033\\[KBuilding Zudev:  60%  Building CXX object b.o' "$work/terminal" ||
  fail "the terminal line was not drawn again: $(od -c "$work/terminal" | head)"
[ "$(tr -d '\r' <"$work/terminal" | sed 's/.*\x1b\[K//')" = "Building Zudev: done" ] ||
  fail "the terminal did not end with done: $(od -c "$work/terminal" | tail)"
[ "$(grep -c 'Building Zudev' "$work/terminal")" = 1 ] ||
  fail "the progress took several lines on a terminal"
echo "build-progress: tenths, Ninja steps, quiet when up to date, failures, terminal line"
