// Skin Design Picker in a browser page: the same start and the same frame as the program, with the page's
// differences. The page (packaging/web/index.html) mounts the log's directory from the browser's storage, takes
// the lock on it and then calls main; the frame runs from the browser's own frame callback, since a page must hand
// control back after every frame. No monitor to fit: the canvas takes the room the page gives it, and the view
// scales the picture into it. No command line, no contact sheets, no quit.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <stdio.h>
#include <string.h>

#include "catalogue/catalogue.h"
#include "catalogue/notes.h"
#include "catalogue/rejection_log.h"
#include "picker/picker.h"
#include "picker/latches.h"
#include "picker/view.h"
#include "platform/allocator.h"
#include "platform/platform.h"
#include "raylib.h"

static const char kPicksDir[] = "/picks";   // the directory the page keeps in the browser's storage
static const char kStage[] = "#stage";      // the page's element whose size the canvas takes

static PickerState st;
static unsigned framesShown;

// The canvas follows its element: raylib's own resize follows the whole browser window, which the page's bar
// shares. GLFW in the browser goes full screen when asked for exactly the screen's size, so that size is one
// pixel short.
static void FollowStage() {
    double cw = 0, ch = 0;
    if (emscripten_get_element_css_size(kStage, &cw, &ch) != EMSCRIPTEN_RESULT_SUCCESS) return;
    int w = (int)cw, h = (int)ch;
    if (w < SCREEN_W / 4) w = SCREEN_W / 4;
    if (h < SCREEN_H / 4) h = SCREEN_H / 4;
    if (w == EM_ASM_INT({ return screen.width; }) && h == EM_ASM_INT({ return screen.height; })) h--;
    if (w != GetScreenWidth() || h != GetScreenHeight()) SetWindowSize(w, h);
}

static void Frame(void *arg) {
    FollowStage();
    FollowWindow();
    PickerFrame((PickerState *)arg);
    framesShown++;
}

// ---- what the page's bar and its tests call ---------------------------------------------------------------

extern "C" {

// Rejected variants, for the page's confirmation.
EMSCRIPTEN_KEEPALIVE int PickerWebRejected() {
    int n = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) n += bad[s][v] ? 1 : 0;
    return n;
}

// The page has just written a chosen file in the log's place: its picks replace the current ones, read as the
// log is read at start (lines that name no variant are passed over), and saved in the log's own form. Undo
// starts afresh: the steps before it were made on picks that are gone.
EMSCRIPTEN_KEEPALIVE void PickerWebReplaced() {
    memset(bad, 0, sizeof bad);
    LoadBadSkins();
    SaveBadSkins();
    st.history.count = st.history.done = 0;
}

// The page has just written a chosen notes file in the notes file's place: its notes replace the current ones,
// read as at start (the lines it cannot read kept for the next save), and saved in the file's own form. Undo
// starts afresh, as when a log is opened.
EMSCRIPTEN_KEEPALIVE void PickerWebNotesReplaced() {
    LoadNotes();
    SaveNotes();
    st.history.count = st.history.done = 0;
}

// Writes the notes file as it stands, so that there is one to hand in even before the first note.
EMSCRIPTEN_KEEPALIVE void PickerWebSaveNotes() { SaveNotes(); }

// The page's Help button: the help panel, as F1 opens it.
EMSCRIPTEN_KEEPALIVE void PickerWebHelp() {
    st.helpOpen = true;
    st.loupeSkin = st.loupeSlot = -1;
}

// Writes the log as it stands, so that there is one to hand in even before the first pick.
EMSCRIPTEN_KEEPALIVE void PickerWebSave() { SaveBadSkins(); }

// Frames shown since the start, and the scroll position: for the page's timing and its tests.
EMSCRIPTEN_KEEPALIVE unsigned PickerWebFrames() { return framesShown; }
EMSCRIPTEN_KEEPALIVE void PickerWebScrollTo(int y) { st.scrollY = y; }
EMSCRIPTEN_KEEPALIVE int PickerWebScrollY() { return st.scrollY; }
}

int main() {
    SetUpAllocator();
    LoadSkinData();  // shipped beside the page, in the root of its file system
    if (!PlatformChangeDirectory(kPicksDir) || !HoldBadSkins()) return 1;
    LoadBadSkins();
    LoadNotes();  // beside the log in the page's stored directory
    totalVariants = CountVariants(fns);

    InitWindow(SCREEN_W, SCREEN_H, "Skin Design Picker");
    if (!IsWindowReady()) {
        PlatformTellUser("Skin Design Picker", "skin_picker: this browser could not start WebGL for the picture");
        return 1;
    }
    InstallLatches();
    InitPicker(&st, fns);
    emscripten_set_main_loop_arg(Frame, &st, 0, 1);
    return 0;
}
