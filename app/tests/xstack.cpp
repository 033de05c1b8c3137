// Prints the mapped top-level windows from the bottom of the stack to its top, one id a
// line: the window manager's stacking list where one keeps it, else the root window's
// children (a server without a window manager stacks them in that order).
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "xstack: no display\n");
    return 1;
  }
  Window root = DefaultRootWindow(display);
  Atom stacking = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", True);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, rest = 0;
  unsigned char* data = nullptr;
  if (stacking != None &&
      XGetWindowProperty(display, root, stacking, 0, 4096, False, XA_WINDOW, &type, &format, &count,
                         &rest, &data) == Success &&
      type == XA_WINDOW && format == 32) {
    auto* windows = reinterpret_cast<unsigned long*>(data);
    for (unsigned long i = 0; i < count; ++i) std::printf("%lu\n", windows[i]);
  } else {
    Window parent = 0, top = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(display, root, &top, &parent, &children, &n)) {
      for (unsigned int i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable)
          std::printf("%lu\n", children[i]);
      }
      if (children) XFree(children);
    }
  }
  if (data) XFree(data);
  XCloseDisplay(display);
  return 0;
}
