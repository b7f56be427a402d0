// Linked into every sanitized program.

/// The GL driver is unloaded at exit, after which the leak checker takes its statics for leaks. It stays loaded
/// instead.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

/// The font libraries keep their caches in tagged pointers, which the leak checker cannot follow. The desktop bus
/// that the windowing library opens on a real X display keeps one message buffer for the process's life.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
