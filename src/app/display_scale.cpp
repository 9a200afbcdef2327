#include "app/display_scale.h"

#ifndef PICKER_SOFTWARE_RENDERER
#include <GLFW/glfw3.h>
#endif

// raylib reports the window's scale only when it scales the framebuffer itself (which the view already does), so
// the window system is asked directly.
float DisplayScale() {
#ifdef PICKER_SOFTWARE_RENDERER
    return 1.0f;  // pictures in memory: no display
#else
    GLFWwindow *window = glfwGetCurrentContext();  // the window's own (raylib's handle is the system's)
    if (!window) return 1.0f;
    float x = 0.0f, y = 0.0f;
    glfwGetWindowContentScale(window, &x, &y);
    return x > 0.0f ? x : 1.0f;
#endif
}
