// Leak checker defaults for the test programs and build tools: fontconfig keeps its
// configuration and caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
