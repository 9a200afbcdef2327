// The names file: "SKIN|index|name|subtitle" and "VARIANT|skin|slot|label|description" records.
#include <stdio.h>
#include <string.h>

#include "catalogue/catalogue.h"
#include "catalogue/notes.h"
#include "catalogue/numbers.h"
#include "platform/platform.h"
#include "draw/text_draw.h"
#include "draw/text_fit.h"
#include "catalogue/text_file.h"
#include "raylib.h"

// Copies at most size - 1 bytes of src, ending at a whole character, into a cleared buffer of `size` bytes; the
// last byte stays zero.
static void CopyField(char *dst, size_t size, const char *src) {
    CopyText(dst, size, src);
}

// An index field, read by atoi's rules (a field that does not start with a number reads as 0). False when its
// number lies beyond int's range: that names no skin and no slot, where atoi would wrap it onto one.
static bool IndexField(const char *field, int *index) { return ScanInt(field, index, nullptr) != IntScan::TooBig; }

// The rest of a "SKIN|" line: index, name, subtitle.
static void ReadSkinRecord(char *rest) {
    char name[40] = {0};
    char subtitle[80] = {0};
    const char *f0 = strtok(rest, "|");
    if (!f0) return;
    int index = 0;
    const bool fits = IndexField(f0, &index);
    const char *f1 = strtok(nullptr, "|");
    if (f1) {
        CopyField(name, sizeof name, f1);
        const char *f2 = strtok(nullptr, "|");
        if (f2) CopyField(subtitle, sizeof subtitle, f2);
    }
    if (!fits || index < 0 || index >= SKIN_COUNT) return;
    memcpy(skinMeta[index].name, name, sizeof name);
    memcpy(skinMeta[index].subtitle, subtitle, sizeof subtitle);
}

// The rest of a "VARIANT|" line: skin, slot, label, description.
static void ReadVariantRecord(char *rest) {
    char label[8] = {0};
    char description[120] = {0};
    const char *f0 = strtok(rest, "|");
    if (!f0) return;
    const char *f1 = strtok(nullptr, "|");
    if (!f1) return;
    int skin = 0, slot = 0;
    const bool fits = IndexField(f0, &skin) && IndexField(f1, &slot);
    const char *f2 = strtok(nullptr, "|");
    if (f2) {
        CopyField(label, sizeof label, f2);
        const char *f3 = strtok(nullptr, "|");
        if (f3) CopyField(description, sizeof description, f3);
    }
    if (!fits || skin < 0 || skin >= SKIN_COUNT || slot < 0 || slot >= VARIANT_SLOTS) return;
    memcpy(varMeta[skin][slot].label, label, sizeof label);
    memcpy(varMeta[skin][slot].description, description, sizeof description);
}

// A line longer than the buffer comes in pieces of n bytes. A piece that ends inside a character leaves that
// character out (the next byte, put back, shows whether one goes on); the new length.
static size_t EndPiece(FILE *f, char *line, size_t n) {
    const int next = getc(f);
    if (next == EOF) return n;  // the file's last line, whole
    ungetc(next, f);
    line[n] = (char)next;
    n = Utf8Fit(line, n + 1, n, true);
    line[n] = '\0';
    return n;
}

OpenResult LoadSkinData(const char *installed) {
    OpenResult result = OPEN_DONE;
    FILE *f = OpenTextFile(kNamesFileName, &result);
    if (!f && result == OPEN_MISSING && installed && installed[0]) {
        OpenResult there = OPEN_DONE;
        f = OpenTextFile(installed, &there);
        if (f) result = OPEN_DONE;
    }
    if (result == OPEN_UTF16) {
        TraceLog(LOG_WARNING, "skin_data.txt is saved as UTF-16: save it as UTF-8 — names will be blank");
        return result;
    }
    if (!f) {
        // A FIFO or a device is never read: whoever started the picker refuses it with a line of its own.
        if (result != OPEN_NOT_REGULAR)
            TraceLog(LOG_WARNING, "skin_data.txt not found next to the exe — names will be blank");
        return result;
    }
    char line[256];
    while (fgets(line, sizeof line, f)) {
        size_t n = strlen(line);
        if (n == sizeof line - 1 && line[n - 1] != '\n') n = EndPiece(f, line, n);
        while (n > 0 && (line[n - 1] == '\r' || line[n - 1] == '\n')) line[--n] = '\0';
        if (n == 0 || line[0] == '#') continue;
        if (strncmp(line, "SKIN|", 5) == 0) ReadSkinRecord(line + 5);
        else if (strncmp(line, "VARIANT|", 8) == 0) ReadVariantRecord(line + 8);
    }
    fclose(f);
    NeedCatalogueCharacters();
    return OPEN_DONE;
}

void NeedCatalogueCharacters() {
    bool grew = false;
    for (int s = 0; s < SKIN_COUNT; s++) {
        grew = NeedTextCharacters(skinMeta[s].name) || grew;
        grew = NeedTextCharacters(skinMeta[s].subtitle) || grew;
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            grew = NeedTextCharacters(varMeta[s][v].label) || grew;
            grew = NeedTextCharacters(varMeta[s][v].description) || grew;
            grew = NeedTextCharacters(notes.text[s][v]) || grew;
        }
    }
    if (grew && TextFontInUse()) BuildTextFont();
}

const char kNamesFileName[] = "skin_data.txt";
