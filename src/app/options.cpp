/*
 * Turns the command line into one filled-in Options: a task to carry out, its settings, or an
 * error message. ParseOptions looks each word up in the option table, has its value checked and
 * stored, and sets a bit for the option; once the words are used up, the set of bits is held
 * against the tables of clashes and needs, and the task is chosen from what is left. A refusal
 * anywhere writes its message through Fail and ends the parse, so the first problem found is the
 * one reported. The usage text is printed from the same option table, so a row added there is both
 * recognised and documented.
 */
#include "app/options.h"

#include <math.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include "draw/text_fit.h"

// ---------------------------------------------------------------------------------------------------------
// The option table
// ---------------------------------------------------------------------------------------------------------

namespace {
// The position of an option here is its bit number in the set of options given, so at most 32 fit
// in the unsigned that holds them. The order need not follow the table's, since rows are found by
// id.
enum class Opt {
    Help, Version, Dir, Sheet, Which, Time, Radius, Tally, Merge, Out, List, Live, CheckModule,
    Clip, Only, Seconds, Fps, Smooth, Msaa, Font, Scale,
};

// Whether `value` is null decides how ParseOptions treats the option: without one it is a flag or
// ends the parse, with one it must get a word, joined or following.
struct OptionRow {
    Opt id;
    char shortName;       // 0: long form only
    const char *longName;
    const char *value;    // name of the value in the usage text; null for an option without one
    const char *help;
    bool many = false;    // takes every following word up to the next option
};

// An option that needs another one beside it (`needs`, or else `orElse` when that differs).
struct NeedRow {
    // `needs` has to stay declared before `orElse`, whose default copies it: members are
    // initialised in the order they are declared.
    Opt option, needs;
    const char *why;
    Opt orElse = needs;
};

// Two options that make no sense together.
struct ClashRow {
    Opt a, b;
};
}  // namespace

// The usage text lists the rows in this order. A new option needs a row here, an id in Opt and a
// case in TakeValue; a new flag without a value also needs its branch in ParseOptions, which
// otherwise takes it for --version.
static const OptionRow kOptions[] = {
    {Opt::Help, 'h', "help", nullptr, "show this help and exit"},
    {Opt::Version, 0, "version", nullptr, "show the version and exit"},
    {Opt::Dir, 'C', "dir", "DIR",
     "work in DIR as if started there: skin_data.txt, bad_skins.txt and relative paths"},
    {Opt::Sheet, 0, "sheet", "FILE.png", "write a contact sheet to FILE.png and exit, showing no window"},
    {Opt::Which, 0, "which", "SET", "kept, rejected or all: the variants on the sheet (default kept)"},
    {Opt::Time, 0, "time", "SECONDS", "the moment of the animation the sheet shows, or the clip starts at (default 0)"},
    {Opt::Radius, 0, "radius", "R",
     "the drawings' base radius on the sheet or clip, a whole number 10 to 120 (default 30; 60 with --only)"},
    {Opt::Smooth, 0, "smooth", "N",
     "draw the sheet or clip at N times its size, 1 to 4, and shrink it: smooth edges (default 2; 1: none)"},
    {Opt::Clip, 0, "clip", "FILE",
     "write a looping animated clip to FILE.webp (lossless) or FILE.gif and exit, showing no window"},
    {Opt::Only, 0, "only", "LIST",
     "the clip shows a row of these variants, SKIN:SLOT as in the log, comma separated (0:3,2:1), in order"},
    {Opt::Seconds, 0, "seconds", "S", "the clip's length, above 0 and at most 20 seconds (default 3)"},
    {Opt::Fps, 0, "fps", "N", "the clip's frames per second, 1 to 60 (default 30)"},
    {Opt::Tally, 0, "tally", "LOG...",
     "count who rejected what in two or more logs (bad_skins.txt or its directory); --sheet draws it",
     true},
    {Opt::Merge, 0, "merge", "RULE",
     "any, majority or all: one log of what that many of the --tally logs reject, written to --out"},
    {Opt::Out, 0, "out", "FILE", "the log --merge writes (a directory: its bad_skins.txt)"},
    {Opt::List, 0, "list", "SET [LOG]",
     "kept, rejected, notes or changed (drawn anew since the review): the variants of the log here or of LOG, "
     "one a line: skin, slot, family, label (and note), between tabs"},
    {Opt::Live, 0, "live", nullptr,
     "draw from the live build's family modules, rebuilt and swapped in when their code changes (make live)"},
    {Opt::CheckModule, 0, "check-module", "SO",
     "draw every variant of the live family module SO in a hidden window and exit (what --live runs first)"},
    {Opt::Msaa, 0, "msaa", nullptr,
     "the window asks for 4x multisampling: smooth edges, free on a graphics card, slow without one"},
    {Opt::Font, 0, "font", "FILE",
     "draw every text (window, sheet, clip) with this TrueType or OpenType font: names in any script"},
    {Opt::Scale, 0, "scale", "S",
     "the window's scale, 0.5 to 4: it opens at 1500 x 860 times S where that fits (default: the display's)"},
};

// Each row is a demand of its own, so --merge, with two rows, must have both --tally and --out.
// `why` is read straight after the option's name, as in "--fps applies to a clip only: add --clip
// FILE".
static const NeedRow kNeeds[] = {
    {Opt::Which, Opt::Sheet, "applies to a contact sheet only, or a clip", Opt::Clip},
    {Opt::Time, Opt::Sheet, "applies to a contact sheet only, or a clip", Opt::Clip},
    {Opt::Radius, Opt::Sheet, "applies to a contact sheet only, or a clip", Opt::Clip},
    {Opt::Smooth, Opt::Sheet, "applies to a contact sheet only, or a clip", Opt::Clip},
    {Opt::Only, Opt::Clip, "applies to a clip only"},
    {Opt::Seconds, Opt::Clip, "applies to a clip only"},
    {Opt::Fps, Opt::Clip, "applies to a clip only"},
    {Opt::Merge, Opt::Tally, "merges several reviewers' logs"},
    {Opt::Merge, Opt::Out, "writes a log"},
    {Opt::Out, Opt::Merge, "applies to a merge only"},
};

// A pair stands here once, in either order, as the test looks for both bits. The choice of task at
// the end of ParseOptions leans on these rows: without List against Sheet, for one, the sheet
// asked for would be silently ignored.
static const ClashRow kClashes[] = {
    {Opt::List, Opt::Sheet}, {Opt::List, Opt::Which}, {Opt::List, Opt::Time},   {Opt::List, Opt::Radius},
    {Opt::List, Opt::Tally}, {Opt::List, Opt::Merge}, {Opt::List, Opt::Out},    {Opt::Merge, Opt::Sheet},
    {Opt::Tally, Opt::Which},  // a tally's sheet shows every variant
    {Opt::Live, Opt::Sheet},   {Opt::Live, Opt::Tally}, {Opt::Live, Opt::Merge}, {Opt::Live, Opt::List},
    {Opt::Live, Opt::CheckModule}, {Opt::CheckModule, Opt::Sheet}, {Opt::CheckModule, Opt::Tally},
    {Opt::CheckModule, Opt::Merge}, {Opt::CheckModule, Opt::List},
    {Opt::Clip, Opt::Sheet}, {Opt::Clip, Opt::Tally}, {Opt::Clip, Opt::Merge}, {Opt::Clip, Opt::List},
    {Opt::Clip, Opt::Live}, {Opt::Clip, Opt::CheckModule},
    {Opt::Only, Opt::Which},  // the variants listed, or a set of them
    {Opt::Msaa, Opt::Sheet}, {Opt::Msaa, Opt::Clip}, {Opt::Msaa, Opt::Tally}, {Opt::Msaa, Opt::Merge},
    {Opt::Msaa, Opt::List}, {Opt::Msaa, Opt::CheckModule},
    {Opt::Scale, Opt::Sheet}, {Opt::Scale, Opt::Clip}, {Opt::Scale, Opt::Tally}, {Opt::Scale, Opt::Merge},
    {Opt::Scale, Opt::List}, {Opt::Scale, Opt::CheckModule},
    {Opt::Font, Opt::List}, {Opt::Font, Opt::Merge}, {Opt::Font, Opt::CheckModule},  // nothing drawn with text
};

// ---------------------------------------------------------------------------------------------------------
// Values
// ---------------------------------------------------------------------------------------------------------

static bool Fail(Options *out, const char *format, ...) {
    // The result is false in every case, so that a checker can write the message, mark the task as
    // an error and leave in a single return statement.
    va_list ap;
    va_start(ap, format);
    FormatTextV(out->error, sizeof out->error, format, ap);
    va_end(ap);
    out->task = Task::Error;
    return false;
}

// A plain decimal number: digits with at most one point, an optional exponent; no sign, no blanks, no
// hexadecimal, no "nan" or "inf".
static bool IsDecimal(const char *s) {
    // The check comes before strtof, which by itself would also take signs, leading blanks,
    // hexadecimal, "nan" and "inf", and would stop quietly at trailing letters.
    const char *p = s;
    int digits = 0;
    while (*p >= '0' && *p <= '9') p++, digits++;
    if (*p == '.') {
        p++;
        while (*p >= '0' && *p <= '9') p++, digits++;
    }
    // Digits are counted on both sides of the point together, so ".5" and "5." pass while "." and
    // an empty word do not.
    if (digits == 0) return false;
    if (*p == 'e' || *p == 'E') {
        p++;
        if (*p == '+' || *p == '-') p++;
        // An exponent needs a digit of its own: "1e3" and "1e-3" pass, "1e" and "1e+" do not.
        if (!(*p >= '0' && *p <= '9')) return false;
        while (*p >= '0' && *p <= '9') p++;
    }
    return *p == '\0';
}

// Whether s is a name followed by `ext` (".png"), in any case.
static bool EndsWith(const char *s, const char *ext) {
    const size_t n = strlen(s), e = strlen(ext);
    // The length test also keeps s + n - e inside the string. For "a.PNG" n is 5 and e is 4, so
    // the comparison starts at index 1; a bare ".png" is refused.
    return n > e && strcasecmp(s + n - e, ext) == 0;  // a name before the extension
}
static bool EndsWithPng(const char *s) { return EndsWith(s, ".png"); }

// A whole number from lo to hi, plainly written; -1 otherwise.
static long WholeNumber(const char *value, long lo, long hi) {
    // `end` stays null when the word does not start with a digit. That is harmless as long as lo
    // is 0 or more: n is then -1, the range test fails first and `end` is not read. "12x" stops at
    // the x and gives -1, and a number too big for long comes back as LONG_MAX, above hi.
    char *end = nullptr;
    const long n = (value[0] >= '0' && value[0] <= '9') ? strtol(value, &end, 10) : -1;
    return n >= lo && n <= hi && *end == '\0' ? n : -1;
}

// SKIN:SLOT entries, comma separated, each naming a drawing once.
static bool TakeOnly(const char *value, Options *out) {
    // The picks are written straight into the options, starting from none, so a second --only
    // replaces the first. After a refusal part of the list may stand there, but the task is then
    // an error.
    ClipPick &pick = out->only;
    pick.count = 0;
    const char *p = value;
    for (;;) {
        // For "0:3,2:1" the first round reads 0 and 3 and stops at the comma, the second reads 2
        // and 1 and stops at the end. A comma at the very end starts a round with nothing to read,
        // which is refused.
        const char *entry = p;
        long s = -1, v = -1;
        char *end = nullptr;
        if (*p >= '0' && *p <= '9') s = strtol(p, &end, 10), p = end;
        // A digit is asked for before each strtol, which would otherwise skip blanks and take a
        // sign. If either number or the colon is missing, v stays -1 and the next test refuses the
        // whole value.
        if (s >= 0 && *p == ':' && p[1] >= '0' && p[1] <= '9') v = strtol(p + 1, &end, 10), p = end;
        if (v < 0 || (*p != ',' && *p != '\0'))
            return Fail(out, "--only needs SKIN:SLOT entries separated by commas, like 0:3,2:1, not '%s'", value);
        const int len = (int)(p - entry);
        // The bounds are tested before fns is indexed; both numbers are known to be 0 or more
        // here, and one too big for long is held at LONG_MAX and fails as well. A null entry is a
        // slot without a drawing.
        if (s >= SKIN_COUNT || v >= VARIANT_SLOTS || !fns[s][v])
            return Fail(out, "--only: no variant is numbered %.*s", len, entry);
        for (int m = 0; m < pick.count; m++)
            if (pick.skin[m] == s && pick.slot[m] == v)
                return Fail(out, "--only lists %.*s twice", len, entry);
        // Tested before the store, so that a list of exactly CLIP_PICK_MAX entries is accepted and
        // one more cannot write past the arrays.
        if (pick.count == CLIP_PICK_MAX) return Fail(out, "--only takes at most %d variants", CLIP_PICK_MAX);
        pick.skin[pick.count] = (unsigned char)s;
        pick.slot[pick.count++] = (unsigned char)v;
        if (*p == '\0') return true;
        p++;
    }
}

// Stores the value of one option; false, with the message written, when it is not acceptable.
static bool TakeValue(const OptionRow &o, const char *value, Options *out) {
    // File and directory names are kept as pointers to the words themselves, so the argument
    // strings must outlive the options. Giving a single-valued option twice leaves the later value
    // in force.
    switch (o.id) {
    case Opt::Dir:
        if (value[0] == '\0') return Fail(out, "--dir needs a directory name");
        out->dir = value;
        return true;
    case Opt::Sheet:
        if (!EndsWithPng(value)) return Fail(out, "--sheet needs a file name ending in .png, not '%s'", value);
        out->sheetPath = value;
        return true;
    case Opt::Which:
        if (strcmp(value, "kept") == 0) out->which = SheetSet::Kept;
        else if (strcmp(value, "rejected") == 0) out->which = SheetSet::Rejected;
        else if (strcmp(value, "all") == 0) out->which = SheetSet::All;
        else return Fail(out, "--which must be kept, rejected or all, not '%s'", value);
        return true;
    case Opt::Time: {
        // A word that is no plain number becomes -1, which the range test below refuses with the
        // same message. isfinite is needed for a word like "1e99", which is well formed but too
        // large for a float and turns into infinity.
        const float t = IsDecimal(value) ? strtof(value, nullptr) : -1.0f;
        if (!(t >= 0.0f) || !isfinite(t))
            return Fail(out, "--time needs a number of seconds, 0 or more, not '%s'", value);
        out->time = t;
        return true;
    }
    case Opt::Radius: {
        const long r = WholeNumber(value, SHEET_RADIUS_MIN, SHEET_RADIUS_MAX);
        if (r < 0)
            return Fail(out, "--radius needs a whole number from %d to %d, not '%s'", SHEET_RADIUS_MIN,
                        SHEET_RADIUS_MAX, value);
        out->radius = (int)r;
        // Kept beside the number because the number alone cannot tell: a radius given as the
        // default value looks the same as none given.
        out->radiusGiven = true;
        return true;
    }
    case Opt::Smooth: {
        const long n = WholeNumber(value, SMOOTH_MIN, SMOOTH_MAX);
        if (n < 0)
            return Fail(out, "--smooth needs a whole number from %d to %d, not '%s'", SMOOTH_MIN, SMOOTH_MAX, value);
        out->smooth = (int)n;
        return true;
    }
    case Opt::Clip:
        if (!EndsWith(value, ".webp") && !EndsWith(value, ".gif"))
            return Fail(out, "--clip needs a file name ending in .webp or .gif, not '%s'", value);
        out->clipPath = value;
        return true;
    case Opt::Only: return TakeOnly(value, out);
    case Opt::Seconds: {
        const float s = IsDecimal(value) ? strtof(value, nullptr) : -1.0f;
        // Written as a negated range, so anything not provably inside it is refused. Infinity
        // fails the upper bound, and a number so small that it rounds to 0 fails the lower one.
        if (!(s > 0.0f && s <= CLIP_SECONDS_MAX))
            return Fail(out, "--seconds needs a number of seconds above 0 and at most %g, not '%s'",
                        (double)CLIP_SECONDS_MAX, value);
        out->seconds = s;
        return true;
    }
    case Opt::Fps: {
        const long n = WholeNumber(value, 1, CLIP_FPS_MAX);
        if (n < 0) return Fail(out, "--fps needs a whole number from 1 to %d, not '%s'", CLIP_FPS_MAX, value);
        out->fps = (int)n;
        return true;
    }
    case Opt::Tally:
        if (value[0] == '\0') return Fail(out, "--tally needs log files or directories, not ''");
        // Called once for each log word, so the limit holds for the sum over repeated --tally
        // options too.
        if (out->logCount == TALLY_MAX_LOGS) return Fail(out, "--tally takes at most %d logs", TALLY_MAX_LOGS);
        out->logs[out->logCount++] = value;
        return true;
    case Opt::Merge:
        if (strcmp(value, "any") == 0) out->merge = MergeRule::Any;
        else if (strcmp(value, "majority") == 0) out->merge = MergeRule::Majority;
        else if (strcmp(value, "all") == 0) out->merge = MergeRule::All;
        else return Fail(out, "--merge must be any, majority or all, not '%s'", value);
        return true;
    case Opt::Out:
        if (value[0] == '\0') return Fail(out, "--out needs a file name");
        out->outPath = value;
        return true;
    case Opt::List:
        // Cleared first so that a later --list overrides an earlier one: after "--list notes
        // --list kept" the notes flag is off again. For notes and changed `list` itself is left
        // alone, so these two flags have to be looked at before it.
        out->listNotes = out->listChanged = false;
        if (strcmp(value, "kept") == 0) out->list = SheetSet::Kept;
        else if (strcmp(value, "rejected") == 0) out->list = SheetSet::Rejected;
        else if (strcmp(value, "notes") == 0) out->listNotes = true;
        else if (strcmp(value, "changed") == 0) out->listChanged = true;
        else return Fail(out, "--list must be kept, rejected, notes or changed, not '%s'", value);
        return true;
    case Opt::Scale: {
        const float f = IsDecimal(value) ? strtof(value, nullptr) : -1.0f;
        if (!(f >= SCALE_MIN && f <= SCALE_MAX))
            return Fail(out, "--scale needs a number from %g to %g, not '%s'", (double)SCALE_MIN, (double)SCALE_MAX,
                        value);
        out->scale = f;
        return true;
    }
    case Opt::CheckModule:
        if (value[0] == '\0') return Fail(out, "--check-module needs a module file name");
        out->modulePath = value;
        return true;
    case Opt::Font:
        if (value[0] == '\0') return Fail(out, "--font needs a font file's name");
        out->fontPath = value;
        return true;
    // ParseOptions deals with the options without a value before it gets to this function; they
    // are named here so that the switch covers the whole enum.
    case Opt::Help:
    case Opt::Version:
    case Opt::Live:
    case Opt::Msaa: break;
    }
    return true;
}

// The table's row of an option.
static const OptionRow &Row(Opt id) {
    for (const OptionRow &o : kOptions)
        if (o.id == id) return o;
    // Reached only for an id without a row, and each id has one now.
    return kOptions[0];
}

// An option's bit in the set of options given.
static unsigned Bit(Opt id) { return 1u << (unsigned)id; }

// The first pair of options given that make no sense together, or an option given without one it needs; false
// with the message written.
static bool CheckTogether(unsigned given, Options *out) {
    // Clashes go before needs, or the advice could be wrong: "--list kept --which all" would be
    // told to add --sheet, which --list does not allow either.
    for (const ClashRow &c : kClashes)
        if ((given & Bit(c.a)) && (given & Bit(c.b)))
            return Fail(out, "--%s and --%s cannot be used together", Row(c.a).longName, Row(c.b).longName);
    for (const NeedRow &n : kNeeds) {
        // A row is passed over when its option was not given, or when either of the options it
        // accepts was. With no alternative both bits are the same one.
        if (!(given & Bit(n.option)) || (given & (Bit(n.needs) | Bit(n.orElse)))) continue;
        if (n.orElse != n.needs)
            return Fail(out, "--%s %s: add --%s %s or --%s %s", Row(n.option).longName, n.why,
                        Row(n.needs).longName, Row(n.needs).value, Row(n.orElse).longName, Row(n.orElse).value);
        return Fail(out, "--%s %s: add --%s %s", Row(n.option).longName, n.why, Row(n.needs).longName,
                    Row(n.needs).value);
    }
    // This rule hangs on three options at once, which neither table can express: --font with
    // --tally is fine as long as a sheet is drawn.
    if ((given & Bit(Opt::Font)) && (given & Bit(Opt::Tally)) && !(given & Bit(Opt::Sheet)))
        return Fail(out, "--font draws the tally's sheet, and its table is printed as text: add --sheet FILE.png");
    // Counted in logs, not in options: "--tally a b" and "--tally a --tally b" both pass, "--tally
    // a" does not.
    if ((given & Bit(Opt::Tally)) && out->logCount < 2)
        return Fail(out, "--tally needs at least two logs, not %d", out->logCount);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Parsing
// ---------------------------------------------------------------------------------------------------------

// The row a word names ("-C", "--dir", "--dir=..."), with any value joined to it; null when none does.
static const OptionRow *FindOption(const char *arg, const char **joined) {
    *joined = nullptr;
    for (const OptionRow &o : kOptions) {
        // The test for 0 matters for a lone "-": its second character is the closing zero, which
        // would otherwise match the first row without a short form.
        if (arg[0] == '-' && arg[1] == o.shortName && o.shortName != 0) {
            if (arg[2] == '\0') return &o;
            // A short option that takes no value matches only when it stands alone, so "-hx" falls
            // through and ends as an unknown option.
            if (o.value) {  // -CDIR
                *joined = arg + 2;
                return &o;
            }
        }
        if (arg[0] == '-' && arg[1] == '-') {
            const size_t n = strlen(o.longName);
            // Only the name's length is compared, so what follows must be checked too: "--outfile"
            // begins like --out but goes on with an f and is no match. Shortened names such as
            // "--rad" are not accepted.
            if (strncmp(arg + 2, o.longName, n) != 0) continue;
            if (arg[2 + n] == '\0') return &o;
            if (arg[2 + n] == '=') {
                *joined = arg + 3 + n;
                // The joined value starts after two dashes, the name and the equals sign: in
                // "--dir=x" the name has 3 letters, so it starts at index 6. "--dir=" gives an
                // empty word rather than null, so the next argument is not taken in its place.
                return &o;
            }
        }
    }
    return nullptr;
}

// The outcome is read from out->task, which is Task::Error with the message in out->error after a
// refusal. The other fields may then be half filled.
void ParseOptions(int argc, const char *const argv[], Options *out) {
    // Must come before the defaults below, which it would wipe out, and needs Options to stay
    // plain data. The options without a default are left at null, 0 or false, which stands for not
    // given.
    memset(out, 0, sizeof *out);
    // Stays in force when nothing given asks for another task, as with --live, --msaa, --scale or
    // --dir alone.
    out->task = Task::Window;
    out->which = SheetSet::Kept;
    out->time = 0.0f;
    out->radius = SHEET_RADIUS_DEFAULT;
    out->merge = MergeRule::Any;
    out->list = SheetSet::Kept;
    out->seconds = CLIP_SECONDS_DEFAULT;
    out->fps = CLIP_FPS_DEFAULT;
    out->smooth = SMOOTH_DEFAULT;
    unsigned given = 0;  // a bit per option met

    for (int i = 1; i < argc; i++) {
        const char *arg = argv[i];
        const char *value = nullptr;
        const OptionRow *o = FindOption(arg, &value);
        if (!o) {
            if (arg[0] == '-') Fail(out, "unknown option '%s'", arg);
            else Fail(out, "unexpected argument '%s': the program takes options only", arg);
            return;
        }
        // A flag with a joined value, like "--live=1", is refused rather than having the value
        // dropped.
        if (!o->value) {
            if (value) {
                Fail(out, "--%s takes no value", o->longName);
                return;
            }
            if (o->id == Opt::Live || o->id == Opt::Msaa) {
                (o->id == Opt::Live ? out->live : out->msaa) = true;
                given |= Bit(o->id);
                continue;
            }
            // Help and version win at once: later words are not read and the combinations are not
            // checked. A mistake in an earlier word has already been reported by then.
            out->task = o->id == Opt::Help ? Task::Help : Task::Version;
            return;
        }
        if (!value) {
            if (i + 1 >= argc) {
                Fail(out, "--%s needs a value: %s", o->longName, o->value);
                return;
            }
            // The next word is taken whatever it starts with, so "--time -1" is refused by the
            // check on the time and not as an unknown option.
            value = argv[++i];
        }
        if (!TakeValue(*o, value, out)) return;
        // Further words belong to the option until one begins with a dash. An empty word does not
        // end the run; TakeValue refuses it.
        while (o->many && i + 1 < argc && argv[i + 1][0] != '-')
            if (!TakeValue(*o, argv[++i], out)) return;
        // The log is optional, so a following word is taken only if it does not begin with a dash:
        // "--list notes old.txt" sets listLog to old.txt, while "--list notes --dir D" leaves it
        // null.
        if (o->id == Opt::List && i + 1 < argc && argv[i + 1][0] != '-') {  // a log named as --tally names one
            if (argv[i + 1][0] == '\0') {
                Fail(out, "--list needs a log's name after %s, not an empty word", value);
                return;
            }
            out->listLog = argv[++i];
        }
        given |= Bit(o->id);
    }
    // Done after the last word, so the order of the options on the command line makes no
    // difference.
    if (!CheckTogether(given, out)) return;
    // The order of these tests counts where options may stand together. A merge always comes with
    // --tally and must be seen first; a tally with --sheet has to remain a tally, its sheetPath
    // telling that a sheet is wanted too.
    if (given & Bit(Opt::List)) out->task = Task::List;
    else if (given & Bit(Opt::Merge)) out->task = Task::Merge;
    else if (given & Bit(Opt::Tally)) out->task = Task::Tally;
    else if (out->sheetPath) out->task = Task::Sheet;
    else if (out->clipPath) out->task = Task::Clip;
    else if (out->modulePath) out->task = Task::CheckModule;
}

// ---------------------------------------------------------------------------------------------------------
// Usage
// ---------------------------------------------------------------------------------------------------------

void WriteUsage(FILE *out) {
    fputs("Usage: skin_picker [options]\n"
          "Opens the Skin Design Picker window; with --sheet or --clip, writes a contact sheet or an animated\n"
          "clip instead and exits; with --tally, --merge or --list, answers on stdout or writes a log and exits.\n"
          "\n"
          "Options:\n",
          out);
    for (const OptionRow &o : kOptions) {
        char left[40];
        // The short form always fills three characters, blanks when there is none, so the long
        // names line up: "-C, --dir DIR" above "    --sheet FILE.png".
        snprintf(left, sizeof left, "%c%c%c --%s%s%s", o.shortName ? '-' : ' ', o.shortName ? o.shortName : ' ',
                 o.shortName ? ',' : ' ', o.longName, o.value ? " " : "", o.value ? o.value : "");
        // The left part is padded to 22 characters, just above the longest one now, "
        // --check-module SO" with 21. A longer one would push its help text out of the column.
        fprintf(out, "  %-22s %s\n", left, o.help);
    }
    fputs("\n"
          "Without options the window opens in the current directory, reading skin_data.txt and keeping the\n"
          "rejected variants in bad_skins.txt. A contact sheet or clip reads both files and writes only its FILE.\n"
          "A tally, and a list of a LOG, read the names from skin_data.txt here and each LOG as given; a merge\n"
          "writes only its log.\n"
          "\n"
          "The Skin Design Picker is under the MIT licence. The licences of the libraries built into it are in\n"
          "THIRD_PARTY_NOTICES.txt beside the program in its Windows and browser packages.\n",
          out);
}
