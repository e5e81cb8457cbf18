// Mesa unloads its drivers at exit, after which LeakSanitizer can no longer
// name the frames of their allocations and suppressions stop matching. The
// sanitizer build of every test replaces dlclose with one that keeps them.
extern "C" int dlclose(void*) { return 0; }
