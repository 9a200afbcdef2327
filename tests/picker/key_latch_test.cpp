// The key latch with the binding table: the actions a frame takes for the key events that arrive before it, beside
// raylib's own view of the keys (the state at two polls, and the modifiers held at the second).
#include <gtest/gtest.h>
#include <string.h>

#include <sstream>
#include <string>

#include "picker/key_latch.h"
#include "picker/keys.h"
#include "standin.h"

namespace {

int KeyNamed(const std::string &name) {
    struct Name { const char *name; int key; } names[] = {
        {"ctrl", KEY_LEFT_CONTROL}, {"shift", KEY_LEFT_SHIFT}, {"z", KEY_Z}, {"y", KEY_Y}, {"x", KEY_X},
        {"q", KEY_Q}, {"pgdn", KEY_PAGE_DOWN},
    };
    for (const Name &n : names)
        if (name == n.name) return n.key;
    ADD_FAILURE() << "no key " << name;
    return KEY_NULL;
}

std::string ActionNames(unsigned bits) {
    const char *names[] = {"None", "Undo", "Redo", "Reject", "Restore", "Loupe", "Pause", "StepBack",
                           "StepForward", "PageUp", "PageDown", "Top", "Bottom", "Help"};
    std::string out;
    for (unsigned a = 0; a < sizeof names / sizeof names[0]; a++)
        if (bits & (1u << a)) out += (out.empty() ? "" : "+") + std::string(names[a]);
    return out.empty() ? "-" : out;
}

// Runs frames of key events ('|' between frames; "+k" down, "-k" up, "~k" a repeat) through the window system's
// view (each event carries the modifiers down at that moment), raylib's (keys down at the poll, pressed when down
// now and up at the poll before, repeats flagged) and, when `latched`, the latch; returns each frame's actions.
std::string ActionsPerFrame(const std::string &frames, bool latched) {
    bool down[512] = {};
    std::string out;
    std::stringstream all(frames);
    std::string frame;
    while (std::getline(all, frame, '|')) {
        bool before[512];
        memcpy(before, down, sizeof down);
        memset(Input().keyRepeat, 0, sizeof Input().keyRepeat);
        std::stringstream events(frame);
        std::string e;
        while (events >> e) {
            const int key = KeyNamed(e.substr(1));
            const int mods =
                (down[KEY_LEFT_CONTROL] ? KEY_LATCH_MOD_CONTROL : 0) | (down[KEY_LEFT_SHIFT] ? KEY_LATCH_MOD_SHIFT : 0);
            const int action = e[0] == '+' ? KEY_LATCH_PRESS : e[0] == '-' ? KEY_LATCH_RELEASE : KEY_LATCH_REPEAT;
            if (latched) KeyLatchEvent(key, action, mods);
            if (action == KEY_LATCH_REPEAT) Input().keyRepeat[key] = true;
            else down[key] = action == KEY_LATCH_PRESS;
        }
        for (int k = 0; k < 512; k++) {
            Input().keyDown[k] = down[k];
            Input().keyPressed[k] = down[k] && !before[k];
        }
        out += (out.empty() ? "" : " ") + ActionNames(ReadPressedActions(nullptr, 0));
    }
    return out;
}

}  // namespace

TEST(KeyLatch, EveryPressActsOnceWithTheModifiersItCarried) {
    struct Case {
        const char *what;
        const char *frames;
        bool latched;
        const char *actions;
    } cases[] = {
        {"a chord pressed and released between two frames", "+ctrl +z -z -ctrl", true, "Undo"},
        {"a key without modifiers, the same", "+x -x", true, "Reject"},
        {"two modifiers", "+ctrl +shift +z -z -shift -ctrl", true, "Redo"},
        {"the modifier let go before the poll, the key still down", "+ctrl +z -ctrl | -z", true, "Undo -"},
        {"Shift let go before the poll: Shift+X is still not X", "+shift +x -shift | -x", true, "- -"},
        {"Ctrl pressed after the key, before the poll: plain X", "+x +ctrl | -x -ctrl", true, "Reject -"},
        {"a held key acts at its press only", "+x | | -x", true, "Reject - -"},
        {"held, Ctrl+Z repeats as the system repeats it", "+ctrl +z | ~z | ~z | -z -ctrl", true, "Undo Undo Undo -"},
        {"a repeat of a key that does not repeat", "+x | ~x | ~x -x", true, "Reject - -"},
        {"a repeat with the modifier let go is no binding", "+ctrl +z | -ctrl ~z | -z", true, "Undo - -"},
        {"two actions in one frame", "+x -x +ctrl +z -z -ctrl", true, "Undo+Reject"},
        {"undo and redo in one frame, each once", "+ctrl +z -z +shift +z -z -shift -ctrl", true, "Undo+Redo"},
        {"a key pressed twice in one frame acts once", "+x -x +x -x | +x -x", true, "Reject Reject"},
        {"a key not bound, alone or in a chord", "+q -q | +ctrl +q -q -ctrl", true, "- -"},
        {"Ctrl+Shift+Y is no binding", "+ctrl +shift +y -y -shift -ctrl", true, "-"},
        {"paging by a quick tap", "+pgdn -pgdn", true, "PageDown"},
        {"without the latch: raylib alone loses the quick chord", "+ctrl +z -z -ctrl", false, "-"},
        {"without the latch: a press seen at the poll, with the modifiers held then", "+shift +x -shift | -x", false,
         "Reject -"},
    };
    for (const Case &c : cases) {
        Input() = ScriptedInput();
        KeyLatchSpend();  // nothing left over from the case before
        EXPECT_EQ(ActionsPerFrame(c.frames, c.latched), c.actions) << c.what;
    }
    Input() = ScriptedInput();
}

TEST(KeyLatch, IgnoresKeyCodesOutsideItsTable) {
    KeyLatchSpend();
    for (int key : {-1, KEY_LATCH_KEYS, 100000}) KeyLatchEvent(key, KEY_LATCH_PRESS, 0);
    EXPECT_EQ(KeyLatchPresses(-1), 0u);
    EXPECT_EQ(KeyLatchPresses(KEY_LATCH_KEYS), 0u);
}
