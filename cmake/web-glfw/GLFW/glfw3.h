// Emscripten 3.1.6 ships the header of GLFW 3.2, which lacks two calls raylib 6.0's browser platform makes.
// This header sits first on the include path of the browser build: it includes the real one and adds the two,
// as calls that do nothing (a page has no window attributes to change and tells no content scale by callback).
#pragma once

#include_next <GLFW/glfw3.h>

#if GLFW_VERSION_MAJOR == 3 && GLFW_VERSION_MINOR < 3
typedef void (*GLFWwindowcontentscalefun)(GLFWwindow *window, float xscale, float yscale);

static inline void glfwSetWindowAttrib(GLFWwindow *window, int attrib, int value) {
    (void)window;
    (void)attrib;
    (void)value;
}

static inline GLFWwindowcontentscalefun glfwSetWindowContentScaleCallback(GLFWwindow *window,
                                                                           GLFWwindowcontentscalefun callback) {
    (void)window;
    (void)callback;
    return 0;
}
#endif
