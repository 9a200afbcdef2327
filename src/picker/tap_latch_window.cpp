// Installing the tap latch on the program's window: the one place that talks to the window system directly.
#include "picker/tap_latch.h"

#if __has_include(<GLFW/glfw3.h>)
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
static_assert(GLFW_MOUSE_BUTTON_LEFT == TAP_BUTTON_LEFT && GLFW_PRESS == TAP_ACTION_PRESS &&
                  GLFW_RELEASE == TAP_ACTION_RELEASE,
              "the latch reads the window system's own button and action codes");
#else
// A raylib that carries its own copy of the window system exports these without installing its header.
extern "C" {
typedef struct GLFWwindow GLFWwindow;
typedef void (*GLFWmousebuttonfun)(GLFWwindow *window, int button, int action, int mods);
GLFWwindow *glfwGetCurrentContext(void);
GLFWmousebuttonfun glfwSetMouseButtonCallback(GLFWwindow *window, GLFWmousebuttonfun callback);
}
#endif

static GLFWmousebuttonfun raylibButtonCallback;  // raylib's own, called after the latch has seen the event

static void LatchButtonCallback(GLFWwindow *window, int button, int action, int mods) {
    TapLatchEvent(button, action);
    if (raylibButtonCallback) raylibButtonCallback(window, button, action, mods);
}

bool InstallTapLatch() {
    // The window system's own window, current on this thread since the window opened. (raylib's
    // GetWindowHandle() is the native window underneath, not one the window system's calls accept.)
    GLFWwindow *window = glfwGetCurrentContext();
    if (!window) return false;
    if (raylibButtonCallback) return true;  // already in front; installing again would call itself
    raylibButtonCallback = glfwSetMouseButtonCallback(window, LatchButtonCallback);
    return true;
}
