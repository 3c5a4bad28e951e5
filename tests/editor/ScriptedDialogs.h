// The editor's questions answered from a script, and every text it showed kept for the test.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "editor/EditorDialogs.h"

namespace vm::test {

class ScriptedDialogs : public EditorDialogs {
 public:
  // Filled by the test before the action; an unexpected question is answered No / cancelled.
  std::deque<bool> Respuestas;
  std::deque<std::optional<std::string>> Textos;
  std::deque<std::optional<std::string>> Passwords;
  std::optional<std::string> Programa;
  std::vector<std::string> Mostrados;  // every question and message, in order

  bool Ask(const std::string& t) override { return Next(t, Respuestas, false); }
  void Warn(const std::string& t) override { Mostrados.push_back(t); }
  void Error(const std::string& t) override { Mostrados.push_back(t); }
  void Inform(const std::string& t) override { Mostrados.push_back(t); }
  std::optional<std::string> AskText(const std::string&, const std::string& p) override {
    return Next(p, Textos, std::optional<std::string>());
  }
  std::optional<std::string> AskPassword() override {
    return Next("Password Required", Passwords, std::optional<std::string>());
  }
  std::optional<std::string> ChooseProgram(const std::string& t, const std::string&,
                                           const std::string&) override {
    Mostrados.push_back(t);
    return Programa;
  }
  bool AskWithList(const std::string& p, const std::string& lista) override {
    Listas.push_back(lista);
    return Ask(p);
  }
  std::vector<std::string> Listas;

  bool Showed(const std::string& texto) const {
    for (const auto& m : Mostrados) {
      if (m.find(texto) != std::string::npos) return true;
    }
    return false;
  }

 private:
  template <class T>
  T Next(const std::string& pregunta, std::deque<T>& cola, T defecto) {
    Mostrados.push_back(pregunta);
    if (cola.empty()) return defecto;
    T r = cola.front();
    cola.pop_front();
    return r;
  }
};

}  // namespace vm::test
