// The spreadsheet engine measures fonts as it starts, and what fontconfig keeps of that looks like a leak.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}
