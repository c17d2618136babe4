#include "platform/report.h"

#include <SDL.h>

#include <cstdio>

#include "platform/backend.h"

namespace platform {

namespace {

// The box does not wrap its text itself: lines of at most about `width`
// characters, broken at spaces (a longer word, such as a path, stays whole).
std::string wrapped(const std::string& text, size_t width) {
    std::string out;
    size_t lineStart = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        if (end - lineStart > width && at > lineStart) {
            out.back() = '\n';
            lineStart = out.size();
        }
        out.append(text, at, end - at);
        if (end < text.size()) out += ' ';
        at = end + 1;
    }
    return out;
}

}  // namespace

void reportProblem(const std::string& text) {
    std::fprintf(stderr, "morvela: %s\n", text.c_str());
    std::fflush(stderr);
}

void reportFatal(const std::string& text) {
    reportProblem(text);
    // Without a display the box cannot open; the line above still stands.
    if (!headlessSelected())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "モルベラ", wrapped(text, 60).c_str(), nullptr);
}

}  // namespace platform
