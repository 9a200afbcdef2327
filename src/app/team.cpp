#include "app/team.h"

#include <string.h>

#include "catalogue/rejection_log.h"
#include "platform/platform.h"

// ---------------------------------------------------------------------------------------------------------
// Reading the logs
// ---------------------------------------------------------------------------------------------------------

int ReadTeamLogs(const Options &opt, Tally *T) {
    // A list of one log reads it as a tally reads each of its own.
    const bool one = opt.action == Action::List;
    const char *const *logs = one ? &opt.listLog : opt.logs;
    int which = -1, other = -1;
    const TallyProblem p = ReadTally(logs, one ? 1 : opt.logCount, T, &which, &other);
    const char *log = which >= 0 ? logs[which] : "";
    switch (p) {
    case TallyProblem::None: return 0;
    case TallyProblem::Missing:
        fprintf(stderr, "skin_picker: no log at '%s': no such file or directory\n", log);
        break;
    case TallyProblem::NoLogInDir:
        fprintf(stderr, "skin_picker: no log in '%s': it holds no %s\n", log, kLogName);
        break;
    case TallyProblem::Unreadable:
        fprintf(stderr, "skin_picker: cannot read the log '%s'\n", T->path[which]);
        break;
    case TallyProblem::NotRegular:
        fprintf(stderr, "skin_picker: cannot read the log '%s': it is not a regular file (a folder, a FIFO or a "
                        "device)\n", T->path[which]);
        break;
    case TallyProblem::Utf16:
        fprintf(stderr, "skin_picker: the log '%s' is saved as UTF-16; save it as UTF-8 and run again\n",
                T->path[which]);
        break;
    case TallyProblem::TooLong:
        fprintf(stderr, "skin_picker: cannot read the log '%s': the name is too long\n", log);
        break;
    case TallyProblem::SameLog:
        fprintf(stderr, "skin_picker: '%s' and '%s' are the same log; give each reviewer's log once (see skin_picker "
                        "--help)\n", logs[other], log);
        return 2;
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------------------
// Texts in rows: each row one line of its columns
// ---------------------------------------------------------------------------------------------------------

// A name or label for a row: tabs and line breaks (a carriage return inside a names-file line, a vertical tab,
// a form feed) written as spaces, so they neither open a column nor end the row. Into buf, cut to cap - 1 bytes.
static const char *OneLine(const char *text, char *buf, size_t cap) {
    size_t n = 0;
    for (; text[n] && n + 1 < cap; n++) buf[n] = text[n] >= '\t' && text[n] <= '\r' ? ' ' : text[n];
    buf[n] = '\0';
    return buf;
}

// A reviewer's name (a folder's or a file's) with its control characters shown escaped: \t, \n, \r, else \xHH.
static const char *Escaped(const char *text, char *buf, size_t cap) {
    size_t n = 0;
    for (const unsigned char *p = (const unsigned char *)text; *p && n + 5 < cap; p++) {
        if (*p >= 0x20 && *p != 0x7f) {
            buf[n++] = (char)*p;
            continue;
        }
        const char *named = *p == '\t' ? "\\t" : *p == '\n' ? "\\n" : *p == '\r' ? "\\r" : nullptr;
        n += (size_t)(named ? snprintf(buf + n, cap - n, "%s", named) : snprintf(buf + n, cap - n, "\\x%02x", *p));
    }
    buf[n] = '\0';
    return buf;
}

// ---------------------------------------------------------------------------------------------------------
// The table
// ---------------------------------------------------------------------------------------------------------

static int Max(int a, int b) { return a > b ? a : b; }

// Each reviewer's note on [s][v], one indented "who: text" line each.
static void WriteNoteLines(FILE *out, const Tally &T, const TallyNotes &notes, int s, int v, int indent) {
    static char escaped[2 * NOTE_MAX + 1];
    for (int i = 0; i < T.logs; i++) {
        if (!HasNote(notes.log[i], s, v)) continue;
        EscapeNote(notes.log[i].text[s][v], escaped, sizeof escaped);
        fprintf(out, "%*s%s: %s\n", indent, "", T.reviewer[i], escaped);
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
    static char line[SKIN_COUNT * VARIANT_SLOTS][128];
    int column = countW + 27;
    for (int k = 0; k < n; k++) {
        const int s = order[k][0], v = order[k][1];
        char count[24];
        snprintf(count, sizeof count, "%d/%d", T.count[s][v], T.logs);
        char name[sizeof skinMeta[s].name], label[sizeof varMeta[s][v].label];
        const int len = snprintf(line[k], sizeof line[k], "%*s  %d %d  %s %s", countW, count, s, v,
                                 OneLine(skinMeta[s].name, name, sizeof name),
                                 OneLine(varMeta[s][v].label, label, sizeof label));
        column = Max(column, len + 2);
    }
    for (int k = 0; k < n; k++) {
        const int s = order[k][0], v = order[k][1];
        fprintf(out, "%-*s", k < rejectedRows ? column : 0, line[k]);  // a noted-only row names no one
        bool first = true;
        for (int i = 0; i < T.logs; i++) {
            if (!T.rejected[i][s][v]) continue;
            char shown[REVIEWER_NAME_SIZE * 4];
            fprintf(out, "%s%s", first ? "" : " ", Escaped(T.reviewer[i], shown, sizeof shown));
            first = false;
        }
        fputc('\n', out);
        if (notes) WriteNoteLines(out, T, *notes, s, v, countW + 2);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The merged log
// ---------------------------------------------------------------------------------------------------------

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
        fprintf(stderr, "skin_picker: cannot write '%s': the name is too long\n", outPath);
        return 1;
    }
    for (int i = 0; i < T.logs; i++)
        if (PlatformSameFile(target, T.path[i])) {
            fprintf(stderr, "skin_picker: --out '%s' is one of the logs being merged; write the merge elsewhere (see "
                            "skin_picker --help)\n", target);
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
                who, target);
        return 1;
    }

    static unsigned char flags[SKIN_COUNT][VARIANT_SLOTS];
    MergeTally(T, rule, flags);
    const SaveResult saved = SaveLogFile(target, flags);
    if (saved != SAVE_DONE) {
        char why[TALLY_PATH_SIZE * 2 + 128];
        DescribeSaveFailure(saved, target, why, sizeof why);
        fprintf(stderr, "skin_picker: %s\n", why);
        return 1;
    }
    int variants = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) variants += table[s][v] && flags[s][v];
    fprintf(out, "%s: %d variant%s rejected %s of %d reviewers\n", target, variants, variants == 1 ? "" : "s",
            RuleText(rule), T.logs);
    return 0;
}

// ---------------------------------------------------------------------------------------------------------
// The list
// ---------------------------------------------------------------------------------------------------------

void WriteVariantList(FILE *out, SheetSet which, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                      const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS]) {
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++)
            if (table[s][v] && InSheetSet(which, flags[s][v])) {
                char name[sizeof skinMeta[s].name], label[sizeof varMeta[s][v].label];
                fprintf(out, "%d\t%d\t%s\t%s\n", s, v, OneLine(skinMeta[s].name, name, sizeof name),
                        OneLine(varMeta[s][v].label, label, sizeof label));
            }
}

void WriteNoteList(FILE *out, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS], const Notes &notes) {
    static char escaped[2 * NOTE_MAX + 1];
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (!table[s][v] || !HasNote(notes, s, v)) continue;
            EscapeNote(notes.text[s][v], escaped, sizeof escaped);
            fprintf(out, "%d\t%d\t%s\t%s\t%s\n", s, v, skinMeta[s].name, varMeta[s][v].label, escaped);
        }
}

// ---------------------------------------------------------------------------------------------------------
// The merged notes
// ---------------------------------------------------------------------------------------------------------

int WriteMergedNotes(FILE *out, const Tally &T, const TallyNotes &notes, const char *outPath) {
    char target[TALLY_PATH_SIZE], path[TALLY_PATH_SIZE + 16];
    bool dir = false;
    if (!LogPathOf(outPath, target, sizeof target, &dir) || !NotesPathOf(target, path, sizeof path)) {
        fprintf(stderr, "skin_picker: cannot write the notes beside '%s': the name is too long\n", outPath);
        return 1;
    }
    FILE *there = fopen(path, "rb");
    if (there) fclose(there);
    if (!notes.any && !there) return 0;

    static Notes merged;
    memset(&merged, 0, sizeof merged);
    int noted = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++)
            if (JoinNotes(T, notes, s, v, merged.text[s][v], sizeof merged.text[s][v])) noted++;
    if (SaveNotesFile(path, merged) != SAVE_DONE) {
        fprintf(stderr, "skin_picker: cannot write the merged notes to '%s'\n", path);
        return 1;
    }
    fprintf(out, "%s: notes on %d variant%s\n", path, noted, noted == 1 ? "" : "s");
    return 0;
}
