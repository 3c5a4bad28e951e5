// The site's pages the game opens in a browser: news, making an account and the records of each
// stage. Plain pages made on the server, in the game's code page, with no scripts and nothing
// fetched from elsewhere.
#include <cctype>
#include <string>

#include "common/Latin1.h"
#include "lobby/Lobby.h"

namespace vm::lobby {

namespace {

// Escapes text for HTML content and for double- or single-quoted attributes, and drops control
// bytes below 0x20 and DEL. Bytes from 0x80 up pass through as the page's 8-bit characters.
// Example: a<b & "c" becomes a&lt;b &amp; &quot;c&quot;.
std::string Html(std::string_view text) {
  std::string s;
  for (char c : text) {
    switch (c) {
      case '&': s += "&amp;"; break;
      case '<': s += "&lt;"; break;
      case '>': s += "&gt;"; break;
      case '"': s += "&quot;"; break;
      case '\'': s += "&#39;"; break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) s += c;
    }
  }
  return s;
}

// Every byte but letters and digits escaped, which the game pages' decoding reads back as is.
std::string QueryEscape(std::string_view text) {
  // Example: Old Mill* becomes Old%20Mill%2A. The star reaches the page as %2A, never as a bare
  // star.
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string s;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      s += c;
    } else {
      s += '%';
      s += kHex[u >> 4];
      s += kHex[u & 15];
    }
  }
  return s;
}

// Wraps a body in the shared page: the escaped title, the inline style and the three-link
// navigation. body goes in as HTML unchanged, so callers escape every text in it with Html. The
// Content-Type names windows-1252 to match the meta tag. status defaults to 200; the error paths
// pass 400.
PageReply Page(const std::string& title, const std::string& body, int status = 200) {
  PageReply r;
  r.Status = status;
  r.ContentType = "text/html; charset=windows-1252";
  r.Body =
      "<!DOCTYPE html>\n<html><head><meta charset=\"windows-1252\">"
      "<meta name=\"viewport\" content=\"width=device-width\">"
      "<title>" +
      Html(title) +
      "</title><style>"
      "body{background:#101018;color:#e8e0c8;font-family:sans-serif;margin:16px;}"
      "a{color:#f0c060;}h1{font-size:22px;color:#f0c060;}"
      "table{border-collapse:collapse;}td,th{padding:3px 10px;border-bottom:1px solid #333;}"
      "th{text-align:left;color:#c0b090;}td.n{text-align:right;}"
      "input{background:#202030;color:#fff;border:1px solid #555;padding:3px;}"
      ".err{color:#ff7070;}.ok{color:#80e080;}nav{margin-bottom:14px;}"
      "</style></head><body><nav><a href=\"/vespermoor/index.php\">news</a> | "
      "<a href=\"/vespermoor/registro.php?publi=n\">make an account</a> | "
      "<a href=\"/vespermoor/jugadores.php?publi=n\">records</a></nav>\n" +
      body + "\n</body></html>\n";
  // The pages are made whole on the server: nothing else may run or load in them.
  r.Headers.emplace_back("Content-Security-Policy",
                         "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'");
  return r;
}

// Refills only the escaped name and country, never the passwords. maxlength 9 and 2 follow the
// name and country rules, but Registro checks everything again on the server.
std::string RegistrationForm(const std::string& nombre, const std::string& pais) {
  return "<form method=\"post\" action=\"/vespermoor/registro.php\" "
         "accept-charset=\"windows-1252\"><table>"
         "<tr><td>name</td><td><input name=\"nombre\" maxlength=\"9\" value=\"" +
         Html(nombre) +
         "\"></td></tr>"
         "<tr><td>password</td><td><input type=\"password\" name=\"clave\" maxlength=\"64\">"
         "</td></tr>"
         "<tr><td>password again</td><td><input type=\"password\" name=\"clave2\" "
         "maxlength=\"64\"></td></tr>"
         "<tr><td>country</td><td><input name=\"pais\" maxlength=\"2\" size=\"2\" value=\"" +
         Html(pais) +
         "\"></td></tr>"
         "<tr><td></td><td><input type=\"submit\" value=\"make the account\"></td></tr>"
         "</table></form><p>A name has one to nine letters, digits, _ or -. "
         "Use the same name and password in the game's options.</p>";
}

}  // namespace

// Any method but POST shows the empty form with country es. A POST is checked in this order: the
// form, the country, the name, the password, then the match. The first failure is shown above a
// refilled form with status 400.
PageReply Lobby::Registro(const HttpRequest& request, const std::string& /*address*/) {
  const std::string titulo = "Vespermoor - make an account";
  if (request.Method != "POST") {
    return Page(titulo, "<h1>Make an account</h1>" + RegistrationForm("", "es"));
  }
  // Form kind reads + as a blank. A body of more than 64 pairs gives nullopt here.
  const std::optional<Query> form = Query::Parse(request.Body, Query::Kind::Form);
  if (!form) return Page(titulo, "<p class=\"err\">The form was not understood.</p>", 400);
  const std::string nombre = form->Get("nombre").value_or("");
  const std::string clave = form->Get("clave").value_or("");
  const std::string clave2 = form->Get("clave2").value_or("");
  // A country that is not exactly two letters after lowering, such as esp or 1a, is stored as xx
  // instead of being refused.
  std::string pais = LowerLatin1(form->Get("pais").value_or("es"));
  if (pais.size() != 2 || !std::isalpha(static_cast<unsigned char>(pais[0])) ||
      !std::isalpha(static_cast<unsigned char>(pais[1]))) {
    pais = "xx";
  }
  std::string error;
  // The game refuses blanks in passwords, so a password with one could never log in.
  if (!IsValidAccountName(nombre)) {
    error = "A name has one to nine letters, digits, _ or -.";
  } else if (clave.empty() || clave.size() > 64 || clave.find(' ') != std::string::npos) {
    error = "A password has one to 64 characters and no blanks.";
  } else if (clave != clave2) {
    error = "The two passwords differ.";
  }
  if (error.empty()) {
    // The book can still refuse the name or find it taken; both outcomes fall through to the same
    // error page as the checks above.
    switch (accounts_.Add(nombre, clave, pais, clock_())) {
      case AccountBook::AddResult::Added:
        // Shows the name as AccountKey gives it, which can differ from what was typed.
        return Page(titulo, "<h1>Account made</h1><p class=\"ok\">The account <b>" +
                                Html(AccountKey(nombre)) +
                                "</b> is ready. Log in with it from the game.</p>");
      case AccountBook::AddResult::Taken: error = "That name is taken."; break;
      case AccountBook::AddResult::BadName:
        error = "A name has one to nine letters, digits, _ or -.";
        break;
    }
  }
  return Page(titulo,
              "<h1>Make an account</h1><p class=\"err\">" + Html(error) + "</p>" +
                  RegistrationForm(nombre, pais),
              400);
}

// With no fase, lists every stage with a link back here that carries its escaped name. With a
// fase, shows up to 100 best scores on that stage.
PageReply Lobby::Jugadores(const Query& q) {
  const std::string fase = q.Get("fase").value_or("");
  if (fase.empty()) {
    std::string cuerpo = "<h1>Records</h1><table><tr><th>stage</th><th>level</th></tr>";
    for (const StageInfo& s : repository_.ListStages()) {
      cuerpo +=
          "<tr><td><a href=\"/vespermoor/jugadores.php?publi=n&amp;fase=" + QueryEscape(s.Name) +
          "\">" + Html(s.Name) + "</a></td><td class=\"n\">" + std::to_string(s.Level) +
          "</td></tr>";
    }
    cuerpo += "</table>";
    return Page("Vespermoor - records", cuerpo);
  }
  // FindStage ignores case. A known stage is titled and ranked under its stored spelling, and an
  // unknown one under the text as given.
  const std::optional<StageInfo> stage = repository_.FindStage(fase);
  const std::string nombre = stage ? stage->Name : fase;
  std::string cuerpo = "<h1>Records of " + Html(nombre) + "</h1>";
  const std::vector<RankedRecord> lista = repository_.BestRecords(nombre, 100);
  if (lista.empty()) {
    cuerpo += "<p>No records yet.</p>";
  } else {
    cuerpo += "<table><tr><th>#</th><th>player</th><th>points</th></tr>";
    // Places count rows, so equal scores still get different places: scores 500, 500 and 400 are
    // ranked 1, 2 and 3.
    int puesto = 0;
    for (const RankedRecord& r : lista) {
      cuerpo += "<tr><td class=\"n\">" + std::to_string(++puesto) + "</td><td>" + Html(r.Name) +
                "</td><td class=\"n\">" + std::to_string(r.Score) + "</td></tr>";
    }
    cuerpo += "</table>";
  }
  return Page("Vespermoor - records of " + nombre, cuerpo);
}

// Each configured news paragraph becomes its own escaped paragraph.
PageReply Lobby::Index() {
  std::string cuerpo = "<h1>Vespermoor</h1>";
  if (settings_.News.empty()) {
    cuerpo += "<p>No news.</p>";
  } else {
    for (const std::string& parrafo : settings_.News) cuerpo += "<p>" + Html(parrafo) + "</p>";
  }
  return Page("Vespermoor - news", cuerpo);
}

}  // namespace vm::lobby
