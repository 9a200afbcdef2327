// The file operations of platform.h, checked the same way on every system they are built for.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "workdir.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using Platform = InWorkDir;
namespace fs = std::filesystem;

namespace {
// What the C library writes for "a\nb\n" in text mode on this system.
std::string TextModeBytes() {
    // The expected bytes are produced by the C library itself and read back in binary, so one test
    // fits every system: "a\nb\n" stays 4 bytes on POSIX and becomes the 6 bytes "a\r\nb\r\n" on
    // Windows. If the file can't be made, the returned marker matches no real content, so the
    // comparison fails visibly.
    FILE *f = fopen("text_mode.txt", "w");
    if (!f) return "<no file>";
    fputs("a\nb\n", f);
    fclose(f);
    std::string bytes;
    f = fopen("text_mode.txt", "rb");
    // c is an int so that EOF stays distinct from a 0xFF byte. f is tested first, so a failed
    // reopen yields an empty string instead of a read from null.
    for (int c; f && (c = fgetc(f)) != EOF;) bytes += (char)c;
    if (f) fclose(f);
    remove("text_mode.txt");
    return bytes;
}
}  // namespace

TEST_F(Platform, ANewFileIsCreatedOnlyWhereNothingIsAndWritesText) {
    FILE *f = PlatformCreateNewFile("new.txt");
    ASSERT_NE(f, nullptr);
    fputs("a\nb\n", f);
    // The sync comes while the stream is still open and the text may still sit in its buffer.
    EXPECT_TRUE(PlatformSyncFile(f));
    fclose(f);
    EXPECT_EQ(ReadBytes("new.txt"), TextModeBytes());

    // In binary mode the bytes written are the bytes stored.
    FILE *b = PlatformCreateNewBinaryFile("new.bin");
    ASSERT_NE(b, nullptr);
    // The mix of "\n" and "\r\n" exposes any translation: Windows text mode would store
    // "a\r\nb\r\r\n" here.
    fputs("a\nb\r\n", b);
    fclose(b);
    EXPECT_EQ(ReadBytes("new.bin"), "a\nb\r\n");
    EXPECT_EQ(PlatformCreateNewBinaryFile("new.bin"), nullptr);

    // Anything already at the name stays as it is.
    EXPECT_EQ(PlatformCreateNewFile("new.txt"), nullptr);
    EXPECT_EQ(ReadFile("new.txt"), "a\nb\n");
    ASSERT_TRUE(fs::create_directory("dir"));
    EXPECT_EQ(PlatformCreateNewFile("dir"), nullptr);
    EXPECT_TRUE(fs::is_directory("dir"));
}

TEST_F(Platform, ReplacingPutsTheNewFileInPlaceOrChangesNothing) {
    ASSERT_TRUE(fs::create_directory("sub"));
    const std::string absolute = (fs::current_path() / "abs").generic_string();
    struct Case {
        const char *what;
        std::string to;
        bool plantFile, plantDir;  // what sits at the target beforehand
        bool replaced;
    } cases[] = {
        {"onto nothing", "to", false, false, true},
        {"onto an existing file", "to", true, false, true},
        {"onto a directory", "to", false, true, false},
        {"into a directory below", "sub/to", true, false, true},
        {"by an absolute path", absolute, true, false, true},
    };
    for (const Case &c : cases) {
        // Three rows share the target "to", so whatever the previous row left must go first. A
        // target that isn't there is no error for remove_all.
        fs::remove_all(c.to);
        WriteFile("from", "new\n");
        if (c.plantFile) WriteFile(c.to.c_str(), "old\n");
        if (c.plantDir) fs::create_directory(c.to);
        // The result is all or nothing: on true the target holds the new text and "from" is gone,
        // on false both are as before. The planted directory is empty, and even that must not give
        // way to a file.
        EXPECT_EQ(PlatformReplaceFile("from", c.to.c_str()), c.replaced) << c.what;
        if (c.replaced) {
            EXPECT_EQ(ReadFile(c.to.c_str()), "new\n") << c.what;
            EXPECT_FALSE(fs::exists("from")) << c.what;
        } else {
            EXPECT_TRUE(fs::is_directory(c.to)) << c.what;
            EXPECT_EQ(ReadFile("from"), "new\n") << c.what;
        }
    }
    // Many times over the same file: every replace lands.
    for (int i = 0; i < 20; i++) {
        // Each pass writes a different number, so a replace that reported success without landing
        // would leave the previous number in "log" and be caught. The first pass finds no "log",
        // the later ones replace an existing file.
        WriteFile("from", std::to_string(i));
        ASSERT_TRUE(PlatformReplaceFile("from", "log")) << "replace " << i;
        ASSERT_EQ(ReadFile("log"), std::to_string(i));
    }
}

TEST_F(Platform, PlacingANewFileNeverReplacesWhatIsThere) {
    ASSERT_TRUE(fs::create_directory("sub"));
    struct Case {
        const char *what;
        const char *to;
        bool plantFile, plantDir;  // what appeared at the target meanwhile
        PlaceResult result;
    } cases[] = {
        {"onto nothing", "to", false, false, PLACE_DONE},
        {"into a directory below", "sub/to", false, false, PLACE_DONE},
        {"onto a file that appeared", "to", true, false, PLACE_TAKEN},
        {"onto a directory", "to", false, true, PLACE_TAKEN},
        {"into no such directory", "none/to", false, false, PLACE_FAILED},
    };
    for (const Case &c : cases) {
        fs::remove_all(c.to);
        WriteFile("from", "new\n");
        if (c.plantFile) WriteFile(c.to, "theirs\n");
        if (c.plantDir) fs::create_directory(c.to);
        // Two refusals are told apart: PLACE_TAKEN when something sits at the target, PLACE_FAILED
        // when the target can't be reached, as with "none/to", whose parent doesn't exist.
        EXPECT_EQ(PlatformPlaceNewFile("from", c.to), c.result) << c.what;
        if (c.result == PLACE_DONE) {
            EXPECT_EQ(ReadFile(c.to), "new\n") << c.what;
            EXPECT_FALSE(fs::exists("from")) << c.what;
        } else {
            // After either refusal the source must survive whole, so the caller still has the data
            // and can try another name.
            EXPECT_EQ(ReadFile("from"), "new\n") << c.what;
            if (c.plantFile) {
                EXPECT_EQ(ReadFile(c.to), "theirs\n") << c.what;
            }
            if (c.plantDir) {
                EXPECT_TRUE(fs::is_directory(c.to)) << c.what;
            }
        }
    }
}

TEST_F(Platform, OnlyALeftoverNobodyHoldsIsRemoved) {
    // A file being written (held) stays; once closed, as a killed run leaves it, it goes.
    FILE *f = PlatformCreateHeldFile("pic.png.tmp");
    ASSERT_NE(f, nullptr);
    fputs("half", f);
    // Without the flush, "half" could still be in the stream's buffer and the read below would
    // find an empty file. The stream stays open on purpose, since closing it ends the hold.
    fflush(f);
    EXPECT_FALSE(PlatformRemoveLeftover("pic.png.tmp"));
    EXPECT_EQ(ReadFile("pic.png.tmp"), "half");
    EXPECT_EQ(PlatformCreateHeldFile("pic.png.tmp"), nullptr);
    fclose(f);
    EXPECT_TRUE(PlatformRemoveLeftover("pic.png.tmp"));
    EXPECT_FALSE(fs::exists("pic.png.tmp"));

    // A file that was never created as held counts as a leftover too: what matters is whether
    // someone holds it now, not how it was made.
    WriteFile("plain.tmp", "left over");
    EXPECT_TRUE(PlatformRemoveLeftover("plain.tmp"));
    EXPECT_FALSE(fs::exists("plain.tmp"));
    ASSERT_TRUE(fs::create_directory("dir.tmp"));
    EXPECT_FALSE(PlatformRemoveLeftover("dir.tmp"));
    EXPECT_TRUE(fs::is_directory("dir.tmp"));
    // True means that something was removed, so a missing name gives false.
    EXPECT_FALSE(PlatformRemoveLeftover("nothing.tmp"));
#ifndef _WIN32
    // What is no file of ours stays: a FIFO (looked at without waiting), a link and what it leads to.
    ASSERT_EQ(mkfifo("fifo.tmp", 0644), 0);
    // Opening a FIFO for reading normally blocks until a writer comes, and there is none here, so
    // an implementation that waits would hang this test instead of failing it.
    EXPECT_FALSE(PlatformRemoveLeftover("fifo.tmp"));
    EXPECT_TRUE(fs::is_fifo("fifo.tmp"));
    WriteFile("target", "kept");
    ASSERT_EQ(symlink("target", "link.tmp"), 0);
    // The target is a regular file nobody holds, so code that followed the link would take it for
    // a leftover. The link itself has to be looked at.
    EXPECT_FALSE(PlatformRemoveLeftover("link.tmp"));
    EXPECT_TRUE(fs::is_symlink("link.tmp"));
    EXPECT_EQ(ReadFile("target"), "kept");
#endif
}

TEST_F(Platform, RemovingTakesFilesAndLeavesDirectories) {
    WriteFile("file", "x");
    ASSERT_TRUE(fs::create_directory("dir"));
    EXPECT_TRUE(PlatformRemoveFile("file"));
    EXPECT_FALSE(fs::exists("file"));
    // The directory is empty, which the C library's remove() would delete on POSIX, so passing the
    // call straight through to it would not be enough there.
    EXPECT_FALSE(PlatformRemoveFile("dir"));
    EXPECT_TRUE(fs::is_directory("dir"));
    EXPECT_FALSE(PlatformRemoveFile("nothing"));
}

TEST_F(Platform, MayOverwriteWhatThisUserMayWrite) {
    // A missing file counts as writable over, because nothing is there to refuse it.
    EXPECT_TRUE(PlatformMayOverwrite("nothing"));
    WriteFile("plain", "x");
    EXPECT_TRUE(PlatformMayOverwrite("plain"));
    // Read-only: refused where this user cannot open it for writing (root can, on POSIX).
    WriteFile("locked", "x");
    fs::permissions("locked", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // "r+" neither creates nor truncates, so it asks the system whether this user can write while
    // leaving the content alone. The answer decides whether a refusal is expected; when the open
    // succeeds, nothing is asserted about the locked file.
    FILE *f = fopen("locked", "r+");
    if (!f) {
        EXPECT_FALSE(PlatformMayOverwrite("locked"));
    }
    if (f) fclose(f);
    // Still "x": asking about a file must not empty it.
    EXPECT_EQ(ReadFile("locked"), "x");
}

TEST_F(Platform, PermissionsCarryOverToANewFile) {
    WriteFile("old", "x");
    // On POSIX a file with mode 0644 becomes 0640 here. That differs from what a new file gets
    // under the common umask 022, so the match below comes from the copying and not from the
    // defaults.
    fs::permissions("old", fs::perms::group_write | fs::perms::others_read | fs::perms::others_write,
                    fs::perm_options::remove);
    unsigned perm = 0, copied = 0;
    ASSERT_TRUE(PlatformFilePermissions("old", &perm));
    FILE *f = PlatformCreateNewFile("new");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(PlatformSetPermissions(f, perm));
    fclose(f);
    ASSERT_TRUE(PlatformFilePermissions("new", &copied));
    EXPECT_EQ(copied, perm);
    // Compared again through std::filesystem, so a mistake shared by the platform's own getter and
    // setter would still show.
    EXPECT_EQ(fs::status("new").permissions(), fs::status("old").permissions());

    // Only regular files have permissions to carry over.
    ASSERT_TRUE(fs::create_directory("dir"));
    // The odd starting value shows that a failed call leaves the output as it was.
    unsigned untouched = 12345;
    EXPECT_FALSE(PlatformFilePermissions("dir", &untouched));
    EXPECT_FALSE(PlatformFilePermissions("nothing", &untouched));
    EXPECT_EQ(untouched, 12345u);
}

TEST_F(Platform, AHeldFileIsBusyForEveryOtherTakerAndNamesItsHolder) {
    // Starts at -1 so that the 0 expected after a successful hold must have been written by the
    // call.
    long holder = -1;
    ASSERT_EQ(PlatformHoldFile("run.lock", &holder), HOLD_TAKEN);
    EXPECT_EQ(holder, 0);
    const std::string id = ReadFile("run.lock");  // this process's id and a line feed
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(id.back(), '\n');
    EXPECT_GT(atol(id.c_str()), 0);

    // A second taker (another open of the same file) is turned away at once, told who holds it.
    EXPECT_EQ(PlatformHoldFile("run.lock", &holder), HOLD_BUSY);
    // The holder is this very process, so the hold must also work between two opens in one
    // process. Classic POSIX record locks belong to the process and would let the second taker in.
    EXPECT_EQ(holder, atol(id.c_str()));
    EXPECT_EQ(ReadFile("run.lock"), id);

    ASSERT_TRUE(fs::create_directory("dir.lock"));
    EXPECT_EQ(PlatformHoldFile("dir.lock", &holder), HOLD_UNAVAILABLE);
    // holder still carried the process id from the busy call, so 0 shows that it is reset when no
    // holder can be named.
    EXPECT_EQ(holder, 0);
}

TEST_F(Platform, TheCurrentDirectoryIsTheWorkingDirectory) {
    char buf[4096];
    ASSERT_TRUE(PlatformCurrentDirectory(buf, sizeof buf));
    // equivalent() compares the directories themselves, not their spelling, so a path through a
    // symbolic link still passes.
    EXPECT_TRUE(fs::equivalent(fs::path(buf), fs::current_path())) << buf;
    // Two bytes hold one character and the terminator, too little for the path. The 'x' filling
    // shows that the failing call itself leaves an empty string and not a cut-off path.
    char tiny[2] = {'x', 'x'};
    EXPECT_FALSE(PlatformCurrentDirectory(tiny, sizeof tiny));
    EXPECT_EQ(tiny[0], '\0');
}

TEST_F(Platform, ChangingDirectoryEntersOnlyWhatCanBeEntered) {
    ASSERT_TRUE(fs::create_directory("sub"));
    WriteFile("plain", "x");
    // current_path() is absolute, so this stays usable as a reference after the directory changes.
    const fs::path here = fs::current_path();
    EXPECT_FALSE(PlatformChangeDirectory("nothing"));
    EXPECT_FALSE(PlatformChangeDirectory("plain"));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), here));
    EXPECT_TRUE(PlatformChangeDirectory("sub"));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), here / "sub"));
    EXPECT_TRUE(PlatformChangeDirectory(".."));
}

TEST_F(Platform, OnlyRegularFilesAreOpenedForReadingAndNothingWaits) {
    WriteFile("plain", "a\nb\n");
    ASSERT_TRUE(fs::create_directory("dir"));
    // The backslash separates paths on Windows only, so this picks the device names at run time
    // and one table serves both systems.
    const bool windows = PlatformIsSeparator('\\');
    struct Case {
        const char *path;
        OpenResult open;
        PathKind kind;
    } cases[] = {
        {"plain", OPEN_DONE, PATH_REGULAR},
        {"nothing", OPEN_MISSING, PATH_NONE},
        {"nothing/below", OPEN_MISSING, PATH_NONE},
        {"dir", OPEN_NOT_REGULAR, PATH_DIRECTORY},
        {windows ? "NUL" : "/dev/null", OPEN_NOT_REGULAR, PATH_OTHER},
        {windows ? "dir\\nul.txt" : "/dev/zero", OPEN_NOT_REGULAR, PATH_OTHER},
        {windows ? "CON" : "/dev/tty", OPEN_NOT_REGULAR, PATH_OTHER},
    };
    for (const Case &c : cases) {
        // Starts as success, so each refusing row passes only if the call overwrites it.
        OpenResult result = OPEN_DONE;
        FILE *f = PlatformOpenForReading(c.path, &result);
        if (!windows && c.kind == PATH_OTHER && !fs::exists(c.path)) continue;  // no such device here
        EXPECT_EQ(result, c.open) << c.path;
        // A stream comes back exactly when the result is OPEN_DONE, so a caller may test either
        // one.
        EXPECT_EQ(f != nullptr, c.open == OPEN_DONE) << c.path;
        EXPECT_EQ(PlatformPathKind(c.path), c.kind) << c.path;
        if (!f) continue;
        char line[16];
        ASSERT_NE(fgets(line, sizeof line, f), nullptr);
        EXPECT_STREQ(line, "a\n");  // text mode, as fopen's "r"
        fclose(f);
    }
}

// Paths are UTF-8 throughout the program: a folder and files named in Cyrillic and Chinese reach, through every file
// operation, the names the system shows (where the system's own calls take another encoding, Windows, the platform
// turns them into it).
TEST_F(Platform, PathsInAnyScriptReachTheFilesTheyName) {
    const char *dir = "Шрифты";
    const char *file = "Шрифты/名前.txt";
    const char *other = "Шрифты/ёж.txt";
    // u8path converts to the system's own encoding, giving the checks a route to the files that
    // doesn't pass through the platform functions.
    const fs::path dirOnDisk = fs::u8path(dir), fileOnDisk = fs::u8path(file), otherOnDisk = fs::u8path(other);

    ASSERT_TRUE(PlatformMakeDirectory(dir));
    EXPECT_TRUE(fs::is_directory(dirOnDisk));
    EXPECT_TRUE(PlatformIsDirectory(dir));
    EXPECT_EQ(PlatformPathKind(dir), PATH_DIRECTORY);

    FILE *f = PlatformCreateNewBinaryFile(file);
    ASSERT_NE(f, nullptr);
    fputs("one", f);
    fclose(f);
    EXPECT_TRUE(fs::is_regular_file(fileOnDisk));
    EXPECT_EQ(PlatformPathKind(file), PATH_REGULAR);
    OpenResult r = OPEN_FAILED;
    FILE *in = PlatformOpenForReading(file, &r, true);
    ASSERT_NE(in, nullptr);
    // Zero-filled and read one byte short of its size, so the text stays terminated for the
    // comparison.
    char got[8] = "";
    EXPECT_EQ(fread(got, 1, sizeof got - 1, in), 3u);
    fclose(in);
    EXPECT_STREQ(got, "one");
    EXPECT_EQ(r, OPEN_DONE);
    unsigned perm = 0;
    EXPECT_TRUE(PlatformFilePermissions(file, &perm));
    EXPECT_TRUE(PlatformMayOverwrite(file));
    long long when = 0;
    EXPECT_TRUE(PlatformModifiedTime(file, &when));
    EXPECT_TRUE(PlatformSameFile(file, file));
    EXPECT_FALSE(PlatformSameFile(file, dir));

    FILE *t = PlatformCreateNewFile(other);
    ASSERT_NE(t, nullptr);
    fclose(t);
    // The refusal must leave both files in place, since the replace that follows uses the same
    // pair. "other" is empty and "file" holds the 3 bytes "one", so a size of 0 afterwards shows
    // whose content won.
    EXPECT_EQ(PlatformPlaceNewFile(other, file), PLACE_TAKEN);
    EXPECT_TRUE(PlatformReplaceFile(other, file));
    EXPECT_FALSE(fs::exists(otherOnDisk));
    EXPECT_EQ(fs::file_size(fileOnDisk), 0u);

    char full[4096];
    // Asked before the directory changes, because the relative path resolves against the current
    // one.
    ASSERT_TRUE(PlatformFullPath(file, full, sizeof full));
    EXPECT_TRUE(fs::equivalent(fs::u8path(full), fileOnDisk)) << full;

    const fs::path here = fs::current_path();
    ASSERT_TRUE(PlatformChangeDirectory(dir));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), here / dirOnDisk));
    char cwd[4096];
    ASSERT_TRUE(PlatformCurrentDirectory(cwd, sizeof cwd));
    EXPECT_TRUE(fs::equivalent(fs::u8path(cwd), here / dirOnDisk)) << cwd;
    // The bare name works only from inside the folder, so this also shows that the change of
    // directory took effect for file operations.
    EXPECT_TRUE(PlatformRemoveFile("名前.txt"));
    EXPECT_FALSE(fs::exists(fs::u8path("名前.txt")));
    ASSERT_TRUE(PlatformChangeDirectory(".."));
}
