// The notice of a log or notes file that cannot be written: while the last save of bad_skins.txt (or of
// bad_skins.notes.txt, or both) failed, the title line says so in place of its "logged to bad_skins.txt", until
// a save succeeds. Nothing is drawn while saves succeed.
#pragma once

// Paints the notice over the title line when the last save of the log or the notes file failed; otherwise draws
// nothing.
void PaintSaveNotice();

// The notice's text: the log's, the notes file's, and both's.
extern const char kSaveNoticeText[];
extern const char kNotesSaveNoticeText[];
extern const char kBothSaveNoticeText[];
