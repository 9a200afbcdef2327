// The display's scale under the window: window pixels per pixel of a 100 % display (1.5 on a 150 % laptop).
#pragma once

// The content scale of the monitor the window is on, as the window system reports it (on X11 from Xft.dpi, on
// Windows the monitor's DPI over 96); 1 where it reports none. Cheap enough to ask once a frame.
float DisplayScale();
