// The stage's integrity digest and the stored form of its password.
#pragma once

#include <string>

namespace vm {

// Digest of mapa.pmg, eventos.pme, Config.ini, Enemigos.ini and Graficos.ini (found whatever
// their case; a missing one counts as empty), their 32-character digests joined and digested
// again. Info.ini, which keeps the result, is not covered.
std::string ComputeStageCRC(const std::string& carpeta);

// The stored form of a stage password: the digest of the plain text, or empty for a password
// that is empty or blanks only.
std::string StoredPasswordForm(const std::string& password);

}  // namespace vm
