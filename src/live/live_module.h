// Family modules: a copy of each built module is loaded, never the built file itself, and a family's row in the
// shown table is swapped for the new module's. The module it replaces is kept as the family's last good one, to
// go back to should the new one crash; the one before that is given back.
#pragma once

#include <stddef.h>

#include "catalogue/catalogue.h"

// The one function a family module exports: its row of slots, VARIANT_SLOTS entries, null where a slot is empty.
#define LIVE_ROW_ENTRY "LiveFamilyRow"
typedef const SkinDrawFn *(*LiveRowEntry)();

// A module in use: its handle, the copy it was loaded from, and its row.
struct LoadedModule {
    void *handle;
    char copy[320];
    const SkinDrawFn *row;
};

// The folder the copies are kept in, the names they get, and the module each family's row comes from.
struct ModuleShelf {
    char dir[256];
    long pid;
    int counter;  // a fresh name for every copy, so the loader never hands back a module it already holds
    LoadedModule loaded[SKIN_COUNT];    // drawn from now
    LoadedModule previous[SKIN_COUNT];  // the module each one replaced, none at first
};

// Makes the shelf folder when missing and removes the copies earlier runs left there (every *.so in it). False
// when the folder cannot be made.
bool ShelfOpen(ModuleShelf *sh, const char *dir);

// Copies the module file `path` to a name not used before: <dir>/<family>-<pid>-<n>.so, into `copy`. False, no
// copy left, when it cannot be read or written.
bool ShelfCopy(ModuleShelf *sh, const char *path, const char *family, char *copy, size_t cap);

// Loads a copy and asks it for its row. False, with the reason in `why`, when it cannot be loaded or exports no
// row; nothing is then held.
bool ModuleLoad(const char *copy, void **handle, const SkinDrawFn **row, char *why, size_t cap);

// Puts `row` into table[s]; the module the family's old row came from becomes its previous one, and the previous
// one before is given back, its copy removed. The shelf holds `handle` and `copy` from then on.
void ShelfSwap(ModuleShelf *sh, int s, void *handle, const char *copy, const SkinDrawFn *row,
               SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS]);

// Family s's module crashed: its previous module, when there is one, is drawn from again and its row returned;
// null when there is none. The module that crashed is never given back (its code may have been cut off holding
// something, and giving it back would run its destructors): only its copy is removed.
const SkinDrawFn *ShelfRevert(ModuleShelf *sh, int s);

// Removes the copies of every module held (the picker is ending; the modules stay loaded until it has).
void ShelfClose(ModuleShelf *sh);
