/*
 * Checks what a Story reads from dialog data line by line, and how a Quest turns its condition and
 * its record into texts. Begin puts the story on the first part, and Next moves on until it
 * returns false at the end. Speakers and lines are translation keys, so Localization is set up
 * before each test. Problems in the data are reported in the log, which a LogCapture reads.
 */
#include "map/story.h"

#include <gtest/gtest.h>

#include <string>

#include "content/quest.h"
#include "engine/localization.h"
#include "engine/log.h"

namespace {

class StoryTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Localization::Init("en_GB.UTF-8"); }
};

TEST_F(StoryTest, NothingToPlayShowsNothing) {
  DialogData empty;
  const DialogData* nothing = nullptr;
  // Null and a dialog without parts must act alike: the part stays at -1 and each getter gives its
  // empty value instead of reading a part.
  for (const DialogData* dialog : {nothing, static_cast<const DialogData*>(&empty)}) {
    Story story;
    story.Begin(dialog);
    EXPECT_EQ(story.currentPart(), -1);
    EXPECT_EQ(story.GetText(), "");
    EXPECT_EQ(story.GetName(), "");
    EXPECT_EQ(story.GetPortrait(), "");
    EXPECT_EQ(story.GetSound(), "");
    EXPECT_TRUE(story.IsPortraitLeft());
    EXPECT_FALSE(story.Next());
  }
}

TEST_F(StoryTest, LinesPlayInOrderWithTheirSpeakerOnTheirSide) {
  DialogData dialog;
  // Set before the parts are added, because AddPart makes their text ids from it.
  dialog.storyName = "village_intro";
  DialogPartData& elder = dialog.AddPart();
  elder.charaNameID = "chara_elder";
  elder.portrait = "Sprites/Characters/elder/portrait";
  dialog.AddPart();
  dialog.AddPart().charaNameID = "chara_hero";
  // The number in a made id counts from 1 and has two digits, so index 1 becomes 02.
  EXPECT_EQ(dialog.parts[1].textID, "village_intro_02");

  Story story;
  story.Begin(&dialog);
  EXPECT_EQ(story.GetName(), "The Elder");
  EXPECT_FALSE(story.IsPortraitLeft());
  EXPECT_EQ(story.GetPortrait(), "Sprites/Characters/elder/portrait");
  EXPECT_EQ(story.GetText(), engine::Localization::Translate("village_intro_01"));
  ASSERT_TRUE(story.Next());
  EXPECT_EQ(story.GetName(), "") << "no speaker key: no name";
  EXPECT_FALSE(story.IsPortraitLeft()) << "no speaker key: the right side";
  ASSERT_TRUE(story.Next());
  EXPECT_TRUE(story.IsPortraitLeft()) << "the hero speaks from the left";
  EXPECT_FALSE(story.Next());
  // The refused Next left the story on its last line, index 2 of three.
  EXPECT_EQ(story.currentPart(), 2);
}

TEST_F(StoryTest, AKeyWithoutTextReadsEmptyAndSaysWhich) {
  DialogData dialog;
  dialog.AddPart("no_such_line");
  Story story;
  story.Begin(&dialog);
  // Started after Begin, so the message has to come from reading the text.
  engine::LogCapture log;
  EXPECT_EQ(story.GetText(), "");
  EXPECT_TRUE(log.Contains("\"no_such_line\""));
}

TEST_F(StoryTest, AHeroineReadsHerOwnLinesWhereTheyAreWritten) {
  // French agrees the past participle with the speaker: this line has its heroine's text.
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("French"));
  const std::string his = engine::Localization::Translate("volcano_boss_02");
  const std::string hers = engine::Localization::Translate("volcano_boss_02_girl");
  // The checks below tell the two texts apart, which needs them to differ.
  ASSERT_NE(his, hers);

  DialogData dialog;
  dialog.AddPart("volcano_boss_02").charaNameID = "chara_hero";
  // The same key as the line before but another speaker, so only the speaker can make the
  // difference.
  dialog.AddPart("volcano_boss_02").charaNameID = "chara_blacksmith";
  dialog.AddPart("village_intro_01").charaNameID = "chara_hero";  // no heroine's text
  Story story;
  story.Begin(&dialog);
  EXPECT_EQ(story.GetText(Gender::Woman), hers);
  EXPECT_EQ(story.GetText(Gender::Man), his);
  EXPECT_EQ(story.GetText(), his);
  ASSERT_TRUE(story.Next());
  EXPECT_EQ(story.GetText(Gender::Woman), his) << "only the hero's own lines change";
  ASSERT_TRUE(story.Next());
  EXPECT_EQ(story.GetText(Gender::Woman), engine::Localization::Translate("village_intro_01"));
  // The language is shared by the whole process, so it is put back for the tests that follow.
  engine::Localization::SetCurrentLanguage("English");
}

TEST_F(StoryTest, QuestConditionsReadTheirTextAndUnknownOnesTheDefault) {
  Quest quest;
  struct Case {
    int condition;
    const char* key;
  };
  for (const Case& c :
       {Case{0, "quest_condition_default"}, Case{1, "quest_condition_timer"}, Case{2, "quest_condition_noitem"},
        Case{3, "quest_condition_perfect"}, Case{4, "quest_condition_troll"}, Case{9, "quest_condition_default"},
        Case{-1, "quest_condition_default"}}) {
    // The cast lets through 9 and -1, which have no text of their own and must fall back to the
    // default that 0 also uses.
    quest.condition = static_cast<Quest::Condition>(c.condition);
    EXPECT_EQ(quest.ConditionText(), engine::Localization::Translate(c.key)) << c.condition;
  }
}

TEST_F(StoryTest, AQuestRecordReadsNamesOrNumbersAndMakesItsFailAndDoneLines) {
  // The capture has to be there before FromRecord, which reports the problems while it reads.
  engine::LogCapture log;
  Quest quest = Quest::FromRecord(nlohmann::ordered_json::parse(R"({
      "condition": "Timer", "rewardItem": 3, "rewardGold": -4, "characterName": "chara_farmer",
      "portrait": "Sprites/Characters/farmer/portrait",
      "intro": {"storyName": "q_intro", "parts": [{}, {"textID": "own_key"}, 5]},
      "outro": {"parts": [{}]}})"),
                                  "Map/Quests/test.json");
  // Missing its time limit is only reported: the quest keeps the Timer condition.
  EXPECT_EQ(quest.condition, Quest::Condition::Timer);
  // The reward was given as the number 3, the condition by its name.
  EXPECT_EQ(quest.rewardItem, ItemID::Ice);
  // -4 is raised to 0.
  EXPECT_EQ(quest.rewardGold, 0);
  // Three entries give two parts: the 5 is not an object and is left out.
  ASSERT_EQ(quest.intro.parts.size(), 2u);
  EXPECT_EQ(quest.intro.parts[0].textID, "q_intro_01");
  EXPECT_EQ(quest.intro.parts[1].textID, "own_key");
  // The outro has no storyName, so its ids start with "dialog".
  EXPECT_EQ(quest.outro.parts[0].textID, "dialog_01");
  // The record has neither a fail nor a done dialog. Both are made with fixed text keys, and done
  // takes the quest's portrait.
  ASSERT_EQ(quest.fail.parts.size(), 1u);
  EXPECT_EQ(quest.fail.parts[0].textID, "pnj_outro_fail");
  EXPECT_EQ(quest.done.parts[0].textID, "pnj_intro_already_done");
  EXPECT_EQ(quest.done.parts[0].portrait, quest.portrait);
  EXPECT_TRUE(log.Contains("reward gold -4 is below 0"));
  EXPECT_TRUE(log.Contains("a Timer quest needs a time limit"));
  EXPECT_TRUE(log.Contains("Map/Quests/test.json intro parts[2]: a line should be an object"));
}

}  // namespace
