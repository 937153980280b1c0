/*
 * Reads and writes whole files, with player data kept in a folder that is looked up on first use
 * and then shared by the whole process. The data-folder methods turn a file name into a path and
 * hand it to the path-based ones, so text writes end in WriteFileAtomic. A failure there is
 * logged, translated by Explain and stored in the caller's error when one was passed.
 * SetDataFolder affects only calls made after it, so it belongs before the first read or write.
 */
#include "engine/storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace engine {

namespace {

// An empty folder means none was found; origin is a sentence for the player, empty when an
// environment variable gave the folder.
struct DefaultFolder {
  std::string folder;
  std::string origin;
};

DefaultFolder FindDefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid for XDG variables and are ignored.
  if (xdg != nullptr && xdg[0] == '/') return {std::string(xdg) + "/gridbound", ""};
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return {std::string(home) + "/.local/share/gridbound", ""};
  // No variable: the account's own home from the user database, never the current folder.
  struct passwd entry {};
  struct passwd* found = nullptr;
  char buffer[4096];
  // The call can succeed with no matching entry, which leaves found null, so both are checked. A
  // home of "/" is refused, so data never goes to the root of the file system.
  if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/' && std::strcmp(found->pw_dir, "/") != 0) {
    // The strings in the entry live in the local buffer, so the path is copied into a std::string
    // before returning.
    return {std::string(found->pw_dir) + "/.local/share/gridbound",
            "Neither HOME nor XDG_DATA_HOME is set: the data folder is under the account's home folder"};
  }
  return {"", "Neither HOME nor XDG_DATA_HOME is set and the account has no home folder"};
}

const DefaultFolder& DefaultDataFolder() {
  // The lookup runs once; later changes to the environment variables are not noticed.
  static DefaultFolder folder = FindDefaultDataFolder();
  return folder;
}

std::string& DataFolderRef() {
  // Starts as a copy of the default, so SetDataFolder can replace it while DataFolderNote still
  // has the default to compare with.
  static std::string folder = DefaultDataFolder().folder;
  return folder;
}

// What an errno from writing means to a player, and which path to name.
Storage::WriteError Explain(int error, const std::string& folder, const std::string& file) {
  using Kind = Storage::WriteError::Kind;
  Storage::WriteError e;
  e.detail = std::strerror(error);
  switch (error) {
    case EROFS:
    case EACCES:
    case EPERM:
      e.kind = Kind::NotWritable;
      e.path = folder;
      break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      e.kind = Kind::DiskFull;
      e.path = folder;
      break;
    case EISDIR:
      e.kind = Kind::IsAFolder;
      e.path = file;
      break;
    case ENOTDIR:
    case EEXIST: {
      // Some part of the folder's path is a file: name the first one.
      e.kind = Kind::NotAFolder;
      // The whole folder is the fallback if the walk below finds no offending part.
      e.path = folder;
      std::filesystem::path walked;
      for (const auto& part : std::filesystem::path(folder)) {
        // Grows the path one part at a time: with a file at /home/a and the folder /home/a/b, it
        // tries /, /home and /home/a, and reports /home/a.
        walked /= part;
        std::error_code ec;
        if (std::filesystem::exists(walked, ec) && !std::filesystem::is_directory(walked, ec)) {
          e.path = walked.string();
          break;
        }
      }
      break;
    }
    default:
      e.kind = Kind::Other;
      e.path = file;
      break;
  }
  return e;
}

void SetError(Storage::WriteError* out, Storage::WriteError error) {
  if (out != nullptr) *out = std::move(error);
}

std::string& StreamingFolderRef() {
  static std::string folder = std::string(GRIDBOUND_ASSETS_DIR) + "/StreamingAssets";
  return folder;
}

// write may accept only part of the text, so the loop advances by what was taken: 10 bytes with 4
// accepted leaves 6 for the next round. An interrupted call is repeated; on any other error errno
// is left for the caller to read.
bool WriteAll(int fd, std::string_view text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// A rename is recorded in the folder, not in the file, so the folder needs its own fsync to
// survive a power loss. This is best effort: a failure is ignored and the caller still reports
// success.
void FlushFolder(const std::filesystem::path& folder) {
  int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

}  // namespace

const std::string& Storage::DataFolder() { return DataFolderRef(); }
std::string Storage::DataFolderNote() {
  // The note belongs to the default folder, so it disappears once a different folder has been set.
  return DataFolderRef() == DefaultDataFolder().folder ? DefaultDataFolder().origin : std::string();
}
void Storage::SetDataFolder(std::string folder) { DataFolderRef() = std::move(folder); }
const std::string& Storage::StreamingAssetsFolder() { return StreamingFolderRef(); }
void Storage::SetStreamingAssetsFolder(std::string folder) { StreamingFolderRef() = std::move(folder); }

std::string Storage::DataPath(std::string_view fileName) {
  // Without this check an empty folder would turn "save" into "/save", at the root of the file
  // system.
  if (DataFolder().empty()) return {};
  return DataFolder() + "/" + std::string(fileName);
}

bool Storage::Exists(std::string_view fileName) { return !DataFolder().empty() && FileExists(DataPath(fileName)); }

std::optional<std::string> Storage::ReadText(std::string_view fileName) {
  if (DataFolder().empty()) return std::nullopt;
  return ReadFile(DataPath(fileName));
}

bool Storage::WriteTextAtomic(std::string_view fileName, std::string_view text, WriteError* error) {
  if (DataFolder().empty()) {
    Log::Error(
        "Could not write {0}: there is no folder for player data (set HOME or XDG_DATA_HOME, or use --data-dir).",
        fileName);
    SetError(error, {WriteError::Kind::NoDataFolder, "", ""});
    return false;
  }
  return WriteFileAtomic(DataPath(fileName), text, error);
}

bool Storage::Rename(std::string_view fromName, std::string_view toName) {
  std::error_code ec;
  std::filesystem::rename(DataPath(fromName), DataPath(toName), ec);
  if (ec) {
    Log::Error("Could not rename {0} to {1}: {2}", DataPath(fromName), DataPath(toName), ec.message());
    return false;
  }
  // Both names are in the data folder, so one flush covers the removed and the added entry.
  FlushFolder(std::filesystem::path(DataFolder()));
  return true;
}

void Storage::RemoveStaleTemporaries(std::string_view fileName) {
  namespace fs = std::filesystem;
  std::string prefix = std::string(fileName) + ".tmp";
  std::error_code ec;
  fs::directory_iterator it(DataFolder(), ec);
  // A folder that does not exist yet, or none at all, simply means there is nothing to remove.
  if (ec) return;
  for (const fs::directory_entry& entry : it) {
    std::string name = entry.path().filename().string();
    // A name equal to the bare prefix has no process id after it and is kept.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    // Only our own pattern: the prefix followed by a process id.
    if (name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) continue;
    // A file that cannot be removed is skipped without a message, and the loop goes on with the
    // others.
    std::error_code removeError;
    if (fs::remove(entry.path(), removeError)) {
      Log::Info("Removed {0}, left by an interrupted write.", entry.path().string());
    }
  }
}

bool Storage::IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  size_t start = 0;
  // Checks each part between separators, counting both slash kinds. "a/../b" is refused at its
  // second part, while "a/..b" passes because only a part that is exactly ".." matches.
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

bool Storage::FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> Storage::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  // Only a real read error counts as failure, so an empty file gives an empty string rather than
  // nullopt.
  if (in.bad()) return std::nullopt;
  return out.str();
}

bool Storage::WriteFileAtomic(const std::string& path, std::string_view text, WriteError* error) {
  namespace fs = std::filesystem;
  fs::path target(path);
  fs::path folder = target.parent_path();
  const std::string folderText = folder.empty() ? std::string(".") : folder.string();
  std::error_code ec;
  // A bare file name has no parent folder, so nothing is created and ec stays clear.
  if (!folder.empty()) fs::create_directories(folder, ec);
  if (ec) {
    Log::Error("Could not create the folder {0}: {1}", folder.string(), ec.message());
    SetError(error, Explain(ec.value(), folderText, path));
    return false;
  }
  // A folder standing where the file goes: say so plainly (the rename would fail later anyway).
  if (fs::is_directory(target, ec)) {
    Log::Error("Could not write {0}: it is a folder.", path);
    SetError(error, Explain(EISDIR, folderText, path));
    return false;
  }
  // The temporary sits beside the target because rename cannot cross file systems. The process id
  // keeps two running processes apart and is the suffix RemoveStaleTemporaries looks for.
  std::string temp = path + ".tmp" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    int openErrno = errno;
    Log::Error("Could not write {0}: {1}", path, std::strerror(openErrno));
    SetError(error, Explain(openErrno, folderText, path));
    return false;
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the new name on
  // incomplete content.
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  // Saved at once, because close and unlink below may overwrite errno.
  int writeErrno = errno;
  // The descriptor is closed in either case, but an error from close is reported only if no
  // earlier one occurred.
  if (::close(fd) != 0 && ok) {
    ok = false;
    writeErrno = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    Log::Error("Could not write {0}: {1}", path, std::strerror(writeErrno));
    SetError(error, Explain(writeErrno, folderText, path));
    return false;
  }
  // rename replaces the target in one step, so a reader sees either the old file or the new one.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int renameErrno = errno;
    ::unlink(temp.c_str());
    Log::Error("Could not write {0}: {1}", path, std::strerror(renameErrno));
    SetError(error, Explain(renameErrno, folderText, path));
    return false;
  }
  FlushFolder(folder);
  return true;
}

bool Storage::ReadLines(const std::string& path, const std::function<bool(std::string_view line)>& onLine) {
  std::optional<std::string> text = ReadFile(path);
  // An unreadable file returns false; a callback that stops early still gives true.
  if (!text) return false;
  ForEachLine(*text, onLine);
  return true;
}

void Storage::ForEachLine(std::string_view text, const std::function<bool(std::string_view line)>& onLine) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\n' && c != '\r') continue;
    if (!onLine(text.substr(start, i - start))) return;
    // Steps over the second half of "\r\n" so that the pair ends one line, not two.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Passes on a last line without a terminator. "a\r\nb" gives "a" and "b", "a\n" gives just "a",
  // and empty text gives no call.
  if (start < text.size()) onLine(text.substr(start));
}

}  // namespace engine
