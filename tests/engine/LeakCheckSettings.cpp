// Leak checker settings for the test program under the sanitizers.
//
// The checker does not scan thread-local storage: walking the dynamic TLS of the GL driver's
// libraries, which the window loads and unloads, crashes the checker's own tracer on this
// platform's loader. What only thread-local storage holds belongs to the loader (its library
// lists and dlerror's message) and to GLib inside the driver stack, so those are let go,
// along with SDL's record of the GL library that RenderFixture keeps loaded on purpose. Our
// own leaks are still reported.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n"
           "leak:ld-linux-x86-64.so.2\n"
           "leak:_dlerror_run\n"
           "leak:libglib-2.0.so.0\n";
}
