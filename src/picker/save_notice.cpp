/*
 * Reads the result of the last save of each of two files and, when either is not SAVE_DONE, paints
 * a red bar with the matching one of three messages.
 */
#include "picker/save_notice.h"

#include "catalogue/notes.h"
#include "catalogue/rejection_log.h"
#include "picker/view.h"
#include "raylib.h"

const char kSaveNoticeText[] = "bad_skins.txt cannot be written -- picks kept in memory";
const char kNotesSaveNoticeText[] = "bad_skins.notes.txt cannot be written -- notes kept in memory";
const char kBothSaveNoticeText[] =
    "bad_skins.txt and bad_skins.notes.txt cannot be written -- picks and notes kept in memory";

void PaintSaveNotice() {
    const bool log = lastBadSkinsSave != SAVE_DONE, notesFile = lastNotesSave != SAVE_DONE;
    if (!log && !notesFile) return;
    DrawRectangle(34, 6, 1480 - 34, 22, {150, 36, 28, 255});  // the whole title line, its claim hidden
    // Both failures are tested first, so a single-file text appears only when the other file's
    // save succeeded.
    ViewText(log && notesFile ? kBothSaveNoticeText : log ? kSaveNoticeText : kNotesSaveNoticeText, 40, 10, 15,
             {255, 236, 226, 255});
}
