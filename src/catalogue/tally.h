// Several reviewers' logs together: each log read as the picker reads its own, who rejected what counted, and
// the rules by which a merge keeps a variant.
#pragma once

#include <stddef.h>

#include "catalogue/catalogue.h"
#include "catalogue/notes.h"
#include "catalogue/seen.h"

constexpr int TALLY_MAX_LOGS = 32;       // logs in one tally
constexpr int REVIEWER_NAME_SIZE = 64;   // a reviewer's name, at most 63 bytes and a zero
constexpr int TALLY_PATH_SIZE = 1024;    // a log's path as given, with bad_skins.txt added for a directory
constexpr int TALLY_NOTES_PATH_SIZE = TALLY_PATH_SIZE + 16;  // the notes file beside such a log

// Which variants a merged log rejects: those rejected by at least one reviewer, by more than half, or by all.
enum class MergeRule { Any, Majority, All };

struct Tally {
    int logs;                                                            // one per reviewer, 2..TALLY_MAX_LOGS
    char path[TALLY_MAX_LOGS][TALLY_PATH_SIZE];                          // the file each log was read from
    char reviewer[TALLY_MAX_LOGS][REVIEWER_NAME_SIZE];                   // unique, in the order given
    unsigned char rejected[TALLY_MAX_LOGS][SKIN_COUNT][VARIANT_SLOTS];   // each log's flags
    int count[SKIN_COUNT][VARIANT_SLOTS];                                // logs that reject each slot
    // From the seen file beside each log (ReadTallySeen); none, all 0, without one.
    Seen seen[TALLY_MAX_LOGS];                                           // each log's, of this kind of build
    long long seenTime[TALLY_MAX_LOGS];                                  // when each was last written
    bool seenOthers[TALLY_MAX_LOGS];                                     // each holds other kinds' lines
    unsigned char earlier[TALLY_MAX_LOGS][SKIN_COUNT][VARIANT_SLOTS];    // a rejection cast on another drawing
    int earlierCount[SKIN_COUNT][VARIANT_SLOTS];                         // logs that reject it so (in count too)
};

// What kept a tally from being read, and which log.
enum class TallyProblem {
    None,
    Missing,     // no such file or directory
    NoLogInDir,  // a directory without bad_skins.txt
    Unreadable,  // there, but it cannot be opened or read (no permission, a read error)
    NotRegular,  // not a file: a directory, a FIFO, a device (never read)
    Utf16,       // saved as UTF-16, which is not read
    TooLong,     // the path does not fit
    SameLog,     // the same file given twice (`other` is the earlier one)
};

// Reads the logs `args` (each a log file or a directory holding bad_skins.txt) into `T`, as the picker reads
// its own: only lines that start with a skin index 0-5 and a slot 0-15 count, and a slot named twice by one log
// counts once. Names the reviewers (ReviewerOf, then MakeReviewersUnique). Stops at the first log that cannot
// be read: *which is its index (and *other the earlier log it repeats, for SameLog).
TallyProblem ReadTally(const char *const args[], int n, Tally *T, int *which, int *other);

// The file a LOG or --out argument names: `arg` itself, or for a directory its bad_skins.txt (*isDir set).
// False when it does not fit in cap bytes.
bool LogPathOf(const char *arg, char *path, size_t cap, bool *isDir);

// The reviewer a log belongs to: the name of the directory it lies in when it is called bad_skins.txt, else
// its own name without ".txt", escaped as printed texts are (EscapeForTerminal: valid UTF-8 on one line, whatever
// bytes the name holds). At most cap - 1 bytes.
void ReviewerOf(const char *logPath, char *name, size_t cap);

// Whether the file at `path` is called bad_skins.txt, the name a picker keeps its log under (letters compared
// without case, as Windows does).
bool IsPickerLog(const char *path);

// Gives repeated names a number: the second "ann" becomes "ann-2", the third "ann-3", never taking a name
// that another log already has.
void MakeReviewersUnique(char names[][REVIEWER_NAME_SIZE], int n);

// Whether a slot rejected by `count` of `logs` reviewers is rejected in a merge by `rule`.
bool MergeRejects(MergeRule rule, int count, int logs);

// The flags of the merged log: every slot, with a drawing or not, by `rule`.
void MergeTally(const Tally &T, MergeRule rule, unsigned char flags[SKIN_COUNT][VARIANT_SLOTS]);

// The variants of `table` that at least one reviewer rejected, most rejected on the drawing now first (an earlier
// drawing's rejections counted apart), then by skin and slot: order[k] = {skin, slot}. Returns how many.
int TallyOrder(const Tally &T, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
               int order[SKIN_COUNT * VARIANT_SLOTS][2]);

// ---------------------------------------------------------------------------------------------------------
// What each reviewer saw: the seen file beside each log
// ---------------------------------------------------------------------------------------------------------

constexpr int TALLY_SEEN_PATH_SIZE = TALLY_PATH_SIZE + 16;  // the seen file beside a log

// Reads the seen file beside each of T's logs (SeenPathOf) into T, as the picker reads its own (a log without one
// has none), then marks its rejections cast on an earlier drawing (MarkEarlierVotes). Stops at the first seen
// file that is there but cannot be read (NotRegular, Unreadable, Utf16; TooLong for a name that does not fit):
// *which is its log's index.
TallyProblem ReadTallySeen(Tally *T, const Fingerprint now[SKIN_COUNT][VARIANT_SLOTS], int *which);

// A rejection is cast on an earlier drawing when the seen file beside its log names this kind's fingerprint for
// the variant and it differs from `now`, the drawing of this build; without one it is a vote on the drawing now.
void MarkEarlierVotes(Tally *T, const Fingerprint now[SKIN_COUNT][VARIANT_SLOTS]);

// What a merge of T's logs saw: for each variant, the fingerprint of the newest look at it (from the seen file
// written last among those that name it). Returns the index of the newest seen file holding other kinds' lines,
// -1 when none does.
int MergeSeen(const Tally &T, Seen *merged);

// ---------------------------------------------------------------------------------------------------------
// The reviewers' notes, each read from the notes file beside its log
// ---------------------------------------------------------------------------------------------------------

struct TallyNotes {
    Notes log[TALLY_MAX_LOGS];  // each log's notes, none where it has no notes file
    bool any;                   // some reviewer noted some variant
};

// Reads the notes file beside each of T's logs (NotesPathOf) into N, as the picker reads its own; a log without
// one has no notes. Stops at the first notes file that is there but cannot be read (NotRegular, Unreadable,
// Utf16; TooLong for a name that does not fit): *which is its log's index.
TallyProblem ReadTallyNotes(const Tally &T, TallyNotes *N, int *which);

// Whether some reviewer noted variant [s][v].
bool NotedByAnyone(const Tally &T, const TallyNotes &N, int s, int v);

// The variants of `table` that some reviewer noted and nobody rejected, in catalogue order: order[k] = {skin,
// slot}. Returns how many.
int NotedOnlyOrder(const Tally &T, const TallyNotes &N, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                   int order[SKIN_COUNT * VARIANT_SLOTS][2]);

// Every reviewer's note on [s][v] in the tally's order, "ann: text | bo: text", into out (cap bytes; a longer
// text is cut on a whole character and ends in "..."). False, out empty, when nobody noted it.
bool JoinNotes(const Tally &T, const TallyNotes &N, int s, int v, char *out, size_t cap);
