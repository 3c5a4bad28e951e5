// The save command's rules, without a window: what stops a save before anything is written, and
// a save through the session that writes, asks about unused resources and clears the caches.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "EditorFixture.h"
#include "ScriptedDialogs.h"
#include "common/Md5.h"
#include "editor/EditorSession.h"
#include "editor/GameKinds.h"

namespace vm {
namespace {

using test::EditorStage;

// The author is trimmed, and an empty result stops the save before any question. A blank password
// counts as none and skips the prompt. A plain password is compared trimmed and case-sensitively.
// A stored digest is compared with the digest of the typed text, so typing the digest itself
// fails. A cancelled prompt gives PasswordNotConfirmed.
TEST(SaveRules, AStageNeedsAnAuthorAndItsPasswordTypedAgain) {
  // The stored digest is built the same way the case "stored digest matched" expects the typed
  // "secret" to be hashed.
  const std::string digest = MD5Hex(MD5Texto("secret"));
  struct Case {
    const char* name;
    const char* author;
    const char* password;
    bool plain;                        // the password as typed, not its digest
    std::optional<const char*> typed;  // nothing: the password window was cancelled
    SaveVerdict verdict;
    int asked;  // times the password window came up
  };
  const Case cases[] = {
      {"no author", "", "", true, "x", SaveVerdict::NoAuthor, 0},
      {"blank author", "   ", "secret", true, "secret", SaveVerdict::NoAuthor, 0},
      {"author, no password", "Ana", "", true, std::nullopt, SaveVerdict::Saved, 0},
      {"blank password is none", "Ana", "  ", true, std::nullopt, SaveVerdict::Saved, 0},
      {"plain password typed again", "Ana", "secret", true, "secret", SaveVerdict::Saved, 1},
      {"typed with blanks around", "Ana", " secret", true, "secret  ", SaveVerdict::Saved, 1},
      {"another text", "Ana", "secret", true, "Secret", SaveVerdict::PasswordMismatch, 1},
      {"window cancelled", "Ana", "secret", true, std::nullopt, SaveVerdict::PasswordNotConfirmed,
       1},
      {"stored digest matched", "Ana", digest.c_str(), false, "secret", SaveVerdict::Saved, 1},
      {"stored digest, the digest typed", "Ana", digest.c_str(), false, digest.c_str(),
       SaveVerdict::PasswordMismatch, 1},
  };
  SpriteEngine engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMapa stage(engine, kVespermoorKind, 640, 480);
    stage.Autor = c.author;
    stage.Password = c.password;
    stage.PasswordEnClaro = c.plain;
    int asked = 0;
    // The callback stands in for the password window; it counts each opening and returns the row's
    // typed text or a cancel.
    const SaveVerdict verdict = SaveRules(stage, [&]() -> std::optional<std::string> {
      ++asked;
      if (!c.typed) return std::nullopt;
      return std::string(*c.typed);
    });
    EXPECT_EQ(verdict, c.verdict);
    EXPECT_EQ(asked, c.asked);
  }
}

// A session with the second listed kind and a Load/Save document, ready for OpenStage. The raw
// dialog pointer lives as long as the session that owns it.
struct Session {
  explicit Session(const std::string& folder) {
    auto script = std::make_unique<test::ScriptedDialogs>();
    dialogs = script.get();
    session = std::make_unique<EditorSession>(folder, std::move(script));
    session->Start();
    session->ChooseKind(GameKinds()[1]);
    session->MakeDocument(PanelPage::LoadSave);
  }
  std::unique_ptr<EditorSession> session;
  test::ScriptedDialogs* dialogs;
};

// With no stage open the verdict is NoStage. A refused save returns its message in the outcome
// instead of showing it, and leaves the files untouched.
TEST(SaveRules, ASaveThatIsRefusedWritesNothing) {
  EditorStage stage;
  Session s(stage.Carpeta());
  EXPECT_EQ(s.session->SaveStage(false).Verdict, SaveVerdict::NoStage);
  ASSERT_TRUE(s.session->OpenStage(stage.Id(), false, [] { return std::nullopt; }));
  const auto before = stage.Files();
  const SaveOutcome outcome = s.session->SaveStage(true);
  EXPECT_EQ(outcome.Verdict, SaveVerdict::NoAuthor);
  EXPECT_EQ(outcome.Message, "You first has to specify the Author of Stage.");
  EXPECT_EQ(stage.Files(), before);
  EXPECT_TRUE(s.dialogs->Mostrados.empty());
}

// A cache file is planted in every thumbnail folder. The queued yes accepts deleting the unused
// pictures; both go, and every cache is gone after the save.
TEST(SaveRules, ASaveWritesOffersTheUnusedPicturesAndClearsTheThumbnailCaches) {
  EditorStage stage;
  for (const char* folder : kThumbnailFolders)
    stage.Juego().Write("Mapas/" + stage.Id() + "/" + folder + kThumbnailFile, "cache");
  Session s(stage.Carpeta());
  ASSERT_TRUE(s.session->OpenStage(stage.Id(), false, [] { return std::nullopt; }));
  s.session->Document()->Mapa()->Autor = "Ana";
  s.session->Document()->MarkChanged();
  s.dialogs->Respuestas = {true};
  const SaveOutcome outcome = s.session->SaveStage(true);
  EXPECT_EQ(outcome.Verdict, SaveVerdict::Saved);
  // Both pictures of the stage are unused: listed, then deleted after the save.
  ASSERT_EQ(s.dialogs->Listas.size(), 1u);
  EXPECT_NE(s.dialogs->Listas[0].find("bloque.bmp"), std::string::npos);
  EXPECT_NE(outcome.Message.find("Deleted 2 graphics."), std::string::npos) << outcome.Message;
  EXPECT_FALSE(std::filesystem::exists(stage.Fase() + "Graficos/bloque.bmp"));
  EXPECT_TRUE(s.session->Document()->Guardado());
  EXPECT_NE(stage.Files()["Info.ini"].find("Ana"), std::string::npos);
  for (const char* folder : kThumbnailFolders)
    EXPECT_FALSE(std::filesystem::exists(stage.Fase() + folder + kThumbnailFile)) << folder;
}

}  // namespace
}  // namespace vm
