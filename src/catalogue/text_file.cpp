/*
 * Opens text files past their byte-order mark, reads them in lines through a fixed buffer and
 * builds the names of files kept beside a log. A LineReader carries the buffer and the held
 * carriage returns from call to call: StartLines comes first, and when NextLine returns 2,
 * CopyRest must finish that line before the next NextLine.
 */
#include "catalogue/text_file.h"

#include <string.h>

TextStart SkipTextMark(FILE *f) {
    unsigned char b[3] = {0, 0, 0};
    const size_t n = fread(b, 1, sizeof b, f);
    if (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) return TextStart::Utf16;
    if (n == 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) return TextStart::Utf8Mark;
    // No mark was found, so the bytes read belong to the text; rewind also clears the end-of-file
    // state that a file under 3 bytes sets.
    rewind(f);
    return TextStart::Plain;
}

FILE *OpenTextFile(const char *path, OpenResult *result, bool bytes) {
    FILE *f = PlatformOpenForReading(path, result, bytes);
    if (f && SkipTextMark(f) == TextStart::Utf16) {
        fclose(f);
        *result = OPEN_UTF16;
        return nullptr;
    }
    return f;
}

void StartLines(LineReader *r, FILE *f) {
    r->f = f;
    r->pos = r->len = r->held = 0;
}

// The next byte, or -1 at the end of the file or on a read error.
static int NextByte(LineReader *r) {
    if (r->pos == r->len) {
        r->len = fread(r->buf, 1, sizeof r->buf, r->f);
        r->pos = 0;
        if (r->len == 0) return -1;
    }
    return r->buf[r->pos++];
}

int NextLine(LineReader *r, char line[TEXT_LINE_CAP], size_t *len) {
    *len = 0;
    r->held = 0;
    int c = NextByte(r);
    if (c < 0) return 0;
    for (; c >= 0 && c != '\n'; c = NextByte(r)) {
        if (c == '\r') {
            r->held++;
            continue;
        }
        // Held carriage returns count too, as they become part of the line once another byte
        // follows. They stay in r->held for CopyRest to write.
        if (*len + r->held + 1 > TEXT_LINE_CAP) {
            r->pos--;  // the byte read is the rest's first, after the held carriage returns
            return 2;
        }
        for (; r->held > 0; r->held--) line[(*len)++] = '\r';
        line[(*len)++] = (char)c;
    }
    r->held = 0;
    return 1;
}

bool CopyRest(LineReader *r, FILE *out) {
    bool ok = true;
    size_t pending = r->held;  // carriage returns not yet written: only if more of the line follows them
    r->held = 0;
    for (;;) {
        if (r->pos == r->len) {
            r->len = fread(r->buf, 1, sizeof r->buf, r->f);
            r->pos = 0;
            if (r->len == 0) return ok;
        }
        const unsigned char *start = r->buf + r->pos;
        const unsigned char *end = (const unsigned char *)memchr(start, '\n', r->len - r->pos);
        const size_t n = end ? (size_t)(end - start) : r->len - r->pos;
        // Carriage returns ending this chunk may end the line or be inside it, which only the next
        // chunk shows. With "a\r" then "\r\n", pending grows to 2 and is dropped; with "a\r" then
        // "b\n", it is written before "b".
        size_t put = n;
        while (put > 0 && start[put - 1] == '\r') put--;
        if (put > 0 && out) {
            for (; pending > 0; pending--) ok = fputc('\r', out) != EOF && ok;
            ok = fwrite(start, 1, put, out) == put && ok;
        }
        if (put > 0) pending = 0;
        pending += n - put;
        r->pos += n + (end ? 1 : 0);
        if (end) return ok;
    }
}

SaveResult OpenForKeepingSave(const char *path, FILE **f) {
    OpenResult opened = OPEN_DONE;
    *f = OpenTextFile(path, &opened, true);
    switch (opened) {
    // A missing file has no lines to keep, so the save can go ahead.
    case OPEN_DONE: case OPEN_MISSING: return SAVE_DONE;
    case OPEN_NOT_REGULAR: return SAVE_NOT_REGULAR;
    case OPEN_FAILED: case OPEN_UTF16: break;
    }
    return SAVE_NOT_READ;
}

bool PathBesideLog(const char *logPath, const char *what, char *out, size_t cap) {
    const size_t len = strlen(logPath);
    size_t name = len;  // where the last name starts
    while (name > 0 && !PlatformIsSeparator(logPath[name - 1])) name--;
    const char *ext = logPath + len - 4;
    // The name must be longer than the extension, so a file called ".txt" gets the ending added.
    // The extension is reused as written: "a.TXT" with "seen" gives "a.seen.TXT", and "a" gives
    // "a.seen.txt".
    const bool txt = len - name > 4 && ext[0] == '.' && (ext[1] | 0x20) == 't' && (ext[2] | 0x20) == 'x' &&
                     (ext[3] | 0x20) == 't';
    const int w = txt ? snprintf(out, cap, "%.*s.%s%s", (int)(len - 4), logPath, what, ext)
                      : snprintf(out, cap, "%s.%s.txt", logPath, what);
    return w >= 0 && (size_t)w < cap;
}
