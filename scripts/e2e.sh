#!/usr/bin/env bash
# The awk programs in single quotes name awk's fields, not the shell's.
# shellcheck disable=SC2016
# Walks a safety engineer's main road through the program in a real X window: a private X
# server, a private home, and only key presses and mouse clicks as input. Each step waits for
# what the program shows instead of sleeping, so a slow machine is slower, never wrong.
# A failed step leaves a screen picture, the windows' description and the program's log in
# build/e2e/; a passed road leaves there the texts of its reports and a picture of its end.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
program=$root/build/bin/qentar
artifacts=$root/build/e2e
# How long one step may wait for the program, in seconds; a loaded CI machine is slow.
patience=${E2E_PATIENCE:-90}

[ -x "$program" ] || { echo "e2e: $program is not built" >&2; exit 1; }
for tool in Xvfb xdotool xauth soffice pdftotext; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is not installed (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/qentar-e2e.XXXXXX")
xvfb_pid=
program_pid=
step_number=0
step_name="starting"

say() { printf 'e2e: %s\n' "$*"; }

step() {
  step_number=$((step_number + 1))
  step_name=$*
  say "step $step_number: $step_name"
}

stop_program() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$program_pid" 2>/dev/null || true
  fi
  program_pid=
}

cleanup() {
  stop_program
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# A stopped run cleans up as well.
trap 'exit 130' INT TERM

# Keeps what shows why a step failed, then stops.
fail() {
  say "FAILED at step $step_number ($step_name): $*" >&2
  mkdir -p "$artifacts"
  local base=$artifacts/step$step_number
  [ -f "$work/fb/Xvfb_screen0" ] && cp "$work/fb/Xvfb_screen0" "$base-screen.xwd"
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    ask "shot $base-screen.png" >/dev/null 2>&1 || true
    ask windows >"$base-windows.txt" 2>/dev/null || true
  fi
  [ -f "$work/program.log" ] && cp "$work/program.log" "$base-program.log"
  say "diagnosis in $artifacts" >&2
  exit 1
}

# ---------------------------------------------------------------- the X server

start_x() {
  mkdir -p "$work/fb"
  local cookie
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  touch "$work/server.auth" "$work/client.auth"
  xauth -q -f "$work/server.auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
  # The server picks a free display itself and writes its number when it accepts clients.
  Xvfb -displayfd 3 -nolisten tcp -auth "$work/server.auth" -screen 0 1600x1000x24 -fbdir "$work/fb" \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local waited=0
  until [ -s "$work/display" ] && grep -q '^[0-9]' "$work/display"; do
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "the X server did not start"; }
    waited=$((waited + 1))
    [ "$waited" -le $((patience * 10)) ] || fail "the X server did not answer"
    sleep 0.1
  done
  DISPLAY=:$(head -1 "$work/display")
  export DISPLAY
  export XAUTHORITY=$work/client.auth
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie"
  say "X server on display $DISPLAY"
}

# ---------------------------------------------------------------- the program

# A private home, so that nothing of the user's settings, projects or keyring is read or touched.
prepare_home() {
  home=$work/home
  mkdir -p "$home"/{config,data,cache,runtime} "$home/Documents" "$home/Pictures"
  chmod 700 "$home/runtime"
}

start_program() {
  : >>"$work/program.log"
  rm -f "$work/probe" "$work/probe.req"
  # No session bus: the keyring stays out of reach and the program keeps secrets for the run.
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
    XDG_RUNTIME_DIR=$home/runtime XDG_DOCUMENTS_DIR=$home/Documents XDG_PICTURES_DIR=$home/Pictures \
    DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=0 QENTAR_UI_PROBE=$work/probe \
    "$program" >>"$work/program.log" 2>&1 &
  program_pid=$!
}

program_running() { [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; }

# Asks the running program for its windows (or "shot FILE" for a screen picture) and prints the
# answer: one line per widget, tab separated: kind, class, object name, x, y, width, height,
# focus, enabled, text; cells, tabs and menu entries have lines of their own.
ask() {
  rm -f "$work/probe"
  printf '%s\n' "${1:-windows}" >"$work/probe.req.tmp"
  mv "$work/probe.req.tmp" "$work/probe.req"
  local waited=0
  while [ -e "$work/probe.req" ]; do
    program_running || return 1
    waited=$((waited + 1))
    [ "$waited" -le $((patience * 20)) ] || return 1
    sleep 0.05
  done
  cat "$work/probe"
}

# Waits until a line of the program's windows satisfies the awk condition, and prints it.
# $1 says what is awaited, $2 is the condition over the tab-separated fields; `win` is the kind
# ("active" or "window") of the window the line belongs to.
await() {
  local what=$1 condition=$2 started=$SECONDS found
  while :; do
    program_running || fail "the program ended while waiting for $what"
    found=$(ask | awk -F'\t' "\$1 == \"active\" || \$1 == \"window\" { win = \$1 } $condition { print; exit }") || true
    [ -n "$found" ] && { printf '%s\n' "$found"; return 0; }
    [ $((SECONDS - started)) -le "$patience" ] || fail "no $what after ${patience}s"
    sleep 0.1
  done
}

# Waits until no line of the program's windows satisfies the awk condition.
await_gone() {
  local what=$1 condition=$2 started=$SECONDS windows
  while :; do
    # An ended program shows nothing any more; whoever waits for it to end checks how it ended.
    if ! windows=$(ask); then
      program_running || return 0
      fail "the program did not answer while waiting for $what to go"
    fi
    awk -F'\t' "$condition { found = 1 } END { exit !found }" <<<"$windows" || return 0
    [ $((SECONDS - started)) -le "$patience" ] || fail "$what still there after ${patience}s"
    sleep 0.1
  done
}

# The centre of a described rectangle (fields 4 to 7), as "x y".
centre_of() { awk -F'\t' '{ printf "%d %d\n", $4 + $6 / 2, $5 + $7 / 2 }'; }

click_at() {
  xdotool mousemove --sync "$1" "$2"
  xdotool click "${3:-1}"
}

# Clicks the middle of the first line the condition accepts.
click_on() {
  local line
  line=$(await "$1" "$2")
  # shellcheck disable=SC2046  # the centre is two numbers
  click_at $(centre_of <<<"$line")
}

# Conditions on the active window: its title, a control by object name, a button by text.
active_titled() { printf '$1 == "active" && $10 == "%s"' "$1"; }
control() { printf 'win == "active" && $1 == "widget" && $3 == "%s"' "$1"; }
# A control of any window: the main window has no window manager to make it active.
field() { printf '$1 == "widget" && $3 == "%s"' "$1"; }
button() { printf 'win == "active" && $1 == "widget" && $10 == "%s" && $2 ~ /Button/' "$1"; }

await_dialog() { await "window '$1'" "$(active_titled "$1")" >/dev/null; }

# Clicks into a field of the active window, types the text and waits until the field shows it.
fill() {
  click_on "field $1" "$(field "$1")"
  await "focus in field $1" "$(field "$1") && \$8 == \"focus\"" >/dev/null
  type_text "$2"
  await "'$2' in field $1" "$(field "$1") && \$10 == \"$2\"" >/dev/null
}

# Answers the message box that asks this question with the button of this text.
answer() {
  await "the question '$1'" "win == \"active\" && \$3 == \"qt_msgbox_label\" && \$10 == \"$1\"" >/dev/null
  click_on "button $2" "$(button "$2")"
  await_gone "the question '$1'" "\$3 == \"qt_msgbox_label\" && \$10 == \"$1\""
}

# Picks an entry of a drop-down list by its text. A list opened a moment ago ignores a click,
# so the list is opened and clicked until the control shows the entry.
choose() {
  local combo=$1 entry=$2 started=$SECONDS windows
  while :; do
    windows=$(ask) || fail "the program did not answer while choosing '$entry'"
    local list target
    # The list of the active window, else of the main window, which no window manager activates.
    list=$(awk -F'\t' -v id="$combo" '$1 == "active" || $1 == "window" { win = $1 }
                                      $1 == "widget" && $3 == id { if (win == "active") { print; exit } if (!any) any = $0 }
                                      END { if (any) print any }' <<<"$windows" | head -1)
    [ -n "$list" ] || fail "no list $combo"
    [ "$(cut -f10 <<<"$list")" = "$entry" ] && return 0
    [ $((SECONDS - started)) -le "$patience" ] || fail "'$entry' could not be chosen in list $combo"
    target=$(awk -F'\t' -v text="$entry" '$1 == "active" || $1 == "window" { open = $2 == "QComboBoxPrivateContainer" }
                                           open && $1 == "cell" && $8 == text { print; exit }' <<<"$windows")
    [ -n "$target" ] || target=$list
    # shellcheck disable=SC2046  # the centre is two numbers
    click_at $(centre_of <<<"$target")
    sleep 0.3
  done
}

# Runs a command of the main menu: the menu by its title, then the entry by its text.
menu_command() {
  click_on "menu $1" "\$1 == \"entry\" && \$8 == \"$1\""
  click_on "menu entry $2" "\$1 == \"entry\" && \$3 == \"enabled\" && \$8 == \"$2\""
}

# Opens the context menu at a point and runs its entry; a submenu is opened on the way.
context_command() {
  click_at "$1" "$2" 3
  local entry
  for entry in "${@:3}"; do
    click_on "menu entry $entry" "\$1 == \"entry\" && \$3 == \"enabled\" && \$8 == \"$entry\""
  done
}

# Selects what the condition finds with a click and runs an entry of its context menu.
context_command_on() {
  local line
  line=$(await "$1" "$2")
  # shellcheck disable=SC2046  # the centre is two numbers
  click_at $(centre_of <<<"$line")
  # shellcheck disable=SC2046  # the centre is two numbers
  context_command $(centre_of <<<"$line") "${@:3}"
}

# Clicks a point of the main window that takes no action, so that it has the keyboard again
# after a dialog closed.
activate_main() {
  local line
  line=$(await "the status bar" '$2 == "QStatusBar"')
  # shellcheck disable=SC2046  # the centre is two numbers
  click_at $(centre_of <<<"$line")
  await "the main window active" '$1 == "active" && $2 == "CMainFrame"' >/dev/null
}

keys() { xdotool key --delay 40 "$@"; }
type_text() { xdotool type --delay 40 -- "$1"; }

# A machine picture of our own: a grey machine frame with a darker guard opening on white.
write_machine_picture() {
  python3 - "$1" <<'PY'
import struct, sys, zlib
width, height = 640, 400
rows = []
for y in range(height):
    row = bytearray(b'\x00')
    for x in range(width):
        inside = 80 <= x < 560 and 60 <= y < 340
        opening = 240 <= x < 400 and 140 <= y < 260
        row += bytes((60, 60, 70) if opening else (170, 175, 185) if inside else (255, 255, 255))
    rows.append(bytes(row))
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
with open(sys.argv[1], 'wb') as out:
    out.write(b'\x89PNG\r\n\x1a\n')
    out.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)))
    out.write(chunk(b'IDAT', zlib.compress(b''.join(rows))))
    out.write(chunk(b'IEND', b''))
PY
}

# ---------------------------------------------------------------- the road

project_name="E2E Press Line 7"
company="Acme Presses"
responsible="J. Engineer"
project_file="$work/press line 7.zub"
report_file="$work/press line 7 report.rtf"
# The operations per year of the guard's safety function.
function_nop=4400
main_title="Untitled - Qentar"
saved_title="press line 7.zub - Qentar"

# The run sets no update server, so no start asks whether to look for product databases.
start_and_log_on() {
  start_program
  await "the main window" "\$2 == \"CMainFrame\" && \$10 == \"$1\"" >/dev/null
}

show_view() {
  click_on "the '$1' shortcut" "\$2 == \"QToolButton\" && \$10 ~ /^ $1 /"
  await "the '$1' view shown" "\$2 == \"QToolButton\" && \$10 == \" $1  [x]\"" >/dev/null
}

# The drawing area of the risk zones view, as "x y width height".
drawing_area() {
  await "the drawing" '$2 == "RiskAssessmentUI::CMovrekView"' | cut -f4-7
}

# A point of the drawing area at these fractions of its width and height.
drawing_point() {
  awk -v fx="$1" -v fy="$2" '{ printf "%d %d\n", $1 + $3 * fx, $2 + $4 * fy }' <<<"$(drawing_area | tr '\t' ' ')"
}

add_hazard() {
  local type=$1 description=$2
  click_on "the add hazard button" '$3 == "command:32986" && $9 == "enabled"'
  await_dialog "Select risk type"
  click_on "hazard type '$type'" "win == \"active\" && \$1 == \"cell\" && index(\$8, \"$type\") == 1"
  await "hazard type '$type' chosen" "win == \"active\" && \$1 == \"cell\" && index(\$8, \"$type\") == 1" >/dev/null
  click_on "Ok" "$(button "&Ok")"
  answer "Do you want to select a detail image?" "&No"
  await_dialog "Enter description:"
  fill 1493 "$description"
  click_on "Ok" "$(button "&Ok")"
}

# Scores the hazard just added: exposure, likelihood, harm and persons, and checks the number.
score_hazard() {
  # The caption names the hazard after its title.
  local scoring='$1 == "active" && $10 ~ /^HRN (Initial|Final) Calculation/'
  await "the scoring" "$scoring" >/dev/null
  choose 100 "$1"
  choose 102 "$2"
  choose 104 "$3"
  choose 106 "$4"
  await "HRN $5" "$(field 1087) && index(\$10, \"$5-\") == 1" >/dev/null
  click_on "Ok" "$(button "&Ok")"
  await_gone "the scoring" "$scoring"
}

# In the final stage, the crushing hazard gets an interlocking guard whose safety function has
# its required level from the risk graph: serious injury, seldom, scarcely avoidable makes d.
add_measure_with_safety_function() {
  show_assessment "Calculation of Final HRN:"
  click_on "the measures of the crushing hazard" '$1 == "cell" && $2 == "1037" && $3 == "1,7" && $8 == "Not Applied"'
  await_dialog "Corrective measures:Press ram closes on the operator hand"
  click_on "Add measure" "$(button "Add")"
  await_dialog "Corrective Measures Wizard"
  pick_in_wizard "Guards"
  pick_in_wizard "Interlocking movable guard"
  await_dialog "Information for the report:"
  click_on "Assign Safety Function" "$(button "Assign Safety Function")"
  await_dialog "Required Level Selection"
  choose 1121 "S2 - Serious (normally irreversible) injury including death"
  choose 1122 "F1 - Seldom to less often and/or exposure time is short"
  choose 1123 "P2 - Scarcely possible"
  click_on "Ok" "$(button "&Ok")"
  await_dialog "Safety Functions"
  fill 1301 "Guard door interlock"
  click_on "Ok" "$(button "&Ok")"
  await_dialog "Information for the report:"
  click_on "OK" "$(button "OK")"
  # The guard makes the injury highly unlikely: 2.5 x 1 x 4 x 1.
  score_hazard "2.5 - Daily" "1 - Highly unlikely (though conceivable)" \
    "4 - Break of a major bone or major illness (temporary)" "1 - 1-2 persons" 10
}

# The hazard table of a stage shows, in the row of a hazard, these texts by column.
check_hazard_row() {
  local row=$1 entry
  shift
  for entry in "$@"; do
    await "'${entry#*=}' in column ${entry%%=*} of hazard row $row" \
      "\$1 == \"cell\" && \$2 == \"1037\" && \$3 == \"$row,${entry%%=*}\" && index(\$8, \"${entry#*=}\") == 1" >/dev/null
  done
}

# A point of the requirements matrix's layout page, as much of it as the drawing shows, at these
# fractions of its width and height: the page is fitted to the drawing when first shown.
layout_point() {
  local drawing page
  drawing=$(await "the layout drawing" '$1 == "widget" && $2 == "CMatrixView"' | cut -f4-7 | tr '\t' ' ')
  page=$(await "the layout page" '$1 == "page" && $2 == "CMatrixView"' | cut -f4-7 | tr '\t' ' ')
  awk -v fx="$1" -v fy="$2" '{
      left = ($1 > $5) ? $1 : $5; top = ($2 > $6) ? $2 : $6
      right = ($1 + $3 < $5 + $7) ? $1 + $3 : $5 + $7; bottom = ($2 + $4 < $6 + $8) ? $2 + $4 : $6 + $8
      printf "%d %d\n", left + (right - left) * fx, top + (bottom - top) * fy }' <<<"$drawing $page"
}

# The layout drawing of this class shows its whole page, filling its width or its height: it
# opens fitted to it and stays so while the project changes.
check_page_fitted() {
  local drawing page
  drawing=$(await "the $1 drawing" "\$1 == \"widget\" && \$2 == \"$1\"" | cut -f4-7 | tr '\t' ' ')
  page=$(await "the $1 page" "\$1 == \"page\" && \$2 == \"$1\"" | cut -f4-7 | tr '\t' ' ')
  awk '{ exit !($5 >= $1 && $6 >= $2 && $5 + $7 <= $1 + $3 && $6 + $8 <= $2 + $4 && ($7 * 2 >= $3 || $8 * 2 >= $4)) }' \
    <<<"$drawing $page" || fail "the $1 page ($page) is not fitted to its drawing ($drawing)"
}

# Drags with the left button held in small steps, as a hand does, so the drag starts and follows.
drag_to() {
  xdotool mousemove --sync "$1" "$2"
  xdotool mousedown 1
  local step
  for step in $(seq 10); do
    xdotool mousemove --sync $(($1 + ($3 - $1) * step / 10)) $(($2 + ($4 - $2) * step / 10))
  done
  xdotool mouseup 1
}

# The layout's elements of a kind, one line each.
count_elements() { ask | awk -F'\t' -v kind="$1" '$1 == "element" && $8 == kind { n++ } END { print n + 0 }'; }

# Drags an entry of a tab of the elements pane onto the layout at these fractions of the drawing.
place_element() {
  local tab=$1 entry=$2 kind=$3 before
  before=$(count_elements "$kind")
  click_on "the '$tab' tab" "\$1 == \"tab\" && \$8 == \"$tab\""
  local from
  from=$(await "'$entry' in the elements pane" "\$1 == \"cell\" && \$8 == \"$entry\"" | centre_of)
  # shellcheck disable=SC2046  # points are two numbers
  drag_to $from $(layout_point "$4" "$5")
  # The first element asks whether identifiers should change first.
  if await "the element or a question" "\$1 == \"element\" && \$8 == \"$kind\" || \$3 == \"qt_msgbox_label\"" |
    grep -q qt_msgbox_label; then
    answer "There are no elements on the layout. Do you want to change element's identifiers before creating new elements?" "&No"
  fi
  await "a new $kind element" "\$1 == \"element\" && \$8 == \"$kind\" && ++n > $before" >/dev/null
  # Devices open their editor at once; a safety relay has one of its own.
  local editor="Element information"
  [ "$kind" = relay ] && editor="Information for Safety Relay"
  await_dialog "$editor"
  click_on "Ok" "$(button "&Ok")"
  await_gone "the element editor" "$(active_titled "$editor")"
}

# Links two elements by their tags: select the first, L for the link tool, click the second.
# A link into an output carries a safety function: the one named by $3 is picked, and the
# function made by the command $4 is taken when $3 is "<Add New>".
link_elements() {
  click_on "element $1" "\$1 == \"element\" && \$3 == \"$1\""
  keys l
  click_on "element $2" "\$1 == \"element\" && \$3 == \"$2\""
  if [ -n "${3:-}" ]; then
    await_dialog "Pick or create a safety function"
    click_on "safety function '$3'" "win == \"active\" && \$1 == \"cell\" && \$2 == \"1227\" && index(\$8, \"$3\")"
    click_on "Ok" "$(button "&Ok")"
    [ -z "${4:-}" ] || "$4"
    await_gone "the safety function's choice" "$(active_titled "Pick or create a safety function")"
  fi
  await "the link $1->$2" "\$1 == \"link\" && \$3 == \"$1->$2\"" >/dev/null
  # The link tool stays on with the first element as its source until Escape.
  keys Escape
}

# The input device, the safety relay and the output device of the guard, linked in that order.
check_layout() {
  show_view "SRS Layout Matrix"
  local kind
  for kind in input relay output; do
    await "the $kind element" "\$1 == \"element\" && \$3 == \"${layout_tags[$kind]}\"" >/dev/null
  done
  await "the link from the input" "\$1 == \"link\" && \$3 == \"${layout_tags[input]}->${layout_tags[relay]}\"" >/dev/null
  await "the link to the output" "\$1 == \"link\" && \$3 == \"${layout_tags[relay]}->${layout_tags[output]}\"" >/dev/null
}

# The layout's error log, in the tabs under the drawing.
show_error_log() {
  show_view "SRS Layout Matrix"
  click_on "the error log's tab" '$1 == "tab" && $8 == "Error Log"'
}

# The error log's warning that the output of this tag serves no safety function.
output_without_function() { printf '$1 == "cell" && $8 == "The output element %s has no associated Safety Function."' "$1"; }

# The contactor serves a second safety function besides the guard's: the safety relay's one
# link into it takes it when it is drawn again.
second_function="Emergency stop of the ram"

# The editor of the new function: its name, its access point and its required level from
# the risk graph: serious injury, seldom, avoidable under specific conditions makes c.
define_second_function() {
  await_dialog "Safety Functions"
  fill 1301 "$second_function"
  choose 1689 "A01 - Loading door"
  click_on "Assign PL" "$(control 1485)"
  await_dialog "Required Level Selection"
  choose 1121 "S2 - Serious (normally irreversible) injury including death"
  choose 1122 "F1 - Seldom to less often and/or exposure time is short"
  choose 1123 "P1 - Possible under specific conditions"
  click_on "Ok" "$(button "&Ok")"
  await_dialog "Safety Functions"
  click_on "OK" "$(control 1)"
  await_gone "the safety function's editor" "$(active_titled "Safety Functions")"
}

add_second_function() {
  show_view "SRS Layout Matrix"
  link_elements "${layout_tags[relay]}" "${layout_tags[output]}" "<Add New>" define_second_function
}

# The output's editor lists under Triggered Functions both functions its link from the relay
# serves, and the error log has no warning about it.
check_output_functions() {
  show_view "SRS Layout Matrix"
  local line text
  line=$(await "the output element" "\$1 == \"element\" && \$2 == \"CMatrixView\" && \$3 == \"${layout_tags[output]}\"")
  # shellcheck disable=SC2046  # the centre is two numbers
  xdotool mousemove --sync $(centre_of <<<"$line")
  xdotool click --repeat 2 --delay 80 1
  await_dialog "Element information"
  click_on "Triggered Functions" "$(control TriggeredFunctions) && \$9 == \"enabled\""
  await "the functions triggered in the output" '$1 == "active" && index($10, "Safety functions triggered in ") == 1' >/dev/null
  for text in "01 - Guard door interlock" "02 - $second_function"; do
    await "'$text' triggered in the output" "win == \"active\" && \$1 == \"cell\" && \$2 == \"1198\" && \$8 == \"$text\"" >/dev/null
  done
  await_gone "a row without function" 'win == "active" && $1 == "cell" && $2 == "1198" && $8 == "Not assigned"'
  click_on "Ok" "$(control 1)"
  await_dialog "Element information"
  click_on "Ok" "$(button "&Ok")"
  await_gone "the element editor" "$(active_titled "Element information")"
  show_error_log
  await_gone "the warning of an output without function" "$(output_without_function "${layout_tags[output]}")"
}

# An element of the validation board in this validation state ("complete" or "incomplete").
validation_state_is() {
  await "element $1 $2 on the validation board" \
    "\$1 == \"element\" && \$2 == \"CValidationView\" && \$3 == \"$1\" && \$9 == \"$2\"" >/dev/null
}

# Opens the validation dialog of an element from the board's context menu.
open_validation() {
  local tag=$1 command=$2 title=$3
  context_command_on "element $tag" "\$1 == \"element\" && \$2 == \"CValidationView\" && \$3 == \"$tag\"" "$command"
  await "the window '$title'" "\$1 == \"active\" && index(\$10, \"$title\") == 1" >/dev/null
}

# Validates a device as the engineer does it in the Validation tab: its drawing and its
# software are checked, with a comment; the board then draws it in colour.
validate_device() {
  local tag=$1 command=$2 title=$3 comment=$4 box
  validation_state_is "$tag" incomplete
  open_validation "$tag" "$command" "$title"
  for box in 2008 2013; do
    click_on "check box $box" "$(control "$box")"
    await "check box $box checked" "$(control "$box") && \$10 ~ / \\[x\\]\$/" >/dev/null
  done
  fill 2007 "$comment"
  click_on "Ok" "$(button "&Ok")"
  await_gone "the window '$title'" "\$1 == \"active\" && index(\$10, \"$title\") == 1"
  validation_state_is "$tag" complete
}

# The validation of a device as it was recorded: both checks and the comment.
check_device_validation() {
  local tag=$1 command=$2 title=$3 comment=$4 box
  validation_state_is "$tag" complete
  open_validation "$tag" "$command" "$title"
  for box in 2008 2013; do
    await "check box $box checked" "$(control "$box") && \$10 ~ / \\[x\\]\$/" >/dev/null
  done
  await "the comment '$comment'" "$(control 2007) && \$10 == \"$comment\"" >/dev/null
  click_on "Ok" "$(button "&Ok")"
  await_gone "the window '$title'" "\$1 == \"active\" && index(\$10, \"$title\") == 1"
}

# The dialogs that validate the input (step by step, the project's method) and the output, and
# what is noted in each.
input_validation=("Safety Matrix Validation" "Step by Step Validation" "Guard switch wiring checked")
output_validation=("Element Test Validation" "Element Test Validations" "Contactor drops out with the guard open")

validate_devices() {
  show_view "Validation"
  validate_device "${layout_tags[input]}" "${input_validation[@]}"
  validate_device "${layout_tags[output]}" "${output_validation[@]}"
}

check_validation() {
  show_view "Validation"
  check_device_validation "${layout_tags[input]}" "${input_validation[@]}"
  check_device_validation "${layout_tags[output]}" "${output_validation[@]}"
}

# Gives a layout element PL data of a component whose PL and PFH its maker states, as the PL
# diagram's element wizard asks for them.
give_pl_data() {
  local tag=$1 name=$2 pl=$3 pfh=$4
  context_command_on "element $tag" "\$1 == \"element\" && \$2 == \"CPLDiagramLayout\" && \$3 == \"$tag\"" \
    "Edit PL Properties"
  await_dialog "Select Component type for element:"
  await "an electronic component" "$(control 3002) && \$10 ~ / \\[x\\]\$/" >/dev/null
  await "data entered manually" "$(control 3008) && \$10 == \"Enter Manually\"" >/dev/null
  choose 1013 "A01 - Loading door"
  click_on "Ok" "$(button "&Ok")"
  await_dialog "Enter component data manually:"
  fill 1109 "$name"
  # A data sheet's PL stands as entered: it does not follow the PFH unless the user asks.
  await "'PL follows the PFH' unticked" "$(control 1145) && index(\$10, \"PL follows the PFH\") == 1 && \$10 !~ /\\[x\\]\$/" >/dev/null
  choose 1032 "$pl"
  click_on "the PFH" "$(control 1031)"
  await "focus in the PFH" "$(control 1031) && \$8 == \"focus\"" >/dev/null
  keys ctrl+a
  type_text "$pfh"
  await "PFH $pfh" "$(control 1031) && \$10 == \"$pfh\"" >/dev/null
  click_on "Ok" "$(button "&Ok")"
  await_gone "the component dialog" "$(active_titled "Enter component data manually:")"
}

# Ticks the one element of the element chooser and accepts it.
pick_element() {
  local line x y width height
  await_dialog "Element selection:"
  line=$(await "'$1' to choose" "win == \"active\" && \$1 == \"cell\" && \$2 == \"1227\" && \$8 == \"$1\"")
  read -r x y width height <<<"$(cut -f4-7 <<<"$line" | tr '\t' ' ')"
  # The tick box is at the left of the entry.
  click_at $((x + 8)) $((y + height / 2))
  await "the choice accepted" "$(control 1) && \$9 == \"enabled\"" >/dev/null
  click_on "Ok" "$(button "&Ok")"
}

# Opens the safety function's branch of the PL diagram tree.
show_safety_function_branch() {
  show_view "PL Diagram"
  click_on "access point A01 in the tree" '$1 == "cell" && $2 == "tree1140" && $8 == "A01 - Loading door"'
  # The tree opens the whole branch of the item chosen.
  keys asterisk
  await "the safety function in the tree" '$1 == "cell" && $2 == "tree1140" && $8 == "01 - Guard door interlock"' >/dev/null
}

# The safety function takes the guard switch as its input and the contactor it acts on as its
# output, along the layout's links.
assign_components_from_links() {
  show_safety_function_branch
  context_command_on "the safety function" '$1 == "cell" && $2 == "tree1140" && $8 == "01 - Guard door interlock"' \
    "Components from links"
  await_dialog "Generate Safety Function from Matrix Links"
  click_on "Add an input" "$(control 3045)"
  pick_element "${layout_tags[input]}-Guard switch"
  # The outputs the input acts on are offered next.
  pick_element "${layout_tags[output]}-Contactor"
  await_dialog "Generate Safety Function from Matrix Links"
  await "the input component" 'win == "active" && $1 == "cell" && $2 == "1641" && $8 == "Guard switch"' >/dev/null
  # The logic between them comes with the route.
  await "the logic component" 'win == "active" && $1 == "cell" && $2 == "1642" && $8 == "Safety relay"' >/dev/null
  await "the output component" 'win == "active" && $1 == "cell" && $2 == "1643" && $8 == "Contactor"' >/dev/null
  click_on "Ok" "$(button "&Ok")"
  await_gone "the components dialog" "$(active_titled "Generate Safety Function from Matrix Links")"
}

# The property grid under the tree starts a few pixels high; its bar is dragged up to show it.
open_property_grid() {
  local grid x y width height
  grid=$(await "the property grid" '$1 == "widget" && $3 == "grid3118"')
  read -r x y width height <<<"$(cut -f4-7 <<<"$grid" | tr '\t' ' ')"
  [ "$height" -ge 200 ] && return 0
  drag_to $((x + width / 2)) $((y - 2)) $((x + width / 2)) $((y + height - 300))
  await "the property grid open" '$1 == "widget" && $3 == "grid3118" && $7 >= 200' >/dev/null
}

# Waits until the property grid shows this value in the row of this label in the group of this
# caption.
await_property() {
  local group=$1 label=$2 value=$3 started=$SECONDS shown
  while :; do
    program_running || fail "the program ended while waiting for $label $value of $group"
    shown=$(ask | awk -F'\t' -v group="$group" -v label="$label" '
      $1 != "cell" || $2 != "grid3118" { next }
      $8 == group { inside = 1; next }
      inside && $3 ~ /,0$/ && $8 == label { row = $5; next }
      row != "" && $3 ~ /,1$/ && $5 == row { print $8; exit }') || true
    [ "$shown" = "$value" ] && return 0
    [ $((SECONDS - started)) -le "$patience" ] || fail "the $label of $group is '$shown', not '$value'"
    sleep 0.1
  done
}

# Selects a node of the PL diagram tree and checks what the property grid shows of it.
check_properties() {
  local node=$1 entry
  shift
  click_on "'$node' in the tree" "\$1 == \"cell\" && \$2 == \"tree1140\" && \$8 == \"$node\""
  for entry in "$@"; do
    await_property "$node" "${entry%%=*}" "${entry#*=}"
  done
}

# The guard switch (PL e, PFH 2.5e-8 per hour), the safety relay (PL e, 1.5e-8) and the
# contactor, whose data sheet gives PL d with a PFHd of 4e-8, in e's band, in series: the safety
# function's PFH is their sum, 8e-8, which lies in PL e's band, yet the function keeps the
# lowest PL entered, d, which meets the required d. Each component is looked at before the
# safety function, which the grid computes from the components as last checked. The function
# counts the operations per year entered where it is edited.
check_pl_design() {
  show_safety_function_branch
  open_property_grid
  check_properties "01 - Guard switch" "PL=e" "PFh [1/h]=2.50e-08"
  check_properties "02 - Safety relay" "PL=e" "PFh [1/h]=1.50e-08"
  check_properties "03 - Contactor" "PL=d" "PFh [1/h]=4.00e-08"
  check_properties "01 - Guard door interlock" "PLr=d" "PFh [1/h]=8.00e-08" "PL=d" "nop=$function_nop"
}

# The function's operations per year, typed into the function's editor of the PL diagram.
give_function_nop() {
  show_safety_function_branch
  context_command_on "the safety function" '$1 == "cell" && $2 == "tree1140" && $8 == "01 - Guard door interlock"' "Edit"
  click_on "the operations per year" "$(control 1651)"
  await "focus in the operations per year" "$(control 1651) && \$8 == \"focus\"" >/dev/null
  keys ctrl+a
  type_text "$function_nop"
  await "$function_nop operations per year" "$(control 1651) && \$10 == \"$function_nop\"" >/dev/null
  click_on "OK" "$(control 1)"
  await_gone "the function's editor" "$(control 1651)"
}

design_pl() {
  show_view "PL Diagram"
  check_page_fitted CPLDiagramLayout
  give_pl_data "${layout_tags[input]}" "Guard switch" e 2.5e-8
  # A certified safety relay takes its datasheet PL and PFHd like any electronic component.
  give_pl_data "${layout_tags[relay]}" "Safety relay" e 1.5e-8
  give_pl_data "${layout_tags[output]}" "Contactor" d 4e-8
  assign_components_from_links
  give_function_nop
  check_pl_design
}

# Writes the project's report from the access points list: the access point's row is marked,
# the report's parts are the usual ones, the file is named in the file dialog.
write_report() {
  show_view "Risk Zones"
  click_on "access point A01 in the list" '$1 == "cell" && $2 == "1554" && $3 == "0,0" && $8 == "A01"'
  click_on "the report button" '$3 == "command:32855" && $9 == "enabled"'
  await_dialog "Report Options"
  click_on "Ok" "$(button "&Ok")"
  name_file "Save As" "$report_file"
  answer "The report was written to '$report_file'." "OK"
  [ -s "$report_file" ] || fail "no report '$report_file'"
}

# A report as a reader gets it: converted to PDF by the office suite, with a profile of its
# own, and read back as text, which is also left in build/e2e/ under the second name.
pdf_text_of() {
  local pdf=$work/pdf/${1##*/} text
  pdf=${pdf%.rtf}.pdf
  timeout 600 soffice "-env:UserInstallation=file://$work/office" --headless --norestore --convert-to pdf \
    --outdir "$work/pdf" "$1" >"$work/soffice.log" 2>&1 || fail "the report was not converted: $(cat "$work/soffice.log")"
  [ -s "$pdf" ] || fail "no PDF of the report"
  text=$(pdftotext "$pdf" - | tr -s '[:space:]' ' ')
  mkdir -p "$artifacts"
  printf '%s\n' "$text" >"$artifacts/$2"
  printf '%s\n' "$text"
}

check_report() {
  local text fact
  text=$(pdf_text_of "$report_file" report.txt)
  # The normative references name the editions the program computes by; the access point
  # counts its two hazards and its safety function; the function's summary gives the PFH the
  # PL diagram computed.
  for fact in "$project_name" "Press ram closes on the operator hand" "Die edges shear fingers at the feed" \
    "Guard door interlock" "ISO 13849-1:2015" "ISO 13849-2:2012" "ISO 12100:2010" "#SF 2 1" "8.00e-08" \
    "(nop): $function_nop"; do
    grep -qF -- "$fact" <<<"$text" || fail "the report does not name '$fact' (its text is in $artifacts/report.txt)"
  done
  for fact in "13849 1/2:2016" "12100:2012"; do
    ! grep -qF -- "$fact" <<<"$text" || fail "the report names '$fact' (its text is in $artifacts/report.txt)"
  done
}

# The hazards of the access point at a stage of the assessment.
show_assessment() {
  show_view "Risk Assessment"
  choose 1036 "A01 - Loading door"
  choose 2115 "$1"
  await "the work mode" '$1 == "cell" && $2 == "1041" && $8 == "Automatic mode (normal production)"' >/dev/null
}

check_hazards() {
  show_assessment "Calculation of Initial HRN:"
  check_hazard_row 1 "0=01.1 - Crushing" "1=Press ram closes on the operator hand"
  check_hazard_row 2 "0=01.2 - Shearing" "1=Die edges shear fingers at the feed"
  show_assessment "Calculation of Final HRN:"
  check_hazard_row 1 "0=01.1 - Crushing" "2=2.5 - Daily" "3=1 - Highly unlikely" "6=10 - " "7=1-Guards"
}

# The safety function with its required level and the guard it is made of, in the PL diagram's
# tree of the access point.
check_safety_function() {
  show_view "PL Diagram"
  click_on "access point A01 in the tree" '$1 == "cell" && $2 == "tree1140" && $8 == "A01 - Loading door"'
  # The tree opens the whole branch of the item chosen.
  keys asterisk
  local text
  for text in "01 - Guard door interlock" "PLr: d" "Interlocking movable guard"; do
    await "'$text' in the tree" "\$1 == \"cell\" && \$2 == \"tree1140\" && \$8 == \"$text\"" >/dev/null
  done
}

# Chooses an entry of the measures wizard's list and goes on.
pick_in_wizard() {
  click_on "'$1'" "win == \"active\" && \$1 == \"cell\" && \$2 == \"1062\" && \$8 == \"$1\""
  click_on "Next" "$(button "&Next >")"
  await_gone "'$1' in the wizard" "win == \"active\" && \$1 == \"cell\" && \$2 == \"1062\" && \$8 == \"$1\""
}

# Types the whole path into the file dialog of this title and accepts it.
name_file() {
  await_dialog "$1"
  await "the file name field" "$(control fileNameEdit) && \$8 == \"focus\"" >/dev/null
  keys ctrl+a
  type_text "$2"
  keys Return
  await_gone "the file dialog" "$(active_titled "$1")"
}

# The drawing has a background picture when its context menu offers to save one.
check_picture() {
  # shellcheck disable=SC2046  # a point is two numbers
  click_at $(drawing_point 0.05 0.05) 3
  await "a background to save" '$1 == "entry" && $3 == "enabled" && $8 == "Save background image..."' >/dev/null
  keys Escape
  await_gone "the context menu" '$1 == "entry" && $8 == "Save background image..."'
}

# The risk zones list holds the access point with its number of hazards.
check_access_point_list() {
  show_view "Risk Zones"
  await "access point A01" '$1 == "cell" && $2 == "1554" && $3 == "0,0" && $8 == "A01"' >/dev/null
  await "access point 'Loading door'" '$1 == "cell" && $2 == "1554" && $3 == "0,1" && $8 == "Loading door"' >/dev/null
  await "two hazards in A01" '$1 == "cell" && $2 == "1554" && $3 == "0,2" && $8 == "2"' >/dev/null
}

check_project_information() {
  show_view "General Info"
  local field
  for field in "1000:$project_name" "1002:$company" "1003:$responsible"; do
    await "'${field#*:}' in field ${field%%:*}" "\$1 == \"widget\" && \$3 == \"${field%%:*}\" && \$10 == \"${field#*:}\"" >/dev/null
  done
}

# File > Exit; the program must end by itself and report success. A project only looked at
# may still count as changed: its question is answered without saving.
quit_program() {
  activate_main
  menu_command "&File" "E&xit"
  local started=$SECONDS status=0 question="The project has been modified. Do you want to save the changes?"
  while program_running; do
    [ $((SECONDS - started)) -le "$patience" ] || fail "the program did not end"
    if ask 2>/dev/null | awk -F'\t' -v q="$question" '$3 == "qt_msgbox_label" && $10 == q { found = 1 } END { exit !found }'; then
      answer "$question" "&No"
    fi
    sleep 0.1
  done
  wait "$program_pid" || status=$?
  program_pid=
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# ---------------------------------------------------------------- a report of two access points

second_point="Unloading door"
second_hazard="Unloader arm strikes the operator"

# A second access point beside the first, with a work mode and a hazard of its own.
add_second_access_point() {
  show_view "Risk Zones"
  # shellcheck disable=SC2046  # a point is two numbers
  context_command $(drawing_point 0.2 0.2) "Draw zone" "Rectangle"
  await_gone "the context menu" '$1 == "entry" && $8 == "Rectangle"'
  # shellcheck disable=SC2046  # a point is two numbers
  click_at $(drawing_point 0.1 0.1)
  # shellcheck disable=SC2046  # a point is two numbers
  click_at $(drawing_point 0.3 0.35)
  await_dialog "Risks zone data"
  fill 1021 "$second_point"
  click_on "Ok" "$(button "&Ok")"
  await "access point '$second_point' listed" "\$1 == \"cell\" && \$2 == \"1554\" && \$8 == \"$second_point\"" >/dev/null
  show_view "Risk Assessment"
  choose 1036 "A02 - $second_point"
  choose 2115 "Calculation of Initial HRN:"
  click_on "Add work mode" "\$3 == \"1040\""
  await_dialog "Add work mode"
  click_on "Ok" "$(button "&Ok")"
  await "the work mode of A02" '$1 == "cell" && $2 == "1041" && $8 == "Automatic mode (normal production)"' >/dev/null
  add_hazard "01 - Crushing" "$second_hazard"
  score_hazard "1 - Monthly" "2 - Possible (but unusual)" "6 - Loss of one limb or eye, or serious illness (permanent)" \
    "1 - 1-2 persons" 12
}

# File > Generate report...: the options list both access points, all ticked; the row named by
# $3, if any, is unticked; the file dialog proposes the name $2 and the report goes to $1.
report_from_menu() {
  local file=$1 proposed=$2 untick=${3:-} row
  activate_main
  menu_command "&File" "&Generate report..."
  await_dialog "Report Options"
  for row in "A01 - Loading door" "A02 - $second_point"; do
    await "'$row' in the options" "win == \"active\" && \$1 == \"cell\" && \$2 == \"7440\" && \$8 == \"$row\"" >/dev/null
  done
  await "every access point ticked" "$(control 7439) && \$10 == \"All access points [x]\"" >/dev/null
  if [ -n "$untick" ]; then
    click_on "'$untick' in the options" "win == \"active\" && \$1 == \"cell\" && \$2 == \"7440\" && \$8 == \"$untick\""
    keys space
    await "'$untick' unticked" "$(control 7439) && \$10 == \"All access points [-]\"" >/dev/null
  fi
  click_on "Ok" "$(button "&Ok")"
  await_dialog "Save As"
  await "the proposed name '$proposed'" "$(control fileNameEdit) && \$10 == \"$proposed\"" >/dev/null
  name_file "Save As" "$file"
  answer "The report was written to '$file'." "OK"
}

# Each fact must be in the text on stdin, each fact after "--" must not.
expect_in_report() {
  local text fact present=1
  text=$(cat)
  for fact in "$@"; do
    [ "$fact" = "--" ] && { present=; continue; }
    if [ -n "$present" ]; then
      grep -qF -- "$fact" <<<"$text" || fail "the report does not name '$fact' (its text is in $artifacts)"
    else
      ! grep -qF -- "$fact" <<<"$text" || fail "the report names '$fact' (its text is in $artifacts)"
    fi
  done
}

# A report from the menu covers both access points, A01 with its two hazards and its two
# safety functions; one with A01 unticked covers A02 alone and says so on its first page.
report_two_access_points() {
  add_second_access_point
  local both="$work/both access points.rtf" part="$work/unloading door.rtf"
  report_from_menu "$both" "$project_name.rtf"
  pdf_text_of "$both" report-both.txt |
    expect_in_report "Loading door" "$second_point" "Press ram closes on the operator hand" "$second_hazard" \
      "$second_function" "A01 - Loading door 2 2" -- "Access points in this report"
  report_from_menu "$part" "${project_name}_A02.rtf" "A01 - Loading door"
  pdf_text_of "$part" report-part.txt |
    expect_in_report "Access points in this report: A02 of 2" "$second_point" "$second_hazard" \
      -- "Press ram closes on the operator hand" "Die edges shear fingers at the feed" "$second_function"
}

run_road() {
  step "start the X server"
  start_x
  prepare_home
  write_machine_picture "$work/machine.png"

  step "start the program and log on"
  start_and_log_on "$main_title"

  step "fill the project information"
  fill 1000 "$project_name"
  fill 1002 "$company"
  fill 1003 "$responsible"

  step "load the machine picture"
  show_view "Risk Zones"
  # shellcheck disable=SC2046  # a point is two numbers
  context_command $(drawing_point 0.5 0.5) "Load background image..."
  name_file "Open" "$work/machine.png"
  check_picture

  step "draw an access point"
  # shellcheck disable=SC2046  # a point is two numbers
  context_command $(drawing_point 0.5 0.5) "Draw zone" "Rectangle"
  await_gone "the context menu" '$1 == "entry" && $8 == "Rectangle"'
  # shellcheck disable=SC2046  # a point is two numbers
  click_at $(drawing_point 0.55 0.6)
  # shellcheck disable=SC2046  # a point is two numbers
  click_at $(drawing_point 0.75 0.85)
  await_dialog "Risks zone data"
  fill 1021 "Loading door"
  click_on "Ok" "$(button "&Ok")"
  await "access point 'Loading door' listed" '$1 == "cell" && $2 == "1554" && $8 == "Loading door"' >/dev/null

  step "add a work mode to the access point"
  show_view "Risk Assessment"
  await "access point A01 chosen" '$3 == "1036" && $10 == "A01 - Loading door"' >/dev/null
  click_on "Add work mode" "\$3 == \"1040\""
  await_dialog "Add work mode"
  click_on "Ok" "$(button "&Ok")"
  await "the work mode" '$1 == "cell" && $2 == "1041" && $8 == "Automatic mode (normal production)"' >/dev/null

  step "add and score a crushing hazard"
  add_hazard "01 - Crushing" "Press ram closes on the operator hand"
  score_hazard "2.5 - Daily" "5 - Even chance (could happen)" "4 - Break of a major bone or major illness (temporary)" \
    "1 - 1-2 persons" 50

  step "add and score a shearing hazard"
  add_hazard "02 - Shearing" "Die edges shear fingers at the feed"
  score_hazard "1 - Monthly" "2 - Possible (but unusual)" "6 - Loss of one limb or eye, or serious illness (permanent)" \
    "1 - 1-2 persons" 12
  check_access_point_list

  step "add a guard with a safety function and its required level"
  add_measure_with_safety_function
  check_hazards
  check_safety_function

  step "place and link devices on the layout"
  show_view "SRS Layout Matrix"
  check_page_fitted CMatrixView
  # The fitted page of the small machine picture holds three devices only with some overlap:
  # in its two upper corners and at its foot, each device's centre stays free to click.
  place_element Inputs "Emergency stop device" input 0.02 0.02
  place_element Logic "Safety relay" relay 0.98 0.02
  place_element Outputs "Contactor" output 0.5 0.98
  declare -gA layout_tags=()
  local kind
  for kind in input relay output; do
    layout_tags[$kind]=$(ask | awk -F'\t' -v kind="$kind" '$1 == "element" && $8 == kind { print $3; exit }')
  done
  show_error_log
  await "the warning of the output without function" "$(output_without_function "${layout_tags[output]}")" >/dev/null
  link_elements "${layout_tags[input]}" "${layout_tags[relay]}"
  link_elements "${layout_tags[relay]}" "${layout_tags[output]}" "Guard door interlock"
  await_gone "the warning of the output without function" "$(output_without_function "${layout_tags[output]}")"
  check_layout

  step "validate the input and the output"
  validate_devices

  step "design the safety function's PL"
  design_pl

  step "write the report and read it as PDF"
  write_report
  check_report

  step "serve a second safety function through the same output"
  add_second_function
  check_output_functions

  step "save the project"
  activate_main
  menu_command "&File" "Save &As..."
  name_file "Save As" "$project_file"
  await "the saved project's title" "\$2 == \"CMainFrame\" && \$10 == \"$saved_title\"" >/dev/null
  [ -s "$project_file" ] || fail "no project file '$project_file'"

  step "quit"
  quit_program

  step "restart and open the saved project"
  start_and_log_on "$main_title"
  activate_main
  menu_command "&File" "&Open..."
  name_file "Open" "$project_file"
  # The new project of the start counts as changed; nothing of it is kept.
  if await "the project open or a question" "\$2 == \"CMainFrame\" && \$10 == \"$saved_title\" || \$3 == \"qt_msgbox_label\"" |
    grep -q qt_msgbox_label; then
    answer "The project has been modified. Do you want to save the changes?" "&No"
  fi
  await "the opened project's title" "\$2 == \"CMainFrame\" && \$10 == \"$saved_title\"" >/dev/null

  step "find the project information again"
  check_project_information

  step "find the picture, the access point and its hazards again"
  check_access_point_list
  check_picture
  check_hazards

  step "find the safety function again"
  check_safety_function

  step "find the devices on the layout again"
  check_layout

  step "find the validation again"
  check_validation

  step "find the PL design again"
  check_pl_design

  step "find both safety functions of the output again"
  check_output_functions

  step "report two access points from the menu, then one"
  report_two_access_points
  # The window as the road leaves it, for a reader to look at.
  ask "shot $artifacts/road-end.png" >/dev/null

  step "quit"
  quit_program
  say "the main road passed"
}

run_road
