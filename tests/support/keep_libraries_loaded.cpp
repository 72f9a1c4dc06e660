// Linked into the GL tests of the sanitizer tree only. Mesa loads its
// drivers with dlopen and unloads them when the display closes; what their
// globals still held then looks leaked, from a library the leak checker can
// no longer name. Keeping every library loaded leaves those blocks reachable
// and the reports about our own code readable.
extern "C" int dlclose(void*) { return 0; }
