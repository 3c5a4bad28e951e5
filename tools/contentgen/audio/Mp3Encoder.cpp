/*
 * Encodes float samples to MP3 bytes with LAME at fixed settings, and can write them to a file.
 * CodificarMp3 feeds the encoder in blocks and flushes it. Only then does it overwrite the start
 * of the output with the information frame, which the encoder produces last. GuardarMp3 encodes
 * fully before it opens the file.
 */
#include "audio/Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "audio/WavFile.h"

namespace vm::contenido {

namespace {

// Closes the encoder on every exit from CodificarMp3, each throw included.
struct CerrarLame {
  void operator()(lame_global_flags* l) const { lame_close(l); }
};

}  // namespace

std::string CodificarMp3(const Muestras& m, int kbps) {
  std::unique_ptr<lame_global_flags, CerrarLame> lame(lame_init());
  if (!lame) throw std::runtime_error("mp3 encoder unavailable");
  lame_global_flags* l = lame.get();
  lame_set_num_channels(l, 1);
  lame_set_in_samplerate(l, kMuestrasPorSegundo);
  // Input and output rates match, so the encoder never resamples.
  lame_set_out_samplerate(l, kMuestrasPorSegundo);
  lame_set_mode(l, MONO);
  lame_set_VBR(l, vbr_off);
  lame_set_brate(l, kbps);
  lame_set_quality(l, 5);
  lame_set_write_id3tag_automatic(l, 0);
  // Asks for the information frame that is copied over the output's start at the end.
  lame_set_bWriteVbrTag(l, 1);
  if (lame_init_params(l) < 0) throw std::runtime_error("mp3 encoder refused its settings");

  constexpr int kBloque = 8192;
  std::vector<short> pcm(kBloque);
  // Output room for one block: 8192 * 5 / 4 + 7200 = 17440 bytes.
  std::vector<unsigned char> buffer(kBloque * 5 / 4 + 7200);
  std::string salida;
  for (std::size_t inicio = 0; inicio < m.size(); inicio += kBloque) {
    // The last block may be shorter than 8192; empty samples skip the loop and still flush.
    const int n = static_cast<int>(std::min<std::size_t>(kBloque, m.size() - inicio));
    for (int i = 0; i < n; ++i) pcm[i] = MuestraPcm(m[inicio + i]);
    const int escritos = lame_encode_buffer(l, pcm.data(), pcm.data(), n, buffer.data(),
                                            static_cast<int>(buffer.size()));
    if (escritos < 0) throw std::runtime_error("mp3 encoding failed");
    salida.append(reinterpret_cast<const char*>(buffer.data()), escritos);
  }
  const int finales = lame_encode_flush(l, buffer.data(), static_cast<int>(buffer.size()));
  if (finales < 0) throw std::runtime_error("mp3 encoding failed");
  salida.append(reinterpret_cast<const char*>(buffer.data()), finales);

  // The encoder left room for the information frame at the start; it is known only now.
  const std::size_t etiqueta = lame_get_lametag_frame(l, buffer.data(), buffer.size());
  // The frame is copied only when it fits inside what was already written.
  if (etiqueta > 0 && etiqueta <= salida.size())
    std::memcpy(salida.data(), buffer.data(), etiqueta);
  return salida;
}

void GuardarMp3(const std::string& ruta, const Muestras& m, int kbps) {
  // Encoding before opening means a failed encoding leaves an existing file untouched.
  const std::string bytes = CodificarMp3(m, kbps);
  std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
  salida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!salida) throw std::runtime_error("cannot write " + ruta);
}

}  // namespace vm::contenido
