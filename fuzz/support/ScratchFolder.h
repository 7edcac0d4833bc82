#pragma once

#include <filesystem>
#include <string_view>

namespace Fuzz {

// One folder per fuzzing process, emptied for each input so that a run depends on its input
// alone. In memory (/dev/shm) where there is one: the targets that write files run far faster.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Removes everything inside, keeps the folder.
    void Empty() const;
    // Writes the bytes as the file (parents made as needed); aborts when it cannot.
    void Write(const std::filesystem::path& relative, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

} // namespace Fuzz
