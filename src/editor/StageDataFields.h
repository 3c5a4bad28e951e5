// The items of the stage-data page: their texts, which value field each takes, and how a value
// typed there is stored in the stage (numbers clamped or defaulted, the password kept plain).
#pragma once

#include <string>
#include <vector>

#include "stage/TMapa.h"

namespace vm {

enum class DataItem {
  Identifying,
  Password,
  Name,
  Author,
  Email,
  Version,
  DateCreation,
  DateUpdate,
  Observations,
  Preview,
  Nivel,
  PrecisionShoot,
  SpeedShoot,
  Time,
};
enum class DataEditor { None, Text, Secret, List, Date };

struct DataItemInfo {
  DataItem Item;
  const char* Text;
  DataEditor Editor;
};

// The items in list order for a game kind (Time only for Orvanta).
std::vector<DataItemInfo> DataItems(const std::string& gameKind);

// The value as its field shows it (a date as its day number).
std::string ReadDataItem(const TMapa& stage, DataItem item);
// Stores a value: Version and Nivel 1..20, the shot fields default when not a number, Time
// clamped to 100..999 (900 when not a number), Preview only when the file exists in the stage.
// False when the value was refused and nothing changed.
bool WriteDataItem(TMapa& stage, DataItem item, const std::string& value);

}  // namespace vm
