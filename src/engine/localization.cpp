#include "engine/localization.h"

#include <cstdlib>
#include <map>
#include <set>

#include "engine/log.h"
#include "engine/resources.h"

namespace engine {

namespace {

struct Table {
  std::string language;
  std::map<std::string, std::string, std::less<>> texts;
  // Keys already reported missing; also what Translate returns for them.
  std::set<std::string, std::less<>> missing;
};

struct State {
  bool initialized = false;
  std::vector<std::string> enabled;
  std::map<std::string, std::string, std::less<>> locales;  // lowered locale code → language
  std::vector<Table> tables;
  size_t current = 0;
};

State& S() {
  static State state;
  return state;
}

std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string SystemLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return {};
}

bool LoadTable(const std::string& language, Table& table) {
  std::string path = "Localization/" + language;
  JsonResource resource = Resources::LoadJson(path);
  if (!resource.ok() || !resource.value.is_object()) {
    if (resource.status == JsonResource::Status::Missing) {
      Log::Error("Missing localization table \"{0}\".", path);
    } else {
      Log::Error("Localization table \"{0}\" is not a JSON object: {1}", path, resource.message);
    }
    return false;
  }
  table.language = language;
  for (auto it = resource.value.begin(); it != resource.value.end(); ++it) {
    if (!it.value().is_string()) {
      Log::Warning("{0}: the text of \"{1}\" is not a string; ignored.", path, it.key());
      continue;
    }
    table.texts.emplace(it.key(), it.value().get<std::string>());
  }
  return true;
}

void LoadLanguages(State& s) {
  JsonResource record = Resources::LoadJson(Localization::LANGUAGES_RESOURCE);
  const nlohmann::ordered_json* enabled = nullptr;
  if (record.ok() && record.value.is_object()) {
    auto it = record.value.find("enabled");
    if (it != record.value.end() && it->is_array()) enabled = &*it;
    auto locales = record.value.find("locales");
    if (locales != record.value.end() && locales->is_object()) {
      for (auto l = locales->begin(); l != locales->end(); ++l) {
        if (l.value().is_string()) s.locales.emplace(Lowered(l.key()), l.value().get<std::string>());
      }
    }
  }
  if (enabled == nullptr) {
    Log::Error("\"{0}\" is missing or has no \"enabled\" list; only English is offered.",
               Localization::LANGUAGES_RESOURCE);
  } else {
    for (const auto& name : *enabled) {
      if (!name.is_string()) continue;
      std::string lowered = Lowered(name.get<std::string>());
      bool listed = false;
      for (const std::string& known : s.enabled) listed = listed || Lowered(known) == lowered;
      if (listed) continue;
      Table table;
      if (LoadTable(name.get<std::string>(), table)) {
        s.enabled.push_back(table.language);
        s.tables.push_back(std::move(table));
      }
    }
  }
  if (s.tables.empty()) {
    // Keys still show, so the game stays usable without its tables.
    s.tables.push_back(Table{"English", {}, {}});
    s.enabled.push_back("English");
  }
}

size_t LanguageFromLocale(const State& s, std::string_view locale) {
  // Two-letter language code: "fr_FR.UTF-8", "fr" and "french" all mean French.
  std::string code = Lowered(locale.substr(0, 2));
  auto it = s.locales.find(code);
  if (it == s.locales.end()) return 0;
  for (size_t i = 0; i < s.enabled.size(); ++i) {
    if (Lowered(s.enabled[i]) == Lowered(it->second)) return i;
  }
  return 0;
}

State& Ready() {
  State& s = S();
  if (!s.initialized) Localization::Init();
  return s;
}

}  // namespace

void Localization::Init() { Init(SystemLocale()); }

void Localization::Init(std::string_view systemLocale) {
  State& s = S();
  s = State();
  s.initialized = true;
  LoadLanguages(s);
  s.current = LanguageFromLocale(s, systemLocale);
}

const std::string& Localization::CurrentLanguage() {
  State& s = Ready();
  return s.tables[s.current].language;
}

const std::vector<std::string>& Localization::EnabledLanguages() { return Ready().enabled; }

bool Localization::SetCurrentLanguage(std::string_view name) {
  State& s = Ready();
  std::string lowered = Lowered(name);
  for (size_t i = 0; i < s.tables.size(); ++i) {
    if (Lowered(s.tables[i].language) != lowered) continue;
    if (i != s.current) {
      s.current = i;
      onLanguageChanged().Invoke(s.tables[i].language);
    }
    return true;
  }
  Log::Warning("Unknown language \"{0}\"; the language stays {1}.", name, s.tables[s.current].language);
  return false;
}

const std::string& Localization::Translate(std::string_view key) {
  State& s = Ready();
  Table& table = s.tables[s.current];
  auto found = table.texts.find(key);
  if (found != table.texts.end()) return found->second;
  auto missing = table.missing.find(key);
  if (missing != table.missing.end()) return *missing;
  Log::Warning("Missing translation for key \"{0}\" in {1}.", key, table.language);
  return *table.missing.emplace(key).first;
}

const std::string* Localization::Find(std::string_view key) {
  State& s = Ready();
  const Table& table = s.tables[s.current];
  auto found = table.texts.find(key);
  return found == table.texts.end() ? nullptr : &found->second;
}

Signal<const std::string&>& Localization::onLanguageChanged() {
  static Signal<const std::string&> signal;
  return signal;
}

}  // namespace engine
