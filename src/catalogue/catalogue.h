// The catalogue: which drawing sits in which slot, which slots are rejected, and the texts that name them.
#pragma once

#include "platform/platform.h"

constexpr int SKIN_COUNT = 6;      // skin families, one section each
constexpr int VARIANT_SLOTS = 16;  // slots per family

// One variant drawing: centre (cx, cy), base radius r (30 preview, 20 chip), time t in seconds.
typedef void (*SkinDrawFn)(float cx, float cy, float r, float t);

// One variant, by its family and its slot.
struct SkinSlot {
    int skin, slot;
};
constexpr SkinSlot NO_SKIN_SLOT = {-1, -1};
inline bool SameSkinSlot(SkinSlot a, SkinSlot b) { return a.skin == b.skin && a.slot == b.slot; }

struct SkinMeta {
    char name[40];
    char subtitle[80];
};

struct VarMeta {
    char label[8];
    char description[120];
};

// A family's folder under src/skins/ (its drawings, and the header holding its row of slots) and its title.
struct SkinFamily {
    const char *folder;
    const char *title;
};

extern const SkinDrawFn fns[SKIN_COUNT][VARIANT_SLOTS];  // null where a slot holds no variant
extern const SkinFamily families[SKIN_COUNT];            // in the order of fns's rows
extern unsigned char bad[SKIN_COUNT][VARIANT_SLOTS];     // 1 = rejected
extern SkinMeta skinMeta[SKIN_COUNT];
extern VarMeta varMeta[SKIN_COUNT][VARIANT_SLOTS];
extern int totalVariants;

// Number of non-null entries of a drawing table.
int CountVariants(const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS]);

// The names file's name in the working directory.
extern const char kNamesFileName[];

// Reads skin_data.txt from the working directory into skinMeta and varMeta. Only a regular file is read, and
// the open never waits. OPEN_DONE, or why it was not read: missing or unreadable (after the warning through
// raylib's log), or not a regular file (no warning: the caller says so). Only where the working directory has
// none at all, `installed` is read instead when given (the copy installed with the program).
OpenResult LoadSkinData(const char *installed = nullptr);

// Every character of the names file and the notes joins the characters the texts need (the font, when one is in
// use, is built again when they grew). LoadSkinData does it for the names; after the notes are read, call it.
void NeedCatalogueCharacters();
