// What the reviewer has seen of each variant's drawing: beside the log, a seen file named after it
// (bad_skins.txt -> bad_skins.seen.txt) holds, for each variant the reviewer has seen, the fingerprint of the
// drawing they saw. A variant whose drawing now differs from what its reviewer last saw is marked as changed.
//
// The file is UTF-8 text: a comment header, then per kind of build and recipe of fingerprints a line
// "# build: KIND RECIPE" ("# build: linux-x86_64 recipe 2") followed by that kind's lines
//     skin_index variant_index<TAB>fingerprint      (16 lowercase hex digits)
// Fingerprints are compared only within one kind of build (kBuildKind) and recipe (kFingerprintRecipe): the
// lines of another kind or an older recipe (a build line naming the kind alone), and every line the picker
// cannot read, are copied through by each save, never dropped. The file is opened as every file the program
// reads is (OpenTextFile) and saved whole with the safe save (SaveFileWhole) under the log's hold.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "catalogue/catalogue.h"
#include "catalogue/safe_save.h"
#include "platform/platform.h"

typedef uint64_t Fingerprint;  // 0: none known
constexpr int FINGERPRINT_DIGITS = 16;

// The kind of build this program is, as the seen file names it: the system and processor ("linux-x86_64",
// "linux-aarch64", "macos-aarch64", "windows-x86_64"), or "web".
extern const char kBuildKind[];

// One seen file's fingerprints of this kind of build, 0 where it names none.
struct Seen {
    Fingerprint print[SKIN_COUNT][VARIANT_SLOTS];
};

// The picker's own seen file's name, beside its own log: "bad_skins.seen.txt".
extern const char kSeenName[];

// The seen file that belongs to the log at `logPath`: its ".txt" (any case) replaced by ".seen.txt", or
// ".seen.txt" added to a name without one. False when it does not fit in cap bytes.
bool SeenPathOf(const char *logPath, char *out, size_t cap);

struct SeenRead {
    OpenResult result;  // as ReadNotesFile's
    int prints;         // fingerprints of this kind read
    long kept;          // lines kept as they were for the next save (other kinds', unreadable)
    long others;        // of those, the lines of other kinds' sections, their build lines too
};

// Reads the seen file at `path` into `s` (emptied first): the fingerprints of this kind's lines. Any file, any size
// or bytes, in one pass with a fixed buffer.
SeenRead ReadSeenFile(const char *path, Seen *s);

// Writes the seen file at `path` whole: the header, this kind's line and every fingerprint of `s` that is not 0
// in catalogue order, then every line of the file there now except this kind's fingerprints that `s` replaces,
// in their order. The same refusals as the notes file (SAVE_NOT_READ, SAVE_NOT_REGULAR).
SaveResult SaveSeenFile(const char *path, const Seen &s);

// Writes the seen file of a merge at `path` whole: the header, this kind's line and every fingerprint of `s`
// that is not 0, then the other kinds' sections of the seen file at `othersFrom` (null: none) as they are there.
// The file at `path` is replaced, none of its lines kept; refused as SaveSeenFile refuses.
SaveResult SaveMergedSeenFile(const char *path, const Seen &s, const char *othersFrom);

// Fingerprints of every drawing of `table`, 0 where a slot holds none.
void FingerprintTable(const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS], Fingerprint out[SKIN_COUNT][VARIANT_SLOTS]);

// ---------------------------------------------------------------------------------------------------------
// The picker's own
// ---------------------------------------------------------------------------------------------------------

// The fingerprints of the drawings shown now (set at start from the table shown, and by live designs when a
// family's module is swapped in), and what the reviewer last saw of each.
extern Fingerprint drawnPrint[SKIN_COUNT][VARIANT_SLOTS];
extern Seen seen;

// Reads the picker's seen file (after drawnPrint is set). A variant it names no fingerprint for (no file yet,
// a new variant, a file of another kind of build) counts as seen at its drawing now: nothing is marked on a first run.
OpenResult LoadSeen();

// Saves the picker's seen file; a failure is told once, as the log's is.
SaveResult SaveSeen();
extern SaveResult lastSeenSave;

// At the end of a run: saves once more (every unmarked variant was in front of the reviewer, so is seen at its
// drawing now; a marked one keeps what was seen before). As the log's: false, after the would-be content on
// stderr, when it cannot be saved.
bool SaveSeenAtExit();
// At the end of a run, before its save: every variant without a mark was in front of the reviewer, so is seen at
// its drawing now; a marked one keeps what was seen before.
void SeeUnmarkedDrawings();

// Whether a variant's drawing differs from what its reviewer last saw (both known).
bool DrawingChanged(int skin, int slot);
// How many variants are so marked.
int CountChangedDrawings();
// The reviewer has seen a variant at its drawing now (decided on it, or marked it seen): its mark goes. The
// caller saves.
void MarkDrawingSeen(int skin, int slot);
