// For fuzz targets of loaders that read a fixed file name from the working
// folder: a private scratch folder, entered only around each load so that
// the fuzzer's own files (crash inputs) land where it was started.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzzing {

class Workdir {
public:
    Workdir() {
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/morvela-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd)) std::abort();
        home_ = cwd;
    }
    ~Workdir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    Workdir(const Workdir&) = delete;
    Workdir& operator=(const Workdir&) = delete;
    const std::string& path() const { return path_; }

    // Writes name inside the folder (no file at all for a null data).
    void write(const char* name, const uint8_t* data, size_t size) const {
        const std::string file = path_ + "/" + name;
        std::remove(file.c_str());
        if (!data) return;
        std::FILE* f = std::fopen(file.c_str(), "wb");
        if (!f) std::abort();
        if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
        std::fclose(f);
    }

    // Runs f with the folder as the working folder. The copies the loaders
    // keep of a damaged file (NAME.bad ...) are removed after it, so that they
    // do not pile up over millions of inputs.
    template <class F>
    void inside(F&& f) const {
        if (chdir(path_.c_str()) != 0) std::abort();
        f();
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            if (entry.path().filename().string().find(".bad") != std::string::npos)
                std::filesystem::remove(entry.path());
        if (chdir(home_.c_str()) != 0) std::abort();
    }

private:
    std::string path_;
    std::string home_;
};

}  // namespace fuzzing
