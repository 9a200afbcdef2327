#include "catalogue/notes.h"

#include <stdio.h>
#include <string.h>

#include "catalogue/terminal_text.h"
#include "catalogue/text_file.h"
#include "platform/platform.h"

Notes notes;
const char kNotesName[] = "bad_skins.notes.txt";

static const char kHeader1[] = "# notes on skin variants, kept beside the rejection log (auto-generated; one line a note)";
static const char kHeader2[] = "# skin_index variant_index<TAB>note, with \\\\ \\t \\n for a backslash, a tab, a line feed";

// ---------------------------------------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------------------------------------

bool NotesPathOf(const char *logPath, char *out, size_t cap) { return PathBesideLog(logPath, "notes", out, cap); }

// ---------------------------------------------------------------------------------------------------------
// The text of a note
// ---------------------------------------------------------------------------------------------------------

bool IsNoteText(const char *text, size_t len) {
    if (len > NOTE_MAX) return false;
    const unsigned char *s = (const unsigned char *)text;
    for (size_t i = 0; i < len;) {
        if (s[i] == 0 || s[i] == '\r') return false;  // a carriage return would be taken for a line's end
        const size_t n = Utf8CharLength(s + i, len - i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

bool SetNote(Notes *n, int skin, int slot, const char *text) {
    if (skin < 0 || skin >= SKIN_COUNT || slot < 0 || slot >= VARIANT_SLOTS) return false;
    const size_t len = strlen(text);
    if (!IsNoteText(text, len)) return false;
    memcpy(n->text[skin][slot], text, len + 1);
    return true;
}

bool HasNote(const Notes &n, int skin, int slot) {
    return skin >= 0 && skin < SKIN_COUNT && slot >= 0 && slot < VARIANT_SLOTS && n.text[skin][slot][0] != '\0';
}

size_t EscapeNote(const char *text, char *out, size_t cap) {
    if (cap == 0) return 0;
    size_t o = 0;
    for (const unsigned char *s = (const unsigned char *)text; *s;) {
        char esc = 0;
        if (*s == '\\') esc = '\\';
        else if (*s == '\t') esc = 't';
        else if (*s == '\n') esc = 'n';
        size_t n = esc ? 2 : Utf8CharLength(s, strlen((const char *)s));
        if (n == 0) n = 1;  // not a character: passed on as the byte it is
        if (o + n >= cap) break;
        if (esc) out[o] = '\\', out[o + 1] = esc;
        else memcpy(out + o, s, n);
        o += n;
        s += esc ? 1 : n;
    }
    out[o] = '\0';
    return o;
}

bool UnescapeNote(const char *in, size_t len, char *out, size_t cap) {
    size_t o = 0;
    for (size_t i = 0; i < len; i++) {
        char c = in[i];
        if (c == '\\') {
            if (++i == len) return false;
            if (in[i] == '\\') c = '\\';
            else if (in[i] == 't') c = '\t';
            else if (in[i] == 'n') c = '\n';
            else return false;
        }
        if (o + 1 >= cap) return false;
        out[o++] = c;
    }
    out[o] = '\0';
    return IsNoteText(out, o);
}

// ---------------------------------------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------------------------------------

static_assert(TEXT_LINE_CAP >= 5 + 2 * NOTE_MAX, "the longest note line fits in one line's buffer");

// What one line of a notes file is.
enum LineKind { LINE_SKIP, LINE_NOTE, LINE_KEEP };

// A note line is "skin slot<TAB>text", the two numbers in range and the text a note once unescaped (into text);
// with `seen`, also a slot not read before. Blank lines and the header the picker writes are passed over;
// anything else is kept as it was.
static LineKind Classify(const char *line, size_t len, const bool (*seen)[VARIANT_SLOTS], int *skin, int *slot,
                         char text[NOTE_MAX + 1]) {
    if (len == 0) return LINE_SKIP;
    if ((len == sizeof kHeader1 - 1 && memcmp(line, kHeader1, len) == 0) ||
        (len == sizeof kHeader2 - 1 && memcmp(line, kHeader2, len) == 0))
        return LINE_SKIP;
    size_t i = 0;
    int num[2] = {0, 0};
    for (int k = 0; k < 2; k++) {
        const size_t start = i;
        while (i < len && line[i] >= '0' && line[i] <= '9' && i - start < 3) num[k] = num[k] * 10 + (line[i++] - '0');
        if (i == start || i == len || line[i] != (k == 0 ? ' ' : '\t')) return LINE_KEEP;
        i++;
    }
    *skin = num[0];
    *slot = num[1];
    if (*skin >= SKIN_COUNT || *slot >= VARIANT_SLOTS || (seen && seen[*skin][*slot])) return LINE_KEEP;
    if (i == len || !UnescapeNote(line + i, len - i, text, NOTE_MAX + 1)) return LINE_KEEP;
    return LINE_NOTE;
}

// Reads the open notes file `f` line by line to its end. Without `own`, the first note line of each slot is
// handed to `note` and every other line that is not passed over to `keep`. With `own` (the notes a save
// replaces), the first line of each slot that holds the slot's note in `own` is the picker's own and passed over;
// every other line, note or not, goes to `keep`. `keep` gets the line's first TEXT_LINE_CAP bytes and whether
// it goes on, and reads or passes over the rest with CopyRest. False when a read failed.
template <typename OnNote, typename OnKeep>
static bool ScanNotes(FILE *f, const Notes *own, OnNote note, OnKeep keep) {
    static LineReader r;  // one scan at a time: the picker's and the team's reads never run together
    StartLines(&r, f);
    static char line[TEXT_LINE_CAP];
    static char text[NOTE_MAX + 1];
    bool seen[SKIN_COUNT][VARIANT_SLOTS] = {};
    size_t len = 0;
    int got;
    while ((got = NextLine(&r, line, &len)) != 0) {
        int s = 0, v = 0;
        LineKind kind = got == 2 ? LINE_KEEP : Classify(line, len, own ? nullptr : seen, &s, &v, text);
        if (kind == LINE_NOTE && own) {
            const bool mine = !seen[s][v] && own->text[s][v][0] != '\0' && strcmp(own->text[s][v], text) == 0;
            if (mine) seen[s][v] = true;
            kind = mine ? LINE_SKIP : LINE_KEEP;
        }
        if (kind == LINE_NOTE) {
            seen[s][v] = true;
            note(s, v, text);
        } else if (kind == LINE_KEEP) {
            keep(&r, line, len, got == 2);
        }
    }
    return !ferror(f);
}

NotesRead ReadNotesFile(const char *path, Notes *n) {
    memset(n, 0, sizeof *n);
    NotesRead got = {OPEN_DONE, 0, 0};
    FILE *f = OpenTextFile(path, &got.result, true);
    if (!f) return got;
    const bool ok = ScanNotes(
        f, nullptr,
        [&](int s, int v, const char *text) {
            memcpy(n->text[s][v], text, strlen(text) + 1);
            got.notes++;
        },
        [&](LineReader *r, const char *, size_t, bool more) {
            if (more) CopyRest(r, nullptr);
            got.unreadable++;
        });
    fclose(f);
    if (!ok) got.result = OPEN_FAILED;
    return got;
}

// ---------------------------------------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------------------------------------

namespace {
struct NotesToWrite {
    FILE **there;       // the file being replaced, open for reading (null: none yet), whose other lines are kept;
                        // closed once read, as Windows replaces no file that is still open
    const Notes *own;   // the notes the file held as the picker's own, replaced by `notes`
    const Notes *notes;
    bool *readFailed;   // set when reading `there` fails: nothing may replace it then
};
}  // namespace

// Header, the notes in catalogue order, then every line of the old file that is not one of `own`'s notes (lines
// it cannot read, second notes on a slot, notes put there by hand meanwhile), in their order; false when a write
// or the read of the old file fails.
static bool WriteNotes(FILE *f, const void *what) {
    const NotesToWrite &w = *(const NotesToWrite *)what;
    bool ok = fprintf(f, "%s\n%s\n", kHeader1, kHeader2) > 0;
    static char escaped[2 * NOTE_MAX + 1];
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (!HasNote(*w.notes, s, v)) continue;
            EscapeNote(w.notes->text[s][v], escaped, sizeof escaped);
            ok = fprintf(f, "%d %d\t%s\n", s, v, escaped) > 0 && ok;
        }
    if (!*w.there) return ok;
    const bool read = ScanNotes(
        *w.there, w.own, [](int, int, const char *) {},
        [&](LineReader *r, const char *line, size_t len, bool more) {
            ok = fwrite(line, 1, len, f) == len && ok;
            if (more) ok = CopyRest(r, f) && ok;
            ok = fputc('\n', f) != EOF && ok;
        });
    fclose(*w.there);
    *w.there = nullptr;
    *w.readFailed = !read;
    return ok && read;
}

SaveResult SaveNotesFile(const char *path, const Notes &n, const Notes &own) {
    bool readFailed = false;
    FILE *there = nullptr;
    NotesToWrite w = {&there, &own, &n, &readFailed};
    const SaveResult opened = OpenForKeepingSave(path, &there);
    if (opened != SAVE_DONE) return opened;
    const SaveResult r = SaveFileWhole(path, WriteNotes, &w);
    if (there) fclose(there);
    return r == SAVE_WRITE_FAILED && readFailed ? SAVE_NOT_READ : r;
}

// What the picker's own notes file held as its notes at the last read or save: the lines a save replaces.
static Notes notesRead;

OpenResult LoadNotes() {
    const OpenResult r = ReadNotesFile(kNotesName, &notes).result;
    memcpy(&notesRead, &notes, sizeof notes);
    return r;
}

SaveResult lastNotesSave = SAVE_DONE;

SaveResult SaveNotes() {
    const SaveResult r = SaveNotesFile(kNotesName, notes, notesRead);
    if (r == SAVE_DONE) memcpy(&notesRead, &notes, sizeof notes);
    TellSave(r, &lastNotesSave, kNotesName, "note");
    return lastNotesSave;
}

bool SaveNotesAtExit() {
    if (lastNotesSave == SAVE_DONE) return true;
    if (SaveNotes() == SAVE_DONE) return true;
    TellNeverSaved(kNotesName, "note");
    bool readFailed = false;
    FILE *there = nullptr;
    NotesToWrite w = {&there, &notesRead, &notes, &readFailed};
    OpenForKeepingSave(kNotesName, &there);
    WriteNotes(stderr, &w);
    if (there) fclose(there);
    fflush(stderr);
    return false;
}
