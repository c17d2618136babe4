// A fresh working folder for an archive test, small file helpers, and a
// capture of what the code under test writes on standard error.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "archive/streams.h"

namespace testing_archive {

inline std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

inline void writeFile(const std::string& path, const std::vector<uint8_t>& data) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

inline std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes a fresh folder, works inside it and restarts the archive layer there
// so that archives are looked for below it.
class ScratchFolder {
public:
    ScratchFolder() {
        char pattern[] = "/tmp/morvela-archive-XXXXXX";
        path_ = mkdtemp(pattern);
        char cwd[4096];
        previous_ = getcwd(cwd, sizeof cwd) ? cwd : "/";
        chdir(path_.c_str());
        archive::endArchiveLayer();
        archive::initArchiveLayer();
        archive::configureArchiveLookup("hal", nullptr);
    }
    ~ScratchFolder() {
        archive::endArchiveLayer();
        chdir(previous_.c_str());
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};

// Standard error goes to a file while this lives; lines() gives what was
// written since.
class CapturedStandardError {
public:
    CapturedStandardError() {
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = dup(2);
        dup2(fileno(file_), 2);
    }
    ~CapturedStandardError() {
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        std::fclose(file_);
    }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    std::vector<std::string> lines() const {
        std::fflush(stderr);
        std::string text;
        std::rewind(file_);
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, file_)) text.append(buffer, n);
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

private:
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

}  // namespace testing_archive
