// The smoke tests never unload a shared library. The GL driver that Mesa loads for the window is
// otherwise unloaded at exit, and what it still held then shows in the leak report of a sanitizer tree
// as leaks from unknown code, which no suppression can name. Kept loaded, its memory stays reachable.
extern "C" int dlclose(void*) { return 0; }
