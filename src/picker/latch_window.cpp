// Installing the latches on the program's window: the one place that talks to the window system directly. The
// mouse-button, key and character callbacks are put in front of raylib's together, each calling raylib's after it.
#include "picker/latches.h"

#include "picker/key_latch.h"
#include "picker/tap_latch.h"

#if __has_include(<GLFW/glfw3.h>)
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
static_assert(GLFW_MOUSE_BUTTON_LEFT == TAP_BUTTON_LEFT && GLFW_PRESS == TAP_ACTION_PRESS &&
                  GLFW_RELEASE == TAP_ACTION_RELEASE,
              "the tap latch reads the window system's own button and action codes");
static_assert(GLFW_PRESS == KEY_LATCH_PRESS && GLFW_RELEASE == KEY_LATCH_RELEASE && GLFW_REPEAT == KEY_LATCH_REPEAT &&
                  GLFW_MOD_SHIFT == KEY_LATCH_MOD_SHIFT && GLFW_MOD_CONTROL == KEY_LATCH_MOD_CONTROL &&
                  GLFW_KEY_LAST < KEY_LATCH_KEYS,
              "the key latch reads the window system's own action, modifier and key codes");
#else
// A raylib that carries its own copy of the window system exports these without installing its header.
extern "C" {
typedef struct GLFWwindow GLFWwindow;
typedef void (*GLFWmousebuttonfun)(GLFWwindow *window, int button, int action, int mods);
typedef void (*GLFWkeyfun)(GLFWwindow *window, int key, int scancode, int action, int mods);
typedef void (*GLFWcharfun)(GLFWwindow *window, unsigned int codepoint);
GLFWwindow *glfwGetCurrentContext(void);
GLFWcharfun glfwSetCharCallback(GLFWwindow *window, GLFWcharfun callback);
GLFWmousebuttonfun glfwSetMouseButtonCallback(GLFWwindow *window, GLFWmousebuttonfun callback);
GLFWkeyfun glfwSetKeyCallback(GLFWwindow *window, GLFWkeyfun callback);
}
#endif

// raylib's own callbacks, called after the latches have seen the event.
static GLFWmousebuttonfun raylibButtonCallback;
static GLFWkeyfun raylibKeyCallback;
static GLFWcharfun raylibCharCallback;
static bool installed;

static void LatchButtonCallback(GLFWwindow *window, int button, int action, int mods) {
    TapLatchEvent(button, action);
    if (raylibButtonCallback) raylibButtonCallback(window, button, action, mods);
}

static void LatchKeyCallback(GLFWwindow *window, int key, int scancode, int action, int mods) {
    KeyLatchEvent(key, action, mods);
    if (raylibKeyCallback) raylibKeyCallback(window, key, scancode, action, mods);
}

static void LatchCharCallback(GLFWwindow *window, unsigned int codepoint) {
    KeyLatchChar(codepoint);
    if (raylibCharCallback) raylibCharCallback(window, codepoint);
}

bool InstallLatches() {
    // The window system's own window, current on this thread since the window opened. (raylib's
    // GetWindowHandle() is the native window underneath, not one the window system's calls accept.)
    GLFWwindow *window = glfwGetCurrentContext();
    if (!window) return false;
    if (installed) return true;  // already in front; installing again would call themselves
    raylibButtonCallback = glfwSetMouseButtonCallback(window, LatchButtonCallback);
    raylibKeyCallback = glfwSetKeyCallback(window, LatchKeyCallback);
    raylibCharCallback = glfwSetCharCallback(window, LatchCharCallback);
    installed = true;
    return true;
}
