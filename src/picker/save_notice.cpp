#include "picker/save_notice.h"

#include "catalogue/rejection_log.h"
#include "picker/view.h"
#include "raylib.h"

const char kSaveNoticeText[] = "bad_skins.txt cannot be written -- picks kept in memory";

void PaintSaveNotice() {
    if (lastBadSkinsSave == SAVE_DONE) return;
    DrawRectangle(34, 6, 1480 - 34, 22, {150, 36, 28, 255});  // the whole title line, its claim hidden
    ViewText(kSaveNoticeText, 40, 10, 15, {255, 236, 226, 255});
}
