/*
 * Draws text with a QPainter working directly on the surface's memory through AsQImage. The
 * painter starts only when the surface has pixels and painting is not skipped, and every drawing
 * call checks that it is active; measuring uses the font kept in Estado and works either way. The
 * destructor ends the painter.
 */
#include "platform/TextCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "common/CodePage.h"
#include "common/Latin1.h"

namespace vm {

struct TextCanvas::Estado {
  QImage imagen;
  QPainter pintor;
  QFont fuente;
  QColor color = Qt::white;
  int charset = 1;
};

TextCanvas::TextCanvas(Surface& superficie) : estado_(std::make_unique<Estado>()) {
  estado_->imagen = superficie.AsQImage();
  if (!estado_->imagen.isNull() && !superficie.PaintingSkipped()) {
    estado_->pintor.begin(&estado_->imagen);
  }
  const Rect& clip = superficie.Clip();
  if (estado_->pintor.isActive()) estado_->pintor.setClipRect(clip.X, clip.Y, clip.W, clip.H);
  SetFont("Verdana", 8);
}

TextCanvas::~TextCanvas() {
  if (estado_->pintor.isActive()) estado_->pintor.end();
}

void TextCanvas::SetFont(const std::string& familia, int puntos, bool negrita, bool cursiva) {
  QFont fuente(QString::fromStdString(Latin1AUtf8(familia)));
  // Points to pixels at 96 per inch, rounded to nearest: 8 points gives (768 + 36) / 72 = 11.
  fuente.setPixelSize(std::max(1, (puntos * 96 + 36) / 72));
  fuente.setBold(negrita);
  fuente.setItalic(cursiva);
  estado_->fuente = fuente;
  if (estado_->pintor.isActive()) estado_->pintor.setFont(fuente);
}

void TextCanvas::SetColor(Pixel color) {
  // The alpha byte of the colour is ignored.
  estado_->color = QColor(Rojo(color), Verde(color), Azul(color));
  if (estado_->pintor.isActive()) estado_->pintor.setPen(estado_->color);
}

void TextCanvas::SetCharset(int charset) { estado_->charset = charset; }

QString TextCanvas::Unicode(const std::string& texto) const {
  return QString::fromStdString(CodePageAUtf8(texto, estado_->charset));
}

void TextCanvas::TextOut(int x, int y, const std::string& texto) {
  if (!estado_->pintor.isActive()) return;
  const QFontMetrics medidas(estado_->fuente);
  // drawText takes the baseline, so the ascent is added to make y the top of the box.
  estado_->pintor.drawText(x, y + medidas.ascent(), Unicode(texto));
}

int TextCanvas::TextWidth(const std::string& texto) const {
  return QFontMetrics(estado_->fuente).horizontalAdvance(Unicode(texto));
}

int TextCanvas::TextHeight(const std::string&) const {
  // Returns the font's line height whatever the text.
  return QFontMetrics(estado_->fuente).height();
}

}  // namespace vm
