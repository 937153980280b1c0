/*
 * Turns resource paths into files under a changeable root and reads them as text, JSON or
 * pictures. Each loader goes through Resolve first, so the path check applies to all of them. The
 * asynchronous forms post the matching synchronous loader to the main thread queue, so the file is
 * read there too, in the same job that calls back.
 */
#include "engine/resources.h"

#include <filesystem>

#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/storage.h"

namespace engine {

namespace {
std::string& RootRef() {
  static std::string root = GRIDBOUND_ASSETS_DIR;
  return root;
}

}  // namespace

const std::string& Resources::Root() { return RootRef(); }
void Resources::SetRoot(std::string root) { RootRef() = std::move(root); }

std::optional<std::string> Resources::Resolve(std::string_view path, std::initializer_list<const char*> extensions) {
  if (!Storage::IsSafeRelativePath(path)) {
    Log::Error("Refused resource path \"{0}\".", path);
    return std::nullopt;
  }
  std::string base = Root() + "/" + std::string(path);
  for (const char* ext : extensions) {
    std::string candidate = base + ext;
    if (Storage::FileExists(candidate)) return candidate;
  }
  if (Storage::FileExists(base)) return base;
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  std::optional<std::string> file = Resolve(path, {".txt"});
  if (!file) return std::nullopt;
  return Storage::ReadFile(*file);
}

// The status starts as Missing and stays so both when no file resolves and when the file cannot be
// read; in the second case `file` is already set.
JsonResource Resources::LoadJson(std::string_view path) {
  JsonResource result;
  std::optional<std::string> file = Resolve(path, {".json"});
  if (!file) return result;
  result.file = *file;
  std::optional<std::string> text = Storage::ReadFile(*file);
  if (!text) return result;
  try {
    result.value = nlohmann::ordered_json::parse(*text);
    // Reached only if parsing did not throw, so Ok implies a complete value.
    result.status = JsonResource::Status::Ok;
  } catch (const nlohmann::json::exception& e) {
    result.status = JsonResource::Status::Invalid;
    result.message = e.what();
  }
  return result;
}

std::optional<Image> Resources::LoadImage(std::string_view path) {
  std::optional<std::string> file = Resolve(path, {".png"});
  if (!file) return std::nullopt;
  return Image::LoadPng(*file);
}

void Resources::LoadTextAsync(std::string path, std::function<void(std::optional<std::string>)> done) {
  // The job owns the path and the callback, since it runs after this call has returned.
  MainThreadQueue::Post([path = std::move(path), done = std::move(done)] { done(LoadText(path)); });
}

void Resources::LoadJsonAsync(std::string path, std::function<void(JsonResource)> done) {
  MainThreadQueue::Post([path = std::move(path), done = std::move(done)] { done(LoadJson(path)); });
}

void Resources::LoadImageAsync(std::string path, std::function<void(std::optional<Image>)> done) {
  MainThreadQueue::Post([path = std::move(path), done = std::move(done)] { done(LoadImage(path)); });
}

}  // namespace engine
