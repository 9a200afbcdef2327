// The help panel: every key and click, listed from the binding table.
#pragma once

// Rows of the panel: a binding and the keys that follow it with no help text of their own, joined by " or ".
int HelpRowCount();
// Row `row`'s keys (written into `keys`, at most `size` bytes) and its help text.
const char *HelpRow(int row, char *keys, int size);

// The panel's width: 700, or wider where a row's help text needs it, so that every row ends inside it.
int HelpPanelWidth();

// Dims the view and paints the panel in the middle of the window.
void PaintHelp();
