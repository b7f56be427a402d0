// Linked into every program built with the thread sanitizer.

/// A report fails the program, at its exit, rather than only being printed.
extern "C" const char* __tsan_default_options() {
    return "halt_on_error=0 exitcode=66 second_deadlock_stack=1";
}

/// What libraries built without the sanitizer are reported for. None so far.
extern "C" const char* __tsan_default_suppressions() {
    return "";
}
