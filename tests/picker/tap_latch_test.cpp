// The tap latch: clicks per frame for the button events that arrive between frames, beside raylib's own answer.
#include <gtest/gtest.h>

#include <string>

#include "picker/tap_latch.h"

namespace {

// raylib's view of the left button: the state at the last poll and at the one before. A press counts for it
// only when the button is down now and was up before, whatever happened in between.
struct RaylibButton {
    bool previous = false, current = false;
    bool Pressed() const { return current && !previous; }
};

constexpr int kRight = 1;

// Runs `frames`, one frame per '|'-separated group of events delivered before it ('P'/'R' left press/release,
// 'p'/'r' right), through raylib's view and the latch; returns the clicks taken, one '0' or '1' per frame.
std::string ClicksPerFrame(const std::string &frames) {
    RaylibButton left;
    std::string out;
    size_t at = 0;
    for (;;) {
        const size_t end = frames.find('|', at);
        const std::string events = frames.substr(at, end == std::string::npos ? std::string::npos : end - at);
        left.previous = left.current;
        for (char e : events) {
            const int button = (e == 'P' || e == 'R') ? TAP_BUTTON_LEFT : kRight;
            const int action = (e == 'P' || e == 'p') ? TAP_ACTION_PRESS : TAP_ACTION_RELEASE;
            TapLatchEvent(button, action);
            if (button == TAP_BUTTON_LEFT) left.current = action == TAP_ACTION_PRESS;
        }
        out += TapLatchClick(left.Pressed()) ? '1' : '0';
        if (end == std::string::npos) return out;
        at = end + 1;
    }
}

}  // namespace

TEST(TapLatch, TakesOneClickPerPressThatRaylibMayHaveMissed) {
    struct Case {
        const char *what;
        const char *frames;
        const char *clicks;
    } cases[] = {
        {"press and release between two frames: raylib sees nothing, the latch a click", "PR", "1"},
        {"five taps back to back, one per frame", "PR|PR|PR|PR|PR", "11111"},
        {"a press raylib reports counts once, not once for each", "P|R", "10"},
        {"a held click acts once, at its press", "P|||R|", "10000"},
        {"two taps within one frame act once; the second is not carried over", "PRPR||", "100"},
        {"a release and a new press within one frame, while held", "P|RP|R", "110"},
        {"a tap, then frames without events", "PR|||", "1000"},
        {"the right button takes no clicks", "pr|p||r", "0000"},
        {"a left tap amid right-button events", "pPRr|", "10"},
        {"a release alone takes nothing", "|R|", "000"},
    };
    for (const Case &c : cases) {
        TapLatchClick(false);  // nothing left over from the case before
        EXPECT_EQ(ClicksPerFrame(c.frames), c.clicks) << c.what;
    }
}

TEST(TapLatch, WithNoEventsRaylibsAnswerStands) {
    TapLatchClick(false);
    for (bool raylib : {false, true, true, false, true}) EXPECT_EQ(TapLatchClick(raylib), raylib);
}
