/*
 * Parses one HTTP/1.0 or 1.1 request from a buffer that may hold only part of it. Parse returns
 * NeedMore until the request line, the headers and the whole body are present. It returns Bad,
 * with the HTTP status kept in status_, when a limit or the syntax fails. It returns Done with
 * consumed_ set to the bytes used, so the caller can drop them and parse the next kept-alive
 * request from what follows. StatusText gives the reason phrase for any status that Fail can
 * produce.
 */
#include "lobby/HttpRequest.h"

#include <cctype>

#include "lobby/QueryText.h"

namespace vm::lobby {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Splits a comma list, trims spaces and tabs from each item and compares without case; for example
// "Keep-Alive, Upgrade" contains "keep-alive".
bool ContainsTokenNoCase(std::string_view lista, std::string_view token) {
  while (!lista.empty()) {
    const std::size_t coma = lista.find(',');
    std::string_view parte = lista.substr(0, coma);
    while (!parte.empty() && (parte.front() == ' ' || parte.front() == '\t'))
      parte.remove_prefix(1);
    while (!parte.empty() && (parte.back() == ' ' || parte.back() == '\t')) parte.remove_suffix(1);
    if (EqualsNoCase(parte, token)) return true;
    lista = coma == std::string_view::npos ? std::string_view{} : lista.substr(coma + 1);
  }
  return false;
}

// A carriage return is trimmed only at the end, where a CRLF line leaves it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

RequestParser::Result RequestParser::Fail(int status) {
  status_ = status;
  return Result::Bad;
}

RequestParser::Result RequestParser::Parse(std::string_view bytes) {
  // Every call starts again from the first byte, so the caller passes all the text buffered so
  // far, not only the new bytes.
  request_ = HttpRequest{};
  consumed_ = 0;
  status_ = 0;

  // Blank lines before a request are allowed between kept-alive requests.
  std::size_t inicio = 0;
  while (inicio < bytes.size() && (bytes[inicio] == '\r' || bytes[inicio] == '\n')) ++inicio;
  // More than eight leading CR or LF bytes are refused rather than skipped.
  if (inicio > 8) return Fail(400);

  const std::size_t finLinea = bytes.find('\n', inicio);
  if (finLinea == std::string_view::npos) {
    // With no newline yet, a pending line longer than MaxTarget plus 64 bytes of room for the
    // method and version is refused as 414; anything shorter waits for more bytes.
    return bytes.size() - inicio > limits_.MaxTarget + 64 ? Fail(414) : Result::NeedMore;
  }
  std::string_view linea = bytes.substr(inicio, finLinea - inicio);
  if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);

  const std::size_t espacio1 = linea.find(' ');
  const std::size_t espacio2 =
      espacio1 == std::string_view::npos ? espacio1 : linea.find(' ', espacio1 + 1);
  // The line needs two spaces, and everything after the second counts as the version, so "GET /a b
  // HTTP/1.1" gives the version "b HTTP/1.1" and fails with 400.
  if (espacio2 == std::string_view::npos) return Fail(400);
  const std::string_view metodo = linea.substr(0, espacio1);
  const std::string_view destino = linea.substr(espacio1 + 1, espacio2 - espacio1 - 1);
  const std::string_view version = linea.substr(espacio2 + 1);
  if (destino.size() > limits_.MaxTarget) return Fail(414);
  if (version != "HTTP/1.1" && version != "HTTP/1.0")
    return Fail(version.starts_with("HTTP/") ? 505 : 400);
  if (destino.empty() || destino.front() != '/') return Fail(400);
  for (char c : destino) {
    // Control bytes, space and DEL in the target are refused, while bytes of 0x80 and above pass.
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return Fail(400);
  }
  // The method is checked after the target, so a bad target is answered 400 or 414 even when the
  // method is also unknown.
  if (metodo != "GET" && metodo != "HEAD" && metodo != "POST") return Fail(405);
  request_.Method = metodo;
  const std::size_t interrogacion = destino.find('?');
  request_.Path = destino.substr(0, interrogacion);
  if (interrogacion != std::string_view::npos) request_.Query = destino.substr(interrogacion + 1);
  // The default is keep-alive for 1.1 and close for 1.0, and a Connection header can change it
  // afterwards.
  request_.KeepAlive = version == "HTTP/1.1";

  // Headers up to the blank line.
  std::size_t pos = finLinea + 1;
  std::size_t cabeceras = 0;
  std::size_t longitudCuerpo = 0;
  bool hayLongitud = false;
  for (;;) {
    const std::size_t fin = bytes.find('\n', pos);
    if (fin == std::string_view::npos) {
      return bytes.size() - (finLinea + 1) > limits_.MaxHeaderBytes ? Fail(431) : Result::NeedMore;
    }
    // Size is counted from the first header byte to the current line end, so the limit covers the
    // whole header block so far, not each line alone.
    if (fin - (finLinea + 1) > limits_.MaxHeaderBytes) return Fail(431);
    std::string_view cabecera = bytes.substr(pos, fin - pos);
    pos = fin + 1;
    if (!cabecera.empty() && cabecera.back() == '\r') cabecera.remove_suffix(1);
    if (cabecera.empty()) break;
    // The blank line that ends the headers is not counted, because the loop breaks before this
    // point.
    if (++cabeceras > limits_.MaxHeaders) return Fail(431);
    const std::size_t dosPuntos = cabecera.find(':');
    if (dosPuntos == std::string_view::npos || dosPuntos == 0) return Fail(400);
    const std::string_view nombre = cabecera.substr(0, dosPuntos);
    const std::string_view valor = Trim(cabecera.substr(dosPuntos + 1));
    if (EqualsNoCase(nombre, "Content-Length")) {
      const auto n = ParseWholeNumber(valor);
      // Repeated Content-Length headers must all give the same value; a different one fails with
      // 400.
      if (!n || *n < 0 || (hayLongitud && static_cast<std::size_t>(*n) != longitudCuerpo)) {
        return Fail(400);
      }
      if (static_cast<std::size_t>(*n) > limits_.MaxBody) return Fail(413);
      longitudCuerpo = static_cast<std::size_t>(*n);
      hayLongitud = true;
    } else if (EqualsNoCase(nombre, "Transfer-Encoding")) {
      // Bodies come from the site's small forms, which always give their length.
      return Fail(411);
    } else if (EqualsNoCase(nombre, "Connection")) {
      // When both tokens appear, keep-alive wins because it is tested second.
      if (ContainsTokenNoCase(valor, "close")) request_.KeepAlive = false;
      if (ContainsTokenNoCase(valor, "keep-alive")) request_.KeepAlive = true;
    } else if (EqualsNoCase(nombre, "Content-Type")) {
      request_.ContentType = valor;
    } else if (EqualsNoCase(nombre, "X-Forwarded-For")) {
      request_.ForwardedFor = valor;
    }
  }
  // Without a Content-Length header the body length stays 0, so the request is done at the blank
  // line.
  if (bytes.size() - pos < longitudCuerpo) return Result::NeedMore;
  request_.Body = bytes.substr(pos, longitudCuerpo);
  // consumed_ also covers any blank lines skipped before the request line.
  consumed_ = pos + longitudCuerpo;
  return Result::Done;
}

std::string_view StatusText(int status) {
  switch (status) {
    case 200: return "OK";
    case 303: return "See Other";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    // Any status not listed gets this generic phrase.
    default: return "Error";
  }
}

}  // namespace vm::lobby
