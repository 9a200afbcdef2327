/*
 * Boils build output and failure results down to one line of text for the user. Build output is
 * walked line by line: quotes are made plain, then the first line recognised as a compiler or
 * linker error is rewritten, a compiler's path as seen from the project root and a missing header
 * in wording of its own. The check and crash texts instead pick a sentence by how the failure
 * ended. Results go into the caller's buffer.
 */
#include "live/live_report.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <cxxabi.h>

#include "draw/text_fit.h"

// ---------------------------------------------------------------------------------------------------------
// Build output
// ---------------------------------------------------------------------------------------------------------

static bool IsDigits(const char *b, const char *e) {
    // An empty range is no number, so a colon with nothing after it is not taken for a line or
    // column.
    if (b >= e) return false;
    for (const char *p = b; p < e; p++)
        if (*p < '0' || *p > '9') return false;
    return true;
}

// `file` as the user knows it: made absolute from `buildDir` when relative, "." and ".." taken out, then relative
// to `root` when inside it.
static void ShownPath(const char *file, size_t n, const char *root, const char *buildDir, char *out, size_t cap) {
    char joined[1024];
    if (file[0] == '/') snprintf(joined, sizeof joined, "%.*s", (int)n, file);
    else snprintf(joined, sizeof joined, "%s/%.*s", buildDir, (int)n, file);
    char clean[1024] = "";  // segment by segment
    size_t len = 0;
    // strtok cuts up joined in place and keeps its position in hidden state, so this must not run
    // on two threads at once. It skips empty segments, so a double slash counts as one.
    for (char *seg = strtok(joined, "/"); seg; seg = strtok(nullptr, "/")) {
        if (strcmp(seg, ".") == 0) continue;
        if (strcmp(seg, "..") == 0) {
            while (len > 0 && clean[len - 1] != '/') len--;
            // For /p/build followed by .. the loop stops just after the second slash and this
            // takes that slash too, leaving /p. At the top there is nothing to take off and the
            // path stays empty.
            if (len > 0) len--;
            clean[len] = '\0';
            continue;
        }
        len += (size_t)snprintf(clean + len, sizeof clean - len, "/%s", seg);
        // snprintf returns the length it wanted, not what fitted. Without this clamp, sizeof clean
        // - len would wrap round to a huge size at the next segment.
        if (len >= sizeof clean) len = sizeof clean - 1;
    }
    const size_t r = strlen(root);
    // With root /proj, /proj/src/a.h becomes src/a.h, while /project/a.h stays whole because the
    // character after the root must be a slash.
    CopyText(out, cap, r > 0 && len > r + 1 && strncmp(clean, root, r) == 0 && clean[r] == '/' ? clean + r + 1 : clean);
}

// "X: No such file or directory" after an #include in `file` (shown already): X by its path in the project, from
// the project's include folder (src/) when it names a folder, else beside the file that includes it.
static bool MissingHeader(const char *msg, const char *e, const char *file, const char *root, char *out, size_t cap,
                          const char *lineAt, int lineLen) {
    static const char kMissing[] = ": No such file or directory";
    const size_t k = sizeof kMissing - 1;
    if (e - msg <= (long)k || strncmp(e - k, kMissing, k) != 0) return false;
    const int n = (int)(e - k - msg);
    char header[1024], shown[512];
    // With root /p and file src/a/b.cpp, x/y.h becomes /p/src/x/y.h and plain y.h becomes
    // src/a/y.h. A file shown without a folder takes the first branch too, which keeps strrchr in
    // the second from returning null.
    if (memchr(msg, '/', (size_t)n) || !strrchr(file, '/')) {
        snprintf(header, sizeof header, "%s/src/%.*s", root, n, msg);
    } else {
        snprintf(header, sizeof header, "%.*s/%.*s", (int)(strrchr(file, '/') - file), file, n, msg);
    }
    ShownPath(header, strlen(header), root, root, shown, sizeof shown);  // `file` is shown from the root already
    if (file[0] == '<') FormatText(out, cap, "%s is missing", shown);  // included by the build's own "<command-line>"
    else FormatText(out, cap, "%s is missing (%s%.*s includes it)", shown, file, lineLen, lineAt);
    return true;
}

// One line [b, e) as "file:line: message" when it is a compiler's error line.
static bool CompilerError(const char *b, const char *e, const char *root, const char *buildDir, char *out,
                          size_t cap) {
    // Both marks are needed: the first wants its colon right before the word error, so it does not
    // match a fatal error.
    static const char *const kMarks[] = {": error: ", ": fatal error: "};
    for (const char *mark : kMarks) {
        const char *m = strstr(b, mark);
        if (!m || m >= e) continue;
        // "file:line:column" or "file:line" before the mark
        const char *where = b, *whereEnd = m;
        const char *c2 = whereEnd;
        while (c2 > where && c2[-1] != ':') c2--;
        // In ../src/a.cpp:12:5 the 5 is dropped as a column only because the 12 before it is a
        // number too. In a.cpp:12 the part before is a name, so 12 stays as the line.
        if (c2 > where && IsDigits(c2, whereEnd)) {
            const char *c1 = c2 - 1;
            const char *c0 = c1;
            while (c0 > where && c0[-1] != ':') c0--;
            if (c0 > where && IsDigits(c0, c1)) whereEnd = c1;  // the column goes
        }
        const char *lineNo = whereEnd;  // ":line"
        while (lineNo > where && lineNo[-1] != ':') lineNo--;
        // One past the end makes lineNo - 1 equal whereEnd, so the name runs up to the mark and
        // the line text printed below has length 0.
        if (lineNo == where) lineNo = whereEnd + 1;  // no line number: the whole is a name
        char file[512];
        if (where[0] == '<') snprintf(file, sizeof file, "%.*s", (int)(lineNo - 1 - where), where);  // no file
        else ShownPath(where, (size_t)(lineNo - 1 - where), root, buildDir, file, sizeof file);
        const char *msg = m + strlen(mark);
        if (MissingHeader(msg, e, file, root, out, cap, lineNo - 1, (int)(whereEnd - (lineNo - 1))))
            return true;
        FormatText(out, cap, "%s%.*s: %.*s", file, (int)(whereEnd - (lineNo - 1)), lineNo - 1, (int)(e - msg), msg);
        return true;
    }
    // Reached only when neither mark matched; whatever stands before the phrase on the line is
    // dropped.
    const char *u = strstr(b, "undefined reference to");
    if (u && u < e) {
        FormatText(out, cap, "%.*s", (int)(e - u), u);
        return true;
    }
    return false;
}

// The compiler's typographic quotes (in a UTF-8 locale) as plain ones, which the window's font has.
static void PlainQuotes(char *s) {
    // Rewriting in place works because three bytes become one, so w never passes r. The tests
    // below stop at the first mismatch, so a sequence cut off by the end of the text is not read
    // past.
    char *w = s;
    for (const char *r = s; *r;) {
        if ((unsigned char)r[0] == 0xE2 && (unsigned char)r[1] == 0x80 &&
            ((unsigned char)r[2] == 0x98 || (unsigned char)r[2] == 0x99)) {
            *w++ = '\'';
            r += 3;
        } else if ((unsigned char)r[0] == 0xE2 && (unsigned char)r[1] == 0x80 &&
                   ((unsigned char)r[2] == 0x9C || (unsigned char)r[2] == 0x9D)) {
            *w++ = '"';
            r += 3;
        } else {
            *w++ = *r++;
        }
    }
    *w = '\0';
}

bool FirstBuildError(const char *output, const char *root, const char *buildDir, char *out, size_t cap) {
    if (cap > 0) out[0] = '\0';
    for (const char *b = output; *b;) {
        const char *e = strchr(b, '\n');
        if (!e) e = b + strlen(b);
        char line[1024];  // one line alone, so the searches stop at its end
        FormatText(line, sizeof line, "%.*s", (int)(e - b), b);
        PlainQuotes(line);
        if (CompilerError(line, line + strlen(line), root, buildDir, out, cap)) return true;
        // On a last line without a newline e is already at the terminator, and stepping past it
        // would leave the string.
        b = *e ? e + 1 : e;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// The check
// ---------------------------------------------------------------------------------------------------------

// The function a loader's "undefined symbol: NAME" names, as its source spells it: demangled, without its
// parameters. False when the reason is another.
static bool UndefinedFunction(const char *reason, char *name, size_t cap) {
    const char *u = strstr(reason, "undefined symbol: ");
    if (!u) return false;
    u += strlen("undefined symbol: ");
    char symbol[256];
    snprintf(symbol, sizeof symbol, "%.*s", (int)strcspn(u, " \t,;()"), u);
    int status = -1;
    char *plain = abi::__cxa_demangle(symbol, nullptr, nullptr, &status);
    // _Z8DrawWolff demangles to DrawWolf(float), which the cut at the bracket turns into DrawWolf.
    // A symbol that cannot be demangled is shown as it stands.
    const char *shown = status == 0 && plain ? plain : symbol;
    snprintf(name, cap, "%.*s", (int)strcspn(shown, "("), shown);
    // The demangled text was allocated with malloc and is freed only after name has its copy; free
    // accepts null.
    free(plain);
    return true;
}

void CheckFailureText(const char *family, ChildResult r, int slot, const char *label, const char *reason,
                      const char *gone, double seconds, char *out, size_t cap) {
    char where[48] = "";
    // The leading space belongs to the text, as in " in slot 3 (moon)", so a negative slot leaves
    // where empty and the sentences below close up without a gap.
    if (slot >= 0 && label[0]) snprintf(where, sizeof where, " in slot %d (%s)", slot, label);
    else if (slot >= 0) snprintf(where, sizeof where, " in slot %d", slot);
    switch (r.end) {
    case CHILD_SIGNALLED:
        FormatText(out, cap, "%s: the new drawings crashed (signal %d)%s; the old drawings stay", family, r.code,
                 where);
        return;
    case CHILD_TIMED_OUT:
        FormatText(out, cap, "%s: the new drawings took too long (over %.0f s)%s; the old drawings stay", family,
                 seconds, where);
        return;
    case CHILD_EXITED: {
        char name[200];
        // The fullest case is tested first: an undefined function together with a deleted file
        // names both, then each alone, and the check's own reason is quoted only when no function
        // could be named.
        if (UndefinedFunction(reason, name, sizeof name) && gone[0])
            FormatText(out, cap, "%s: %s was deleted, and %s is declared but not defined; the old drawings stay",
                     family, gone, name);
        else if (UndefinedFunction(reason, name, sizeof name))
            FormatText(out, cap, "%s: %s is declared but not defined; the old drawings stay", family, name);
        else if (gone[0])
            FormatText(out, cap, "%s: %s was deleted; the new module failed its check%s: %s; the old drawings stay",
                     family, gone, where, reason[0] ? reason : "no reason given");
        else
            FormatText(out, cap, "%s: the new module failed its check%s: %s; the old drawings stay", family, where,
                     reason[0] ? reason : "no reason given");
        return;
    }
    case CHILD_NOT_STARTED: break;
    }
    FormatText(out, cap, "%s: the new module could not be checked (the check did not start); the old drawings stay",
             family);
}

// ---------------------------------------------------------------------------------------------------------
// A crash in the picker
// ---------------------------------------------------------------------------------------------------------

void CrashText(const char *family, int slot, const char *label, const char *crash, float t, float r, CrashMend mend,
               char *out, size_t cap) {
    char variant[48];
    if (label[0]) snprintf(variant, sizeof variant, "slot %d (%s)", slot, label);
    else snprintf(variant, sizeof variant, "slot %d", slot);
    // Indexed by the value of CrashMend, so the order must follow LastGood, Own, Emptied, and a
    // new member needs its text here.
    static const char *const kMended[] = {"its last good drawings are back", "the program's own drawings are back",
                                          "the slot stays empty until the next build"};
    FormatText(out, cap, "%s: %s crashed (%s) at %.2f s, radius %g; %s", family, variant, crash, (double)t, (double)r,
             kMended[(int)mend]);
}
