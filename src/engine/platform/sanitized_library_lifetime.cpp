// Under the sanitizers, shared libraries stay loaded until the process ends. The graphics driver keeps its memory in
// its own globals; once unloaded, the leak checker can no longer see those and reports all of it as leaked. The build
// asks for this file with `--undefined=kestrunKeepsLibrariesLoaded`, so that a sanitized program always has it.
#if defined(__SANITIZE_ADDRESS__)

extern "C" {

const bool kestrunKeepsLibrariesLoaded = true;

int dlclose(void*) { return 0; }

}  // extern "C"

#endif
