// An installed copy of the game (cmake --install) plays from any folder on its own
// assets, with the source tree it was built from out of sight.
#include <gtest/gtest.h>

#include "platform/data/value.h"
#include "process.h"

namespace gallows::app_test {
namespace {

// Runs `argv` in `cwd` without GALLOWS_ASSETS, standard output and error to files in `dir`;
// returns the exit status.
int run_program(std::vector<std::string> argv, const fs::path& cwd, const fs::path& dir) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open((dir / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open((dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    unsetenv("GALLOWS_ASSETS");
    if (chdir(cwd.c_str()) != 0) _exit(126);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether this machine lets us hide a folder in a private mount namespace (root, and a
// kernel that allows it): then the source tree is really gone for the installed copy.
bool can_hide_folders(const fs::path& dir) {
  fs::create_directories(dir / "empty");
  return run_program({"unshare", "-m", "true"}, dir, dir) == 0;
}

TEST(InstallTest, AnInstalledCopyPlaysFromAnotherFolderWithoutTheSourceTree) {
  TempDir dir;
  const fs::path prefix = dir / "prefix";
  ASSERT_EQ(run_program({"cmake", "--install", GALLOWS_BINARY_DIR, "--prefix", prefix.string()},
                        dir.path(), dir.path()),
            0)
      << read_file(dir / "stderr.txt");
  const fs::path game = prefix / "bin" / "gallows";
  ASSERT_TRUE(fs::is_regular_file(game));
  EXPECT_TRUE(fs::is_regular_file(prefix / "share/gallows/assets/scenes/build.json"));
  EXPECT_TRUE(fs::is_regular_file(prefix / "share/gallows/assets/fonts/DejaVuSans.ttf"));

  const fs::path elsewhere = dir / "elsewhere";
  fs::create_directories(elsewhere);
  std::ofstream(elsewhere / "play.json") << R"({"steps": [
      {"open": "MainMenu"}, {"seconds": 1}, {"snapshot": "menu"},
      {"open": "Tutorial"}, {"seconds": 1}, {"snapshot": "tutorial"}]})";
  // The session demo walks the menu, the tutorial and day 1; the scenario opens scenes by
  // their build names; validate checks every scene and prefab of the installed assets.
  const std::vector<std::vector<std::string>> plays = {
      {game.string(), "--headless", "--data-dir", (dir / "data").string()},
      {game.string(), "--scenario", "play.json", "--data-dir", (dir / "data").string()},
      {game.string(), "validate"},
  };
  const bool hide = can_hide_folders(dir.path());
  for (const auto& play : plays) {
    SCOPED_TRACE(play[1]);
    std::vector<std::string> argv = play;
    if (hide) {
      // The source tree (and the build folder inside it) bound over by an empty folder.
      std::string command =
          "mount --bind '" + (dir / "empty").string() + "' '" + GALLOWS_SOURCE_DIR + "' && exec";
      for (const auto& a : play) command += " '" + a + "'";
      argv = {"unshare", "-m", "sh", "-c", command};
    }
    EXPECT_EQ(run_program(argv, elsewhere, dir.path()), 0) << read_file(dir / "stderr.txt");
    const std::string err = read_file(dir / "stderr.txt");
    EXPECT_EQ(err.find(GALLOWS_SOURCE_DIR), std::string::npos) << err;
    if (play[1] == "--scenario") {
      const Value doc = Value::parse(read_file(dir / "stdout.txt"));
      EXPECT_EQ(doc.at("snapshots")[0].at("scene").at("name"), "MainMenu");
      EXPECT_EQ(doc.at("snapshots")[1].at("scene").at("name"), "Tutorial");
    }
  }
  if (!hide)
    GTEST_SKIP() << "the source tree could not be hidden here (not root?); the "
                    "installed copy ran beside it";
}

}  // namespace
}  // namespace gallows::app_test
