// The rejection log bad_skins.txt: read once at start, rewritten whole after every change.
#pragma once

// Takes the hold on the log for the rest of the run, so that no second picker saves over this one's picks.
// False when another running picker holds it; then one line on stderr names the directory and, when known, that
// picker's process id. A hold that cannot be taken for any other reason (a read-only directory) is done
// without: nothing can be saved there anyway.
bool HoldBadSkins();

// Sets a flag in `bad` for every line that starts with a skin index 0-5 and a slot 0-15.
void LoadBadSkins();

// Rewrites the log from all flags. The new content goes to a temporary file first and replaces the log
// only once it is complete, so a failed or interrupted save leaves the previous log whole.
void SaveBadSkins();
