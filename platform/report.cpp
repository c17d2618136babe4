#include "platform/report.h"

#include <SDL.h>

#include <cstdio>

#include "platform/backend.h"

namespace platform {

void reportProblem(const std::string& text) {
    std::fprintf(stderr, "morvela: %s\n", text.c_str());
    std::fflush(stderr);
}

void reportFatal(const std::string& text) {
    reportProblem(text);
    // Without a display the box cannot open; the line above still stands.
    if (!headlessSelected()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "モルベラ", text.c_str(), nullptr);
}

}  // namespace platform
