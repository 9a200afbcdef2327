// The notice of a log that cannot be written: while the last save of bad_skins.txt failed, the title line says so
// in place of its "logged to bad_skins.txt", until a save succeeds. Nothing is drawn while saves succeed.
#pragma once

// Paints the notice over the title line when the log's last save failed; otherwise draws nothing.
void PaintSaveNotice();

// The notice's text.
extern const char kSaveNoticeText[];
