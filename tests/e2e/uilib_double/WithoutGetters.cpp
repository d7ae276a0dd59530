// A file with the UI library's name that lacks its getters: the host has to refuse it
// without crashing.
extern "C" __attribute__((visibility("default"))) int kiv_e2e_not_the_ui_library() { return 0; }
