// The entry point of a family module in the live build: the family's row of slots, from the same list in the
// family's header that fills the program's own table. Built once per family with FAMILY_HEADER (the header's
// path) and FAMILY_ROW (its row's name) defined; everything else in the module stays hidden.
#include "catalogue/catalogue.h"
#include "live/live_module.h"
#include FAMILY_HEADER

extern "C" __attribute__((visibility("default"))) const SkinDrawFn *LiveFamilyRow() {
    static const SkinDrawFn row[VARIANT_SLOTS] = {FAMILY_ROW};
    return row;
}
