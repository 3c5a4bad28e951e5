/*
 * Drives the sprite engine with Registro sprites that log each move, draw and destruction into a
 * shared vector of strings, then compares that log with the expected order. The cases cover
 * drawing by Z with ties kept in creation order, hidden sprites that still move, dead sprites kept
 * until RemoveDead, sprites created during a move joining at the next pass, and Clear. Each
 * journal is declared before its engine so it is still alive when the engine destroys its sprites
 * and they log their '~' entry.
 */
#include "platform/SpriteEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm {
namespace {

// Writes its name into a shared journal when moved, drawn and destroyed.
class Registro : public Sprite {
 public:
  Registro(SpriteEngine& motor, std::vector<std::string>& diario, std::string nombre, int z)
      : Sprite(motor), diario_(diario), nombre_(std::move(nombre)) {
    Z = z;
  }
  // Entries read as a tag plus the name: "~a" is a's destruction, "ma15" a move of a by 15 ms,
  // "da" a draw of a.
  ~Registro() override { diario_.push_back("~" + nombre_); }
  void Mover(int ms) override { diario_.push_back("m" + nombre_ + std::to_string(ms)); }
  void Dibujar() override { diario_.push_back("d" + nombre_); }

 private:
  std::vector<std::string>& diario_;
  std::string nombre_;
};

TEST(SpriteEngine, DrawsByZWithTiesInCreationOrder) {
  std::vector<std::string> diario;  // outlives the engine, whose sprites write into it
  Surface superficie(4, 4);
  SpriteEngine motor(&superficie);
  motor.Crear<Registro>(diario, "a", 5);
  motor.Crear<Registro>(diario, "b", -1);
  motor.Crear<Registro>(diario, "c", 5);
  auto& d = motor.Crear<Registro>(diario, "d", 0);
  motor.Crear<Registro>(diario, "e", -1).Visible = false;
  motor.Dibujar();
  // Sorted by Z the order is b (-1), e (-1), d (0), a (5), c (5); e is hidden, so only four draws
  // happen and DrawCount is 4.
  EXPECT_EQ(diario, (std::vector<std::string>{"db", "dd", "da", "dc"}));
  EXPECT_EQ(motor.DrawCount(), 4);

  diario.clear();
  d.Z = 9;  // a new depth takes effect at the next pass
  motor.Mover(15);
  // The move pass sorts by the current Z, so d at 9 now comes last, and the hidden e still moves.
  EXPECT_EQ(diario, (std::vector<std::string>{"mb15", "me15", "ma15", "mc15", "md15"}));
}

TEST(SpriteEngine, DeadSpritesGoOnlyWhenAsked) {
  std::vector<std::string> diario;  // outlives the engine, whose sprites write into it
  Surface superficie(4, 4);
  SpriteEngine motor(&superficie);
  auto& a = motor.Crear<Registro>(diario, "a", 0);
  motor.Crear<Registro>(diario, "b", 0);
  a.MarkDead();
  motor.Mover(10);
  motor.Dibujar();
  // A dead sprite still moves, draws and counts until RemoveDead runs.
  EXPECT_EQ(motor.Count(), 2);
  EXPECT_EQ(diario, (std::vector<std::string>{"ma10", "mb10", "da", "db"}));
  diario.clear();
  motor.RemoveDead();
  EXPECT_EQ(diario, (std::vector<std::string>{"~a"}));
  EXPECT_EQ(motor.Count(), 1);
  motor.RemoveDead();  // nothing more to remove
  EXPECT_EQ(motor.Count(), 1);
}

// Makes one more sprite the first time it moves.
class Padre : public Sprite {
 public:
  Padre(SpriteEngine& motor, std::vector<std::string>& diario) : Sprite(motor), diario_(diario) {}
  void Mover(int) override {
    diario_.push_back("padre");
    if (!hecho_) Engine().Crear<Registro>(diario_, "hijo", -100);
    hecho_ = true;
  }

 private:
  std::vector<std::string>& diario_;
  bool hecho_ = false;
};

TEST(SpriteEngine, SpritesMadeDuringAMoveStartMovingNextTick) {
  std::vector<std::string> diario;
  SpriteEngine motor;
  motor.Crear<Padre>(diario);
  motor.Mover(1);
  EXPECT_EQ(diario, (std::vector<std::string>{"padre"}));
  diario.clear();
  motor.Mover(2);
  // hijo was not moved in the pass that made it; now its Z of -100 puts it before padre.
  EXPECT_EQ(diario, (std::vector<std::string>{"mhijo2", "padre"}));
}

TEST(SpriteEngine, ClearDestroysEverythingAndNoSurfaceDrawsNothing) {
  std::vector<std::string> diario;
  SpriteEngine motor;
  motor.Crear<Registro>(diario, "a", 0);
  // With no surface the draw pass calls no Dibujar and counts no draws.
  motor.Dibujar();
  EXPECT_TRUE(diario.empty());
  EXPECT_EQ(motor.DrawCount(), 0);
  motor.Clear();
  EXPECT_EQ(diario, (std::vector<std::string>{"~a"}));
  EXPECT_EQ(motor.Count(), 0);
}

}  // namespace
}  // namespace vm
