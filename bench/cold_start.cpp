// Cold start to the first frame: the real app started headless on a fresh data folder with a
// script that takes one screenshot and ends, timed from fork to exit; beside it a bare Cairo and
// Pango program writing one picture, the floor any start of this kind stands on. Both binaries
// come from the build (APP_BINARY, BARE_BINARY).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::filesystem::path Scratch() {
    std::random_device random;
    auto folder = std::filesystem::temp_directory_path() / ("bench-cold-start-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder;
}

bool Run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_AppFirstFrame(benchmark::State& state) {
    auto folder = Scratch();
    std::ofstream(folder / "first.txt") << "shot first\n";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder / "data");
        std::filesystem::remove_all(folder / "shots");
        state.ResumeTiming();
        if (!Run({APP_BINARY, "--headless", "--script", (folder / "first.txt").string(), "--shots",
                  (folder / "shots").string(), "--data", (folder / "data").string()})) {
            state.SkipWithError("the app did not finish its script");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AppFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareCairoPangoPicture(benchmark::State& state) {
    auto folder = Scratch();
    for (auto _ : state) {
        if (!Run({BARE_BINARY, (folder / "bare.png").string()})) {
            state.SkipWithError("the bare program failed");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BareCairoPangoPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
