/*
 * Builds the help panel's rows from the binding table and paints them over a dimmed view. A
 * binding with help text starts a row, and those after it without any add only their keys.
 * HelpPanelWidth and PaintHelp both read the rows through HelpRow, so the width measured is that
 * of the texts drawn.
 */
#include "picker/help.h"

#include <stdio.h>
#include <string.h>

#include "picker/keys.h"
#include "picker/screen.h"
#include "picker/view.h"
#include "platform/platform.h"
#include "raylib.h"

int HelpRowCount() {
    int n = 0;
    for (int i = 0; i < bindingCount; i++)
        if (bindings[i].help) n++;
    return n;
}

const char *HelpRow(int row, char *keys, int size) {
    int i = 0;
    // n starts at -1 and moves only on bindings with help text, so row 0 stops at the first of
    // them.
    for (int n = -1; i < bindingCount; i++)
        if (bindings[i].help && ++n == row) break;
    if (i == bindingCount) return "";
    int used = snprintf(keys, size, "%s", bindings[i].input);
    // snprintf returns the full length even when it cut the text, so used can pass size; the test
    // ends the loop before size - used turns negative.
    for (int k = i + 1; k < bindingCount && !bindings[k].help && used < size; k++)
        used += snprintf(keys + used, size - used, " or %s", bindings[k].input);
    if (bindings[i].action == Action::Close && !PlatformHasQuit()) return "Close the panel or view; a page has no quit";
    if (bindings[i].action == Action::SaveClip && !PlatformHasQuit())  // a page hands its clips out
        return "Save a moving clip (pointed or compared) as a download";
    return bindings[i].help;
}

constexpr int HELP_KEYS_W = 266;  // the keys' column, before the help texts
constexpr int HELP_MIN_W = 700;

int HelpPanelWidth() {
    int widest = 0;
    for (int r = 0; r < HelpRowCount(); r++) {
        char keys[64];
        const int w = ViewMeasureText(HelpRow(r, keys, sizeof keys), 14);
        if (w > widest) widest = w;
    }
    const int w = 24 + HELP_KEYS_W + widest + 24;
    // A widest text of 386 gives exactly 700; the upper limit leaves 20 free on each side of the
    // window.
    return w < HELP_MIN_W ? HELP_MIN_W : w > SCREEN_W - 40 ? SCREEN_W - 40 : w;
}

void PaintHelp() {
    const int rows = HelpRowCount();
    // The rows start 58 down and leave 46 below them for the closing line.
    const int w = HelpPanelWidth(), h = 104 + 22 * rows;
    const int x = (SCREEN_W - w) / 2, y = (SCREEN_H - h) / 2;

    // 1. The view dimmed, the panel and its border.
    DrawRectangle(0, 0, SCREEN_W, SCREEN_H, {6, 5, 10, 190});
    DrawRectangle(x, y, w, h, {22, 19, 32, 250});
    DrawRectangleLines(x, y, w, h, {255, 255, 255, 70});

    // 2. Title, one row per binding, and how to close it.
    ViewText("Keys and clicks", x + 24, y + 20, 20, {230, 225, 240, 255});
    for (int r = 0; r < rows; r++) {
        char keys[64];
        const char *help = HelpRow(r, keys, sizeof keys);
        const int ry = y + 58 + 22 * r;
        ViewText(keys, x + 24, ry, 14, {240, 200, 120, 255});
        ViewText(help, x + 24 + HELP_KEYS_W, ry, 14, {215, 210, 230, 255});
    }
    ViewText("Any key or click closes this panel", x + 24, y + h - 30, 13, {150, 145, 170, 255});
}
