// What the fuzzing programs share: the headless Qt application pictures need, a private folder
// that lives as long as the process, and the input cut into the files of a folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vm::fuzz {

// Makes the Qt application object (offscreen) once, for programs that read pictures.
void StartHeadlessQt();

// A folder of this process, made on first use and removed when the process ends.
const std::string& ScratchFolder();

// Empties `carpeta` (made when missing) so a run starts from nothing the last one left.
void ResetFolder(const std::string& carpeta);

// Writes `bytes` as the whole file, making its folder when missing.
void WriteFile(const std::string& ruta, std::string_view bytes);

// The input cut at each zero byte into at most `partes` pieces; the last piece keeps the rest,
// and missing pieces are empty.
std::vector<std::string_view> SplitInput(const std::uint8_t* data, std::size_t size,
                                         std::size_t partes);

// Copies a folder of the source tree (the test fixtures), or one file of it, into the folder
// `destino`; ends the process when it cannot, since the fuzzer would search nothing.
void CopyFolder(const std::string& origen, const std::string& destino);

// The source tree's test fixtures, as this build found them.
std::string FixturesFolder();

}  // namespace vm::fuzz
