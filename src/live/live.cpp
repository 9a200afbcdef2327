#include "live/live.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <chrono>
#include <initializer_list>
#include <mutex>
#include <thread>

#include "catalogue/seen.h"
#include "catalogue/text_file.h"
#include "draw/fingerprint.h"
#include "live/live_guard.h"
#include "live/live_module.h"
#include "live/live_report.h"
#include "live/live_watch.h"
#include "platform/platform.h"
#include "platform/platform_live.h"
#include "draw/text_fit.h"

// ---------------------------------------------------------------------------------------------------------
// The families and the live build
// ---------------------------------------------------------------------------------------------------------

namespace {
// What the build thread hands the frame loop, under gLock.
struct Handover {
    bool waiting;                      // results the frame loop has not taken yet
    char copy[SKIN_COUNT][320];        // checked copies to load, empty where none
    bool buildFailed;
    char buildError[300];              // the compiler's first error line
    bool buildSucceeded;
    bool checkFailed[SKIN_COUNT];
    ChildResult check[SKIN_COUNT];
    int checkSlot[SKIN_COUNT];
    char checkReason[SKIN_COUNT][200];
    char gone[SKIN_COUNT][64];         // a source file of the family deleted since the start, "" when none
    double buildSeconds;
    double checkSeconds[SKIN_COUNT];
    long long savedNs[SKIN_COUNT];     // when the newest source of the family was saved; 0 at start
    long long noticedNs;               // when the watcher saw the change (the build's start)
    long long checkedNs[SKIN_COUNT];   // when the family's check ended
};
}  // namespace

static const unsigned ALL_FAMILIES = (1u << SKIN_COUNT) - 1;
static const double CHECK_SECONDS = 8.0;  // a variant whose check takes longer is taken for a hang
static const double BUILD_SECONDS = 600.0;
static const int WATCH_MS = 40;  // how often the sources are looked at: a save is seen within this

static char gRoot[512];      // the project: the working directory
static char gBuildDir[512];  // the live build: this program's folder
static char gProgram[512];

// Shared by the two threads.
static std::mutex gLock;
static Handover gOut;
static std::atomic<unsigned> gBuilding{0};  // families being built and checked now, one bit each
static std::atomic<bool> gNamesChanged{false};
static std::atomic<bool> gStop{false};
static std::atomic<double> gMoment{0.0};  // the moment the picker draws at, for the check to draw around
static std::thread gThread;
static ModuleShelf gShelf;  // the build thread makes copies (dir, counter), the frame loop swaps (loaded)

// The frame loop's own.
static SkinDrawFn gRow[SKIN_COUNT][VARIANT_SLOTS];    // each slot's drawing now: a module's, or the program's own
static SkinDrawFn gTable[SKIN_COUNT][VARIANT_SLOTS];  // what the picker draws from: the slots' guards
static char gMarker[200];
static char gFailure[400];  // the last build's, check's or drawing's failure
static char gNamesNote[200];  // the names file gone or unreadable
static char gBanner[400];   // what the band shows: the failure, else the names file's note
static bool gTableStale;    // a crash changed the rows during a frame; the table follows before the next
static unsigned gPrintsStale;  // families whose rows changed since their drawings' fingerprints were taken
// Each family's drawings before its last swap (a module kept loaded as the shelf's previous one, or the program's
// own), their fingerprints, and their guards: what a before-and-now view shows beside the drawing now.
static SkinDrawFn gBeforeRow[SKIN_COUNT][VARIANT_SLOTS];
static Fingerprint gBeforePrint[SKIN_COUNT][VARIANT_SLOTS];
static SkinDrawFn gBeforeTable[SKIN_COUNT][VARIANT_SLOTS];
static unsigned gMarkerFor;
static double gBuildStart;  // frames drawn while the last build ran, and over how long
static int gBuildFrames;
static double gBuildFps;

// ---------------------------------------------------------------------------------------------------------
// The build thread: watch, build, check
// ---------------------------------------------------------------------------------------------------------

static FolderWatch gFolders[SKIN_COUNT];
static FolderWatch gFirstLook[SKIN_COUNT];  // each family's sources at the start
static FolderWatch gKit;
static FileWatch gNames;
static FileStamp gModuleSeen[SKIN_COUNT];  // the module files already checked
static bool gStarted;                      // the first round (build what is stale, load every module) is done

static double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The wall clock, as the files' times are: nanoseconds since the epoch.
static long long WallNs() {
    return (long long)std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The newest time a file of the folder was saved, in nanoseconds since the epoch.
static long long NewestSave(const FolderWatch &w) {
    long long newest = 0;
    for (int i = 0; i < w.count; i++)
        if (w.stamps[i].mtimeNs > newest) newest = w.stamps[i].mtimeNs;
    return newest;
}
static char gOutput[256 * 1024];

// Builds the families of `job`; true when the build succeeded. On failure its whole output goes to stderr.
// A live build made by Ninja (as make live makes it) is built by Ninja itself, which starts in a few
// milliseconds; cmake --build starts cmake first, a tenth of a second and more. Any other build, or no ninja to
// be found, goes through cmake --build.
static bool Build(unsigned job, Handover *h) {
    static char targets[SKIN_COUNT][48];
    static int useNinja = -1;  // not known yet
    if (useNinja < 0) {
        char manifest[600];
        FileStamp st;
        snprintf(manifest, sizeof manifest, "%s/build.ninja", gBuildDir);
        useNinja = PlatformFileStamp(manifest, &st) ? 1 : 0;
    }
    const char *argv[8 + SKIN_COUNT];
    int n = 0;
    if (useNinja) {
        for (const char *a : {"ninja", "-C", (const char *)gBuildDir}) argv[n++] = a;
    } else {
        for (const char *a : {"cmake", "--build", (const char *)gBuildDir, "--target"}) argv[n++] = a;
    }
    for (int s = 0; s < SKIN_COUNT; s++) {
        if (!(job & (1u << s))) continue;
        snprintf(targets[s], sizeof targets[s], "family_%s", families[s].folder);
        argv[n++] = targets[s];
    }
    argv[n] = nullptr;
    size_t len = 0;
    ChildResult r = PlatformRunChild(argv, BUILD_SECONDS, true, gOutput, sizeof gOutput, &len);
    if (useNinja && r.end == CHILD_NOT_STARTED) {  // no ninja on the PATH: cmake finds the one it was set up with
        useNinja = 0;
        return Build(job, h);
    }
    if (r.end == CHILD_EXITED && r.code == 0) return true;

    h->buildFailed = true;
    if (!FirstBuildError(gOutput, gRoot, gBuildDir, h->buildError, sizeof h->buildError)) {
        if (r.end == CHILD_NOT_STARTED) snprintf(h->buildError, sizeof h->buildError, "cmake could not be run");
        else snprintf(h->buildError, sizeof h->buildError, "see the build's output on stderr");
    }
    fprintf(stderr, "skin_picker: the live build failed:\n%s%s", gOutput,
            len >= sizeof gOutput ? "\n[... the rest of the output was cut]\n" : "");
    return false;
}

// The checker: a process of its own with a hidden window open, which draws each new module it is given. Started
// when first needed and again after a module crashed or hung in it.
static ChildProcess gChecker;
static bool gCheckerUp;
static const double CHECKER_START_SECONDS = 120.0;  // opening its window, on a busy machine

static bool StartChecker() {
    if (gCheckerUp) return true;
    const char *argv[] = {gProgram, "--check-module", "-", nullptr};
    if (!PlatformStartChild(argv, &gChecker)) return false;
    char line[400];
    int got;
    while ((got = PlatformChildReadLine(&gChecker, line, sizeof line, CHECKER_START_SECONDS)) == 1)
        if (strncmp(line, "check: ", 7) == 0) break;
    if (got == 1 && strcmp(line, "check: ready") == 0) return gCheckerUp = true;
    fprintf(stderr, "skin_picker: the checker of new modules did not start%s%s\n", got == 1 ? ": " : "",
            got == 1 ? line : "");
    PlatformEndChild(&gChecker, got == 0);
    return false;
}

// The module's own path in the live build, from the project's root: where the user knows it from.
static void ModuleShownPath(int s, char *out, size_t cap) {
    const size_t r = strlen(gRoot);
    const char *dir = strncmp(gBuildDir, gRoot, r) == 0 && gBuildDir[r] == '/' ? gBuildDir + r + 1 : gBuildDir;
    snprintf(out, cap, "%.120s/modules/%s.so", dir, families[s].folder);
}

// A loader's reason with the loaded copy's path (a name the user never made) given as the module's own.
static void PlainReason(int s, const char *reason, const char *copy, char *out, size_t cap) {
    char shown[160];
    ModuleShownPath(s, shown, sizeof shown);
    const char *at = copy[0] ? strstr(reason, copy) : nullptr;
    if (at) snprintf(out, cap, "%.*s%.159s%s", (int)(at - reason), reason, shown, at + strlen(copy));
    else snprintf(out, cap, "%s", reason);
}

// A source file (.cpp) of family s there at the start and gone now, into `out`; "" when none.
static void GoneSource(int s, char *out, size_t cap) {
    out[0] = '\0';
    const FolderWatch &was = gFirstLook[s], &now = gFolders[s];
    for (int i = 0; i < was.count; i++) {
        const size_t n = strlen(was.names[i]);
        if (n < 4 || strcmp(was.names[i] + n - 4, ".cpp") != 0) continue;
        bool there = false;
        for (int j = 0; j < now.count && !there; j++) there = strcmp(was.names[i], now.names[j]) == 0;
        if (!there) {
            snprintf(out, cap, "%s", was.names[i]);
            return;
        }
    }
}

// Draws the copy's row in the checker; true when every variant was drawn. Otherwise says how it failed in `h`.
static bool Check(int s, const char *copy, Handover *h) {
    h->checkSlot[s] = -1;
    h->checkReason[s][0] = '\0';
    if (!StartChecker()) {
        h->check[s] = {CHILD_NOT_STARTED, 0};
        return false;
    }
    double deadline = Seconds() + CHECK_SECONDS;
    char line[400];
    snprintf(line, sizeof line, "%s\t%.3f", copy, gMoment.load());
    int got = PlatformChildWrite(&gChecker, line) ? 0 : -1;
    while (got == 0) {
        const double left = deadline - Seconds();
        if (left <= 0.0) break;
        got = PlatformChildReadLine(&gChecker, line, sizeof line, left);
        if (got != 1) break;
        got = 0;
        if (strncmp(line, "check: slot ", 12) == 0) {
            h->checkSlot[s] = atoi(line + 12);
            deadline = Seconds() + CHECK_SECONDS;
        }
        else if (strcmp(line, "check: ok") == 0) return true;
        else if (strncmp(line, "check: failed: ", 15) == 0) {
            h->check[s] = {CHILD_EXITED, 3};
            PlainReason(s, line + 15, copy, h->checkReason[s], sizeof h->checkReason[s]);
            return false;
        }
    }
    h->check[s] = PlatformEndChild(&gChecker, got == 0);  // a hang is killed; a crash says its signal
    gCheckerUp = false;
    return false;
}

// Copies and checks family s's module when it changed since the last check; a copy that passed is handed over.
static void CheckModule(int s, Handover *h) {
    char path[700];
    snprintf(path, sizeof path, "%s/modules/%s.so", gBuildDir, families[s].folder);
    FileStamp st;
    if (!PlatformFileStamp(path, &st)) return;
    if (st.mtimeNs == gModuleSeen[s].mtimeNs && st.size == gModuleSeen[s].size &&
        st.identity == gModuleSeen[s].identity)
        return;
    gModuleSeen[s] = st;

    char copy[320];
    if (!ShelfCopy(&gShelf, path, families[s].folder, copy, sizeof copy)) {
        h->checkFailed[s] = true;
        h->check[s] = {CHILD_EXITED, 1};
        h->checkSlot[s] = -1;
        snprintf(h->checkReason[s], sizeof h->checkReason[s], "its module could not be copied to %.*s",
                 (int)Utf8Fit(gShelf.dir, strlen(gShelf.dir), 150), gShelf.dir);
        return;
    }
    const double start = Seconds();
    const bool passed = Check(s, copy, h);
    h->checkSeconds[s] = Seconds() - start;
    h->checkedNs[s] = WallNs();
    if (passed) {
        snprintf(h->copy[s], sizeof h->copy[s], "%s", copy);
        return;
    }
    PlatformRemoveFile(copy);
    h->checkFailed[s] = true;
    GoneSource(s, h->gone[s], sizeof h->gone[s]);
}

// One round: build `job`, then check every module file that changed, and hand the results over.
static void RunJob(unsigned job, unsigned *owed) {
    static Handover h;
    memset(&h, 0, sizeof h);
    gBuilding = job;
    for (int s = 0; s < SKIN_COUNT && gStarted; s++) {
        const long long kit = NewestSave(gKit), own = NewestSave(gFolders[s]);
        h.savedNs[s] = kit > own ? kit : own;
    }
    gStarted = true;
    h.noticedNs = WallNs();
    const double start = Seconds();
    if (Build(job, &h)) h.buildSucceeded = true;
    else *owed |= job;  // built again with the next change
    h.buildSeconds = Seconds() - start;
    for (int s = 0; s < SKIN_COUNT; s++) CheckModule(s, &h);
    h.waiting = true;
    std::lock_guard<std::mutex> hold(gLock);
    gOut = h;
    gBuilding = 0;
}

static bool HandoverWaiting() {
    std::lock_guard<std::mutex> hold(gLock);
    return gOut.waiting;
}

static void BuildThread() {
    unsigned pending = ALL_FAMILIES, owed = 0;  // at start: every module built when stale, checked and loaded
    while (!gStop) {
        if (WatchFileChanged(&gNames)) gNamesChanged = true;
        unsigned changed = 0;
        for (int s = 0; s < SKIN_COUNT; s++)
            if (WatchFolderChanged(&gFolders[s])) changed |= 1u << s;
        if (WatchFolderChanged(&gKit)) changed = ALL_FAMILIES;
        if (changed) {
            pending |= changed | owed;
            owed = 0;
        }
        if (pending && !HandoverWaiting()) {
            const unsigned job = pending;
            pending = 0;
            RunJob(job, &owed);
            continue;  // at once: what was saved during the build
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(WATCH_MS));
    }
}

// ---------------------------------------------------------------------------------------------------------
// The frame loop's side
// ---------------------------------------------------------------------------------------------------------

static void TakeCrash(const DrawCrash &c);

const SkinDrawFn (*StartLive())[VARIANT_SLOTS] {
    if (!PlatformProgramExports("DrawCircleV")) {
        fprintf(stderr, "skin_picker: --live needs the live build, whose program lends raylib to the family "
                        "modules: run make live (Linux)\n");
        return nullptr;
    }
    char skins[600];
    if (!PlatformCurrentDirectory(gRoot, sizeof gRoot) ||
        snprintf(skins, sizeof skins, "%s/src/skins", gRoot) >= (int)sizeof skins ||
        PlatformListFiles(skins, nullptr, 0) < 0) {
        fprintf(stderr, "skin_picker: --live works in the project's root, where src/skins is (see -C DIR)\n");
        return nullptr;
    }
    if (!PlatformProgramPath(gProgram, sizeof gProgram)) {
        fprintf(stderr, "skin_picker: --live cannot tell where this program is\n");
        return nullptr;
    }
    snprintf(gBuildDir, sizeof gBuildDir, "%s", gProgram);
    char *slash = strrchr(gBuildDir, '/');
    if (slash) *slash = '\0';
    char shelf[600];
    snprintf(shelf, sizeof shelf, "%s/modules/loaded", gBuildDir);
    char modules[600];
    snprintf(modules, sizeof modules, "%s/modules", gBuildDir);
    if (!PlatformMakeFolder(modules) || !ShelfOpen(&gShelf, shelf)) {
        fprintf(stderr, "skin_picker: --live cannot make the folder '%s' for the modules it loads\n", shelf);
        return nullptr;
    }

    memcpy(gRow, fns, sizeof gRow);
    if (!GuardStart(gRow, TakeCrash)) {
        fprintf(stderr, "skin_picker: --live cannot catch a crash in a module on this system\n");
        return nullptr;
    }
    GuardFill(gTable);
    for (int s = 0; s < SKIN_COUNT; s++) {
        char dir[600];
        snprintf(dir, sizeof dir, "%s/src/skins/%s", gRoot, families[s].folder);
        WatchFolderStart(&gFolders[s], dir);
        gFirstLook[s] = gFolders[s];
    }
    char kit[600];
    snprintf(kit, sizeof kit, "%s/src/draw", gRoot);
    WatchFolderStart(&gKit, kit);
    WatchFileStart(&gNames, "skin_data.txt");
    gThread = std::thread(BuildThread);
    return gTable;
}

// The marker for the families of `mask`: "building Midas", "building Midas, Ascendant".
static void MakeMarker(unsigned mask) {
    gMarker[0] = '\0';
    if (!mask) return;
    size_t n = (size_t)snprintf(gMarker, sizeof gMarker, "building");
    const char *sep = " ";
    for (int s = 0; s < SKIN_COUNT && n < sizeof gMarker; s++) {
        if (!(mask & (1u << s))) continue;
        n += (size_t)snprintf(gMarker + n, sizeof gMarker - n, "%s%s", sep, families[s].title);
        sep = ", ";
    }
}

// One line on stderr for each module swapped in; after an edit, how long after the save it came, and what took
// the time.
static void SaySwapped(const Handover &h, int s) {
    if (h.savedNs[s] == 0) {
        fprintf(stderr, "skin_picker: live: %s drawn from its module\n", families[s].title);
        return;
    }
    const long long now = WallNs();
    const double noticed = 1e-9 * (double)(h.noticedNs - h.savedNs[s]);
    const double total = 1e-9 * (double)(now - h.savedNs[s]);
    fprintf(stderr,
            "skin_picker: live: %s swapped in %.2f s after the save (noticed %.2f s, build %.2f s, check %.2f s, "
            "swap %.2f s; %.0f frames a second meanwhile)\n",
            families[s].title, total, noticed, h.buildSeconds, h.checkSeconds[s],
            1e-9 * (double)(now - h.checkedNs[s]), gBuildFps);
}

// The band's text: the last failure, else the names file's note.
static void ShowBanner() { snprintf(gBanner, sizeof gBanner, "%s", gFailure[0] ? gFailure : gNamesNote); }

// Reads the names file again; when it is gone or cannot be read, the names stay as they were and the band says so.
static void ReloadNames() {
    OpenResult result = OPEN_DONE;
    FILE *f = OpenTextFile(kNamesFileName, &result);
    if (f) fclose(f);
    if (!f) {
        snprintf(gNamesNote, sizeof gNamesNote, "%s: the names stay as they were until it is back",
                 result == OPEN_UTF16 ? "skin_data.txt is saved as UTF-16 (save it as UTF-8)"
                                      : "skin_data.txt is gone or cannot be read");
        fprintf(stderr, "skin_picker: live: %s\n", gNamesNote);
        ShowBanner();
        return;
    }
    memset(skinMeta, 0, sizeof skinMeta);
    memset(varMeta, 0, sizeof varMeta);
    LoadSkinData();
    gNamesNote[0] = '\0';
    ShowBanner();
}

// The fingerprints of the drawings the families of `mask` show now, each drawing called through its guard as every
// call into a module is: a variant whose drawing differs from what its reviewer last saw is marked at once. A
// drawing that crashes while it is recorded sends its family back to its last good drawings (TakeCrash), whose
// fingerprints the next step takes.
static void TakePrints() {
    const unsigned mask = gPrintsStale;
    gPrintsStale = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        if (mask & (1u << s))
            for (int v = 0; v < VARIANT_SLOTS; v++) drawnPrint[s][v] = FingerprintDrawing(gTable[s][v]);
}

// One line on stderr for each family of `mask` whose swap changed drawings: how many, and which.
static void SayChanged(unsigned mask) {
    for (int s = 0; s < SKIN_COUNT; s++) {
        if (!(mask & (1u << s))) continue;
        char which[400] = "";
        size_t n = 0;
        int count = 0;
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            const Fingerprint was = gBeforePrint[s][v], now = drawnPrint[s][v];
            if (was == 0 || now == 0 || was == now) continue;
            count++;
            if (n < sizeof which)
                n += (size_t)snprintf(which + n, sizeof which - n, "%s%s", count > 1 ? ", " : "", varMeta[s][v].label);
        }
        if (count > 0)
            fprintf(stderr, "skin_picker: live: %s: %d drawing%s changed (%s)\n", families[s].title, count,
                    count == 1 ? "" : "s", which);
    }
}

// Loads and swaps in the checked copies, and says what failed.
static void TakeHandover(const Handover &h) {
    char failure[400] = "";
    unsigned swapped = 0;  // families swapped in now
    if (h.buildFailed) snprintf(failure, sizeof failure, "build failed: %s", h.buildError);
    for (int s = 0; s < SKIN_COUNT; s++) {
        if (h.checkFailed[s]) {
            const int v = h.checkSlot[s];
            const char *label = v >= 0 && v < VARIANT_SLOTS ? varMeta[s][v].label : "";
            char text[400];
            CheckFailureText(families[s].title, h.check[s], v, label, h.checkReason[s], h.gone[s], CHECK_SECONDS,
                             text, sizeof text);
            fprintf(stderr, "skin_picker: %s\n", text);
            if (!failure[0]) snprintf(failure, sizeof failure, "%s", text);
        }
        if (!h.copy[s][0]) continue;
        void *handle;
        const SkinDrawFn *row;
        char why[300];
        if (ModuleLoad(h.copy[s], &handle, &row, why, sizeof why)) {
            memcpy(gBeforeRow[s], gRow[s], sizeof gBeforeRow[s]);  // its module stays loaded as the previous one
            memcpy(gBeforePrint[s], drawnPrint[s], sizeof gBeforePrint[s]);
            ShelfSwap(&gShelf, s, handle, h.copy[s], row, gRow);
            gPrintsStale |= 1u << s;
            swapped |= 1u << s;
            SaySwapped(h, s);
            continue;
        }
        char plain[300];
        PlainReason(s, why, h.copy[s], plain, sizeof plain);
        PlatformRemoveFile(h.copy[s]);
        fprintf(stderr, "skin_picker: %s's new module cannot be loaded: %s\n", families[s].title, plain);
        if (!failure[0])
            FormatText(failure, sizeof failure, "%s: the new module cannot be loaded: %s; the old drawings stay",
                       families[s].title, plain);
    }
    GuardFill(gTable);
    GuardFillBefore(gBeforeRow, gBeforeTable);
    TakePrints();
    SayChanged(swapped);
    totalVariants = CountVariants(gTable);
    if (failure[0]) snprintf(gFailure, sizeof gFailure, "%s", failure);
    else if (h.buildSucceeded) gFailure[0] = '\0';
    ShowBanner();
}

// A drawing crashed in this frame (the guard caught it and mended raylib's batch): the family draws from its last
// good module again, or its own drawings; with neither, the slot that crashed stays empty. The frame goes on with
// its table as it stands (a guard whose slot went empty draws nothing); the table and the count follow before the
// next frame. The band says what happened until the next good build.
static void TakeCrash(const DrawCrash &c) {
    const int s = c.skin;
    memset(gBeforeRow[s], 0, sizeof gBeforeRow[s]);  // no before and now for the family until its next swap
    if (c.before) {
        fprintf(stderr, "skin_picker: live: %s's earlier drawing of %s crashed (signal %d); only its drawing now "
                        "shows\n", families[s].title, varMeta[s][c.slot].label, c.signal);
        gTableStale = true;
        return;
    }
    CrashMend mend = CrashMend::Emptied;
    if (gShelf.loaded[s].handle) {
        const SkinDrawFn *back = ShelfRevert(&gShelf, s);
        for (int v = 0; v < VARIANT_SLOTS; v++) gRow[s][v] = back ? back[v] : fns[s][v];
        mend = back ? CrashMend::LastGood : CrashMend::Own;
    } else {
        gRow[s][c.slot] = nullptr;
    }
    gTableStale = true;
    gPrintsStale |= 1u << s;
    CrashText(families[s].title, c.slot, varMeta[s][c.slot].label, PlatformCrashName(c.signal), c.t, c.r, mend,
              gFailure, sizeof gFailure);
    fprintf(stderr, "skin_picker: %s (signal %d)\n", gFailure, c.signal);
    ShowBanner();
}

void LiveStep(double moment) {
    gMoment = moment;
    if (gTableStale) {
        GuardFill(gTable);
        GuardFillBefore(gBeforeRow, gBeforeTable);
        totalVariants = CountVariants(gTable);
        gTableStale = false;
    }
    if (gPrintsStale) TakePrints();
    if (gNamesChanged.exchange(false)) ReloadNames();
    const unsigned building = gBuilding;
    if (building != gMarkerFor) {
        MakeMarker(building);
        if (building && !gMarkerFor) gBuildStart = Seconds(), gBuildFrames = 0;
        if (!building && gMarkerFor && Seconds() > gBuildStart) gBuildFps = gBuildFrames / (Seconds() - gBuildStart);
        gMarkerFor = building;
    }
    if (building) gBuildFrames++;
    std::unique_lock<std::mutex> hold(gLock, std::try_to_lock);
    if (!hold.owns_lock() || !gOut.waiting) return;
    static Handover h;
    h = gOut;
    gOut.waiting = false;
    hold.unlock();
    TakeHandover(h);
}

SkinDrawFn LiveBeforeDrawing(int skin, int slot) {
    if (skin < 0 || skin >= SKIN_COUNT || slot < 0 || slot >= VARIANT_SLOTS) return nullptr;
    const Fingerprint was = gBeforePrint[skin][slot], now = drawnPrint[skin][slot];
    return gBeforeTable[skin][slot] && was != 0 && now != 0 && was != now ? gBeforeTable[skin][slot] : nullptr;
}

const char *LiveMarker() { return gMarker; }
const char *LiveBanner() { return gBanner; }

void StopLive() {
    gStop = true;
    PlatformStopRunningChild(3.0);
    ShelfClose(&gShelf);
    if (gThread.joinable()) gThread.detach();
}
