// Mesa's driver allocates for the life of the process and is unloaded at exit, before the leak
// checker can name it, so its allocations cannot be suppressed by module. The GL tests run
// without leak checking; everything that needs no GL is tested with it in the other binary.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
#endif
