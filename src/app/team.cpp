#include "app/team.h"

#include <string.h>

#include "catalogue/rejection_log.h"
#include "catalogue/terminal_text.h"
#include "platform/platform.h"

// ---------------------------------------------------------------------------------------------------------
// Reading the logs
// ---------------------------------------------------------------------------------------------------------

// A path, name or label as printed (EscapeForTerminal), in a buffer of its own for each of up to four at once.
static const char *Shown(const char *text) {
    static char buf[4][TALLY_PATH_SIZE * 4];
    static int next = 0;
    next = (next + 1) % 4;
    EscapeForTerminal(text, buf[next], sizeof buf[next]);
    return buf[next];
}

// One line on stderr for a file beside a log (`what`: "notes", said as plural, or "seen file") that is there but
// must not be read or replaced: 1; 0 for OPEN_DONE and OPEN_MISSING.
static int RefuseBeside(OpenResult r, const char *path, const char *what, bool plural) {
    switch (r) {
    case OPEN_DONE: case OPEN_MISSING: return 0;
    case OPEN_NOT_REGULAR:
        fprintf(stderr, "skin_picker: cannot read the %s '%s': it is not a regular file (a folder, a FIFO or a "
                        "device)\n", what, Shown(path));
        break;
    case OPEN_FAILED:
        fprintf(stderr, "skin_picker: cannot read the %s '%s' (no permission, or a read error)\n", what, Shown(path));
        break;
    case OPEN_UTF16:
        fprintf(stderr, "skin_picker: the %s '%s' %s saved as UTF-16; save %s as UTF-8 and run again\n", what,
                Shown(path), plural ? "are" : "is", plural ? "them" : "it");
        break;
    }
    return 1;
}

static int RefuseNotes(OpenResult r, const char *path) { return RefuseBeside(r, path, "notes", true); }
static int RefuseSeen(OpenResult r, const char *path) { return RefuseBeside(r, path, "seen file", false); }

// The OpenResult a problem of a file beside a log stands for.
static OpenResult OpenProblem(TallyProblem p) {
    return p == TallyProblem::NotRegular ? OPEN_NOT_REGULAR : p == TallyProblem::Utf16 ? OPEN_UTF16 : OPEN_FAILED;
}

// Reads the seen file beside each of T's logs, and which of their rejections were cast on an earlier drawing
// than this build's. 0, or 1 after one line on stderr, as ReadTeamNotes.
static int ReadTeamSeen(Tally *T) {
    static Fingerprint now[SKIN_COUNT][VARIANT_SLOTS];
    FingerprintTable(fns, now);
    int which = -1;
    const TallyProblem p = ReadTallySeen(T, now, &which);
    if (p == TallyProblem::None) return 0;
    char path[TALLY_SEEN_PATH_SIZE] = "";
    if (p == TallyProblem::TooLong || !SeenPathOf(T->path[which], path, sizeof path)) {
        fprintf(stderr, "skin_picker: cannot read the seen file beside '%s': the name is too long\n",
                Shown(T->path[which]));
        return 1;
    }
    return RefuseSeen(OpenProblem(p), path);
}

int ReadTeamLogs(const Options &opt, Tally *T) {
    // A list of one log reads it as a tally reads each of its own.
    const bool one = opt.task == Task::List;
    const char *const *logs = one ? &opt.listLog : opt.logs;
    int which = -1, other = -1;
    const TallyProblem p = ReadTally(logs, one ? 1 : opt.logCount, T, &which, &other);
    const char *log = which >= 0 ? Shown(logs[which]) : "";
    const char *path = which >= 0 ? Shown(T->path[which]) : "";
    switch (p) {
    case TallyProblem::None:
        // A list of kept, rejected or noted variants looks at the log alone.
        return one && !opt.listChanged ? 0 : ReadTeamSeen(T);
    case TallyProblem::Missing:
        fprintf(stderr, "skin_picker: no log at '%s': no such file or directory\n", log);
        break;
    case TallyProblem::NoLogInDir:
        fprintf(stderr, "skin_picker: no log in '%s': it holds no %s\n", log, kLogName);
        break;
    case TallyProblem::Unreadable:
        fprintf(stderr, "skin_picker: cannot read the log '%s'\n", path);
        break;
    case TallyProblem::NotRegular:
        fprintf(stderr, "skin_picker: cannot read the log '%s': it is not a regular file (a folder, a FIFO or a "
                        "device)\n", path);
        break;
    case TallyProblem::Utf16:
        fprintf(stderr, "skin_picker: the log '%s' is saved as UTF-16; save it as UTF-8 and run again\n", path);
        break;
    case TallyProblem::TooLong:
        fprintf(stderr, "skin_picker: cannot read the log '%s': the name is too long\n", log);
        break;
    case TallyProblem::SameLog:
        fprintf(stderr, "skin_picker: '%s' and '%s' are the same log; give each reviewer's log once (see skin_picker "
                        "--help)\n", Shown(logs[other]), log);
        return 2;
    }
    return 1;
}

int ReadTeamNotes(const Tally &T, TallyNotes *N) {
    int which = -1;
    const TallyProblem p = ReadTallyNotes(T, N, &which);
    if (p == TallyProblem::None) return 0;
    char path[TALLY_NOTES_PATH_SIZE] = "";
    if (p == TallyProblem::TooLong || !NotesPathOf(T.path[which], path, sizeof path)) {
        fprintf(stderr, "skin_picker: cannot read the notes beside '%s': the name is too long\n", Shown(T.path[which]));
        return 1;
    }
    return RefuseNotes(OpenProblem(p), path);
}

// ---------------------------------------------------------------------------------------------------------
// The table
// ---------------------------------------------------------------------------------------------------------

static int Max(int a, int b) { return a > b ? a : b; }

// A note as printed: escaped as the notes file writes it, then as every printed text (so `\x1b` in the output
// is an escape character in the note, while a note that says \x1b prints `\\x1b`).
static const char *ShownNote(const char *note) {
    static char escaped[2 * NOTE_MAX + 1], shown[8 * NOTE_MAX + 1];
    EscapeNote(note, escaped, sizeof escaped);
    EscapeForTerminal(escaped, shown, sizeof shown);
    return shown;
}

// Each reviewer's note on [s][v], one indented "who: text" line each.
static void WriteNoteLines(FILE *out, const Tally &T, const TallyNotes &notes, int s, int v, int indent) {
    for (int i = 0; i < T.logs; i++) {
        if (!HasNote(notes.log[i], s, v)) continue;
        fprintf(out, "%*s%s: %s\n", indent, "", Shown(T.reviewer[i]), ShownNote(notes.log[i].text[s][v]));
    }
}

void WriteTallyTable(FILE *out, const Tally &T, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                     const TallyNotes *notes) {
    static int order[SKIN_COUNT * VARIANT_SLOTS][2];
    int n = TallyOrder(T, table, order);
    const int rejectedRows = n;
    if (notes) n += NotedOnlyOrder(T, *notes, table, order + n);  // noted, rejected by nobody: after the others
    const int countW = snprintf(nullptr, 0, "%d/%d", T.logs, T.logs);

    // The reviewers start in one column for every line: 27 past the count ("3/4  2 6  " and twenty for the
    // family and label), further when a family and label need it.
    static char line[SKIN_COUNT * VARIANT_SLOTS][320];
    int column = countW + 27;
    for (int k = 0; k < n; k++) {
        const int s = order[k][0], v = order[k][1];
        char count[24];
        snprintf(count, sizeof count, "%d/%d", T.count[s][v] - T.earlierCount[s][v], T.logs);
        const int len = snprintf(line[k], sizeof line[k], "%*s  %d %d  %s %s", countW, count, s, v,
                                 Shown(skinMeta[s].name), Shown(varMeta[s][v].label));
        column = Max(column, len + 2);
    }
    for (int k = 0; k < n; k++) {
        const int s = order[k][0], v = order[k][1];
        // A row of rejections cast only on an earlier drawing, like a noted-only row, names no one.
        const bool names = k < rejectedRows && T.count[s][v] > T.earlierCount[s][v];
        fprintf(out, "%-*s", names ? column : 0, line[k]);
        bool first = true;
        for (int i = 0; i < T.logs; i++) {
            if (!T.rejected[i][s][v] || T.earlier[i][s][v]) continue;
            fprintf(out, "%s%s", first ? "" : " ", Shown(T.reviewer[i]));
            first = false;
        }
        fputc('\n', out);
        for (int i = 0; i < T.logs; i++)
            if (T.earlier[i][s][v])
                fprintf(out, "%*s%s: rejected, on an earlier drawing\n", countW + 2, "", Shown(T.reviewer[i]));
        if (notes) WriteNoteLines(out, T, *notes, s, v, countW + 2);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The merged log
// ---------------------------------------------------------------------------------------------------------

// One line on stderr for a save of the merge's that failed: "skin_picker: ", `what`, then why (DescribeSaveFailure,
// cut to cap - 1 bytes); 1.
static int SaveFailed(SaveResult saved, const char *path, const char *what, size_t cap) {
    static char why[TALLY_SEEN_PATH_SIZE * 8 + 160];
    DescribeSaveFailure(saved, Shown(path), why, cap < sizeof why ? cap : sizeof why);
    fprintf(stderr, "skin_picker: %s%s\n", what, why);
    return 1;
}

// After the merged log: the seen file beside it, holding for each variant what the newest look at it saw, and a
// line that says so. Nothing when no log has a seen file and none sits there (`there`). 0, or 1 after one line
// on stderr.
static int WriteMergedSeen(FILE *out, const Tally &T, const char *path, bool there) {
    bool any = there;
    for (int i = 0; i < T.logs; i++) any = any || T.seenTime[i] != 0;
    if (!any) return 0;
    static Seen merged;
    const int others = MergeSeen(T, &merged);
    char othersFrom[TALLY_SEEN_PATH_SIZE];
    const bool copy = others >= 0 && SeenPathOf(T.path[others], othersFrom, sizeof othersFrom);
    const SaveResult saved = SaveMergedSeenFile(path, merged, copy ? othersFrom : nullptr);
    if (saved != SAVE_DONE) return SaveFailed(saved, path, "the merged seen file: ", TALLY_SEEN_PATH_SIZE * 8 + 160);
    int n = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) n += merged.print[s][v] != 0;
    fprintf(out, "%s: the drawings last seen of %d variant%s\n", Shown(path), n, n == 1 ? "" : "s");
    return 0;
}

// What a rule keeps, for the line that says what was written.
static const char *RuleText(MergeRule rule) {
    switch (rule) {
    case MergeRule::Any: return "by at least one";
    case MergeRule::Majority: return "by more than half";
    case MergeRule::All: break;
    }
    return "by every one";
}

int WriteMergedLog(FILE *out, const Tally &T, MergeRule rule, const char *outPath,
                   const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS]) {
    char target[TALLY_PATH_SIZE];
    bool dir = false;
    if (!LogPathOf(outPath, target, sizeof target, &dir)) {
        fprintf(stderr, "skin_picker: cannot write '%s': the name is too long\n", Shown(outPath));
        return 1;
    }
    for (int i = 0; i < T.logs; i++)
        if (PlatformSameFile(target, T.path[i])) {
            fprintf(stderr, "skin_picker: --out '%s' is one of the logs being merged; write the merge elsewhere (see "
                            "skin_picker --help)\n", Shown(target));
            return 2;
        }
    // A picker running on that log would write its own picks over the merge at its next click: refused. Held
    // from here on, no picker starts on it before the merge is in place.
    char lock[TALLY_PATH_SIZE + 8];
    long holder = 0;
    snprintf(lock, sizeof lock, "%s.lock", target);
    if (IsPickerLog(target) && PlatformHoldFile(lock, &holder) == HOLD_BUSY) {
        char who[48] = "a running picker";
        if (holder > 0) snprintf(who, sizeof who, "a running picker (process %ld)", holder);
        fprintf(stderr, "skin_picker: %s keeps its picks in '%s' and would overwrite the merge; close it first\n",
                who, Shown(target));
        return 1;
    }
    // The notes file beside it is written after the log: one there that must not be read or replaced (a FIFO, a
    // file that cannot be read) stops the merge before anything is written.
    char notesPath[TALLY_NOTES_PATH_SIZE];
    static Notes there;
    if (NotesPathOf(target, notesPath, sizeof notesPath) &&
        RefuseNotes(ReadNotesFile(notesPath, &there).result, notesPath))
        return 1;

    // So is a seen file there that must not be read or replaced.
    char seenPath[TALLY_SEEN_PATH_SIZE];
    static Seen seenThere;
    const bool seenNamed = SeenPathOf(target, seenPath, sizeof seenPath);
    const OpenResult seenFound = seenNamed ? ReadSeenFile(seenPath, &seenThere).result : OPEN_MISSING;
    if (RefuseSeen(seenFound, seenPath)) return 1;

    static unsigned char flags[SKIN_COUNT][VARIANT_SLOTS];
    MergeTally(T, rule, flags);
    const SaveResult saved = SaveLogFile(target, flags);
    if (saved != SAVE_DONE) return SaveFailed(saved, target, "", TALLY_PATH_SIZE * 2 + 128);
    int variants = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) variants += table[s][v] && flags[s][v];
    fprintf(out, "%s: %d variant%s rejected %s of %d reviewers\n", Shown(target), variants, variants == 1 ? "" : "s",
            RuleText(rule), T.logs);
    return seenNamed ? WriteMergedSeen(out, T, seenPath, seenFound != OPEN_MISSING) : 0;
}

// ---------------------------------------------------------------------------------------------------------
// The list
// ---------------------------------------------------------------------------------------------------------

// One variant's row of a list: "skin\tslot\tfamily\tlabel", without its line's end.
static void WriteVariantRow(FILE *out, int s, int v) {
    fprintf(out, "%d\t%d\t%s\t%s", s, v, Shown(skinMeta[s].name), Shown(varMeta[s][v].label));
}

void WriteVariantList(FILE *out, SheetSet which, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                      const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS]) {
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++)
            if (table[s][v] && InSheetSet(which, flags[s][v])) {
                WriteVariantRow(out, s, v);
                fputc('\n', out);
            }
}

int WriteChangedList(FILE *out, const Options &opt, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS], Tally *T) {
    static Seen own;
    const Seen *seenBy = &own;
    if (opt.listLog) {
        const int status = ReadTeamLogs(opt, T);
        if (status != 0) return status;
        seenBy = &T->seen[0];
    } else if (RefuseSeen(ReadSeenFile(kSeenName, &own).result, kSeenName)) {
        return 1;
    }
    static Fingerprint now[SKIN_COUNT][VARIANT_SLOTS];
    FingerprintTable(table, now);
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            const Fingerprint was = seenBy->print[s][v];
            if (!table[s][v] || was == 0 || now[s][v] == 0 || was == now[s][v]) continue;
            WriteVariantRow(out, s, v);
            fputc('\n', out);
        }
    return 0;
}

void WriteNoteList(FILE *out, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS], const Notes &notes) {
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (!table[s][v] || !HasNote(notes, s, v)) continue;
            WriteVariantRow(out, s, v);
            fprintf(out, "\t%s\n", ShownNote(notes.text[s][v]));
        }
}

// ---------------------------------------------------------------------------------------------------------
// The merged notes
// ---------------------------------------------------------------------------------------------------------

int WriteMergedNotes(FILE *out, const Tally &T, const TallyNotes &notes, const char *outPath) {
    char target[TALLY_PATH_SIZE], path[TALLY_NOTES_PATH_SIZE];
    bool dir = false;
    if (!LogPathOf(outPath, target, sizeof target, &dir) || !NotesPathOf(target, path, sizeof path)) {
        fprintf(stderr, "skin_picker: cannot write the notes beside '%s': the name is too long\n", Shown(outPath));
        return 1;
    }
    // What is there now: its notes are the ones the merge replaces, every other line of it is kept.
    static Notes there;
    const OpenResult found = ReadNotesFile(path, &there).result;
    if (RefuseNotes(found, path)) return 1;
    if (!notes.any && found == OPEN_MISSING) return 0;

    static Notes merged, check;
    memset(&merged, 0, sizeof merged);
    int noted = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++)
            if (JoinNotes(T, notes, s, v, merged.text[s][v], sizeof merged.text[s][v])) noted++;
    const SaveResult saved = SaveNotesFile(path, merged, there);
    if (saved != SAVE_DONE) return SaveFailed(saved, path, "the merged notes: ", TALLY_NOTES_PATH_SIZE * 8 + 160);
    // Read back as the picker will read it: every joined note must be there as meant.
    bool same = ReadNotesFile(path, &check).result == OPEN_DONE;
    for (int s = 0; s < SKIN_COUNT && same; s++)
        for (int v = 0; v < VARIANT_SLOTS && same; v++) same = strcmp(check.text[s][v], merged.text[s][v]) == 0;
    if (!same) {
        fprintf(stderr, "skin_picker: the merged notes in '%s' do not read back as they were written\n", Shown(path));
        return 1;
    }
    fprintf(out, "%s: notes on %d variant%s\n", Shown(path), noted, noted == 1 ? "" : "s");
    return 0;
}
