#!/usr/bin/env bash
# `make sweep`: the whole menu sweep in the release build with tests
# (SWEEP_DIR, default build/sweep), its tests spread over JOBS cores (default
# every processor), then the check that every entry of the sweep's lists was
# met by a state that needs it. The states that open otherwise are gathered
# in <SWEEP_DIR>/sweep-findings.txt (object, item, variant, what differed);
# at the end it prints how long each step took. Its states: every item by
# itself, with its dialog's numbers changed in turn and confirmed by OK and
# by Create, with Option held, with one of the other held keys (Shift,
# Control, Command and their chords with Option, each also held at the
# object's choice), followed by the next item, and the object dragged
# (plain and holding each of those key sets) and thrown before its save.
# The doors of every dialog an item shows, found by choosing every item:
# each number input typed at its lowest and at its highest value and saved
# and opened (ORLANVIS_SWEEP_BOUNDS=one: one of them an object, in turn over
# the inputs and the objects, should the whole product outgrow the sweep's
# time), and one past each bound and a
# formula without a value in each formula field refused at the field with
# nothing changed. The check after it also sees every item taken by itself
# and every key and drag taken on every object. What the sweep met is
# counted at the end (objects, menu leaves, dialogs, fields, bounds typed,
# formulas typed, key sets held, drags). The sweep from the
# first, a middle and the last-but-one object of each object menu to the
# next after every item runs beside it, with its check against the bare
# object choice, and the walk of every object menu that refuses a formula
# without a value in every formula dialog it finds; and every object of every
# object menu dragged with Option held (alone, with Shift, with Control, with
# Command), the view it leaves saved and opened in a new process; the walk
# of every object's Action and Settings menus that types a formula without a
# value into every formula field their dialogs show; and the stop table,
# a test an object: every command that runs until stopped, after every
# Action item of its object, stopped by one stop key (the keys in turn, so
# that each meets every category) and the picture left compared with the
# same state drawn whole.
set -u
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
dir="${SWEEP_DIR:-build/sweep}"
record="$(realpath -m "$dir/sweep-record")"
rm -rf "$record"
mkdir -p "$record"
start=$(date +%s)
# A test of the sweep is one object's variant of its states in two
# processes; none is timed before its first run, so each is assumed to take
# about what one takes, which keeps the shards small and the cores busy. A
# failed test is a finding, not run again.
ORLANVIS_SWEEP=full ORLANVIS_SWEEP_RECORD="$record" python3 scripts/run-tests.py --build-dir "$dir" \
  --jobs "$jobs" --filter '^(Objects/MenuSweep|FirstToNext/NextObjectSweep|BareChoices/BareObjectChoice|ObjectMenus/FormulasWithoutAValue|KeyedDrags/OptionDrags|ObjectActionAndSettingsMenus/FormulasOfTheActionAndSettingsMenus|LongCommands/StopKeysOfLongCommands)\.' --timeout 900 --estimate 15 --no-retry --summary "$dir/sweep-summary.txt"
status=$?
swept=$(($(date +%s) - start))
ORLANVIS_SWEEP=check ORLANVIS_SWEEP_RECORD="$record" python3 scripts/run-tests.py --build-dir "$dir" --jobs 1 \
  --filter '^MenuSweepList\.EveryEntryIsMetByTheFullSweep$'
check=$?
cat "$record"/*.txt 2>/dev/null | sed -n 's/^finding\t//p' | sort >"$dir/sweep-findings.txt"
# An entry of a table of accepted differences that no test of the sweep
# needed is stale: it fails the sweep, so that it leaves its table.
stale=$(cat "$record"/*.txt 2>/dev/null |
  awk -F'\t' '$1 == "entry" { n[$2] += $3 } END { for (k in n) if (n[k] == 0) print "    " k }' | sort)
echo
echo "== make sweep: $(grep -c . "$dir/sweep-findings.txt") states found opening otherwise or being mended" \
  "(listed in $dir/sweep-findings.txt)"
echo "  met (summed over the tests):"
cat "$record"/*.txt 2>/dev/null |
  awk -F'\t' '$1 == "count" { n[$2] += $3 } END { for (k in n) printf "    %-34s %d\n", k, n[k] }' | sort
if [ -n "$stale" ]; then
  echo "  entries no test needed (remove them from their table):"
  echo "$stale"
fi
echo "  sweep     ${swept} s on ${jobs} jobs"
echo "  total     $(($(date +%s) - start)) s"
if [ "$status" -ne 0 ] || [ "$check" -ne 0 ] || [ -n "$stale" ]; then
  echo "make sweep: failed"
  exit 1
fi
