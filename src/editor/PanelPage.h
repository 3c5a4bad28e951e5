// The pages of the editor's control panel, in their order.
#pragma once

namespace vm {

enum class PanelPage {
  LoadSave = 0,
  StageData,
  Backgrounds,
  Objects,
  Enemies,
  Players,
  Lasers,
  Musics,
  Events,
  Options,
};
inline constexpr int kPanelPageCount = 10;

}  // namespace vm
