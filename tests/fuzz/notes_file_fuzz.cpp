// Fuzz target: any bytes as bad_skins.notes.txt, read by the real reader, saved, and read again: every note read
// is a note the file can hold, a save keeps the notes and every line that was not one, and a second save changes
// no byte. A file saved as UTF-16 is neither read nor replaced.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "catalogue/notes.h"
#include "fuzz_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    EnterFuzzDir();
    WriteInput(kNotesName, data, size);
    static Notes first, second;
    const NotesRead a = ReadNotesFile(kNotesName, &first);
    if (a.result == OPEN_UTF16) {  // never read, never replaced
        if (SaveNotesFile(kNotesName, first, first) != SAVE_NOT_READ) abort();
        return 0;
    }
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            const char *t = first.text[s][v];
            if (!IsNoteText(t, strnlen(t, NOTE_MAX + 1))) abort();
        }
    if (SaveNotesFile(kNotesName, first, first) != SAVE_DONE) abort();
    const NotesRead b = ReadNotesFile(kNotesName, &second);
    if (memcmp(&first, &second, sizeof first) != 0 || a.notes != b.notes || a.unreadable != b.unreadable) abort();
    const std::string once = FileBytes(kNotesName);
    if (SaveNotesFile(kNotesName, second, second) != SAVE_DONE || FileBytes(kNotesName) != once) abort();
    return 0;
}
