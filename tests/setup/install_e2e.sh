#!/usr/bin/env bash
# End to end: installs the build into a fresh prefix, then, in a fresh home under a
# virtual X display with a window manager, walks the installed setup program
# through its steps with the real tools (Trelvik makes the alias on a data folder
# of our choosing, Sarnop puts the lock in a folder of its own), starts the
# installed zudev on that alias, enters a plant and fetches its picture; then points
# the alias at a private PostgreSQL server with Trelvik and starts zudev on it. The
# installed program folder must come out unchanged: what the user makes lives in
# the home folder.
#   install_e2e.sh <build folder> <prefix to install into (made afresh)>
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
if [ "${1:-}" != "--on-display" ]; then
  rm -rf "$2"
  cmake --install "$1" --prefix "$2" >/dev/null || { echo "FAIL: cmake --install failed" >&2; exit 1; }
  set -- "$(readlink -f "$2")/lib/verdalo/zudev"
fi
window_manager=openbox
start_later=1
source "$here/../support/e2e.sh" "$@"
prefix=$(readlink -f "$(dirname "$zudev")/../..")
data=$HOME/Havedata
lock_folder=$HOME/Faelles
aliases=$XDG_CONFIG_HOME/Verdalo/aliases.ini

visible() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
gone() { ! visible "$1"; }
ended() { ! kill -0 "$1" 2>/dev/null; }
exists() { [ -e "$1" ]; }
active_title() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
active_is_not() { [ "$(active_title)" != "$1" ]; }
alias_has() { grep -q "^$1=$2\$" "$aliases" 2>/dev/null; }
running() { pgrep -u "$(id -u)" -f "$1" >/dev/null; }
not_running() { ! running "$1"; }

# Brings the window to the front (a tool's window may cover it), then clicks in it.
click_on() { # window x y
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  click "$@"
}
# Replaces the text of the focused line of a tool's window and applies it.
type_folder() { # window folder
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  sleep 0.3
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$2"
  xdotool key Return
}
# The installed files with their sizes and times, to see that nothing changes them.
installed_files() { find "$prefix" -printf '%p %s %T@\n' | sort; }

before=$(installed_files)

# Whether a window carries the program's own icon for the window manager and the
# taskbar: drawn in several sizes, where Qt's stand-in comes in one.
has_icon() {
  local icons
  icons=$(xprop -id "$1" _NET_WM_ICON | grep -a 'Icon (')
  grep -q 'Icon (128 x 128)' <<<"$icons"
}

# The window manager's close (Alt+F4 in openbox) before the setup is finished asks
# first: No (Escape) keeps it and the tool it started, Yes (Enter) ends the tool,
# then the program.
"$prefix/bin/tindrel-setup" &
pid=$!
form=$(window_titled "Tindrel opsætning") || fail "the setup program showed no window"
has_icon "$form" || fail "the setup window shows no icon of its own"
sleep 0.5
click_on "$form" 193 195
window_titled "Trelvik - databasealias" >/dev/null || fail "Trin 1 started no Trelvik"
close_setup() { # the key that answers the question
  xdotool windowactivate --sync "$form" 2>/dev/null || true
  sleep 0.3
  xdotool key --clearmodifiers alt+F4
  eventually question_shown || fail "closing the setup window asked nothing"
  sleep 0.5
  xdotool key "$1"
}
question_shown() { # the question box has the program's title too
  [ "$(xdotool search --onlyvisible --pid "$pid" --name '^Tindrel opsætning$' | wc -l)" -ge 2 ]
}
close_setup Escape
sleep 1
kill -0 "$pid" 2>/dev/null || fail "No to the question ended the setup program"
visible "Trelvik - databasealias" || fail "No to the question ended Trelvik"
close_setup Return
eventually ended "$pid" || fail "Yes to the question did not end the setup program"
eventually not_running "Trelvik.exe" || fail "Yes to the question left Trelvik running"

# The setup program from the command the package puts on the PATH, walked through.
"$prefix/bin/tindrel-setup" &
pid=$!
form=$(window_titled "Tindrel opsætning") || fail "the setup program showed no window"
sleep 0.5
# The window manager is asked for a title bar without buttons (a window menu,
# minimise, maximise, close): moving is all it offers.
xprop -id "$form" _MOTIF_WM_HINTS | grep -q "= 0x3, 0x4, 0xa," ||
  fail "the setup window asks for buttons in its title bar: $(xprop -id "$form" _MOTIF_WM_HINTS)"

# Trin 1 (145, 175, 96 x 41): Trelvik offers the default data folder; we choose another.
click_on "$form" 193 195
trelvik=$(window_titled "Trelvik - databasealias") || fail "Trin 1 started no Trelvik"
type_folder "$trelvik" "$data"
eventually exists "$data/Config.DB" || fail "Trelvik made no data folder at $data"
eventually alias_has PATH "$data" || fail "Trelvik did not point the alias at $data"
for table in Regnr.db Planter.db Zudev.DB Haveregnr.db Familie.db Plantetype.db \
  Materialer.db Navne.db Config.DB; do
  [ -f "$data/$table" ] || fail "the data folder lacks $table"
done
check_tables

# Trin 2 (145, 232): the tool is ended.
click_on "$form" 193 252
eventually gone "Trelvik - databasealias" || fail "Trin 2 left Trelvik's window open"
eventually not_running "Trelvik.exe" || fail "Trin 2 left Trelvik running"

# Trin 3 (145, 290): Sarnop; the lock goes to a folder of its own.
click_on "$form" 193 310
sarnop=$(window_titled "Sarnop - netværksmappe") || fail "Trin 3 started no Sarnop"
type_folder "$sarnop" "$lock_folder"
eventually alias_has NETDIR "$lock_folder" || fail "Sarnop did not record $lock_folder"

# Trin 4 (145, 347) ends Sarnop; "Afslut" (145, 405) thanks the user and ends.
click_on "$form" 193 367
eventually gone "Sarnop - netværksmappe" || fail "Trin 4 left Sarnop's window open"
eventually not_running "Sarnop.exe" || fail "Trin 4 left Sarnop running"
click_on "$form" 193 425
sleep 1
xdotool key Return
eventually ended "$pid" || fail "the setup program did not end after Afslut"
wait "$pid" || fail "the setup program ended with an error"

# zudev from the installed command, on the alias the tool made.
"$prefix/bin/zudev" &
pid=$!
main=$(window_titled Verdalo) || fail "zudev showed no main window"
has_icon "$main" || fail "the main window shows no icon of its own"
sleep 0.5
eventually exists "$lock_folder/Zudev.lock" || fail "zudev keeps no lock in $lock_folder"
[ -e "$data/Zudev.lock" ] && fail "zudev keeps its lock in the data folder, not in $lock_folder"

# "Registrering af planter", "Ny plante"; a name and a quantity; "Hent billede".
click "$main" 565 375
click "$main" 457 377
reg=$(window_titled "Registrering af planter") || fail "the registration window did not open"
xdotool windowactivate --sync "$reg" 2>/dev/null || true
sleep 0.5
click "$reg" 180 90
xdotool type --delay 30 "Kamelia"
click "$reg" 385 90
xdotool type --delay 30 "3"
picture=$HOME/kamelia.jpg
cp "$here/../../resources/pictures/Have.jpg" "$picture"
click "$reg" 490 26
eventually active_is_not "Registrering af planter" || fail "Hent billede opened no file dialog"
sleep 0.5
xdotool type --delay 20 "$picture"
xdotool key Return
eventually exists "$data/Billeder/Plante1.jpg" || fail "the fetched picture is not in $data/Billeder"
cmp -s "$picture" "$data/Billeder/Plante1.jpg" || fail "the fetched picture differs from the one chosen"

# "Luk" (930, 692) keeps the plant; "Afslut" ends zudev.
xdotool windowactivate --sync "$reg" 2>/dev/null || true
click_on "$reg" 968 705
eventually gone "Registrering af planter" || fail "the registration window is still open after Luk"
click "$main" 565 555
expect_program_end
check_tables

plant=$(sqlite3 "$data/Planter.db" "SELECT Regnr, Plantenavn, Antal FROM Planter")
[ "$plant" = "1|Kamelia|3.0" ] || fail "Planter.db holds '$plant', not 1|Kamelia|3.0"
[ -e "$lock_folder/Zudev.lock" ] && fail "zudev left its lock behind"
# A garden on a server: Trin 1 again, told the private server on the keyboard. The test
# asks the password (used for the one try, kept nowhere); "Opret alias" names the
# server, with no password in the alias file. zudev on it asks the password at its start,
# and ends without a data folder or a lock when the user cancels; with the server gone it
# says so and ends.
source "$here/../support/private_postgres.sh"
start_private_postgres || fail "the private PostgreSQL server did not start"
pg_superuser "CREATE ROLE anna LOGIN PASSWORD 'rose-7'" || fail "no role on the server"
pg_superuser "CREATE DATABASE have OWNER anna" || fail "no database on the server"
"$prefix/bin/tindrel-setup" &
pid=$!
form=$(window_titled "Tindrel opsætning") || fail "the setup program showed no window again"
sleep 0.5
click_on "$form" 193 195
trelvik=$(window_titled "Trelvik - databasealias") || fail "Trin 1 started no Trelvik again"
xdotool windowactivate --sync "$trelvik" 2>/dev/null || true
sleep 0.3
xdotool key --clearmodifiers alt+p
sleep 0.3
field() { # mnemonic text
  xdotool key --clearmodifiers "$1"
  sleep 0.2
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$2"
}
field alt+s 127.0.0.1
field alt+r "$pg_port"
field alt+b have
field alt+u anna
xdotool key --clearmodifiers alt+t
asked=$(window_titled "Adgangskode") || fail "Test forbindelsen asked no password"
xdotool windowactivate --sync "$asked" 2>/dev/null || true
sleep 0.3
xdotool type --delay 20 "rose-7"
xdotool key Return
logged_in() { grep -q "connection authorized: user=anna database=have" "$pg_log"; }
eventually logged_in || fail "Test forbindelsen did not log in to the server"
grep -q "SERVER=" "$aliases" && fail "Test forbindelsen changed the alias"
xdotool windowactivate --sync "$trelvik" 2>/dev/null || true
xdotool key --clearmodifiers alt+o
server_alias() { alias_has SERVER "postgresql://anna@127.0.0.1:$pg_port/have" && alias_has TYPE POSTGRESQL; }
eventually server_alias || fail "Trelvik did not point the alias at the server: $(cat "$aliases")"
grep -q "rose-7" "$aliases" && fail "the alias file holds the password"
grep -q "^PATH=" "$aliases" && fail "the server alias still names a data folder"
close_setup Return
eventually ended "$pid" || fail "the setup program did not end"
eventually not_running "Trelvik.exe" || fail "the setup program left Trelvik running"

"$prefix/bin/zudev" &
pid=$!
asked=$(window_titled "Adgangskode") || fail "zudev asked no password for its server"
xdotool windowactivate --sync "$asked" 2>/dev/null || true
sleep 0.3
xdotool key Escape
expect_program_end
[ -e "$XDG_DATA_HOME/Verdalo/Data" ] && fail "zudev on a server made a data folder"
[ -e "$lock_folder/Zudev.lock" ] || [ -e "$data/Zudev.lock" ] && fail "zudev on a server took a lock"
stop_private_postgres
"$prefix/bin/zudev" &
pid=$!
told=$(window_titled "Zudev") || fail "zudev did not say that its server cannot be reached"
xdotool windowactivate --sync "$told" 2>/dev/null || true
sleep 0.3
xdotool key Return
expect_program_end
grep -q "rose-7" "$aliases" && fail "the alias file holds the password"

[ "$(installed_files)" = "$before" ] || fail "the installed program folder was changed:
$(diff <(echo "$before") <(installed_files))"
echo "installed setup made the alias on $data, zudev kept the plant $plant and its picture;" \
  "Trelvik pointed the alias at a server without its password"
