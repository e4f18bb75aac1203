// Sanitizer builds only: libraries stay loaded until the process ends. The leak check runs at
// exit, and a graphics driver that SDL has already closed would show its allocations as
// "<unknown module>", which no suppression can name; loaded, they match the system-library
// lines of scripts/lsan.supp.
#if defined(__SANITIZE_ADDRESS__)

extern "C" int dlclose(void*) { return 0; }

#endif
