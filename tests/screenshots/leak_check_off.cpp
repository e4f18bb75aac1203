// SDL's X11, D-Bus and GL driver set-up in this program keeps allocations of its own that
// LeakSanitizer reports at exit (from libraries it cannot name); an ASAN_OPTIONS of the run
// still has the last word.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
