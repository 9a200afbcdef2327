#include "catalogue/seen.h"

#include <stdio.h>
#include <string.h>

#include "catalogue/text_file.h"
#include "draw/fingerprint.h"

// The system and the processor, as the maths library that draws differs by both.
#if defined(_WIN32)
#define BUILD_SYSTEM "windows"
#elif defined(__APPLE__)
#define BUILD_SYSTEM "macos"
#elif defined(__linux__)
#define BUILD_SYSTEM "linux"
#elif defined(__FreeBSD__)
#define BUILD_SYSTEM "freebsd"
#else
#define BUILD_SYSTEM "unix"
#endif
#if defined(__x86_64__) || defined(_M_X64)
#define BUILD_CPU "x86_64"
#elif defined(__aarch64__) || defined(_M_ARM64)
#define BUILD_CPU "aarch64"
#elif defined(__i386__) || defined(_M_IX86)
#define BUILD_CPU "x86"
#elif defined(__arm__) || defined(_M_ARM)
#define BUILD_CPU "arm"
#elif defined(__riscv) && __riscv_xlen == 64
#define BUILD_CPU "riscv64"
#elif defined(__powerpc64__) && defined(__LITTLE_ENDIAN__)
#define BUILD_CPU "ppc64le"
#elif defined(__s390x__)
#define BUILD_CPU "s390x"
#else
#define BUILD_CPU "other"
#endif

#if defined(__EMSCRIPTEN__)
const char kBuildKind[] = "web";
#else
const char kBuildKind[] = BUILD_SYSTEM "-" BUILD_CPU;
#endif

// The name of this kind's section: the kind and the fingerprints' recipe ("linux-x86_64 recipe 2"). A section
// named by the kind alone holds fingerprints of the first recipe, which are never compared with these.
static const char *SeenSection() {
    static char name[64];
    if (!name[0]) snprintf(name, sizeof name, "%s %s", kBuildKind, kFingerprintRecipe);
    return name;
}

const char kSeenName[] = "bad_skins.seen.txt";

static const char kHeader1[] =
    "# the drawing of each variant its reviewer last saw, kept beside the rejection log (auto-generated)";
static const char kHeader2[] =
    "# skin_index variant_index<TAB>fingerprint, under the kind of build that made it: compared only within one kind";
static const char kBuildLine[] = "# build: ";

Fingerprint drawnPrint[SKIN_COUNT][VARIANT_SLOTS];
Seen seen;
SaveResult lastSeenSave = SAVE_DONE;

bool DrawingChanged(int skin, int slot) {
    if (skin < 0 || skin >= SKIN_COUNT || slot < 0 || slot >= VARIANT_SLOTS) return false;
    const Fingerprint was = seen.print[skin][slot], now = drawnPrint[skin][slot];
    return was != 0 && now != 0 && was != now;
}

int CountChangedDrawings() {
    int n = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) n += DrawingChanged(s, v);
    return n;
}

void MarkDrawingSeen(int skin, int slot) {
    if (skin < 0 || skin >= SKIN_COUNT || slot < 0 || slot >= VARIANT_SLOTS) return;
    seen.print[skin][slot] = drawnPrint[skin][slot];
}

// ---------------------------------------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------------------------------------

bool SeenPathOf(const char *logPath, char *out, size_t cap) { return PathBesideLog(logPath, "seen", out, cap); }

// ---------------------------------------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------------------------------------

// What one line of a seen file is.
enum SeenLine {
    SEEN_SKIP,        // blank, or the header the picker writes
    SEEN_PRINT,       // "skin slot<TAB>fingerprint", in range and not 0
    SEEN_KEEP,        // anything else: copied through as it was
    SEEN_OURS,        // "# build: " and this kind
    SEEN_OTHER,       // "# build: " and another kind: its lines are never compared
};

// The section a line lies in: before any build line, this kind's, or another kind's.
enum Section { IN_NONE, IN_OURS, IN_OTHER };

static bool StartsWith(const char *line, size_t len, const char *prefix) {
    const size_t n = strlen(prefix);
    return len >= n && memcmp(line, prefix, n) == 0;
}

// Up to three digits (a larger number is no slot), then `end`: false for anything else.
static bool ReadSmall(const char *line, size_t len, size_t *i, char end, int *out) {
    const size_t start = *i;
    *out = 0;
    while (*i < len && line[*i] >= '0' && line[*i] <= '9' && *i - start < 3) *out = *out * 10 + (line[(*i)++] - '0');
    if (*i == start || *i == len || line[*i] != end) return false;
    (*i)++;
    return true;
}

// What the whole line `line` (len bytes) is; a print line's slot and fingerprint in *skin, *slot, *print.
static SeenLine Classify(const char *line, size_t len, int *skin, int *slot, Fingerprint *print) {
    if (len == 0) return SEEN_SKIP;
    if ((len == sizeof kHeader1 - 1 && memcmp(line, kHeader1, len) == 0) ||
        (len == sizeof kHeader2 - 1 && memcmp(line, kHeader2, len) == 0))
        return SEEN_SKIP;
    if (StartsWith(line, len, kBuildLine)) {
        const size_t k = sizeof kBuildLine - 1, n = strlen(SeenSection());
        return len - k == n && memcmp(line + k, SeenSection(), n) == 0 ? SEEN_OURS : SEEN_OTHER;
    }
    size_t i = 0;
    if (!ReadSmall(line, len, &i, ' ', skin) || !ReadSmall(line, len, &i, '\t', slot)) return SEEN_KEEP;
    if (*skin >= SKIN_COUNT || *slot >= VARIANT_SLOTS || len - i != FINGERPRINT_DIGITS) return SEEN_KEEP;
    Fingerprint p = 0;
    for (; i < len; i++) {
        const char c = line[i];
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0) return SEEN_KEEP;
        p = p << 4 | (Fingerprint)d;
    }
    *print = p;
    return p != 0 ? SEEN_PRINT : SEEN_KEEP;
}

// Reads the open seen file `f` line by line to its end. The first print line of each slot in this kind's
// section is the slot's: without `replaced` it goes to `print`; with it (a save), it is passed over when
// `replaced` holds a fingerprint for the slot, which takes its place, and kept otherwise. Every other line that
// is not passed over goes to `keep` with the section it lies in, every build line to `build`; both get the line's
// first TEXT_LINE_CAP bytes and whether it goes on, and read or pass over the rest with CopyRest. False when a
// read failed.
template <typename OnPrint, typename OnKeep, typename OnBuild>
static bool ScanSeen(FILE *f, const Seen *replaced, OnPrint print, OnKeep keep, OnBuild build) {
    static LineReader r;  // one scan at a time: the picker's and the team's reads never run together
    StartLines(&r, f);
    static char line[TEXT_LINE_CAP];
    bool taken[SKIN_COUNT][VARIANT_SLOTS] = {};
    Section in = IN_NONE;
    size_t len = 0;
    int got;
    while ((got = NextLine(&r, line, &len)) != 0) {
        int s = 0, v = 0;
        Fingerprint p = 0;
        SeenLine kind = Classify(line, len, &s, &v, &p);
        if (got == 2) kind = StartsWith(line, len, kBuildLine) ? SEEN_OTHER : SEEN_KEEP;  // no kind is that long
        if (kind == SEEN_OURS || kind == SEEN_OTHER) {
            in = kind == SEEN_OURS ? IN_OURS : IN_OTHER;
            build(&r, line, len, got == 2, in);
            continue;
        }
        if (kind == SEEN_PRINT && (in != IN_OURS || taken[s][v])) kind = SEEN_KEEP;
        if (kind == SEEN_PRINT) {
            taken[s][v] = true;
            if (!replaced) print(s, v, p);
            else if (replaced->print[s][v] == 0) kind = SEEN_KEEP;
        }
        if (kind == SEEN_KEEP) keep(&r, line, len, got == 2, in);
    }
    return !ferror(f);
}

SeenRead ReadSeenFile(const char *path, Seen *s) {
    memset(s, 0, sizeof *s);
    SeenRead got = {OPEN_DONE, 0, 0, 0};
    FILE *f = OpenTextFile(path, &got.result, true);
    if (!f) return got;
    const bool ok = ScanSeen(
        f, nullptr,
        [&](int skin, int slot, Fingerprint p) {
            s->print[skin][slot] = p;
            got.prints++;
        },
        [&](LineReader *r, const char *, size_t, bool more, Section in) {
            if (more) CopyRest(r, nullptr);
            got.kept++;
            got.others += in == IN_OTHER;
        },
        [&](LineReader *r, const char *, size_t, bool more, Section in) {
            if (more) CopyRest(r, nullptr);
            got.kept += in == IN_OTHER;
            got.others += in == IN_OTHER;
        });
    fclose(f);
    if (!ok) got.result = OPEN_FAILED;
    return got;
}

// ---------------------------------------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------------------------------------

namespace {
struct SeenToWrite {
    FILE **there;      // the file being replaced, open for reading (null: none yet), whose other lines are kept;
                       // closed once read, as Windows replaces no file that is still open
    const Seen *seen;
    bool *readFailed;  // set when reading `there` fails: nothing may replace it then
    bool othersOnly;   // of `there`, only other kinds' sections are kept (a merge's)
};
}  // namespace

// This kind's build line and every fingerprint of `s` in catalogue order.
static bool WriteOurs(FILE *f, const Seen &s) {
    bool ok = fprintf(f, "%s%s\n", kBuildLine, SeenSection()) > 0;
    for (int skin = 0; skin < SKIN_COUNT; skin++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (s.print[skin][v] == 0) continue;
            ok = fprintf(f, "%d %d\t%016llx\n", skin, v, (unsigned long long)s.print[skin][v]) > 0 && ok;
        }
    return ok;
}

static bool CopyLine(FILE *f, LineReader *r, const char *line, size_t len, bool more) {
    bool ok = fwrite(line, 1, len, f) == len;
    if (more) ok = CopyRest(r, f) && ok;
    return fputc('\n', f) != EOF && ok;
}

// The header; the lines the old file holds before any build line; this kind's section with the fingerprints of
// `seen`; then every other line of the old file in its order, another kind's under its own build line and this
// kind's kept lines under this kind's (written again where they follow another kind's). False when a write or
// the read of the old file fails.
static bool WriteSeen(FILE *f, const void *what) {
    const SeenToWrite &w = *(const SeenToWrite *)what;
    bool ok = fprintf(f, "%s\n%s\n", kHeader1, kHeader2) > 0;
    bool oursWritten = false;
    Section out = IN_NONE;  // the section the lines written last lie in
    if (*w.there) {
        const bool read = ScanSeen(
            *w.there, w.seen, [](int, int, Fingerprint) {},
            [&](LineReader *r, const char *line, size_t len, bool more, Section in) {
                if (w.othersOnly && in != IN_OTHER) {
                    if (more) CopyRest(r, nullptr);
                    return;
                }
                if (in == IN_OURS && out != IN_OURS) {
                    ok = fprintf(f, "%s%s\n", kBuildLine, SeenSection()) > 0 && ok;
                    out = IN_OURS;
                }
                ok = CopyLine(f, r, line, len, more) && ok;
            },
            [&](LineReader *r, const char *line, size_t len, bool more, Section in) {
                if (!oursWritten) {
                    ok = WriteOurs(f, *w.seen) && ok;
                    oursWritten = true;
                    out = IN_OURS;
                }
                if (in == IN_OURS) {
                    if (more) CopyRest(r, nullptr);
                    return;
                }
                ok = CopyLine(f, r, line, len, more) && ok;
                out = IN_OTHER;
            });
        fclose(*w.there);
        *w.there = nullptr;
        *w.readFailed = !read;
        ok = ok && read;
    }
    if (!oursWritten) ok = WriteOurs(f, *w.seen) && ok;
    return ok;
}

SaveResult SaveSeenFile(const char *path, const Seen &s) {
    bool readFailed = false;
    FILE *there = nullptr;
    SeenToWrite w = {&there, &s, &readFailed, false};
    const SaveResult opened = OpenForKeepingSave(path, &there);
    if (opened != SAVE_DONE) return opened;
    const SaveResult r = SaveFileWhole(path, WriteSeen, &w);
    if (there) fclose(there);
    return r == SAVE_WRITE_FAILED && readFailed ? SAVE_NOT_READ : r;
}

SaveResult SaveMergedSeenFile(const char *path, const Seen &s, const char *othersFrom) {
    FILE *there = nullptr;
    const SaveResult opened = OpenForKeepingSave(path, &there);
    if (there) fclose(there);
    if (opened != SAVE_DONE) return opened;
    bool readFailed = false;
    OpenResult found = OPEN_MISSING;
    there = othersFrom ? OpenTextFile(othersFrom, &found, true) : nullptr;
    SeenToWrite w = {&there, &s, &readFailed, true};
    const SaveResult r = SaveFileWhole(path, WriteSeen, &w);
    if (there) fclose(there);
    return r;
}

// ---------------------------------------------------------------------------------------------------------
// The picker's own
// ---------------------------------------------------------------------------------------------------------

// What the picker's own seen file holds of this kind since the last read or save.
static Seen seenWritten;

OpenResult LoadSeen() {
    const OpenResult r = ReadSeenFile(kSeenName, &seen).result;
    memcpy(&seenWritten, &seen, sizeof seen);
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++)
            if (seen.print[s][v] == 0) seen.print[s][v] = drawnPrint[s][v];
    return r;
}

static const char kSeenItem[] = "seen drawing";

SaveResult SaveSeen() {
    const SaveResult r = SaveSeenFile(kSeenName, seen);
    if (r == SAVE_DONE) memcpy(&seenWritten, &seen, sizeof seen);
    TellSave(r, &lastSeenSave, kSeenName, kSeenItem);
    return lastSeenSave;
}

void SeeUnmarkedDrawings() {
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++)
            if (!DrawingChanged(s, v) && drawnPrint[s][v] != 0) seen.print[s][v] = drawnPrint[s][v];
}

bool SaveSeenAtExit() {
    SeeUnmarkedDrawings();
    if (lastSeenSave == SAVE_DONE && memcmp(&seen, &seenWritten, sizeof seen) == 0) return true;
    if (SaveSeen() == SAVE_DONE) return true;
    TellNeverSaved(kSeenName, kSeenItem);
    bool readFailed = false;
    FILE *there = nullptr;
    SeenToWrite w = {&there, &seen, &readFailed, false};
    OpenForKeepingSave(kSeenName, &there);
    WriteSeen(stderr, &w);
    if (there) fclose(there);
    fflush(stderr);
    return false;
}
