// The game's behaviour on the generated demo stages, held against recorded runs: every file of
// fixtures/sim-baseline is one run of vespermoor-sim (its arguments, the JSON summary it printed
// and a digest of the pixels of every frame it wrote). A change that is meant to keep the game as
// it is must leave them all equal.
//
// To record the runs again after a change of behaviour that is intended, set
// VESPERMOOR_RECORD_BASELINE=1: the files are rewritten from what the simulator prints now.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/GameFolderFixture.h"
#include "../support/RunProgram.h"
#include "../support/TempFolder.h"
#include "common/Md5.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const char* const kBaselineFolder = VESPERMOOR_FIXTURES "/sim-baseline";

// The digest of a frame's pixels as 32-bit ARGB rows: the same picture gives the same digest
// whatever the PNG encoder wrote around it.
std::string PixelDigest(const std::string& path) {
  const QImage image = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) return "unreadable";
  ContextoMD5 context;
  IniciarMD5(context);
  for (int y = 0; y < image.height(); ++y) {
    ActualizarMD5(context, image.constScanLine(y), static_cast<std::size_t>(image.width()) * 4);
  }
  return MD5Hex(FinalizarMD5(context));
}

std::vector<std::string> BaselineNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kBaselineFolder)) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class SimBaseline : public ::testing::TestWithParam<std::string> {
 protected:
  // A private copy of the generated game folder: the game's start-up writes into its folder.
  static void SetUpTestSuite() { game_ = new test::GameFolderFixture(GAME_DIR); }
  static void TearDownTestSuite() {
    delete game_;
    game_ = nullptr;
  }

  static test::GameFolderFixture* game_;
};

test::GameFolderFixture* SimBaseline::game_ = nullptr;

TEST_P(SimBaseline, RunGivesTheRecordedSummaryAndFrames) {
  const std::string file = std::string(kBaselineFolder) + "/" + GetParam() + ".json";
  Json recorded = Json::parse(std::ifstream(file));

  test::TempFolder outputs;
  const std::string frames = outputs / "frames";
  std::vector<std::string> arguments{"--game", game_->Ruta("")};
  for (const auto& argument : recorded["args"]) {
    const std::string text = argument.get<std::string>();
    arguments.push_back(text == "{frames}" ? frames : text);
  }
  const test::ResultadoPrograma run = test::EjecutarPrograma(VESPERMOOR_SIM, arguments, outputs);
  ASSERT_EQ(run.codigo, 0) << run.salida << run.errores;

  Json summary = Json::parse(run.salida);
  summary.erase("game");
  Json digests = Json::object();
  for (const auto& entry : fs::directory_iterator(frames)) {
    digests[entry.path().filename().string()] = PixelDigest(entry.path().string());
  }

  if (std::getenv("VESPERMOOR_RECORD_BASELINE") != nullptr) {
    recorded["summary"] = summary;
    recorded["frames"] = digests;
    std::ofstream(file) << recorded.dump(2) << "\n";
    GTEST_SKIP() << "recorded " << file;
  }
  EXPECT_EQ(summary, recorded["summary"]) << "now:\n" << summary.dump(2);
  EXPECT_EQ(digests, recorded["frames"]) << "now:\n" << digests.dump(2);
}

INSTANTIATE_TEST_SUITE_P(DemoStages, SimBaseline, ::testing::ValuesIn(BaselineNames()),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace vm
