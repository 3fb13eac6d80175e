// Defaults for the sanitizers of every test binary, so that a suite behaves the same under
// ctest and when run by hand. The environment can still override them.
extern "C" {
const char* __asan_default_options();
const char* __ubsan_default_options();
const char* __lsan_default_options();

const char* __asan_default_options() { return "detect_leaks=1:strict_string_checks=1:check_initialization_order=1"; }
const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
const char* __lsan_default_options() { return "suppressions=" ZEN_SOURCE_DIR "/tests/support/lsan.supp"; }
}
