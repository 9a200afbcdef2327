// Sheets, clips and the tally's sheet where there is no display. The program draws pictures in a hidden window
// of the graphics driver; with no display to open one on, it hands the whole command line over to
// skin_picker_software beside it, the same program built with raylib's memory platform and software renderer,
// which needs no window system at all (and opens no window: it draws pictures only).
#pragma once

#include "app/options.h"

// The program beside this one that draws pictures without a display.
static const char kSoftwareProgram[] = "skin_picker_software";

// True when the command draws a picture: a sheet, a clip, or the tally's sheet.
inline bool DrawsPictures(const Options &opt) {
    return opt.task == Task::Sheet || opt.task == Task::Clip || (opt.task == Task::Tally && opt.sheetPath);
}

// Before anything else is done with the command line `argv` read into `opt`: -1 when this program goes on with
// it, else the exit status to end with. The display's program hands pictures over to the software one when there
// is no display (and goes on as always when that one is not there); the software one refuses the window.
int PicturesWithoutDisplay(const Options &opt, char **argv);
