// The software program: pictures and the commands that print, never the window. It has no window system, so the
// window's own hooks on it are never installed.
#include <stdio.h>

#include "app/no_display.h"
#include "picker/idle.h"
#include "picker/latches.h"

int PicturesWithoutDisplay(const Options &opt, char **) {
    if (opt.task != Task::Window) return -1;
    fprintf(stderr, "skin_picker: %s draws sheets and clips without a display; the window is skin_picker's "
                    "(run it where there is a display)\n", kSoftwareProgram);
    return 2;
}

bool InstallLatches() { return false; }
void InstallIdleWaiting() {}
