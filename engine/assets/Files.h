// Small file-system operations on real paths: whole-file reads, crash-safe writes, removal, listing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

namespace fs = std::filesystem;

// The whole content of a file; none when it cannot be read.
std::optional<std::string> readFile(const fs::path& path);

// Writes `bytes` as the file's whole new content through a temporary file in the same folder that is
// flushed and then renamed over the target, so a crash leaves the old file or the new one, never half
// of one. Creates missing folders. Returns false (the target untouched) on any failure.
bool writeFileAtomic(const fs::path& path, std::string_view bytes);

// Whether a file can be written in `folder`, creating it when missing (a probe file is created and
// removed again, without a sync to the disk).
bool canWriteIn(const fs::path& folder);

// Replaces `target` by the finished file `source` (a rename in the same folder); false on failure.
bool replaceFile(const fs::path& source, const fs::path& target);

// Whether a regular file exists at the path (never throws).
bool isFile(const fs::path& path);

// Removes a file; false when it did not exist or could not be removed.
bool removeFile(const fs::path& path);

// Every regular file below `folder` (recursively) whose name ends with `suffix`, sorted; empty when
// the folder does not exist.
std::vector<fs::path> listFiles(const fs::path& folder, std::string_view suffix = {});

// The size of a file in bytes; none when it does not exist.
std::optional<std::uintmax_t> fileSize(const fs::path& path);

// What tells this version of a regular file from any other: its path, device, inode, size and time
// of last change. None when it is no regular file.
std::optional<std::string> fileVersion(const fs::path& path);

// Whether `path` names something inside `folder` once both are normalised: it starts with every step
// of the folder and leaves it through no "..". An empty folder contains nothing.
bool isInsideFolder(const fs::path& path, const fs::path& folder);

// The path of the temporary file that writeFileAtomic and downloads use for `path`.
fs::path temporaryPathFor(const fs::path& path);

}  // namespace engine::assets
