/*
 * Checks the game's English and French texts and the rules that pick a language and a text. The
 * first tests read the tables under the default resource root; later ones write small tables to a
 * temporary directory and point Resources there. Localization is static: Init loads the tables and
 * chooses the language from a locale string, so it must run again after the root or the built-in
 * English text changes.
 */
#include "engine/localization.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"

namespace {

using engine::Localization;
using engine::LogCapture;
using engine::LogLevel;

// Language and tables outlive a test, so both ends start Localization again with an English
// locale. A LocalizationFiles local is destroyed before TearDown, so that last Init reads from the
// restored root.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override { Localization::Init("en_US.UTF-8"); }
  void TearDown() override { Localization::Init("en_US.UTF-8"); }

  static nlohmann::ordered_json Table(const char* language) {
    engine::JsonResource table = engine::Resources::LoadJson(std::string("Localization/") + language);
    // ASSERT macros need a function returning void, so a failed load is recorded and the function
    // goes on; the caller then stops at its is_object check.
    EXPECT_TRUE(table.ok()) << language << ": " << table.message;
    return table.value;
  }
};

TEST_F(LocalizationTest, EnglishAndFrenchHaveTheSameKeysAndNoEmptyText) {
  nlohmann::ordered_json english = Table("English");
  nlohmann::ordered_json french = Table("French");
  ASSERT_TRUE(english.is_object());
  ASSERT_TRUE(french.is_object());
  for (auto it = english.begin(); it != english.end(); ++it) {
    EXPECT_TRUE(french.contains(it.key())) << "French lacks " << it.key();
    // Reading a non-string value as std::string throws, so the type check has to stop the test
    // first.
    ASSERT_TRUE(it.value().is_string()) << it.key();
    EXPECT_FALSE(it.value().get<std::string>().empty()) << it.key();
  }
  for (auto it = french.begin(); it != french.end(); ++it) {
    EXPECT_TRUE(english.contains(it.key())) << "English lacks " << it.key();
    ASSERT_TRUE(it.value().is_string()) << it.key();
    EXPECT_FALSE(it.value().get<std::string>().empty()) << it.key();
  }
}

TEST_F(LocalizationTest, KeysTheGameUsesAreTranslated) {
  const char* keys[] = {
      "BTN_START_GAME",
      "BTN_CONTINUE",
      "CONTROLS_PAD_PHONE",
      "CONTROLS_TOUCH_TABLET",
      "ON",
      "OFF",
      "lets_go",
      "shop",
      "teleporter",
      "inventory_empty",
      "inventory_empty_desc",
      "item_not_available",
      "shop_sell_description",
      "shop_no_money",
      "shop_free",
      "shop_inventory_full",
      "quest_condition_timer",
      "quest_condition_noitem",
      "quest_condition_perfect",
      "quest_condition_troll",
      "quest_condition_default",
      "pnj_outro_fail",
      "pnj_intro_already_done",
      "Village",
      "Plain",
      "Forest",
      "Swamp",
      "Cave",
      "Desert",
      "Seaside",
      "Mangrove",
      "Mountain",
      "Volcano",
      "BTN_RESUME",
      "BTN_RETRY",
      "BTN_BACK_TO_MAP",
      "BTN_QUIT",
  };
  for (const char* language : {"English", "French"}) {
    ASSERT_TRUE(Localization::SetCurrentLanguage(language));
    // Find returns null for an unknown key, while Translate would hand back the key itself and
    // hide the gap.
    for (const char* key : keys) EXPECT_NE(Localization::Find(key), nullptr) << language << " " << key;
  }
}

TEST_F(LocalizationTest, FrenchTextsKeepTheirAccents) {
  ASSERT_TRUE(Localization::SetCurrentLanguage("French"));
  // Accents are written as escapes so the expected text does not depend on how this source is
  // encoded; 00a0 is the no-break space French puts before an exclamation mark.
  EXPECT_EQ(Localization::Translate("BTN_CREDITS"), "Cr\u00e9dits");
  EXPECT_EQ(Localization::Translate("Forest"), "For\u00eat");
  EXPECT_EQ(Localization::Translate("item_heart_name"), "C\u0153ur");
  EXPECT_EQ(Localization::Translate("lets_go"), "C'est parti\u00a0!");
  ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
  EXPECT_EQ(Localization::Translate("BTN_CONTINUE"), "Continue");
}

TEST_F(LocalizationTest, MissingKeyWarnsOncePerLanguageAndShowsTheKey) {
  LogCapture capture;
  EXPECT_EQ(Localization::Translate("NO_SUCH_KEY"), "NO_SUCH_KEY");
  EXPECT_EQ(Localization::Translate("NO_SUCH_KEY"), "NO_SUCH_KEY");
  EXPECT_EQ(Localization::Find("NO_SUCH_KEY"), nullptr);
  Localization::SetCurrentLanguage("French");
  EXPECT_EQ(Localization::Translate("NO_SUCH_KEY"), "NO_SUCH_KEY");
  EXPECT_EQ(capture.Count(LogLevel::Warning, "Missing translation for key \"NO_SUCH_KEY\" in English."), 1);
  EXPECT_EQ(capture.Count(LogLevel::Warning, "Missing translation for key \"NO_SUCH_KEY\" in French."), 1);
  // Three lookups in English and one in French leave two lines in total, so neither the repeat,
  // Find nor the language switch logs anything more.
  EXPECT_EQ(capture.lines().size(), 2u);
}

TEST_F(LocalizationTest, LanguagesAreMatchedWithoutRegardToCase) {
  EXPECT_EQ(Localization::EnabledLanguages(), (std::vector<std::string>{"English", "French"}));
  std::vector<std::string> heard;
  int id = Localization::onLanguageChanged().Connect([&heard](const std::string& name) { heard.push_back(name); });
  EXPECT_TRUE(Localization::SetCurrentLanguage("fRENCH"));
  EXPECT_EQ(Localization::CurrentLanguage(), "French");
  // Choosing the current language again succeeds without notifying, and the unknown German does
  // not notify either, so the listener hears French once.
  EXPECT_TRUE(Localization::SetCurrentLanguage("French"));

  LogCapture capture;
  EXPECT_FALSE(Localization::SetCurrentLanguage("German"));
  EXPECT_EQ(Localization::CurrentLanguage(), "French");
  EXPECT_EQ(capture.Count(LogLevel::Warning, "Unknown language \"German\"; the language stays French."), 1);
  // The listener holds a reference to the local vector, and the signal outlives this test, so it
  // must be disconnected before the function returns.
  Localization::onLanguageChanged().Disconnect(id);
  EXPECT_EQ(heard, std::vector<std::string>{"French"});
}

TEST_F(LocalizationTest, StartUpLanguageFollowsTheSystemLocale) {
  // The part before the underscore decides, without regard to case: fr_CA gives French just like
  // fr_FR. A full language name works too, and locales with no table of their own, such as de_DE
  // and C, start in English.
  const std::pair<const char*, const char*> cases[] = {
      {"fr_FR.UTF-8", "French"},  {"fr_CA", "French"}, {"FR", "French"}, {"en_GB.UTF-8", "English"},
      {"de_DE.UTF-8", "English"}, {"C", "English"},    {"", "English"},  {"french", "French"},
  };
  for (auto [locale, language] : cases) {
    Localization::Init(locale);
    EXPECT_EQ(Localization::CurrentLanguage(), language) << locale;
  }
}

// A resource root holding only the localization files given (name → content).
class LocalizationFiles {
 public:
  explicit LocalizationFiles(const std::map<std::string, std::string>& files) : _previous(engine::Resources::Root()) {
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable array and
    // not a literal; each instance gets its own directory.
    char pattern[] = "/tmp/gridbound-loc-XXXXXX";
    _root = ::mkdtemp(pattern);
    std::filesystem::create_directories(_root + "/Localization");
    for (const auto& [name, text] : files) std::ofstream(_root + "/Localization/" + name) << text;
    engine::Resources::SetRoot(_root);
  }
  ~LocalizationFiles() {
    // The old root goes back before the directory is deleted, so Resources does not point at a
    // path that is gone.
    engine::Resources::SetRoot(_previous);
    std::filesystem::remove_all(_root);
  }

 private:
  std::string _previous;
  std::string _root;
};

const std::string kLanguages = R"({"enabled":["English","French"],"locales":{"en":"English","fr":"French"}})";
const std::string kEnglish = R"({"BTN_QUIT":"Quit","ONLY_ENGLISH":"Only in English"})";
const std::string kFrench = R"({"BTN_QUIT":"Quitter"})";

TEST_F(LocalizationTest, EnglishIsAlwaysTheFallbackAndABrokenTableIsLeftOut) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    const char* locale;
    const char* language;      // the start-up language
    const char* quit;          // the text of BTN_QUIT
    // Null when the case must log no error at all.
    const char* errorSaying;   // a fragment of the error line
    const char* builtIn = "";  // the English texts compiled into the game
  };
  // With a truncated English.json and en_US, the game starts in French if there is no built-in
  // copy and in English if there is one. Without languages.json, fr_FR starts in English although
  // French.json is present. English left out of the enabled list is still what de_DE gets.
  const Case cases[] = {
      {"no languages record",
       {{"English.json", kEnglish}, {"French.json", kFrench}},
       "fr_FR",
       "English",
       "Quit",
       "only English is offered"},
      {"broken English, English locale",
       {{"languages.json", kLanguages}, {"English.json", "{\"BTN_QUIT\": "}, {"French.json", kFrench}},
       "en_US",
       "French",
       "Quitter",
       "The English texts could not be loaded; the game is shown in French."},
      {"broken English, built-in copy",
       {{"languages.json", kLanguages}, {"English.json", "{\"BTN_QUIT\": "}, {"French.json", kFrench}},
       "en_US",
       "English",
       "Quit",
       "the English texts built into the game are used",
       kEnglish.c_str()},
      {"no English file at all, built-in copy",
       {{"languages.json", kLanguages}, {"French.json", kFrench}},
       "de_DE",
       "English",
       "Quit",
       "Localization/English\" is missing",
       kEnglish.c_str()},
      {"broken French, French locale",
       {{"languages.json", kLanguages}, {"English.json", kEnglish}, {"French.json", "[1, 2"}},
       "fr_FR",
       "English",
       "Quit",
       "Localization/French"},
      {"English not listed",
       {{"languages.json", R"({"enabled":["French"],"locales":{"fr":"French"}})"},
        {"English.json", kEnglish},
        {"French.json", kFrench}},
       "de_DE",
       "English",
       "Quit",
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalizationFiles files(c.files);
    LogCapture capture;
    // Set for each case, so a copy from the case before does not carry over, and before Init,
    // which decides whether it is needed.
    Localization::SetBuiltInEnglish(c.builtIn);
    Localization::Init(c.locale);
    EXPECT_EQ(Localization::CurrentLanguage(), c.language);
    EXPECT_EQ(Localization::Translate("BTN_QUIT"), c.quit);
    if (c.errorSaying != nullptr) {
      EXPECT_TRUE(capture.Contains(c.errorSaying));
      EXPECT_GE(capture.Count(LogLevel::Error), 1);
    } else {
      EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    }
  }
  Localization::SetBuiltInEnglish("");
}

TEST_F(LocalizationTest, ATextMissingFromATableReadsInEnglishAndTheChosenLanguageIsKept) {
  LocalizationFiles files({{"languages.json", kLanguages}, {"English.json", kEnglish}, {"French.json", kFrench}});
  Localization::Init("en_US");
  ASSERT_TRUE(Localization::SetCurrentLanguage("French"));
  LogCapture capture;
  EXPECT_EQ(Localization::Translate("BTN_QUIT"), "Quitter");
  // The English text is shown, yet the warning still names French, and the fallback is for this
  // one key: the current language does not change.
  EXPECT_EQ(Localization::Translate("ONLY_ENGLISH"), "Only in English");
  EXPECT_EQ(capture.Count(LogLevel::Warning, "Missing translation for key \"ONLY_ENGLISH\" in French."), 1);
  EXPECT_EQ(Localization::CurrentLanguage(), "French");
}

}  // namespace
