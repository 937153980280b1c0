#pragma once
// Files the game keeps between runs (the writable data folder) and the read-only
// streaming-assets folder shipped with the game.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Storage {
 public:
  // Why a write failed, in terms a player can act on.
  struct WriteError {
    enum class Kind {
      None,
      NoDataFolder,  // neither HOME nor XDG_DATA_HOME nor --data-dir gives a folder
      NotWritable,   // read-only file system or no permission; `path` is the folder
      NotAFolder,    // a file stands where a folder is needed; `path` is that file
      IsAFolder,     // the file to write is a folder; `path` is it
      DiskFull,      // no space (or quota) left; `path` is the folder
      Other,         // `detail` has the system's words
    };
    Kind kind = Kind::None;
    std::string path;
    std::string detail;  // the system's own message
  };

  // The writable data folder: --data-dir, else $XDG_DATA_HOME/gridbound, else
  // $HOME/.local/share/gridbound, else the same under the account's home from the user database
  // (a warning says so). Empty when none of these exists: writes then fail with NoDataFolder
  // rather than landing in whatever the current folder is. Created on first write.
  static const std::string& DataFolder();
  static void SetDataFolder(std::string folder);
  // How the data folder was found, when the player should be told: empty when it came from
  // --data-dir, XDG_DATA_HOME or HOME, else a sentence for the log.
  static std::string DataFolderNote();

  // Folder of files read line by line by content tools and loaders ("assets/StreamingAssets").
  static const std::string& StreamingAssetsFolder();
  static void SetStreamingAssetsFolder(std::string folder);

  // Whole-file helpers on paths relative to the data folder.
  static std::string DataPath(std::string_view fileName);
  static bool Exists(std::string_view fileName);
  static std::optional<std::string> ReadText(std::string_view fileName);
  // Writes through a temporary file in the same folder, flushed to disk, then renamed over the
  // target and the folder flushed: a crash leaves either the old or the new file, never a torn one.
  // On failure logs an error naming the file, leaves the previous file untouched, returns false
  // and, when asked, says why in `error`.
  static bool WriteTextAtomic(std::string_view fileName, std::string_view text, WriteError* error = nullptr);
  // Renames a data file (same folder); false and an error line on failure.
  static bool Rename(std::string_view fromName, std::string_view toName);
  // Removes temporary files that an interrupted WriteTextAtomic of `fileName` left behind.
  static void RemoveStaleTemporaries(std::string_view fileName);

  // A relative path that stays inside the folder it is relative to: not empty, not absolute, no
  // ".." component. Paths built from outside input are checked with this before use.
  static bool IsSafeRelativePath(std::string_view path);

  // Same operations on absolute or working-directory-relative paths.
  static bool FileExists(const std::string& path);
  static std::optional<std::string> ReadFile(const std::string& path);
  static bool WriteFileAtomic(const std::string& path, std::string_view text, WriteError* error = nullptr);

  // Reads a text file line by line. Lines end at "\n", "\r\n" or a lone "\r"; the terminator is
  // not part of the line. Returns false (and calls nothing) when the file cannot be opened.
  static bool ReadLines(const std::string& path, const std::function<bool(std::string_view line)>& onLine);
  // The same splitting on text in memory; stops early when onLine returns false.
  static void ForEachLine(std::string_view text, const std::function<bool(std::string_view line)>& onLine);
};

}  // namespace engine
