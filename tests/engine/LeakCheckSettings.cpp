// Leak checker settings for the test program under the sanitizers. The one leak let go is
// SDL's record of the GL library that RenderFixture keeps loaded on purpose.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2\n"; }
