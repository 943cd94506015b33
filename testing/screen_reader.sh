# A real screen reader for the checks: Orca on the current display and
# session bus, its speech going through speech-dispatcher to a module that
# writes each utterance to a file instead of a sound card, in the order a
# listener would hear them. Sourced after scripts/display.sh; on a display
# with a bus (on_virtual_display --bus).
#   start_screen_reader DIR   Orca's home, settings and speech log in DIR
#   stop_screen_reader        ends it, and what it started
#   listen                    what is heard next counts from here
#   heard TEXT                whether TEXT was heard since listen (spaces and
#                             line breaks between utterances count as one)
#   expect NAME TEXT          fails, naming NAME, unless TEXT is heard soon
#                             after listen (after "$checking: " if set)
#   expect_once NAME TEXT PART  and, a while later, PART heard once only
#   hear_a_workout            from the hours: the workout of a shared
#                             scenario typed, its speeds heard as they are
#                             announced, in the Italian decimal comma; an "a"
#                             after the weight, before its results are
#                             announced, brings the report: $mistyped
#   hear_the_weights_results  the weight's results, announced once the report
#                             is dismissed, once, and nothing told before again
#   note_today, on_today      the day the program starts on, and the command
#                             prefix that starts it on ZENTREL_TODAY if set
#   hear_the_day_moved        from the weight: tabbed into the calendar, heard
#                             on today, in Italian ("domenica 3"), and moved
#                             by a week within the month
#   finish_hearing            at the end: the banner's instruction was heard
#                             once since heard_from (a line of the speech log:
#                             where the program last started)
#   press KEY...              keys as xdotool names them, as a user types
# With ZENTREL_SHOW_SPEECH set, finish_hearing prints all that was heard.
screen_reader_tools=(orca speech-dispatcher openbox setpriv)

start_screen_reader() {
  local dir=$1
  spoken=$dir/spoken
  mkdir -p "$dir/config/speech-dispatcher/modules" "$dir/home" "$dir/runtime"
  chmod 700 "$dir/runtime"
  cat >"$dir/config/speech-dispatcher/speechd.conf" <<CONF
AddModule "log" "sd_generic" "log.conf"
DefaultModule log
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
  # One line an utterance, as speech-dispatcher splits them.
  cat >"$dir/config/speech-dispatcher/modules/log.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' '\$DATA' >>$spoken"
GenericDelimiters ""
GenericLanguage "en" "en" "utf-8"
GenericLanguage "it" "it" "utf-8"
AddVoice "it" "MALE1" "it"
AddVoice "en" "MALE1" "en"
CONF
  : >"$spoken"
  export HOME=$dir/home XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/home XDG_RUNTIME_DIR=$dir/runtime
  # Orca, its speech and its window manager run under one process, which
  # cannot end before stop_screen_reader kills it, so that the number it is
  # killed by is still its own; they end with it, as their parent's death
  # signal says. Where it can, all of it runs in a process namespace of its
  # own (own_process_namespace), where Orca sees only its own processes
  # (Debian 13's refuses to start while any process of the user is named
  # orca, as another check's is on a busy machine) and which ends whole
  # with it.
  local alone
  own_process_namespace
  # Orca's own words in English, whatever language the program is given.
  tied "${alone[@]}" bash -c '
    dir=$1
    ends_with_me() { exec setpriv --pdeathsig KILL -- "$@"; }
    ends_with_me openbox >"$dir/openbox.log" 2>&1 &
    LANG=C.UTF-8 ends_with_me speech-dispatcher --run-single --timeout 0 >"$dir/speech-dispatcher.log" 2>&1 &
    LANG=C.UTF-8 LANGUAGE=en ends_with_me orca --debug-file="$dir/orca.log" >"$dir/orca.out" 2>&1 &
    exec sleep infinity' _ "$dir" &
  screen_reader=$!
  listen
  until_true -t 30 heard "Screen reader on" || fail "Orca did not start: $(tail -3 "$dir/orca.out")"
}

stop_screen_reader() {
  [ -n "${screen_reader:-}" ] || return 0
  kill -KILL "$screen_reader" 2>/dev/null || true
  wait "$screen_reader" 2>/dev/null || true
}

listen() { mark=$(wc -l <"$spoken"); }
# Debian 13's speech-dispatcher hands its modules Latin-1 whatever they ask
# for: what is heard and what is looked for are compared with each run of
# other than ASCII as one "?".
plain() { LC_ALL=C sed 's/[^[:print:][:space:]]\{1,\}/?/g' | tr -s ' \n' '  '; }
heard_since() { tail -n "+$((mark + 1))" "$spoken" | plain; }
heard() { heard_since | grep -qF -- "$(printf %s "$1" | plain)"; }
press() { xdotool key --delay 80 "$@"; }

expect() {
  until_true -t 20 heard "$2" ||
    fail "${checking:+$checking: }$1: not heard: '$2'; heard: '$(heard_since)'"
}
expect_once() {
  expect "$1" "$2"
  sleep 1 # for any later announcement: there is nothing else to wait for
  [ "$(heard_since | grep -oF -- "$(printf %s "$3" | plain)" | wc -l)" -eq 1 ] ||
    fail "${checking:+$checking: }$1: heard more than once: '$(heard_since)'"
}

# The workout heard: what a shared scenario types and shows, in Italian.
heard_workout="an hour for 12 km and 70 kg: the m/s a recurring decimal"
workout() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/expected.py" "$heard_workout" "$@" --decimal ,; }

hear_the_weights_results() {
  local fat calories
  fat=$(workout texts etGrassi) calories=$(workout texts etCal)
  expect_once "fat and calories, after the report" "Grassi gr. $fat. Calorie $calories" "Grassi"
  ! heard "Km/h" || fail "${checking:+$checking: }the speeds, heard again after the report: '$(heard_since)'"
}

# The day the program starts on, noted just before it starts; it reads the
# clock once, then. With ZENTREL_TODAY (YYYY-MM-DD) set, the program's clock
# alone is faked to start at that day's noon (on_today), so that any day's
# month can be heard; otherwise it is the real one, and across a midnight the
# program may be a day ahead of the note.
note_today() {
  if [ -n "${ZENTREL_TODAY:-}" ]; then
    today=$ZENTREL_TODAY
  else
    today=$(date +%F)
  fi
}
# What runs the program on that day: "${on_today[@]}" COMMAND..., with the
# library that fakes its clock (a check of the program needs it; the page's
# has a clock of its own, and may have no such library).
faked_clock_library=/usr/lib/*/faketime/libfaketimeMT.so.1
on_today=()
if [ -n "${ZENTREL_TODAY:-}" ]; then
  on_today=(env LD_PRELOAD="$(compgen -G "$faked_clock_library" || :)"
    FAKETIME="@$ZENTREL_TODAY 12:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1)
fi

# A day as Orca reads a calendar's cell, in Italian: "domenica 3".
spoken_day() {
  local weekdays=(domenica lunedì martedì mercoledì giovedì venerdì sabato)
  echo "${weekdays[$(date -d "$1" +%w)]} $(date -d "$1" +%-d)"
}

# From the weight: tabbed into the calendar, heard on today, and moved by a
# week, which keeps the weekday: to the next where the month has it, else
# to the last. Every month has four weeks from its 1st.
hear_the_day_moved() {
  local day=$today next move
  listen
  press Tab Tab
  if [ -z "${ZENTREL_TODAY:-}" ] && [ "$(date +%F)" != "$today" ]; then
    until_true -t 20 heard "$(spoken_day "$today")" || day=$(date +%F)
  fi
  expect "tabbing into the calendar, on today" "$(spoken_day "$day")"
  next=$(date -d "$day +7 days" +%F) move=Down
  [ "${next:0:7}" = "${day:0:7}" ] || next=$(date -d "$day -7 days" +%F) move=Up
  listen
  press "$move"
  expect "a move of the day by a week" "$(spoken_day "$next")"
}

# What was heard since a program or a page was last started afresh.
heard_from=0
finish_hearing() {
  [ "$(tail -n "+$((heard_from + 1))" "$spoken" | plain | grep -oF 'Inserire i Km percorsi' | wc -l)" -eq 1 ] ||
    fail "${checking:+$checking: }the instruction was heard more than once"
  [ -z "${ZENTREL_SHOW_SPEECH:-}" ] || plain <"$spoken"
}

hear_a_workout() {
  local hours distance weight speed mtsec
  hours=$(workout typed etOre) distance=$(workout typed etKm) weight=$(workout typed etPeso)
  # The km/h as its tooltip has it, the pace on a line of its own.
  speed=$(workout tooltips etKmh | sed -z 's/\n$//; s/\n/, /g') mtsec=$(workout texts etMtsec)
  listen
  xdotool type --delay 150 "$hours"
  press Tab Tab Tab
  expect "tabbing to the distance" "Km percorsi"
  listen
  xdotool type --delay 250 "$distance" # slower than a screen reader merges events, faster than a pause
  expect_once "a change of the speeds, announced once the typing paused" "Km/h $speed. mt/sec $mtsec" "Km/h"
  listen
  press Tab
  mistyped=${weight}a
  xdotool type --delay 150 "$mistyped" # the fault before the typing pauses
}
