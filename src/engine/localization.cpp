/*
 * Looks texts up by key in JSON tables, one per language, falling back to English and finally to
 * the key itself. The state is created on first use, and Ready runs Init if nobody has done so
 * yet. Init loads every enabled table and picks the starting one from the system locale. Changing
 * the language afterwards only moves an index and signals listeners, with no further loading.
 */
#include "engine/localization.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "engine/log.h"
#include "engine/resources.h"

namespace engine {

namespace {

struct Table {
  std::string language;
  // The transparent comparison lets a string_view key be looked up without building a std::string.
  std::map<std::string, std::string, std::less<>> texts;
  // Keys already reported missing; also what Translate returns for them.
  std::set<std::string, std::less<>> missing;
};

struct State {
  bool initialized = false;
  // Runs parallel to `tables`: both are appended together, so an index found in one is valid in
  // the other. Languages whose table failed to load are in neither.
  std::vector<std::string> enabled;
  std::map<std::string, std::string, std::less<>> locales;  // lowered locale code → language
  std::vector<Table> tables;
  size_t current = 0;
  std::optional<size_t> fallback;  // the English table, when it loaded
};

State& S() {
  static State state;
  return state;
}

// Lowers ASCII letters only, without regard to the C locale, so the bytes of UTF-8 characters pass
// unchanged.
std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The order is the usual POSIX precedence for messages. A variable set to nothing counts as unset,
// and the next one is tried.
std::string SystemLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return {};
}

void FillTable(const std::string& path, const nlohmann::ordered_json& texts, Table& table) {
  for (auto it = texts.begin(); it != texts.end(); ++it) {
    if (!it.value().is_string()) {
      Log::Warning("{0}: the text of \"{1}\" is not a string; ignored.", path, it.key());
      continue;
    }
    table.texts.emplace(it.key(), it.value().get<std::string>());
  }
}

// Kept outside State so that the reset in Init does not discard it. It has to be set before Init,
// as the tables are read there.
std::string& BuiltInEnglish() {
  static std::string text;
  return text;
}

bool LoadTable(const std::string& language, Table& table) {
  std::string path = "Localization/" + language;
  JsonResource resource = Resources::LoadJson(path);
  table.language = language;
  if (resource.ok() && resource.value.is_object()) {
    FillTable(path, resource.value, table);
    return true;
  }
  std::string problem = resource.status == JsonResource::Status::Missing ? "is missing"
                        : resource.status == JsonResource::Status::Invalid
                            ? "is not valid JSON (" + resource.message + ")"
                            : "is not a JSON object";
  if (language == "English" && !BuiltInEnglish().empty()) {
    // Parsing runs with exceptions off: bad text gives a discarded value, which is not an object,
    // and the general error below is logged.
    nlohmann::ordered_json builtIn = nlohmann::ordered_json::parse(BuiltInEnglish(), nullptr, false);
    if (builtIn.is_object()) {
      Log::Error("Localization table \"{0}\" {1}; the English texts built into the game are used.", path, problem);
      FillTable("built-in English", builtIn, table);
      return true;
    }
  }
  Log::Error("Localization table \"{0}\" {1}; it is left out.", path, problem);
  return false;
}
constexpr const char* FALLBACK_LANGUAGE = "English";

bool SameLanguage(std::string_view a, std::string_view b) { return Lowered(a) == Lowered(b); }

void LoadLanguages(State& s) {
  JsonResource record = Resources::LoadJson(Localization::LANGUAGES_RESOURCE);
  std::vector<std::string> names;
  if (record.ok() && record.value.is_object()) {
    auto it = record.value.find("enabled");
    if (it != record.value.end() && it->is_array()) {
      for (const auto& name : *it) {
        if (name.is_string()) names.push_back(name.get<std::string>());
      }
    }
    auto locales = record.value.find("locales");
    if (locales != record.value.end() && locales->is_object()) {
      for (auto l = locales->begin(); l != locales->end(); ++l) {
        if (l.value().is_string()) s.locales.emplace(Lowered(l.key()), l.value().get<std::string>());
      }
    }
  }
  if (names.empty()) {
    Log::Error("\"{0}\" is missing or has no \"enabled\" list; only English is offered.",
               Localization::LANGUAGES_RESOURCE);
  }
  // English is the table every other falls back to: loaded by its own name, listed or not.
  bool englishListed = false;
  for (const std::string& name : names) englishListed = englishListed || SameLanguage(name, FALLBACK_LANGUAGE);
  if (!englishListed) names.insert(names.begin(), FALLBACK_LANGUAGE);

  // Names that differ only in case load once. The check runs against languages already loaded, so
  // the first successful spelling is the one kept.
  for (const std::string& name : names) {
    bool listed = false;
    for (const std::string& known : s.enabled) listed = listed || SameLanguage(known, name);
    if (listed) continue;
    Table table;
    if (LoadTable(name, table)) {
      // The size before the push is the index this table is about to get. The name is likewise
      // copied into `enabled` before the table is moved from.
      if (SameLanguage(name, FALLBACK_LANGUAGE)) s.fallback = s.tables.size();
      s.enabled.push_back(table.language);
      s.tables.push_back(std::move(table));
    }
  }
  // Guarantees at least one table, so indexing with `current` holds everywhere. In this empty
  // table each lookup ends at the key itself.
  if (s.tables.empty()) {
    Log::Error("No localization table could be loaded; texts show their keys.");
    s.tables.push_back(Table{FALLBACK_LANGUAGE, {}, {}});
    s.enabled.push_back(FALLBACK_LANGUAGE);
    s.fallback = 0;
  }
}

std::optional<size_t> EnabledIndex(const State& s, std::string_view language) {
  for (size_t i = 0; i < s.enabled.size(); ++i) {
    if (SameLanguage(s.enabled[i], language)) return i;
  }
  return std::nullopt;
}

// The locale's language when its table loaded, else English, else (English itself broken) the
// first table that loaded: another language reads better than raw keys.
size_t StartLanguage(const State& s, std::string_view locale) {
  // Two-letter language code: "fr_FR.UTF-8", "fr" and "french" all mean French.
  auto it = s.locales.find(Lowered(locale.substr(0, 2)));
  // A locale may name a language whose table did not load; EnabledIndex then finds nothing and the
  // choice moves on to English.
  if (it != s.locales.end()) {
    if (std::optional<size_t> index = EnabledIndex(s, it->second)) return *index;
  }
  if (s.fallback) return *s.fallback;
  Log::Error("The English texts could not be loaded; the game is shown in {0}.", s.tables[0].language);
  return 0;
}

State& Ready() {
  State& s = S();
  if (!s.initialized) Localization::Init();
  return s;
}

}  // namespace

void Localization::Init() { Init(SystemLocale()); }

void Localization::SetBuiltInEnglish(std::string_view json) { BuiltInEnglish() = std::string(json); }

void Localization::Init(std::string_view systemLocale) {
  State& s = S();
  // Replaces the contents and not the object, so `s` stays valid, but strings handed out earlier
  // by reference or pointer do not. Init sends no language signal.
  s = State();
  s.initialized = true;
  LoadLanguages(s);
  s.current = StartLanguage(s, systemLocale);
}

const std::string& Localization::CurrentLanguage() {
  State& s = Ready();
  return s.tables[s.current].language;
}

const std::vector<std::string>& Localization::EnabledLanguages() { return Ready().enabled; }

// Ignores ASCII case. Choosing the current language succeeds without a signal, and an unknown name
// changes nothing and returns false.
bool Localization::SetCurrentLanguage(std::string_view name) {
  State& s = Ready();
  std::string lowered = Lowered(name);
  for (size_t i = 0; i < s.tables.size(); ++i) {
    if (Lowered(s.tables[i].language) != lowered) continue;
    if (i != s.current) {
      // Set before the signal, so listeners that call Translate already get the new language.
      s.current = i;
      onLanguageChanged().Invoke(s.tables[i].language);
    }
    return true;
  }
  Log::Warning("Unknown language \"{0}\"; the language stays {1}.", name, s.tables[s.current].language);
  return false;
}

// The result refers to a string inside a table and stays valid until the next Init. Map nodes do
// not move, so recording further missing keys leaves earlier results intact.
const std::string& Localization::Translate(std::string_view key) {
  State& s = Ready();
  Table& table = s.tables[s.current];
  auto found = table.texts.find(key);
  if (found != table.texts.end()) return found->second;
  auto missing = table.missing.find(key);
  // Each key is logged once per table, even when English supplies the text.
  if (missing == table.missing.end()) {
    Log::Warning("Missing translation for key \"{0}\" in {1}.", key, table.language);
    missing = table.missing.emplace(key).first;
  }
  // A text another table lacks reads in English rather than as its key.
  if (s.fallback && *s.fallback != s.current) {
    const Table& english = s.tables[*s.fallback];
    auto text = english.texts.find(key);
    if (text != english.texts.end()) return text->second;
  }
  return *missing;
}

// Searches the current table only: no English fallback, no warning, and null when the key is
// absent.
const std::string* Localization::Find(std::string_view key) {
  State& s = Ready();
  const Table& table = s.tables[s.current];
  auto found = table.texts.find(key);
  return found == table.texts.end() ? nullptr : &found->second;
}

// Lives apart from State, so subscriptions survive a repeated Init.
Signal<const std::string&>& Localization::onLanguageChanged() {
  static Signal<const std::string&> signal;
  return signal;
}

}  // namespace engine
