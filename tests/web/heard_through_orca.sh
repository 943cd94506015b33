#!/usr/bin/env bash
# The page heard through a real screen reader (Orca) in a browser, as a
# runner who cannot see the screen uses it: the window's instruction and title,
# a workout typed and its results announced (only the latest when the typing
# is fast), a fault reported with its message and dismissed back into focus
# mode and the results held back under it heard after it, the day moved in the calendar, and the link reached. The browser's
# language is Italian. Each check names what was not heard.
# Usage: heard_through_orca.sh chromium|firefox PAGE_DIR
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/display.sh"
source "$here/../../testing/screen_reader.sh"
engine=$1 checking=$1
case $engine in
  chromium) browser=chromium ;;
  firefox) browser=firefox-esr ;;
  *) fail "no engine $engine" ;;
esac
needs Xvfb xauth dbus-run-session xdotool node "$browser" "${screen_reader_tools[@]}"
on_virtual_display --bus "$@"
page=$(realpath "$2")

scratch_folder work
trap stop_screen_reader EXIT
start_screen_reader "$work"
# Served as the page's own tests serve it: on ZENTREL_TODAY, if set, with a
# script of the test's own before the page's, which moves the page's clock
# to that day.
note_today
tied node "$top/testing/web/serve_folder.mjs" "$page" ${ZENTREL_TODAY:-} >"$work/server" 2>&1 &
until_true grep -q '^http' "$work/server" || fail "the page is not served: $(cat "$work/server")"
address=$(head -1 "$work/server")

export LANG=it_IT.UTF-8 LANGUAGE=it
# The browser, on the page, in a profile of its own: under a process that
# cannot end before close_page kills it (or the check ends), and ends with it.
open_page() {
  local profile=$work/profile-$1
  case $engine in
    chromium)
      local sandbox=()
      [ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)
      # Its language for the page, navigator.language, is its first accepted one.
      mkdir -p "$profile/Default"
      echo '{"intl": {"accept_languages": "it"}}' >"$profile/Default/Preferences"
      (
        tied chromium "${sandbox[@]}" --force-renderer-accessibility --user-data-dir="$profile" \
          --no-first-run --disable-gpu --window-size=700,600 --app="$address" >"$work/browser.log" 2>&1 &
        tied sleep infinity
      ) &
      ;;
    firefox)
      # Its New Tab, made ready in the background, took Orca into browse mode
      # when it loaded late on a busy machine, and keys typed meanwhile went to
      # Orca: a digit as a move to a heading, a Tab as a move in the document.
      mkdir "$profile"
      cat >"$profile/user.js" <<'PREFS'
user_pref("intl.accept_languages", "it");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.newtab.preload", false);
PREFS
      (
        tied firefox-esr --new-instance --profile "$profile" --width 700 --height 600 "$address" \
          >"$work/browser.log" 2>&1 &
        tied sleep infinity
      ) &
      ;;
  esac
  browser=$!
}
close_page() { kill "$browser" && wait "$browser" || true; }

# Orca 43 now and then takes a page's load out of order on a busy machine:
# told that the document is busy after it was told it had loaded, it waits
# for a load that never comes, and passes over all the page says from then
# on. Its log shows it; the browser's start is then tried once more.
busy_changes() { grep -c "$1 object:state-changed:busy \[document web" "$work/orca.log"; }
all_busy_changes_handled() { [ "$(busy_changes Dequeued)" -ge "$(busy_changes Queueing)" ]; }
load_seen_in_order() {
  until_true -t 20 all_busy_changes_handled || return 0 # nothing to judge by
  grep "Dequeued object:state-changed:busy \[document web" "$work/orca.log" | tail -1 | grep -qF '(0,0,0)'
}
for attempt in 1 2; do
  listen
  heard_from=$mark
  open_page "$attempt"
  expect "the focus in the hours, with the instruction" "Ore entry"
  expect "the instruction, with the window" "Inserire i Km percorsi ed il tempo trascorso"
  load_seen_in_order && break
  [ "$attempt" -eq 1 ] || fail "Orca took the page's load out of order, twice"
  echo "Orca took the page's load out of order: the browser is started once more"
  close_page
done
# The window's name, as a runner asks for it: on a busy machine Orca may
# meet the browser's window before the page has named it.
listen
press Insert+KP_Enter
expect "the window's title" "Zentrel v1.0"

hear_a_workout
expect "the report, its caption and message" "Zentrel '$mistyped' is not a valid floating point value."
listen
press Return
expect "the focus back after the report" "Peso Kg entry $mistyped"
expect "typing again after the report" "Focus mode"
hear_the_weights_results

hear_the_day_moved

listen
press Insert+a k # browse mode; the next link
expect "the link" "www.zentrel.it link"

finish_hearing
echo "$checking: 1 passed, 0 failed"
