# Drawings' fingerprints (src/draw/fingerprint.*): every call the program makes to one of raylib's drawing functions
# the kit and the families use goes through the recorder, __wrap_NAME, which passes it on to raylib (__real_NAME)
# or, while a fingerprint is being made, hashes it instead. The linker does the routing (--wrap), so the drawings'
# sources stay as they are, and the tests' recording stand-in sits behind the recorder as raylib does.
# The list is the recorder's; the drawings test checks that the kit and the families call nothing else of raylib's drawing.
set(PICKER_RECORDED_CALLS DrawCircle DrawCircleV DrawCircleLines DrawCircleGradient DrawEllipse DrawEllipseLines
  DrawLine DrawLineEx DrawTriangle DrawRing DrawRectangle DrawRectangleLines DrawRectangleGradientV DrawRectanglePro
  DrawRectangleRounded DrawText)
set(PICKER_WRAP_OPTIONS "")
foreach(call ${PICKER_RECORDED_CALLS})
  list(APPEND PICKER_WRAP_OPTIONS "LINKER:--wrap=${call}")
endforeach()
