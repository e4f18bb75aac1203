// Sanitizer builds only: libraries stay loaded until the process ends. The leak check runs at
// exit, and a graphics driver that SDL has already closed would show its allocations as
// "<unknown module>", which no suppression can name; loaded, they match the system-library
// lines of scripts/lsan.supp.
// g++ names an AddressSanitizer build with a macro, clang with a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define CLIENT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CLIENT_ASAN 1
#endif
#endif
#if defined(CLIENT_ASAN)

extern "C" int dlclose(void*) { return 0; }

// The leak check's walk of dynamic thread-local blocks misreads glibc's table once enough loaded
// objects carry TLS, and its tracer dies on a bogus range; the blocks are left out of the walk.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
