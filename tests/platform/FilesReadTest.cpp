// Reading a file someone handed over: only a regular file is read (a pipe, a device or a folder
// is refused at once, links followed to decide), and never more than the caller's limit and one
// byte.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {
class FilesReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "welko-files-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return (fs::path(dir_) / name).string(); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  std::string dir_;
};

TEST_F(FilesReadTest, ARegularFileIsReadUpToItsLimitAndOneByte) {
  struct Case {
    size_t size;
    size_t limit;
    size_t read;
  } cases[] = {{0, 10, 0}, {9, 10, 9}, {10, 10, 10}, {11, 10, 11}, {100000, 10, 11}, {200000, 150000, 150001}};
  for (const Case& c : cases) {
    std::string path = Write("f", std::string(c.size, 'x'));
    std::string why;
    auto bytes = Files::ReadAll(path, c.limit, why);
    ASSERT_TRUE(bytes) << c.size << ": " << why;
    EXPECT_EQ(bytes->size(), c.read) << c.size << " bytes, limit " << c.limit;
  }
  // Through a link, the file it names.
  std::string target = Write("target", "abc");
  fs::create_symlink(target, Path("link"));
  std::string why;
  auto bytes = Files::ReadAll(Path("link"), 10, why);
  ASSERT_TRUE(bytes) << why;
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "abc");
}

TEST_F(FilesReadTest, WhatIsNotARegularFileIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", Path("zero-link"));
  fs::create_symlink(Path("fifo"), Path("fifo-link"));
  fs::create_directory(Path("folder"));
  struct Case {
    std::string path;
    const char* why;
  } cases[] = {{Path("fifo"), "not a regular file"},      {"/dev/zero", "not a regular file"},
               {Path("zero-link"), "not a regular file"}, {Path("fifo-link"), "not a regular file"},
               {Path("folder"), "is a folder"},           {Path("missing"), "No such file"}};
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(Files::ReadAll(c.path, 1 << 20, why)) << c.path;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.path << ": " << why;
    EXPECT_FALSE(Files::ReadAll(c.path)) << c.path;
  }
}

// Without a limit of its own a caller gets the whole file or, past the shared limit, nothing (a
// part of a file would read as a different file).
TEST_F(FilesReadTest, TheShortFormRefusesAFileOverTheSharedLimit) {
  std::string path = Write("big", "");
  ASSERT_EQ(::truncate(path.c_str(), off_t(Files::READ_LIMIT) + 1), 0);
  EXPECT_FALSE(Files::ReadAll(path));
  ASSERT_EQ(::truncate(path.c_str(), off_t(Files::READ_LIMIT)), 0);
  auto bytes = Files::ReadAll(path);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), Files::READ_LIMIT);
}
}  // namespace
