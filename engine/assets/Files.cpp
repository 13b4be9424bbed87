/*
 * Wraps file-system calls so that failures come back as false, an empty optional or a shorter list
 * instead of file-system exceptions. Atomic writes go through a synced temporary file and a
 * rename. The version and containment checks give other code a way to notice changed files and to
 * confine paths to a folder.
 */
#include "engine/assets/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace engine::assets {

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    data.resize(static_cast<std::size_t>(size));
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    if (in.bad()) return std::nullopt;
    // The size is only a first guess: if 100 bytes were expected and 60 arrived, the 40 unused
    // ones are cut off here.
    data.resize(static_cast<std::size_t>(in.gcount()));
    // A file that grew while being read: take the rest too.
    data.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return data;
}

fs::path temporaryPathFor(const fs::path& path) {
    fs::path tmp = path;
    // Appended to the full name, so "a.png" gives "a.png.part" in the same folder, where a rename
    // need not cross file systems.
    tmp += ".part";
    return tmp;
}

namespace {

bool writeAndSync(const fs::path& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop moves on by what was taken; an
        // interrupted call is simply repeated.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    // close comes first in the condition so that the descriptor is released even when the sync
    // failed.
    return ::close(fd) == 0 && ok;
}

}  // namespace

bool writeFileAtomic(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    // The error is not looked at here: if the folder is still missing, opening the temporary file
    // fails.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = temporaryPathFor(path);
    if (!writeAndSync(tmp, bytes)) {
        fs::remove(tmp, ec);
        return false;
    }
    if (!replaceFile(tmp, path)) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool canWriteIn(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Created and removed again, not synced: a sync could hold the caller's frame for long.
    const fs::path probe = folder / ".write-check";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool closed = ::close(fd) == 0;
    // The probe must also be removable, so a folder that allows creating but not deleting counts
    // as not writable.
    return removeFile(probe) && closed;
}

bool replaceFile(const fs::path& source, const fs::path& target) {
    std::error_code ec;
    fs::rename(source, target, ec);
    return !ec;
}

bool isFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool removeFile(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec) && !ec;
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view suffix) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        // The length test keeps the subtraction from wrapping; an empty suffix matches every name.
        if (name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(it->path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Purely lexical, so symbolic links are not resolved. The folder itself counts as inside.
bool isInsideFolder(const fs::path& path, const fs::path& folder) {
    const fs::path base = folder.lexically_normal();
    const fs::path file = path.lexically_normal();
    if (base.empty()) return false;
    auto f = base.begin();
    auto p = file.begin();
    // Steps are compared whole, so "/data/b2/x" is not inside "/data/b". The empty step that a
    // trailing "/" leaves at the end of the folder stops the loop.
    for (; f != base.end() && !f->empty(); ++f, ++p)
        if (p == file.end() || *p != *f) return false;
    // Normalising leaves ".." only at the front of relative paths: for the folder "..", the path
    // "../../x" matches the first step and is refused here.
    for (; p != file.end(); ++p)
        if (*p == "..") return false;
    return true;
}

std::optional<std::string> fileVersion(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // The change time is included beside the modification time because a program can set the
    // latter back, and the inode shows a file replaced by rename even if size and times agree.
    return path.string() + '\n' + std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino) + ':' +
           std::to_string(st.st_size) + ':' + std::to_string(st.st_mtim.tv_sec) + '.' +
           std::to_string(st.st_mtim.tv_nsec) + ':' + std::to_string(st.st_ctim.tv_sec) + '.' +
           std::to_string(st.st_ctim.tv_nsec);
}

std::optional<std::uintmax_t> fileSize(const fs::path& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return size;
}

}  // namespace engine::assets
