// The history orders steps and keeps the saved state; what a step does is its own business.
#include <gtest/gtest.h>

#include "editor/EditorDocument.h"
#include "editor/UndoHistory.h"

namespace vm {
namespace {

// Adds its amount to a counter the test watches.
class CountStep : public EditStep {
 public:
  CountStep(int& total, int cantidad) : total_(total), cantidad_(cantidad) {}
  void Redo(EditorDocument&) override { total_ += cantidad_; }
  void Undo(EditorDocument&) override { total_ -= cantidad_; }
  std::string Name() const override { return "Add " + std::to_string(cantidad_); }

 private:
  int& total_;
  int cantidad_;
};

// The steps here touch no document; any will do.
EditorDocument& NoDocument() {
  static EditorDocument documento("Vespermoor", "");
  return documento;
}

void Push(UndoHistory& h, int& total, int cantidad) {
  total += cantidad;
  h.Push(std::make_unique<CountStep>(total, cantidad));
}

TEST(UndoHistory, UndoAndRedoWalkTheSteps) {
  UndoHistory h;
  int total = 0;
  Push(h, total, 1);
  Push(h, total, 10);
  EXPECT_EQ(h.UndoName(), "Add 10");
  EXPECT_TRUE(h.Undo(NoDocument()));
  EXPECT_EQ(total, 1);
  EXPECT_TRUE(h.Undo(NoDocument()));
  EXPECT_FALSE(h.Undo(NoDocument()));
  EXPECT_EQ(total, 0);
  EXPECT_TRUE(h.Redo(NoDocument()));
  EXPECT_TRUE(h.Redo(NoDocument()));
  EXPECT_FALSE(h.Redo(NoDocument()));
  EXPECT_EQ(total, 11);
}

TEST(UndoHistory, ANewStepDropsTheUndoneOnes) {
  UndoHistory h;
  int total = 0;
  Push(h, total, 1);
  Push(h, total, 10);
  h.Undo(NoDocument());
  Push(h, total, 100);
  EXPECT_FALSE(h.CanRedo());
  h.Undo(NoDocument());
  h.Undo(NoDocument());
  EXPECT_EQ(total, 0);
}

TEST(UndoHistory, UndoBackToTheSavedStateMarksItSavedAgain) {
  UndoHistory h;
  int total = 0;
  Push(h, total, 1);
  h.MarkSaved();
  EXPECT_TRUE(h.AtSaved());
  Push(h, total, 10);
  EXPECT_FALSE(h.AtSaved());
  h.Undo(NoDocument());
  EXPECT_TRUE(h.AtSaved());
  h.Undo(NoDocument());
  EXPECT_FALSE(h.AtSaved());
  h.Redo(NoDocument());
  EXPECT_TRUE(h.AtSaved());
}

TEST(UndoHistory, TheSavedStateIsGoneWhenItsBranchIsDropped) {
  UndoHistory h;
  int total = 0;
  Push(h, total, 1);
  Push(h, total, 2);
  h.MarkSaved();
  h.Undo(NoDocument());
  Push(h, total, 3);  // the saved state was on the dropped branch
  h.Undo(NoDocument());
  EXPECT_FALSE(h.AtSaved());
  h.Undo(NoDocument());
  EXPECT_FALSE(h.AtSaved());
}

TEST(UndoHistory, KeepsAtLeastTheLimitAndForgetsTheOldest) {
  UndoHistory h(100);
  int total = 0;
  h.MarkSaved();
  for (int i = 0; i < 150; ++i) Push(h, total, 1);
  EXPECT_EQ(h.Size(), 100u);
  int deshechos = 0;
  while (h.Undo(NoDocument())) ++deshechos;
  EXPECT_EQ(deshechos, 100);
  EXPECT_EQ(total, 50);
  EXPECT_FALSE(h.AtSaved());  // the saved state fell off the end
}

}  // namespace
}  // namespace vm
