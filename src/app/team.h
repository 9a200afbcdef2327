// A team's picks together: the tally of several reviewers' logs as a table, their merge into one log, and
// one log's variants listed for scripts. Each writes what it answers to `out` and any problem as one line
// on stderr, and returns the program's exit status.
#pragma once

#include <stdio.h>

#include "app/options.h"
#include "catalogue/tally.h"

// Reads the logs of --tally into T (for --list SET LOG, its one log), and but for a list of kept, rejected or noted
// variants the seen file beside each (ReadTallySeen: which rejections were cast on an earlier drawing; one there that
// cannot be read is refused as a notes file is). 0, or after one line on stderr naming the log: 1 when it is missing, not a
// regular file (a FIFO, a device), unreadable or a directory without a log, 2 when the same log is given twice.
int ReadTeamLogs(const Options &opt, Tally *T);

// Reads the notes file beside each of T's logs into N (none there: no notes). 0, or 1 after one line on stderr
// naming a notes file that is there but not a regular file, cannot be read, or is saved as UTF-16.
int ReadTeamNotes(const Tally &T, TallyNotes *N);

// The tally as a table, one line per variant rejected by anyone, most rejected first (then skin, then slot):
// "count/reviewers  skin slot  family label", then the reviewers who rejected it. A rejection cast on an earlier
// drawing than this build's is counted apart: not in the row's count nor among its names, but on an indented
// "who: rejected, on an earlier drawing" line after it. With `notes`, each reviewer's
// note on a variant follows its row as an indented "who: text" line (escaped as the notes file writes it), and
// the variants nobody rejected but somebody noted follow the others with a "0/N" row each.
void WriteTallyTable(FILE *out, const Tally &T, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                     const TallyNotes *notes = nullptr);

// Writes the log of the variants `rule` keeps to outPath (a directory: its bad_skins.txt) as the picker saves
// its own, and says so on `out`; then, when some log has a seen file or one sits there, the seen file beside it
// (for each variant the fingerprint of the newest look at it, other kinds' sections from the newest seen file
// that has them), and a line that says so. Refused with status 2 when it is one of the tally's logs, 1 when a running
// picker holds it, the notes file beside it is there but cannot be read or replaced, or it cannot be written.
int WriteMergedLog(FILE *out, const Tally &T, MergeRule rule, const char *outPath,
                   const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS]);

// After a merge written to outPath: the merged notes (JoinNotes, for every variant some reviewer noted) in the
// notes file beside it, as the picker saves its own (the notes there replaced, its other lines kept), read back
// and checked, and a line on `out` that says so. Nothing when nobody noted anything and no notes file sits there.
// 0, or 1 after one line on stderr when it cannot be read, written, or does not read back as written.
int WriteMergedNotes(FILE *out, const Tally &T, const TallyNotes &notes, const char *outPath);

// Every text these print (names, labels, reviewers, notes, paths) is escaped as EscapeForTerminal does, so each
// row stays one line of its columns and nothing reaches a terminal raw.

// The variants of `table` that `flags` keeps or rejects, in catalogue order: "skin\tslot\tfamily\tlabel".
void WriteVariantList(FILE *out, SheetSet which, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                      const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS]);

// --list changed [LOG]: the variants of `table` whose drawing differs from what the reviewer of LOG (or of the log
// here) last saw, by the seen file beside it, in catalogue order: "skin\tslot\tfamily\tlabel". 0, or after one
// line on stderr 1 (2) when the log or its seen file cannot be read, as ReadTeamLogs.
int WriteChangedList(FILE *out, const Options &opt, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS], Tally *T);

// The variants of `table` with a note in `notes`, in catalogue order: "skin\tslot\tfamily\tlabel\tnote", the note
// escaped as the notes file writes it (so a tab in it never starts a column), its other control characters too.
void WriteNoteList(FILE *out, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS], const Notes &notes);
