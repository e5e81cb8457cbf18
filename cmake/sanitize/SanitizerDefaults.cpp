// Linked into every executable of the sanitizer build, so that tests and the
// program behave the same under ctest, under a debugger or run by hand.

// Mesa unloads its drivers at exit, after which LeakSanitizer can no longer
// name the frames of their allocations and suppressions stop matching.
extern "C" int dlclose(void*) { return 0; }

// Mesa's thread-local storage confuses the interceptor of __tls_get_addr.
// The sanitizer runtimes look these two names up.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// Allocations that X11 and Mesa keep for the life of the process.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libX11.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:swrast_dri.so\n";
}
