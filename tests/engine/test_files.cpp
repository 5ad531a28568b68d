// Search folders (first match wins, the asset root first) and the writable folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/files.h"

namespace {
namespace fs = std::filesystem;

// Each test gets a new folder tree on disk and a file system already pointed at it. The texts
// written differ by folder, so reading a file also tells which folder it was found in.
class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    // Tests within one process share the path, so whatever an aborted run left there is removed
    // first.
    root = fs::temp_directory_path() / ("files-test-" + std::to_string(::getpid()));
    fs::remove_all(root);
    put("assets/in-root.txt", "root");
    put("assets/A/in-root.txt", "A");
    put("assets/A/both.txt", "A");
    put("assets/B/both.txt", "B");
    put("assets/B/only-b.txt", "B");
    put("assets/B/sub/nested.txt", "nested");
    put("elsewhere/far.txt", "far");
    fs::create_directories(root / "assets" / "A" / "folder.txt");  // a folder is not a file
    files.setAssetRoot((root / "assets").string());
    files.addSearchPath("A");
    files.addSearchPath("B");
    files.addSearchPath((root / "elsewhere").string());  // absolute
    files.addSearchPath("A");                            // again: no change
  }
  void TearDown() override { fs::remove_all(root); }
  // An ofstream does not create missing folders, so the parents are made first. The stream is a
  // temporary that closes at the end of the statement, so the text is on disk before anything
  // reads it.
  void put(const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }
  std::string in(const std::string& rel) const { return (root / rel).string(); }
  fs::path root;
  eng::FileSystem files;
};

TEST_F(Files, FirstMatchWinsInTheOrderTheFoldersWereAdded) {
  const struct {
    const char* name;
    std::string expected;
  } rows[] = {
      {"in-root.txt", in("assets/in-root.txt")},  // the asset root comes first
      {"both.txt", in("assets/A/both.txt")},      // A was added before B
      {"only-b.txt", in("assets/B/only-b.txt")},
      {"sub/nested.txt", in("assets/B/sub/nested.txt")},  // a relative path inside a folder
      {"far.txt", in("elsewhere/far.txt")},               // an absolute folder
      {"missing.txt", ""},
      {"folder.txt", ""},
      {"", ""},
  };
  for (const auto& r : rows) EXPECT_EQ(files.fullPathForFilename(r.name), r.expected) << r.name;
  // Three are A, B and the absolute folder: the asset root is not listed, and adding A again
  // neither lengthened the list nor moved A from the front.
  EXPECT_EQ(files.getSearchPaths().size(), 3u);
  EXPECT_EQ(files.getSearchPaths().front(), "A");
}

TEST_F(Files, AbsoluteNamesAndReading) {
  EXPECT_EQ(files.fullPathForFilename(in("elsewhere/far.txt")), in("elsewhere/far.txt"));
  EXPECT_EQ(files.fullPathForFilename(in("elsewhere/none.txt")), "");
  EXPECT_TRUE(files.isFileExist("only-b.txt"));
  EXPECT_FALSE(files.isFileExist("none.txt"));
  // The fallback "?" turns a missing file into a plain mismatch instead of a read from an empty
  // optional.
  EXPECT_EQ(files.readText("both.txt").value_or("?"), "A");
  const auto bytes = files.readBytes("far.txt");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "far");
  EXPECT_FALSE(files.readText("none.txt").has_value());
  EXPECT_FALSE(files.readBytes("none.txt").has_value());
}

TEST_F(Files, WritableFolderIsCreatedWithItsParents) {
  const fs::path deep = root / "data" / "a" / "b";
  files.setWritablePath(deep.string());
  EXPECT_TRUE(fs::is_directory(deep));
  EXPECT_EQ(files.getWritablePath(), deep.string() + "/");
  // The same folder now exists and the path already ends in a slash, so this covers both a
  // repeated call and the slash rule.
  files.setWritablePath(deep.string() + "/");
  EXPECT_EQ(files.getWritablePath(), deep.string() + "/");  // one slash, not two
}

// A relative asset root: a path it resolved, handed back as a name (the texture cache does),
// reads the same file instead of the root prefixed a second time.
TEST_F(Files, ARelativeRootResolvesOnceAndReadsWhatItResolved) {
  const fs::path before = fs::current_path();
  fs::current_path(root);
  eng::FileSystem relative;
  relative.setAssetRoot("assets");
  relative.addSearchPath("B");
  const std::string resolved = relative.fullPathForFilename("only-b.txt");
  fs::current_path(before);  // the resolved path still holds from anywhere
  ASSERT_FALSE(resolved.empty());
  EXPECT_EQ(fs::path(resolved), fs::path(in("assets/B/only-b.txt")));
  EXPECT_EQ(relative.fullPathForFilename(resolved), resolved);
  EXPECT_EQ(relative.readText(resolved).value_or("?"), "B");
}

// Content reads are capped and never block: a sparse file far over the cap is refused from its
// size alone (nothing is allocated for it), and a FIFO or a link to an endless device at once.
TEST_F(Files, OversizedAndOddContentIsRefusedAtOnce) {
  { std::ofstream sparse(root / "assets" / "huge.png"); }
  fs::resize_file(root / "assets" / "huge.png", uintmax_t{30} << 30);
  ASSERT_EQ(::mkfifo(in("assets/fifo.png").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", root / "assets" / "zero.png");
  put("assets/edge.png", std::string(eng::kMaxContentBytes, 'e'));
  EXPECT_FALSE(files.readBytes("huge.png").has_value());
  EXPECT_FALSE(files.readBytes(in("assets/fifo.png")).has_value());
  EXPECT_FALSE(files.readBytes(in("assets/zero.png")).has_value());
  const auto edge = files.readBytes("edge.png");  // the cap itself is still read whole
  ASSERT_TRUE(edge.has_value());
  EXPECT_EQ(edge->size(), eng::kMaxContentBytes);
  std::string bytes, why;
  EXPECT_EQ(eng::readFileCapped(in("assets/huge.png"), eng::kMaxContentBytes, bytes, why),
            eng::FileRead::TooLarge);
  EXPECT_EQ(why, "larger than 83886080 bytes");
  EXPECT_EQ(eng::readFileCapped(in("assets/fifo.png"), 100, bytes, why), eng::FileRead::NotRegular);
  EXPECT_EQ(eng::readFileCapped(in("assets/zero.png"), 100, bytes, why), eng::FileRead::NotRegular);
  EXPECT_EQ(eng::readFileCapped(in("assets/none.png"), 100, bytes, why), eng::FileRead::Missing);
}

}  // namespace
