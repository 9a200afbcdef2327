// The note field: typing and deleting whole characters, the 280-byte bound, keep and drop, a kept note as one
// undo step that rewrites the notes file, the keys it takes from the frame, and the marks and captions that
// show a note.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogue/notes.h"
#include "picker/note_field.h"
#include "standin.h"
#include "workdir.h"

namespace {
const std::string kHeader =
    "# notes on skin variants, kept beside the rejection log (auto-generated; one line a note)\n"
    "# skin_index variant_index<TAB>note, with \\\\ \\t \\n for a backslash, a tab, a line feed\n";

// Negative, so it cannot be mistaken for a codepoint.
constexpr int BS = -1;  // Backspace in a script of typed codepoints
}  // namespace

TEST(NoteFieldEditing, TypesUtf8AndDeletesWholeCharacters) {
    // One byte short of the bound, which counts bytes and not characters: 279 + 1 fits, 279 + 3
    // does not. A character that does not fit is refused whole, and a shorter one after it can
    // still go in.
    const std::string a279(NOTE_MAX - 1, 'a');
    struct Case {
        const char *what;
        std::string start;
        std::vector<int> typed;
        std::string text;
    } cases[] = {
        {"letters, digits, space and the command keys' letters", "", {'X', 'u', ' ', '3', 'C', 'p'}, "Xu 3Cp"},
        {"two, three and four bytes", "", {0xE9, 0x20AC, 0x1F600}, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"Backspace over a four-byte character", "", {'a', 0x1F600, BS}, "a"},
        {"Backspace over a two-byte character from the note", "caf\xC3\xA9", {BS}, "caf"},
        {"Backspace on empty", "", {BS, BS, 'z'}, "z"},
        {"control characters and surrogates are not typed", "", {'a', 0x09, 0x0A, 0x7F, 0x9B, 0xD800, 0x110000},
         "a"},
        {"one byte left: a letter fits", a279, {'b'}, a279 + "b"},
        {"one byte left: a three-byte character does not", a279, {0x20AC, 'c'}, a279 + "c"},
        {"full: nothing more", a279 + "b", {'c', 0xE9}, a279 + "b"},
    };
    for (const Case &c : cases) {
        NoteField f = {};
        NoteFieldOpen(&f, 1, 2, c.start.c_str());
        // Of the refused codepoints, 0x9B is a control character above ASCII and 0x110000 is the
        // first value past Unicode's range.
        for (int cp : c.typed)
            if (cp == BS) NoteFieldBackspace(&f);
            else NoteFieldType(&f, cp);
        EXPECT_EQ(std::string(f.text), c.text) << c.what;
        // len is in bytes: the characters of two, three and four bytes make 9, not 3.
        EXPECT_EQ(f.len, (int)c.text.size()) << c.what;
        EXPECT_TRUE(IsNoteText(f.text, (size_t)f.len)) << c.what;
    }
}

class NoteFieldFiles : public InWorkDir {
protected:
    NoteFieldFiles() : InWorkDir(true) {}  // hundreds of saves
    void SetUp() override {
        InWorkDir::SetUp();
        memset(&notes, 0, sizeof notes);
        h_ = std::make_unique<History>();
        *h_ = History();
        f_ = NoteField();
        Input() = ScriptedInput();
        EndDrawing();  // nothing left in the stand-in's queues
    }
    // Opens the field on [s][v], types `text`, keeps it.
    bool Keep(int s, int v, const char *text) {
        NoteFieldOpen(&f_, s, v, notes.text[s][v]);
        while (f_.len > 0) NoteFieldBackspace(&f_);
        // Each byte is typed as a codepoint of its own, so text has to be ASCII.
        for (const char *p = text; *p; p++) NoteFieldType(&f_, (unsigned char)*p);
        return NoteFieldKeep(&f_, &notes, h_.get());
    }
    // Undoes (or redoes) one step as the frame does: a note's here, a flag's would go to the log.
    bool Step(bool undo) {
        ::Step s;
        // Written ::Step because this method's name hides the type. The history has moved by the
        // time the step is applied, so a flag's step is passed over even though the result is
        // false.
        if (!(undo ? HistoryUndo(h_.get(), &s) : HistoryRedo(h_.get(), &s))) return false;
        return NoteStepApply(&notes, h_.get(), s, undo);
    }
    std::string NotesBytes() { return ReadFile(kNotesName); }

    std::unique_ptr<History> h_;
    NoteField f_;
};

TEST_F(NoteFieldFiles, AKeptNoteIsOneStepThatUndoAndRedoRewrite) {
    // A log with a line in it, so that any rewrite by the note steps would show at the end.
    WriteFile("bad_skins.txt", "2 3  Midas Regent\n");
    ASSERT_TRUE(Keep(2, 3, "too busy"));
    EXPECT_FALSE(f_.open);
    EXPECT_EQ(NotesBytes(), kHeader + "2 3\ttoo busy\n");
    ASSERT_TRUE(Keep(2, 3, "eyes too small"));
    EXPECT_EQ(NotesBytes(), kHeader + "2 3\teyes too small\n");
    ASSERT_TRUE(Keep(2, 3, ""));  // empty removes
    // Removing the last note leaves a file with its header, not a missing one.
    EXPECT_EQ(NotesBytes(), kHeader);

    struct Case { bool undo; std::string file; } walk[] = {
        {true, kHeader + "2 3\teyes too small\n"}, {true, kHeader + "2 3\ttoo busy\n"}, {true, kHeader},
        {false, kHeader + "2 3\ttoo busy\n"},      {false, kHeader + "2 3\teyes too small\n"},
    };
    // Three undos go back from the removal through both texts to no note; two redos return to the
    // second text, with the removal still ahead.
    for (const Case &c : walk) {
        ASSERT_TRUE(Step(c.undo));
        EXPECT_EQ(NotesBytes(), c.file);
    }
    EXPECT_EQ(ReadBytes("bad_skins.txt"), "2 3  Midas Regent\n");
}

TEST_F(NoteFieldFiles, DroppedOrUnchangedIsNoStepAndNoSave) {
    NoteFieldOpen(&f_, 0, 0, "");
    NoteFieldType(&f_, 'x');
    NoteFieldDrop(&f_);
    EXPECT_FALSE(f_.open);
    EXPECT_FALSE(HasNote(notes, 0, 0));
    EXPECT_FALSE(Keep(0, 1, ""));  // no note, none kept
    // Neither the drop nor the empty keep has created the file.
    EXPECT_EQ(NotesBytes(), "<missing>");
    ASSERT_TRUE(Keep(0, 1, "same"));
    EXPECT_FALSE(Keep(0, 1, "same"));
    ::Step s;
    // One undo works and the next fails, so of the three keeps only the one that changed the note
    // made a step.
    ASSERT_TRUE(HistoryUndo(h_.get(), &s));
    EXPECT_FALSE(HistoryUndo(h_.get(), &s));
}

TEST_F(NoteFieldFiles, NoteAndFlagStepsShareOneHistory) {
    HistoryRecord(h_.get(), 1, 1, true);
    ASSERT_TRUE(Keep(1, 1, "why"));
    HistoryRecord(h_.get(), 1, 1, false);
    ::Step s;
    ASSERT_TRUE(HistoryUndo(h_.get(), &s));
    EXPECT_FALSE(NoteStepApply(&notes, h_.get(), s, true));  // a flag's: the frame's to apply
    // The refused flag step is already behind, so this undo reaches the note's.
    EXPECT_TRUE(Step(true));
    EXPECT_EQ(NotesBytes(), kHeader);
    ASSERT_TRUE(HistoryUndo(h_.get(), &s));
    EXPECT_EQ(s.kind, STEP_FLAG);
    // Tells the first flag step, a rejection, from the last, which was a restore.
    EXPECT_EQ(s.rejected, 1);
}

TEST_F(NoteFieldFiles, PastTheKeptTextsTheOldestNoteStepsGo) {
    HistoryRecord(h_.get(), 0, 0, true);  // older than every note step: goes with the first
    // One keep more than the history holds, each with a new text, since an unchanged note makes no
    // step. The keep of "0" falls out, and undoing the keep of "1" brings "0" back.
    for (int i = 0; i <= HISTORY_NOTE_EDITS; i++) ASSERT_TRUE(Keep(0, 2, std::to_string(i).c_str()));
    int undone = 0;
    while (Step(true)) undone++;
    EXPECT_EQ(undone, HISTORY_NOTE_EDITS);
    EXPECT_STREQ(notes.text[0][2], "0");  // back to the note before the oldest kept step
    ::Step s;
    EXPECT_FALSE(HistoryUndo(h_.get(), &s));
}

TEST_F(NoteFieldFiles, WhileOpenTheFieldTakesEveryKeyAndTheClick) {
    notes.text[3][1][0] = '\0';
    strcpy(Input().typed, "n");  // the N that opens it
    NoteFieldStart(&f_, 3, 1);
    // The N was still waiting when the field started, and must not become its first letter.
    EXPECT_STREQ(f_.text, "");
    EndDrawing();

    struct Frame {
        const char *what;
        const char *typed;
        int key;           // pressed this frame, or 0
        bool click;
        Vector2 mouse;
        bool open;         // after the frame
        const char *text;  // in the field, or the note once closed
    } frames[] = {
        {"X and Space are letters", "x ", KEY_X, false, {0, 0}, true, "x "},
        {"Backspace", "", KEY_BACKSPACE, false, {0, 0}, true, "x"},
        {"a click in the box types nothing and keeps it open", "", 0, true, {750, 800}, true, "x"},
        {"Enter keeps", "", KEY_ENTER, false, {0, 0}, false, "x"},
    };
    for (const Frame &fr : frames) {
        Input() = ScriptedInput();
        Input().exitKey = KEY_NULL;
        strcpy(Input().typed, fr.typed);
        if (fr.key) Input().keyPressed[fr.key] = true;
        Typed typed;
        ReadTyped(&typed);
        const NoteTurn turn = NoteFieldInput(&f_, h_.get(), typed, fr.mouse, fr.click);
        // True for the closing Enter as well, so the frame does not also act on that key.
        EXPECT_TRUE(turn.tookFrame) << fr.what;
        // raylib's queue has to be drained: an X typed as a letter would otherwise be left to
        // reject a variant.
        EXPECT_EQ(GetKeyPressed(), 0) << fr.what << ": a key left for the frame";
        EXPECT_EQ(f_.open, fr.open) << fr.what;
        EXPECT_STREQ(f_.open ? f_.text : notes.text[3][1], fr.text) << fr.what;
        EndDrawing();
    }
    EXPECT_EQ(NotesBytes(), kHeader + "3 1\tx\n");

    // Escape drops; a click outside keeps; a closed field takes nothing.
    for (bool escape : {true, false}) {
        // Escape goes first and leaves "x"; the click then starts from it and keeps "xyz". The
        // characters arrive in the same frame as the click, so they are taken before the field
        // closes.
        NoteFieldStart(&f_, 3, 1);
        EndDrawing();
        Input() = ScriptedInput();
        strcpy(Input().typed, "yz");
        if (escape) Input().keyPressed[KEY_ESCAPE] = true;
        Typed typed;
        ReadTyped(&typed);
        NoteFieldInput(&f_, h_.get(), typed, {750, 100}, !escape);
        EXPECT_FALSE(f_.open);
        EXPECT_STREQ(notes.text[3][1], escape ? "x" : "xyz");
        EndDrawing();
    }
    Input().keyPressed[KEY_X] = true;
    const Typed none = {};
    EXPECT_FALSE(NoteFieldInput(&f_, h_.get(), none, {0, 0}, true).tookFrame);
    // The reverse of the open field: the key is still there for the frame.
    EXPECT_EQ(GetKeyPressed(), KEY_X);
}

TEST_F(NoteFieldFiles, MarksAndCaptionsDrawNothingWithoutANote) {
    ClearCalls();
    PaintNoteMark(2, 3, 100, 100, 48);
    EXPECT_EQ(PaintNoteCaption(2, 3, 100, 100, 13, 400, true), 0);
    PaintNoteField(&f_, 0.0f);
    EXPECT_TRUE(Calls().empty());

    strcpy(notes.text[2][3], "two\nlines\tand a tab");
    PaintNoteMark(2, 3, 100, 100, 48);
    EXPECT_EQ(Calls().size(), 2u);
    // Room for a full note, three dots and the terminator: 280 + 3 + 1.
    char line[NOTE_MAX + 4];
    ASSERT_TRUE(NoteCaption(2, 3, 13, 1000, line, sizeof line));
    EXPECT_STREQ(line, "two lines and a tab");

    // Too wide: cut on a whole character, with "...", inside the width.
    std::string longNote;
    for (int i = 0; i < 60; i++) longNote += "\xC3\xA9t\xC3\xA9 ";
    strcpy(notes.text[2][3], longNote.c_str());
    ASSERT_TRUE(NoteCaption(2, 3, 13, 300, line, sizeof line));
    const std::string cut = line;
    // Needed before the substr below, whose start would wrap round for a shorter string.
    ASSERT_GT(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    EXPECT_LE(MeasureText(line, 13), 300);
    EXPECT_TRUE(IsNoteText(line, cut.size()));
}
