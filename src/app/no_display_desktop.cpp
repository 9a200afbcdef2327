// The display's program: pictures go to the software program when there is no display.
#include "app/no_display.h"

#include "platform/platform.h"

int PicturesWithoutDisplay(const Options &opt, char **argv) {
    if (!DrawsPictures(opt) || PlatformHasDisplay()) return -1;
    PlatformRunProgramBeside(kSoftwareProgram, argv);  // returns only when it is not there
    return -1;  // then as always: the hidden window is tried, and its failure said
}
