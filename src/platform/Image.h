// A named picture cut into equal frames ("patterns") laid out in rows, with optional separator
// ("skip") pixels after each frame, and a transparent colour for keyed drawing. Frame f sits at
// column f mod n, row f div n, where n = picture width / (frame width + separator width).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Pixel.h"

class QImage;

namespace vm {

class Image {
 public:
  explicit Image(std::string nombre = std::string());
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  const std::string& Name() const { return nombre_; }
  void SetName(std::string nombre) { nombre_ = std::move(nombre); }

  // Loads a BMP, PNG or GIF picture (first frame of a GIF); the frame layout is left as it is.
  // A PNG that an image list could hold is read as LoadPng reads it, keeping its bytes.
  // False, with the picture unchanged, when the file is missing or does not decode.
  bool LoadFromFile(const std::string& ruta);
  // Reads a PNG as image lists accept it: the signature, a size within FitsInList taken from the
  // PNG header before any pixel is allocated, a complete decode. The bytes are kept for ToPng.
  // False, with the picture unchanged, otherwise.
  bool LoadPng(std::string png);
  // The picture as image lists hold it, a PNG file, and the one encoding every writer of lists
  // and picture folders uses. A picture read from a PNG and not changed since gives back the
  // very bytes it was read from, so a list made by any program survives loading and saving (and
  // dxgtool's extract and pack) byte for byte; any other picture is encoded as 8-bit RGB at
  // 3780 dots per metre, the same whichever program encodes it. Empty without a picture, for a
  // picture larger than a list holds, or when encoding fails.
  std::string ToPng() const;
  // The largest picture an image list holds: 16384 pixels a side and 2^24 pixels in all.
  static bool FitsInList(int ancho, int alto);
  // Every pixel is taken opaque: transparency comes from the transparent colour alone.
  void SetPicture(const QImage& picture);
  void SetPicture(int ancho, int alto, std::vector<Pixel> pixels);
  QImage ToQImage() const;
  // Writes the picture in the format its extension names (BMP, PNG); false when it could not.
  bool SaveToFile(const std::string& ruta) const;
  // Copies picture, frame layout, transparency and separators of another image (not its name).
  void Assign(const Image& otra);

  int Width() const { return ancho_; }
  int Height() const { return alto_; }
  bool Empty() const { return ancho_ <= 0 || alto_ <= 0; }
  // The pixel at (x, y); 0 outside the picture.
  Pixel GetPixel(int x, int y) const;
  const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * ancho_; }

  // Frame size; 0 means the whole picture.
  int PatternWidth() const { return patronAncho_ > 0 ? patronAncho_ : ancho_; }
  int PatternHeight() const { return patronAlto_ > 0 ? patronAlto_ : alto_; }
  void SetPatternWidth(int v);
  void SetPatternHeight(int v);
  int SkipWidth() const { return saltoAncho_; }
  int SkipHeight() const { return saltoAlto_; }
  void SetSkipWidth(int v);
  void SetSkipHeight(int v);
  Pixel TransparentColor() const { return colorTransparente_; }
  void SetTransparentColor(Pixel c);
  // The game's rule for keyed pictures: the transparent colour is the pixel at
  // (0, frame height - 1), the bottom-left corner of the first frame.
  void PickTransparentColor();
  bool Transparent() const { return transparente_; }
  void SetTransparent(bool v);

  int PatternsPerRow() const;
  int PatternCount() const;
  // Where frame f lies in the picture; empty for a frame outside 0..PatternCount() - 1.
  Rect PatternRect(int frame) const;

  // Prepares what the drawing routines keep per frame (the runs of opaque pixels). Drawing does
  // it by itself when a change made it stale; calling it after loading moves the work out of the
  // first frame drawn.
  void Restore() const;

  // Runs of pixels to draw in one row of a frame: [Start, Start + Length) relative to the frame's
  // left edge. With transparency off a row is one run.
  struct Tramo {
    int Start;
    int Length;
  };
  struct RowSpans {
    std::uint32_t Primero;  // index into the run table
    std::uint32_t Cuantos;
  };
  // Runs of row `fila` of frame `frame`; the frame must be valid.
  const Tramo* Tramos(int frame, int fila, int& cuantos) const;

 private:
  void Invalidar() { cacheValida_ = false; }

  std::string nombre_;
  int ancho_ = 0;
  int alto_ = 0;
  std::vector<Pixel> pixels_;
  std::string png_;  // the PNG the picture was read from; empty once the picture is changed
  int patronAncho_ = 0;
  int patronAlto_ = 0;
  int saltoAncho_ = 0;
  int saltoAlto_ = 0;
  Pixel colorTransparente_ = 0xFF000000u;
  bool transparente_ = true;

  // Run tables, rebuilt when stale.
  mutable bool cacheValida_ = false;
  mutable std::vector<Tramo> tramos_;
  mutable std::vector<RowSpans> filas_;  // PatternCount() * PatternHeight() entries
};

}  // namespace vm
