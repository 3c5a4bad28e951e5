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

// A panel field whose focus makes the stage view hatch the selected item's area carries this
// value in its "tag" property: the enemies page's four area fields and the event list.
inline constexpr const char* kTagProperty = "tag";
inline constexpr int kAreaFieldTag = 9;

}  // namespace vm
