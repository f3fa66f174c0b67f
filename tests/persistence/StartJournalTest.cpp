#include <gtest/gtest.h>

#include "SaveStoreFixture.h"
#include "persistence/SaveManager.h"


class StartJournal : public SaveStoreFixture {};

// What the match read as it was at its start: values written first, or read after a wipe, are
// the match's own doing and are not start values; each key is noted once, in the order read.
TEST_F(StartJournal, NotesFirstReadsOfUnwrittenKeys) {
  SaveManager::SetInt("rank", 5);
  SaveManager::SetString("name", "Welko");
  SaveManager::BeginJournal();
  EXPECT_EQ(SaveManager::GetInt("rank", 1), 5);
  SaveManager::SetInt("rank", 6);
  EXPECT_EQ(SaveManager::GetInt("rank", 1), 6);
  SaveManager::SetInt("streak", 2);
  SaveManager::GetInt("streak", 0);
  SaveManager::GetString("name", "");
  SaveManager::GetInt("missing", 0);
  SaveManager::HasKey("name");
  SaveManager::DeleteAll();
  SaveManager::GetInt("afterWipe", 0);
  auto values = SaveManager::EndJournal();
  EXPECT_FALSE(SaveManager::JournalRunning());
  std::vector<std::string> seen;
  for (auto& v : values)
    seen.push_back((v.isText ? "s:" : "i:") + v.key + "=" + (v.present ? (v.isText ? v.text : std::to_string(v.number)) : "-"));
  // HasKey("name") asks both tables: the number table's "name" was never read before.
  EXPECT_EQ(seen, (std::vector<std::string>{"i:rank=5", "s:name=Welko", "i:missing=-", "i:name=-"}));

  // Put back in an empty store, they read as they did.
  SaveManager::DeleteAll();
  SaveManager::ApplyStartValues(values);
  EXPECT_EQ(SaveManager::GetInt("rank", 1), 5);
  EXPECT_EQ(SaveManager::GetString("name", ""), "Welko");
  EXPECT_FALSE(SaveManager::HasKey("missing"));
  // Reads after the journal ended note nothing.
  EXPECT_TRUE(SaveManager::EndJournal().empty());
}
