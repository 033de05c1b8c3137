#pragma once
// Where the start-up benchmarks stop their clock: just after the first frame that shows the
// window has reached the display server, not inside its paint. kelvora-startbench and the
// floor use the same watch, so both times are taken at the same point. No Qt header here,
// so that the program's side of the benchmark may include it.

#include <functional>

// Watches every window's frames from now on. Call once, after the application object is
// made and before anything is shown.
void watchframes();

// Runs `then` once the frame under way (the one whose paint calls this) has been drawn,
// handed to the display server and the server has had it. Called outside a frame, `then`
// waits for the end of the next one.
void afterframe(std::function<void()> then);
