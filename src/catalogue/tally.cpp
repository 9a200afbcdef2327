/*
 * Combines several reviewers' logs into one count of rejections per variant, and derives merge
 * flags, listing orders and joined notes from it. ReadTally has to run first: it clears the Tally,
 * and the later readers and mergers rely on the paths, flags and number of logs it leaves.
 * ReadTallySeen then adds the fingerprints each reviewer saw, which part votes on the current
 * drawing from votes on an earlier one and feed MergeSeen. ReadTallyNotes fills a separate
 * TallyNotes under the same log indexes, so index i means one reviewer throughout. The readers
 * stop at the first log that fails and leave its index in *which.
 */
#include "catalogue/tally.h"

#include <stdio.h>
#include <string.h>

#include "catalogue/rejection_log.h"
#include "catalogue/terminal_text.h"
#include "platform/platform.h"
#include "draw/text_fit.h"

// ---------------------------------------------------------------------------------------------------------
// Reviewers' names
// ---------------------------------------------------------------------------------------------------------

// Whether a and b are equal, ASCII letters compared without case.
static bool SameNoCase(const char *a, const char *b, size_t n) {
    // Exactly n bytes are compared and a zero does not end the loop, so both texts must hold at
    // least n bytes. Bytes outside A-Z have to match exactly.
    for (size_t i = 0; i < n; i++) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = (char)(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = (char)(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The last name of `path` ending before `end`: *start and its length.
static size_t LastName(const char *path, size_t end, const char **start) {
    while (end > 0 && PlatformIsSeparator(path[end - 1])) end--;
    // Separators at the end are passed over first, so "r/ann/" yields "ann"; an empty path, or one
    // of separators alone, yields length 0.
    size_t b = end;
    while (b > 0 && !PlatformIsSeparator(path[b - 1])) b--;
    *start = path + b;
    return end - b;
}

// n bytes of src as a reviewer's name: escaped as every printed text is (a folder's name may hold any bytes but
// a separator, and the name goes into joined notes and onto terminals), cut to cap - 1 bytes before an escape or a
// character that does not fit.
static void CopyName(char *name, size_t cap, const char *src, size_t n) {
    char raw[TALLY_PATH_SIZE + 1024];
    // src is a slice of a longer path without a zero of its own, while EscapeForTerminal takes a
    // terminated text, hence the copy. The limit leaves one byte of raw for the zero.
    if (n >= sizeof raw) n = sizeof raw - 1;
    memcpy(raw, src, n);
    raw[n] = '\0';
    EscapeForTerminal(raw, name, cap);
}

bool IsPickerLog(const char *path) {
    const char *file = nullptr;
    const size_t n = LastName(path, strlen(path), &file);
    // The lengths are compared first, which keeps SameNoCase inside both names and rules out a
    // longer name that merely begins like kLogName.
    return n == strlen(kLogName) && SameNoCase(file, kLogName, n);
}

void ReviewerOf(const char *logPath, char *name, size_t cap) {
    char full[TALLY_PATH_SIZE + 1024];
    // A relative path such as "bad_skins.txt" names no directory, so the full path is needed to
    // find the one it lies in. If that fails, the path as given has to do.
    if (!PlatformFullPath(logPath, full, sizeof full)) snprintf(full, sizeof full, "%s", logPath);
    const char *file = nullptr;
    size_t n = LastName(full, strlen(full), &file);
    if (IsPickerLog(full)) {
        const char *dir = nullptr;
        // Searching again with the file name's start as the end gives the directory: in
        // "/r/ann/bad_skins.txt" the file starts at 7, the separator at 6 is skipped and "ann" is
        // found.
        const size_t d = LastName(full, (size_t)(file - full), &dir);
        if (d > 0) return CopyName(name, cap, dir, d);
        return CopyName(name, cap, full, strlen(full));  // a log at the root: the whole path names it
    }
    // A file called just ".txt" keeps its name, as cutting it would leave the reviewer's name
    // empty; "ann.TXT" becomes "ann".
    if (n > 4 && SameNoCase(file + n - 4, ".txt", 4)) n -= 4;
    CopyName(name, cap, file, n);
}

// Whether `name` is among the first n of names, leaving out index `skip`.
static bool Taken(const char names[][REVIEWER_NAME_SIZE], int n, int skip, const char *name) {
    for (int j = 0; j < n; j++)
        if (j != skip && strcmp(names[j], name) == 0) return true;
    return false;
}

void MakeReviewersUnique(char names[][REVIEWER_NAME_SIZE], int n) {
    for (int i = 1; i < n; i++) {
        // Only earlier names are looked at here, so the first holder of a name keeps it and the
        // later ones are numbered.
        if (!Taken(names, i, -1, names[i])) continue;
        char base[REVIEWER_NAME_SIZE];
        memcpy(base, names[i], sizeof base);
        char numbered[REVIEWER_NAME_SIZE];
        // Each k gives a different text and at most n - 1 other names exist, so the search ends.
        // With "ann", "ann", "ann-2", the second finds "ann-2" held by the third log and becomes
        // "ann-3", and the third stays as it is.
        for (int k = 2;; k++) {
            // The number always fits: the name gives way to it.
            int digits = snprintf(numbered, sizeof numbered, "-%d", k);
            // For "-2" digits is 2, so the base may take 64 - 1 - 2 = 61 bytes, and with the
            // number and the zero the buffer is exactly full.
            const int room = (int)Utf8Fit(base, strlen(base), (size_t)(REVIEWER_NAME_SIZE - 1 - digits));
            snprintf(numbered, sizeof numbered, "%.*s-%d", room, base, k);
            // Not an earlier log's name, nor a later log's own name.
            if (!Taken(names, n, i, numbered)) break;
        }
        memcpy(names[i], numbered, sizeof numbered);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Reading and counting
// ---------------------------------------------------------------------------------------------------------

bool LogPathOf(const char *arg, char *path, size_t cap, bool *isDir) {
    *isDir = PlatformIsDirectory(arg);
    const size_t len = strlen(arg);
    const bool sep = len > 0 && PlatformIsSeparator(arg[len - 1]);
    const int w = *isDir ? snprintf(path, cap, "%s%s%s", arg, sep ? "" : "/", kLogName)
                         : snprintf(path, cap, "%s", arg);
    // snprintf returns the length the whole text would need, so a result of cap or more means the
    // path was cut and must not be opened.
    return w >= 0 && (size_t)w < cap;
}

TallyProblem ReadTally(const char *const args[], int n, Tally *T, int *which, int *other) {
    memset(T, 0, sizeof *T);
    *which = *other = -1;
    // Arguments past the limit are left out without an error, since the arrays of T have no room
    // for them.
    if (n > TALLY_MAX_LOGS) n = TALLY_MAX_LOGS;
    for (int i = 0; i < n; i++) {
        *which = i;
        bool dir = false;
        if (!LogPathOf(args[i], T->path[i], TALLY_PATH_SIZE, &dir)) return TallyProblem::TooLong;
        switch (ReadLogFile(T->path[i], T->rejected[i])) {
        case OPEN_DONE: break;
        // For a directory the path tried was the log inside it, so a missing file is reported as a
        // directory without a log.
        case OPEN_MISSING: return dir ? TallyProblem::NoLogInDir : TallyProblem::Missing;
        case OPEN_NOT_REGULAR: return TallyProblem::NotRegular;
        case OPEN_FAILED: return TallyProblem::Unreadable;
        case OPEN_UTF16: return TallyProblem::Utf16;
        }
        // The files are compared rather than the spelling of their paths, so one log reached by
        // two paths does not vote twice.
        for (int j = 0; j < i; j++)
            if (PlatformSameFile(T->path[i], T->path[j])) {
                *other = j;
                return TallyProblem::SameLog;
            }
        ReviewerOf(T->path[i], T->reviewer[i], REVIEWER_NAME_SIZE);
        // Counted only once the log has passed every check, so after a failure T->logs covers just
        // the logs before it, and T->count is still all 0.
        T->logs++;
    }
    *which = -1;
    // This waits until all names are known, because a number must not take a name that a later log
    // brings along.
    MakeReviewersUnique(T->reviewer, T->logs);
    for (int i = 0; i < T->logs; i++)
        for (int s = 0; s < SKIN_COUNT; s++)
            for (int v = 0; v < VARIANT_SLOTS; v++) T->count[s][v] += T->rejected[i][s][v];
    return TallyProblem::None;
}

// ---------------------------------------------------------------------------------------------------------
// Merging and ordering
// ---------------------------------------------------------------------------------------------------------

bool MergeRejects(MergeRule rule, int count, int logs) {
    switch (rule) {
    case MergeRule::Any: return count >= 1;
    // Doubling avoids the rounding of logs / 2: of 4 logs, 2 rejections give 4 > 4 and keep the
    // variant, while 3 give 6 > 4 and reject it.
    case MergeRule::Majority: return 2 * count > logs;
    case MergeRule::All: break;
    }
    // Without the test on logs, a tally of no logs would reject every slot, as 0 == 0.
    return count == logs && logs > 0;
}

// Votes cast on an earlier drawing weigh as much as others here: T.count is used whole, and
// earlierCount affects only the order in Before.
void MergeTally(const Tally &T, MergeRule rule, unsigned char flags[SKIN_COUNT][VARIANT_SLOTS]) {
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) flags[s][v] = MergeRejects(rule, T.count[s][v], T.logs) ? 1 : 0;
}

// Whether {s, v} comes before {s2, v2} in the tally: more rejections of the drawing now, then lower skin, then
// lower slot.
static bool Before(const Tally &T, const int a[2], const int b[2]) {
    // A vote in earlierCount is in count too, so the difference is not negative. A variant with 5
    // rejections, 3 of them earlier, ranks as 2 and comes after one with 3 current ones. Without
    // ReadTallySeen, earlierCount is still 0 from ReadTally and the plain count decides.
    const int ca = T.count[a[0]][a[1]] - T.earlierCount[a[0]][a[1]];
    const int cb = T.count[b[0]][b[1]] - T.earlierCount[b[0]][b[1]];
    if (ca != cb) return ca > cb;
    if (a[0] != b[0]) return a[0] < b[0];
    return a[1] < b[1];
}

int TallyOrder(const Tally &T, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
               int order[SKIN_COUNT * VARIANT_SLOTS][2]) {
    int n = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            // The test is on the whole count, so a variant whose rejections are all on an earlier
            // drawing is still listed, ranked as 0.
            if (!table[s][v] || T.count[s][v] == 0) continue;
            int k = n++;  // insertion: at most 96 entries
            // Larger entries move up one place until the new one fits. The scan runs in skin and
            // slot order, so a tie stops the move at once and equal counts stay in that order.
            while (k > 0) {
                const int here[2] = {s, v};
                if (!Before(T, here, order[k - 1])) break;
                order[k][0] = order[k - 1][0];
                order[k][1] = order[k - 1][1];
                k--;
            }
            order[k][0] = s;
            order[k][1] = v;
        }
    return n;
}

// ---------------------------------------------------------------------------------------------------------
// What each reviewer saw
// ---------------------------------------------------------------------------------------------------------

TallyProblem ReadTallySeen(Tally *T, const Fingerprint now[SKIN_COUNT][VARIANT_SLOTS], int *which) {
    *which = -1;
    for (int i = 0; i < T->logs; i++) {
        char path[TALLY_SEEN_PATH_SIZE];
        *which = i;
        T->seenTime[i] = 0;
        T->seenOthers[i] = false;
        if (!SeenPathOf(T->path[i], path, sizeof path)) return TallyProblem::TooLong;
        const SeenRead got = ReadSeenFile(path, &T->seen[i]);
        switch (got.result) {
        // A log without a seen file is no failure: its votes simply count as cast on the current
        // drawing.
        case OPEN_DONE: case OPEN_MISSING: break;
        case OPEN_NOT_REGULAR: return TallyProblem::NotRegular;
        case OPEN_FAILED: return TallyProblem::Unreadable;
        case OPEN_UTF16: return TallyProblem::Utf16;
        }
        long long when = 0;
        // A seen file with a known time gets at least 1, which keeps 0 for a log with no seen file
        // or no readable time.
        if (got.result == OPEN_DONE && PlatformModifiedTime(path, &when)) T->seenTime[i] = when > 0 ? when : 1;
        T->seenOthers[i] = got.others > 0;
    }
    *which = -1;
    // Runs after the loop because it needs every log's fingerprints; when a seen file fails, no
    // votes are marked.
    MarkEarlierVotes(T, now);
    return TallyProblem::None;
}

void MarkEarlierVotes(Tally *T, const Fingerprint now[SKIN_COUNT][VARIANT_SLOTS]) {
    // Both tables are rebuilt from nothing, so a repeated call with another `now` does not add to
    // the old counts.
    memset(T->earlier, 0, sizeof T->earlier);
    memset(T->earlierCount, 0, sizeof T->earlierCount);
    for (int i = 0; i < T->logs; i++)
        for (int s = 0; s < SKIN_COUNT; s++)
            for (int v = 0; v < VARIANT_SLOTS; v++) {
                const Fingerprint was = T->seen[i].print[s][v];
                // 0 stands for no fingerprint, and an unknown on either side leaves the vote
                // current. A rejection with 7 seen and 9 now is earlier; with 0 or 9 seen it is
                // not.
                const bool earlier = T->rejected[i][s][v] && was != 0 && now[s][v] != 0 && was != now[s][v];
                T->earlier[i][s][v] = earlier;
                T->earlierCount[s][v] += earlier;
            }
}

int MergeSeen(const Tally &T, Seen *merged) {
    memset(merged, 0, sizeof *merged);
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            // Starting at 0 and comparing with >= lets a seen file without a known time supply a
            // fingerprint, until one with a time replaces it.
            long long newest = 0;
            for (int i = 0; i < T.logs; i++)  // the later log given wins a tie
                if (T.seen[i].print[s][v] != 0 && T.seenTime[i] >= newest) {
                    newest = T.seenTime[i];
                    merged->print[s][v] = T.seen[i].print[s][v];
                }
        }
    int others = -1;
    for (int i = 0; i < T.logs; i++)
        if (T.seenOthers[i] && (others < 0 || T.seenTime[i] >= T.seenTime[others])) others = i;
    // An index rather than a flag, so that the caller can find the one file whose other lines are
    // the newest.
    return others;
}

// ---------------------------------------------------------------------------------------------------------
// Notes
// ---------------------------------------------------------------------------------------------------------

TallyProblem ReadTallyNotes(const Tally &T, TallyNotes *N, int *which) {
    N->any = false;
    *which = -1;
    // All slots are cleared, not just the first T.logs, so an early return leaves no old notes
    // behind the failing log.
    for (int i = 0; i < TALLY_MAX_LOGS; i++) memset(&N->log[i], 0, sizeof N->log[i]);
    for (int i = 0; i < T.logs; i++) {
        char path[TALLY_NOTES_PATH_SIZE];
        *which = i;
        if (!NotesPathOf(T.path[i], path, sizeof path)) return TallyProblem::TooLong;
        const NotesRead got = ReadNotesFile(path, &N->log[i]);
        switch (got.result) {
        case OPEN_DONE: case OPEN_MISSING: break;
        case OPEN_NOT_REGULAR: return TallyProblem::NotRegular;
        case OPEN_FAILED: return TallyProblem::Unreadable;
        case OPEN_UTF16: return TallyProblem::Utf16;
        }
        // One log with notes is enough, and later logs without any do not reset it.
        N->any = got.notes > 0 || N->any;
    }
    *which = -1;
    return TallyProblem::None;
}

bool NotedByAnyone(const Tally &T, const TallyNotes &N, int s, int v) {
    for (int i = 0; i < T.logs; i++)
        if (HasNote(N.log[i], s, v)) return true;
    return false;
}

int NotedOnlyOrder(const Tally &T, const TallyNotes &N, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                   int order[SKIN_COUNT * VARIANT_SLOTS][2]) {
    // The test for a count of 0 makes this list the complement of TallyOrder's: with the same
    // table no variant is in both.
    int n = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++)
            if (table[s][v] && T.count[s][v] == 0 && NotedByAnyone(T, N, s, v)) {
                order[n][0] = s;
                order[n][1] = v;
                n++;
            }
    return n;
}

bool JoinNotes(const Tally &T, const TallyNotes &N, int s, int v, char *out, size_t cap) {
    // The smallest result that can be cut is "..." and its zero, 4 bytes; below that, out is not
    // written at all.
    if (cap < 4) return false;
    out[0] = '\0';
    size_t len = 0;
    bool cut = false;
    for (int i = 0; i < T.logs && !cut; i++) {
        if (!HasNote(N.log[i], s, v)) continue;
        // The separator depends on what is already written, not on i, so reviewers without a note
        // leave no stray " | ".
        const char *parts[3] = {len ? " | " : "", T.reviewer[i], N.log[i].text[s][v]};
        for (int p = 0; p < 3 && !cut; p++) {
            for (const char *c = parts[p]; *c && !cut; c++) {
                // Three bytes stay reserved for the dots and one for the zero: with cap 10, at
                // most 6 bytes of text are written, then "..." ends at 9 and the zero takes the
                // last byte.
                if (len + 1 >= cap - 3) cut = true;
                else out[len++] = *c;
            }
            if (p == 1 && !cut) {
                // The colon and the space go in together or not at all.
                if (len + 2 >= cap - 3) cut = true;
                else out[len++] = ':', out[len++] = ' ';
            }
        }
    }
    if (cut) {
        // Steps back over continuation bytes to the last character's lead byte, whose value tells
        // the length it needs. If "é" (C3 A9) was cut after C3, need is 2 but only 1 byte is
        // there, so len drops to before C3.
        size_t k = len;  // a character cut short is left out whole
        while (k > 0 && ((unsigned char)out[k - 1] & 0xC0) == 0x80) k--;
        if (k > 0) {
            const unsigned lead = (unsigned char)out[k - 1];
            const size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            if (k - 1 + need > len) len = k - 1;
        }
        memcpy(out + len, "...", 3);
        len += 3;
    }
    out[len] = '\0';
    return len > 0;
}
