#include "picker/loupe.h"

#include "draw/look.h"
#include "picker/note_field.h"
#include "picker/view.h"

// One line of the caption, centred under the loupe.
static void CaptionLine(const char *text, int y, int size, Color col) {
    ViewText(text, LOUPE_CX - ViewMeasureText(text, size) / 2, y, size, col);
}

void PaintLoupe(int skin, int slot, SkinDrawFn draw, float t) {
    // 1. The rest of the view, dimmed; a backdrop disc and its rim.
    DrawRectangle(0, 0, SCREEN_W, SCREEN_H, {6, 5, 10, 215});
    DrawCircleV({(float)LOUPE_CX, (float)LOUPE_CY}, (float)LOUPE_DISC, {255, 255, 255, 10});
    DrawCircleLines(LOUPE_CX, LOUPE_CY, (float)LOUPE_DISC, {255, 255, 255, 45});

    // 2. The variant.
    draw((float)LOUPE_CX, (float)LOUPE_CY, LOUPE_R, t);

    // 3. Caption on a plate as wide as its widest line: family name, label, description, and the note when it has one.
    const char *name = skinMeta[skin].name;
    const char *label = varMeta[skin][slot].label;
    const char *description = varMeta[skin][slot].description;
    static char note[NOTE_MAX + 4];
    const bool noted = NoteCaption(skin, slot, 14, SCREEN_W - 200, note, sizeof note);
    int w = ViewMeasureText(name, 20);
    if (ViewMeasureText(label, 16) > w) w = ViewMeasureText(label, 16);
    if (ViewMeasureText(description, 14) > w) w = ViewMeasureText(description, 14);
    if (noted && ViewMeasureText(note, 14) > w) w = ViewMeasureText(note, 14);
    DrawRectangle(LOUPE_CX - w / 2 - 16, LOUPE_CAPTION_TOP - 8, w + 32, noted ? 92 : 72, {10, 8, 18, 200});
    CaptionLine(name, LOUPE_CAPTION_TOP, 20, {205, 195, 225, 255});
    CaptionLine(label, LOUPE_CAPTION_TOP + 25, 16, {200, 190, 220, 255});
    CaptionLine(description, LOUPE_CAPTION_TOP + 46, 14, {235, 230, 245, 255});
    if (noted) CaptionLine(note, LOUPE_CAPTION_TOP + 66, 14, kNoteText);
}
