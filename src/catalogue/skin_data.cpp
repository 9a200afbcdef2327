// The names file: "SKIN|index|name|subtitle" and "VARIANT|skin|slot|label|description" records.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "catalogue/catalogue.h"
#include "catalogue/text_start.h"
#include "raylib.h"

// Copies at most size - 1 bytes of src into a cleared buffer of `size` bytes; the last byte stays zero.
static void CopyField(char *dst, size_t size, const char *src) {
    strncpy(dst, src, size - 1);
}

// The rest of a "SKIN|" line: index, name, subtitle.
static void ReadSkinRecord(char *rest) {
    char name[40] = {0};
    char subtitle[80] = {0};
    const char *f0 = strtok(rest, "|");
    if (!f0) return;
    const int index = atoi(f0);
    const char *f1 = strtok(nullptr, "|");
    if (f1) {
        CopyField(name, sizeof name, f1);
        const char *f2 = strtok(nullptr, "|");
        if (f2) CopyField(subtitle, sizeof subtitle, f2);
    }
    if (index < 0 || index >= SKIN_COUNT) return;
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
    const int skin = atoi(f0);
    const int slot = atoi(f1);
    const char *f2 = strtok(nullptr, "|");
    if (f2) {
        CopyField(label, sizeof label, f2);
        const char *f3 = strtok(nullptr, "|");
        if (f3) CopyField(description, sizeof description, f3);
    }
    if (skin < 0 || skin >= SKIN_COUNT || slot < 0 || slot >= VARIANT_SLOTS) return;
    memcpy(varMeta[skin][slot].label, label, sizeof label);
    memcpy(varMeta[skin][slot].description, description, sizeof description);
}

void LoadSkinData() {
    FILE *f = fopen("skin_data.txt", "r");
    if (!f) {
        TraceLog(LOG_WARNING, "skin_data.txt not found next to the exe — names will be blank");
        return;
    }
    if (SkipTextMark(f) == TextStart::Utf16) {
        TraceLog(LOG_WARNING, "skin_data.txt is saved as UTF-16: save it as UTF-8 — names will be blank");
        fclose(f);
        return;
    }
    char line[256];
    while (fgets(line, sizeof line, f)) {
        size_t n = strlen(line);
        while (n > 0 && (line[n - 1] == '\r' || line[n - 1] == '\n')) line[--n] = '\0';
        if (n == 0 || line[0] == '#') continue;
        if (strncmp(line, "SKIN|", 5) == 0) ReadSkinRecord(line + 5);
        else if (strncmp(line, "VARIANT|", 8) == 0) ReadVariantRecord(line + 8);
    }
    fclose(f);
}
