// The rejection log bad_skins.txt: read once at start, rewritten whole after every change.
#pragma once

// Sets a flag in `bad` for every line that starts with a skin index 0-5 and a slot 0-15.
void LoadBadSkins();

// Rewrites the log from all flags. The new content goes to a temporary file first and replaces the log
// only once it is complete, so a failed or interrupted save leaves the previous log whole.
void SaveBadSkins();
