# A real screen reader for the checks: Orca on the current display and
# session bus, its speech going through speech-dispatcher to a module that
# writes each utterance to a file instead of a sound card, in the order a
# listener would hear them. Sourced after scripts/display.sh; on a display
# with a bus (on_virtual_display --bus).
#   start_screen_reader DIR   Orca's home, settings and speech log in DIR
#   listen                    what is heard next counts from here
#   heard TEXT                whether TEXT was heard since listen (spaces and
#                             line breaks between utterances count as one)
#   times_heard TEXT          how often TEXT was heard in the whole run
#   press KEY...              keys as xdotool names them, as a user types
screen_reader_tools=(orca speech-dispatcher openbox)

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
GenericLanguage "it" "it" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "it" "MALE1" "it"
AddVoice "en" "MALE1" "en"
CONF
  : >"$spoken"
  export HOME=$dir/home XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/home XDG_RUNTIME_DIR=$dir/runtime
  openbox >"$dir/openbox.log" 2>&1 &
  screen_reader_pids=$!
  speech-dispatcher --run-single --timeout 0 >"$dir/speech-dispatcher.log" 2>&1 &
  screen_reader_pids+=" $!"
  # Orca's own words in English, whatever language the program is given.
  LANG=C.UTF-8 LANGUAGE=en orca --debug-file="$dir/orca.log" >"$dir/orca.out" 2>&1 &
  screen_reader_pids+=" $!"
  listen
  until_true -t 30 heard "Screen reader on" || fail "Orca did not start: $(tail -3 "$dir/orca.out")"
}

listen() { mark=$(wc -l <"$spoken"); }
heard_since() { tail -n "+$((mark + 1))" "$spoken" | tr -s ' \n' '  '; }
heard() { heard_since | grep -qF -- "$1"; }
times_heard() { tr -s ' \n' '  ' <"$spoken" | grep -oF -- "$1" | wc -l; }
press() { xdotool key --delay 80 "$@"; }
