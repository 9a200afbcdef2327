// Skin Design Picker in a browser page: the same start and the same frame as the program, with the page's
// differences. The page (packaging/web/index.html) mounts the log's directory from the browser's storage, takes
// the lock on it and then calls main; the frame runs from the browser's own frame callback, since a page must hand
// control back after every frame. No monitor to fit: the canvas takes the room the page gives it, and the view
// scales the picture into it. No command line, no contact sheets, no quit; a clip made with S is downloaded.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <stdio.h>
#include <string.h>

#include "app/window_clip.h"
#include "catalogue/catalogue.h"
#include "catalogue/notes.h"
#include "catalogue/rejection_log.h"
#include "catalogue/seen.h"
#include "catalogue/text_file.h"
#include "draw/text_draw.h"
#include "picker/picker.h"
#include "picker/latches.h"
#include "picker/view.h"
#include "platform/allocator.h"
#include "platform/platform.h"
#include "raylib.h"
#include "rlgl.h"

static const char kPicksDir[] = "/picks";   // the directory the page keeps in the browser's storage
static const char kStage[] = "#stage";      // the page's element whose size the canvas takes
static const char kChosen[] = "/chosen.txt";  // where the page puts a file chosen with Open… to be read
static const char kFontChosen[] = "/chosen_font";  // where the page puts a font opened with Open… to be checked
static const char kFontKept[] = "font";  // beside the log, stored with it: the font chosen last

static PickerState st;
static unsigned framesShown;

// What the font check says of the file at `path`, without the option's name and the path it starts with (the
// page names the file as the reviewer chose it): "is not a TrueType or OpenType font". A damaged font ("is a
// damaged font: its character map ...") is named on the page as any file that is no font is, its damage told on
// the console: a reviewer can do nothing with the detail but take another file.
static const char *FontRefusal(const char *why, const char *path) {
    char lead[64];
    snprintf(lead, sizeof lead, "--font '%s' ", path);
    const char *reason = strncmp(why, lead, strlen(lead)) == 0 ? why + strlen(lead) : why;
    if (strncmp(reason, "is a damaged font", 17) != 0) return reason;
    fprintf(stderr, "skin_picker: the font %s\n", reason);
    return "is not a TrueType or OpenType font";
}

// The font kept from an earlier visit, read as --font reads one. One that no longer passes is dropped (and the
// stored directory stored without it), with one line on the page: the picker's own font draws.
static void ReadKeptFont() {
    if (PlatformPathKind(kFontKept) == PATH_NONE) return;
    static char why[600];
    if (ReadTextFont(kFontKept, why, sizeof why)) return;
    PlatformRemoveFile(kFontKept);
    EM_ASM({ if (Module.pickerStore) Module.pickerStore(); });
    static char line[700];
    snprintf(line, sizeof line, "skin_picker: the font kept for this page %s: it was dropped, the picker's own font "
             "draws", FontRefusal(why, kFontKept));
    PlatformTellUser("Skin Design Picker", line);
}

// The canvas follows its element: raylib's own resize follows the whole browser window, which the page's bar
// shares. It holds the device's pixels (the page shows it at its element's size), so the picture is drawn as
// finely as the screen shows it: at a device pixel ratio of 2, twice as wide and twice as high, and the view
// scales the picture up to fill it. GLFW in the browser goes full screen when asked for exactly the screen's size,
// so that size is one pixel short.
static void FollowStage() {
    double cw = 0, ch = 0;
    if (emscripten_get_element_css_size(kStage, &cw, &ch) != EMSCRIPTEN_RESULT_SUCCESS) return;
    if (cw < SCREEN_W / 4) cw = SCREEN_W / 4;
    if (ch < SCREEN_H / 4) ch = SCREEN_H / 4;
    const double ratio = emscripten_get_device_pixel_ratio() > 0.0 ? emscripten_get_device_pixel_ratio() : 1.0;
    const int w = (int)(cw * ratio + 0.5);
    int h = (int)(ch * ratio + 0.5);
    if (w == EM_ASM_INT({ return screen.width; }) && h == EM_ASM_INT({ return screen.height; })) h--;
    if (w != GetScreenWidth() || h != GetScreenHeight()) SetWindowSize(w, h);
}

#ifdef PICKER_SOFTWARE_RENDERER
// raylib's software renderer counts a scissor's rows from the top of its frame, where raylib hands them over from
// the bottom (as for a graphics card): the view's scissors are given to it again from the top, or the grid would be
// cut off at the foot by the title band's height and drawn over the title lines.
static void ScissorFromTop(int x, int y, int w, int h) { rlScissor(x, y, w, h); }
#endif

static void Frame(void *arg) {
    FollowStage();
    WindowStep((PickerState *)arg, nullptr);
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
    LoadBadSkins();  // the page refuses a file saved as UTF-16 before it gets here
    SaveBadSkins();
    st.history.count = st.history.done = 0;
}

// What a file chosen with either Open button is, so that each is taken as what it is or refused before anything is
// asked. By its first line when the picker wrote it (the log's, the notes file's or the seen file's header), else by
// its lines: notes lines whose texts are all fingerprints are a seen file's, other notes lines a notes file's, and
// anything else is read as a log. WEB_FILE_NONE: nothing of any kind in it and no header either (a picture, a
// program, an empty file, a shopping list).
enum WebFileKind { WEB_FILE_NONE, WEB_FILE_LOG, WEB_FILE_NOTES, WEB_FILE_SEEN, WEB_FILE_UTF16 };
static int chosenCount;  // what PickerWebFileKind found in it: the log's picks, the notes, the seen drawings

static bool StartsWith(const char *s, const char *prefix) { return strncmp(s, prefix, strlen(prefix)) == 0; }

static bool IsFingerprint(const char *text) {
    if (strlen(text) != FINGERPRINT_DIGITS) return false;
    for (const char *c = text; *c; c++)
        if (!((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f'))) return false;
    return true;
}

// The file the page put at kChosen: its kind (WebFileKind), and in PickerWebFileCount how many picks, notes or
// seen drawings of this page's kind of build it holds.
EMSCRIPTEN_KEEPALIVE int PickerWebFileKind() {
    chosenCount = 0;
    OpenResult opened = OPEN_DONE;
    FILE *f = OpenTextFile(kChosen, &opened);
    if (opened == OPEN_UTF16) return WEB_FILE_UTF16;
    if (!f) return WEB_FILE_NONE;
    char head[64] = "";
    if (!fgets(head, sizeof head, f)) head[0] = '\0';
    fclose(f);
    static Notes read;
    const NotesRead noted = ReadNotesFile(kChosen, &read);
    bool allPrints = noted.notes > 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++)
            if (read.text[s][v][0] && !IsFingerprint(read.text[s][v])) allPrints = false;
    const bool seenFile = StartsWith(head, "# the drawing of each variant") ||
                          (!StartsWith(head, "#") && allPrints);
    if (seenFile) {
        static Seen prints;
        chosenCount = ReadSeenFile(kChosen, &prints).prints;
        return WEB_FILE_SEEN;
    }
    if (StartsWith(head, "# notes on skin variants") || (!StartsWith(head, "# bad_skins.txt") && noted.notes > 0)) {
        chosenCount = noted.notes;
        return WEB_FILE_NOTES;
    }
    static unsigned char picks[SKIN_COUNT][VARIANT_SLOTS];
    memset(picks, 0, sizeof picks);
    ReadLogFile(kChosen, picks);
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) chosenCount += picks[s][v];
    return chosenCount > 0 || StartsWith(head, "# bad_skins.txt") ? WEB_FILE_LOG : WEB_FILE_NONE;
}

EMSCRIPTEN_KEEPALIVE int PickerWebFileCount() { return chosenCount; }

// The page has just written a chosen seen file in the seen file's place: what the reviewer last saw of each drawing
// is read from it (a variant it names nothing for counts as seen at its drawing now) and saved in the file's own
// form, and the variants drawn anew since are marked from the next frame.
EMSCRIPTEN_KEEPALIVE void PickerWebSeenReplaced() {
    if (LoadSeen() == OPEN_UTF16) PlatformRemoveFile(kSeenName);  // the page refuses one before it gets here
    SaveSeen();
}

// Nothing open in the picker that Escape would close (the help panel, the compare view, the note field): the page
// then takes Escape to hand the focus back to its bar.
EMSCRIPTEN_KEEPALIVE int PickerWebNothingOpen() { return !st.helpOpen && !st.compare.open && !st.note.open; }

// Notes kept now, for the page's question before a notes file replaces them.
EMSCRIPTEN_KEEPALIVE int PickerWebNoteCount() {
    int n = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) n += HasNote(notes, s, v) ? 1 : 0;
    return n;
}

// The page has just written a chosen notes file in the notes file's place: its notes replace the current ones,
// read as at start (the lines it cannot read kept for the next save), and saved in the file's own form. Undo
// starts afresh, as when a log is opened. A file saved as UTF-16 is not read: it is taken away again, so the notes
// start empty rather than every save being refused, and the page's message line says why.
EMSCRIPTEN_KEEPALIVE void PickerWebNotesReplaced() {
    if (LoadNotes() == OPEN_UTF16) {
        PlatformRemoveFile(kNotesName);
        PlatformTellUser("Skin Design Picker",
                         "skin_picker: that notes file is saved as UTF-16: save it as UTF-8 and open it again");
    }
    NeedCatalogueCharacters();  // the notes' characters, for a font of the reviewer's
    SaveNotes();
    st.history.count = st.history.done = 0;
}

// The page has just put a font file opened with Open… at kFontChosen: checked as --font checks one, and when it
// passes every text is drawn with it from the next frame, in place of the default font or of the font chosen
// before. "" then (the page keeps the file), else why it was refused, and nothing changed ("is not a TrueType or
// OpenType font").
EMSCRIPTEN_KEEPALIVE const char *PickerWebFontChosen() {
    static char why[600];
    if (!ReadTextFont(kFontChosen, why, sizeof why)) return FontRefusal(why, kFontChosen);
    UnloadTextFont();  // the glyphs of the font before, if any
    BuildTextFont();
    return "";
}

// Default font: every text drawn with the picker's own font again, as without a font chosen.
EMSCRIPTEN_KEEPALIVE void PickerWebDefaultFont() {
    ForgetTextFont();
    NeedCatalogueCharacters();  // the characters the texts need, for a font chosen later
}

// Writes the notes file as it stands, so that there is one to hand in even before the first note.
EMSCRIPTEN_KEEPALIVE void PickerWebSaveNotes() { SaveNotes(); }

// Writes the seen file as it stands, to hand out beside the log.
EMSCRIPTEN_KEEPALIVE void PickerWebSaveSeen() { SaveSeen(); }

// Variants whose drawing changed since their reviewer last saw it: for the page's tests.
EMSCRIPTEN_KEEPALIVE int PickerWebChanged() { return CountChangedDrawings(); }

// The page's Help button: the help panel, as F1 opens it.
EMSCRIPTEN_KEEPALIVE void PickerWebHelp() { PickerOpenHelp(&st); }

// Writes the log as it stands, so that there is one to hand in even before the first pick.
EMSCRIPTEN_KEEPALIVE void PickerWebSave() { SaveBadSkins(); }

// The counter's line about the last clip asked for with S ("saving clip...", then what became of it): for the
// page's tests.
EMSCRIPTEN_KEEPALIVE const char *PickerWebClipStatus() { return st.clip.status; }

// ---- the page's list of the variants, for a screen reader ----------------------------------------------------

static bool IsVariant(int s, int v) { return s >= 0 && s < SKIN_COUNT && v >= 0 && v < VARIANT_SLOTS && fns[s][v]; }

// Variant [s][v]'s family and label, as the log names it ("Midas Crown"); "" where the slot holds none.
EMSCRIPTEN_KEEPALIVE const char *PickerWebVariantName(int s, int v) {
    static char name[64];
    if (!IsVariant(s, v)) return "";
    snprintf(name, sizeof name, "%s %s", skinMeta[s].name, varMeta[s][v].label);
    return name;
}

// Variant [s][v]'s note, "" for none.
EMSCRIPTEN_KEEPALIVE const char *PickerWebVariantNote(int s, int v) { return IsVariant(s, v) ? notes.text[s][v] : ""; }

// Variant [s][v] as the picture shows it now: 1 rejected, 2 its drawing changed since last seen, 4 noted, 8 the
// focus ring on it.
EMSCRIPTEN_KEEPALIVE int PickerWebVariantState(int s, int v) {
    if (!IsVariant(s, v)) return 0;
    const bool ring = st.focus.shown && st.focus.skin == s && st.focus.slot == v;
    return (bad[s][v] ? 1 : 0) | (DrawingChanged(s, v) ? 2 : 0) | (HasNote(notes, s, v) ? 4 : 0) | (ring ? 8 : 0);
}

// The list's control for variant [s][v]: rejects or restores it, as a click on it does.
EMSCRIPTEN_KEEPALIVE void PickerWebToggle(int s, int v) { PickerToggle(&st, s, v); }

// The list's focus on variant [s][v]: the picker's focus ring goes there, the grid scrolled to it.
EMSCRIPTEN_KEEPALIVE void PickerWebFocusOn(int s, int v) {
    if (IsVariant(s, v)) FocusShowOn(&st.focus, s, v, st.scrollY);
}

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
    NeedCatalogueCharacters();  // the names' and the notes' characters, for a font of the reviewer's
    ReadKeptFont();
    totalVariants = CountVariants(fns);
    // What the reviewer last saw of each drawing, kept beside the log too. A seen file saved as UTF-16 (only a hand
    // could put one there) is taken away, so that it marks nothing and is written afresh. The page never quits
    // and its drawings never change while it runs, so what a quit would save (every unmarked variant seen at its
    // drawing now, a marked one as it was) is saved at once.
    FingerprintTable(fns, drawnPrint);
    if (LoadSeen() == OPEN_UTF16) PlatformRemoveFile(kSeenName);
    SaveSeenAtExit();

    InitWindow(SCREEN_W, SCREEN_H, "Skin Design Picker");
    if (!IsWindowReady()) {
        PlatformTellUser("Skin Design Picker", "skin_picker: this browser could not start WebGL for the picture");
        return 1;
    }
    BuildTextFont();  // the font kept from an earlier visit, when there is one
    InstallLatches();
#ifdef PICKER_SOFTWARE_RENDERER
    ViewScissorAgain(ScissorFromTop);
#endif
    InitPicker(&st, fns);
    emscripten_set_main_loop_arg(Frame, &st, 0, 1);
    return 0;
}
