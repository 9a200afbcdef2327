// Installing the still frames' waiting on the program's window.
#include "picker/idle.h"
#include "raylib.h"

static void WaitForEvents(bool on) {
    if (on) EnableEventWaiting();
    else DisableEventWaiting();
}

void InstallIdleWaiting() { SetIdleWaiter(WaitForEvents); }
