#include "engine/storage/value_file.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace kestrun {

namespace fs = std::filesystem;

namespace {

std::string Reason(int error) { return std::strerror(error); }

/// Puts what failed, and why, into `error`; false for the caller to return.
bool FailedAt(const fs::path& path, std::string& error) {
    error = fmt::format("{}: {}", path.string(), Reason(errno));
    return false;
}

/// Closes a descriptor when it goes, for the paths that fail half way.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor >= 0) ::close(descriptor);
    }

    int Get() const { return descriptor; }
    /// Closing can be the first to report a failed write.
    bool Close() { return ::close(std::exchange(descriptor, -1)) == 0; }

private:
    int descriptor;
};

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

/// Writes a whole file and waits until it is on the disk.
bool WriteSynced(const fs::path& path, std::string_view bytes, std::string& error) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0 || !WriteAll(file.Get(), bytes) || ::fsync(file.Get()) != 0 || !file.Close()) {
        FailedAt(path, error);
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

/// Without this a rename may not outlast a power cut.
bool SyncFolder(const fs::path& folder) {
    Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return handle.Get() >= 0 && ::fsync(handle.Get()) == 0;
}

/// Nothing when there is no such file; the reason in `error` when it cannot be read.
std::optional<std::string> ReadWhole(const fs::path& path, std::string& error) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno != ENOENT) error = Reason(errno);
        return {};
    }
    std::string bytes;
    char chunk[4096];
    while (true) {
        const ssize_t count = ::read(file.Get(), chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            error = Reason(errno);
            return {};
        }
        if (count == 0) return bytes;
        bytes.append(chunk, static_cast<size_t>(count));
    }
}

/// Links rather than moves, so that `current` is there at every moment.
bool KeepAsPrevious(const fs::path& current, const fs::path& previous) {
    if (::unlink(previous.c_str()) != 0 && errno != ENOENT) return false;
    if (::link(current.c_str(), previous.c_str()) == 0) return true;
    // Where there are no hard links, moving leaves a moment in which a load finds only the previous copy.
    return ::rename(current.c_str(), previous.c_str()) == 0 || errno == ENOENT;
}

/// A name beside `path` that nothing has yet.
fs::path FreeNameFor(const fs::path& path) {
    fs::path name = path.string() + ".damaged";
    for (int number = 2; fs::exists(name); ++number) name = fmt::format("{}.damaged-{}", path.string(), number);
    return name;
}

}  // namespace

ValueFile::ValueFile(const fs::path& folder)
    : folder(folder),
      current(folder / "saved_values"),
      previous(folder / "saved_values.previous"),
      partial(folder / "saved_values.partial") {}

SavedMap ValueFile::Load() {
    currentIsGood = false;
    for (const fs::path& path : {current, previous}) {
        std::string error;
        const std::optional<std::string> bytes = ReadWhole(path, error);
        if (!bytes) {
            if (!error.empty()) Log::Notice("The saved settings in {} could not be read: {}", path.string(), error);
            continue;
        }
        if (std::optional<SavedMap> values = DecodeValues(*bytes)) {
            currentIsGood = path == current;
            if (path == previous) Log::Notice("Using the settings as they were before their last save");
            return std::move(*values);
        }
        const fs::path aside = FreeNameFor(path);
        std::error_code failure;
        fs::rename(path, aside, failure);
        if (failure) {
            Log::Notice("The saved settings in {} are damaged, and could not be moved aside: {}", path.string(),
                        failure.message());
        } else {
            Log::Notice("The saved settings in {} were damaged; they are kept as {}", path.string(), aside.string());
        }
    }
    return {};
}

bool ValueFile::Save(const SavedMap& values, std::string& error) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) {
        error = fmt::format("{}: {}", folder.string(), failure.message());
        return false;
    }
    if (!WriteSynced(partial, EncodeValues(values), error)) return false;
    if (currentIsGood && !KeepAsPrevious(current, previous)) return FailedAt(previous, error);
    if (::rename(partial.c_str(), current.c_str()) != 0) return FailedAt(current, error);
    currentIsGood = true;
    if (!SyncFolder(folder)) return FailedAt(folder, error);
    return true;
}

}  // namespace kestrun
