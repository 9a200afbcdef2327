// A picture's file, written whole or not at all: into a new temporary file beside it, which takes its place
// only once complete.
#pragma once

#include <stdio.h>

struct NewFile {
    const char *path;  // the file to replace in the end
    char tmp[4200];    // the temporary one beside it, written first
    FILE *f;
    bool replaces;     // a file was at `path` when the writing began: it is replaced; else nothing is
};

// Whether `path` may be written: a picture this user may not write keeps its content, as it would if it were
// rewritten in place. False after one line on stderr.
bool MayWritePicture(const char *path);

// Creates `path.tmp` to write the picture into, held while it is written; one left there by a run that was killed
// is removed first. False after one line on stderr; nothing is then left behind.
bool BeginNewFile(const char *path, NewFile *out);

// The one line said when the picture could not be written out whole.
void WriteFailed(const NewFile *nf);

// Puts the complete temporary file in the place of `path`: over the file that was there when the writing began, or
// where nothing was, never over a file that appeared meanwhile. When `written` is false (whoever failed said why) or
// any step fails, removes it instead, leaving `path` as it was; false then, after one line on stderr for a
// failure of its own.
bool EndNewFile(NewFile *nf, bool written);

// The last line said about a picture that could not be written, without the program's name.
const char *LastPictureProblem();
