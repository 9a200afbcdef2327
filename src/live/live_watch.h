// The watcher: which of the files a family's drawings are built from changed since the last look. A file counts
// as changed when its time, its size or the file itself (one put in its place by a rename) differs, when it
// appears and when it goes.
#pragma once

#include "platform/platform_live.h"

constexpr int WATCH_FILES = 32;  // source files per folder

// One file: the names file, or a module.
struct FileWatch {
    char path[256];
    bool present;
    FileStamp stamp;
};

// The source files (.cpp, .h, .inc) of one folder.
struct FolderWatch {
    char dir[256];
    int count;
    char names[WATCH_FILES][64];
    FileStamp stamps[WATCH_FILES];
};

// Takes the file as it stands now, so that only later changes count.
void WatchFileStart(FileWatch *w, const char *path);

// True when the file changed since the last look (WatchFileStart or the last call); the look is taken now.
bool WatchFileChanged(FileWatch *w);

// Takes the folder's source files as they stand now.
void WatchFolderStart(FolderWatch *w, const char *dir);

// True when one of the folder's source files changed, appeared or went since the last look; the look is taken now.
bool WatchFolderChanged(FolderWatch *w);

// True when a file of this name is one the build reads: a C++ source or header. Editors' back-ups and swap
// files are not.
bool IsWatchedSource(const char *name);
