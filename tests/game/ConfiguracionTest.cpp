/*
 * Tests Configuracion reading the main INI file through Leer, holding values within their limits,
 * writing at exit through Write and Guardar, and creating the data folders. Leer takes a flag
 * saying whether the display offers the wide mode, and that flag decides Panoramico. Each field is
 * reached through a Campo accessor returning double, so bools and ints share one table. Write puts
 * only a fixed set of keys into the file, so running values outside that set never reach disk,
 * while sections and keys it does not write survive a save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../support/TempFolder.h"
#include "common/IniFile.h"
#include "game/Configuracion.h"

namespace vm {
namespace {

using Campo = std::function<double(const Configuracion&)>;

// The INI path points into an empty folder, so no file exists. Leer, with the wide mode offered,
// then leaves every field at its default and FirstStart reports true.
TEST(Configuracion, FirstStartWithoutIniGivesDefaults) {
  test::TempFolder carpeta;
  const IniFile ini(carpeta / kMainIniName);
  Configuracion config;
  config.Leer(ini, true);

  struct Caso {
    const char* nombre;
    Campo campo;
    double esperado;
  };
  const Caso casos[] = {
      {"PantallaCompleta", [](auto& c) { return c.Pantalla.PantallaCompleta; }, 1},
      {"VerFrames", [](auto& c) { return c.Pantalla.VerFrames; }, 0},
      {"VerMarcadores", [](auto& c) { return c.Pantalla.VerMarcadores; }, 1},
      {"Transparencias", [](auto& c) { return c.Pantalla.Transparencias; }, 1},
      {"VTransparentes", [](auto& c) { return c.Pantalla.VTransparentes; }, 1},
      {"CanalAlpha", [](auto& c) { return c.Pantalla.CanalAlpha; }, 1},
      {"Panoramico", [](auto& c) { return c.Pantalla.Panoramico; }, 1},
      {"Zoom", [](auto& c) { return c.Pantalla.Zoom; }, 0},
      {"AceleracionHardware", [](auto& c) { return c.Pantalla.AceleracionHardware; }, 1},
      {"do3D", [](auto& c) { return c.Pantalla.do3D; }, 1},
      {"doSelectDriver", [](auto& c) { return c.Pantalla.doSelectDriver; }, 1},
      {"doAllowReboot", [](auto& c) { return c.Pantalla.doAllowReboot; }, 1},
      {"doWaitVBlank", [](auto& c) { return c.Pantalla.doWaitVBlank; }, 0},
      {"doAllowPalette256", [](auto& c) { return c.Pantalla.doAllowPalette256; }, 1},
      {"doRetainedMode", [](auto& c) { return c.Pantalla.doRetainedMode; }, 0},
      {"doZBuffer", [](auto& c) { return c.Pantalla.doZBuffer; }, 0},
      {"MusicaOn", [](auto& c) { return c.Volumen.MusicaOn; }, 1},
      {"SonidosOn", [](auto& c) { return c.Volumen.SonidosOn; }, 1},
      {"Sonido", [](auto& c) { return c.Volumen.Sonido; }, 25},
      {"Musica", [](auto& c) { return c.Volumen.Musica; }, 100},
      {"TiempoTramas", [](auto& c) { return c.Conexiones.TiempoTramas; }, 80},
      {"TiempoCaida", [](auto& c) { return c.Conexiones.TiempoCaida; }, 60000},
      {"TiempoSemiCaida", [](auto& c) { return c.Conexiones.TiempoSemiCaida; }, 20000},
      {"MaxTiempoParaCaida", [](auto& c) { return c.Conexiones.MaxTiempoParaCaida; }, 30000},
      {"Puerto", [](auto& c) { return c.Conexiones.Puerto; }, 6500},
      {"ASincrono", [](auto& c) { return c.Conexiones.ASincrono; }, 1},
      {"Comprobar", [](auto& c) { return c.Conexiones.Comprobar; }, 1},
      {"NuncaHaConectado", [](auto& c) { return c.Conexiones.NuncaHaConectado; }, 1},
      {"UltimoPuerto", [](auto& c) { return c.Conexiones.UltimoPuerto; }, 6500},
      {"UltimaConexion", [](auto& c) { return c.Conexiones.UltimaConexion; }, 0},
      {"Invulnerable", [](auto& c) { return c.Trucos.Invulnerable; }, 0},
      {"NumVidas", [](auto& c) { return c.Trucos.NumVidas; }, 25},
      {"Intervalo", [](auto& c) { return c.General.Intervalo; }, 15},
      {"Prioridad", [](auto& c) { return c.General.Prioridad; }, 0},
      {"TipoColision", [](auto& c) { return c.General.TipoColision; }, 3},
      {"IndiC", [](auto& c) { return c.General.IndiC; }, 0},
      {"Version", [](auto& c) { return c.Version.Version; }, 0},
  };
  // The field name is printed with each failure, since a table loop has no other way to tell the
  // cases apart.
  for (const auto& c : casos) EXPECT_EQ(c.campo(config), c.esperado) << c.nombre;

  // Hotkeys and joystick buttons each hold kHotkeyCount entries, one per hotkey.
  EXPECT_EQ(config.Teclas,
            (std::array<int, kHotkeyCount>{80, 72, 67, 120, 121, 122, 123, 34, 33, 27}));
  EXPECT_EQ(config.Joystick, (std::array<int, kHotkeyCount>{5, 13, 6, 7, 4, 8, 9, 10, 11, 12}));
  EXPECT_EQ(config.Conexiones.URL, kDefaultServiceUrl);
  EXPECT_EQ(config.Conexiones.IP, "");
  EXPECT_EQ(config.Fonts.AlfabetoLetras,
            "^ -0123456789:=.@ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz,\xBF?+\xA1!");
  EXPECT_EQ(config.General.Skin, "Default");
  EXPECT_EQ(config.General.Idioma, "Espa\xF1ol");
  EXPECT_EQ(config.General.UltMsg, "");
  EXPECT_EQ(config.Perfil.Nombre, "");
  EXPECT_EQ(config.Graficos.Logo, "Logo.bmp");
  EXPECT_TRUE(config.FirstStart());
}

// Each case writes a single key into a fresh file and reads it back. Zoom stays within 0..2,
// CanalAlpha within 0..1, the volumes within 0..100 and Intervalo within 0..50. A non-number or
// empty value gives the default, and "0x40" is read as hexadecimal, giving 64.
TEST(Configuracion, ValuesAreBroughtWithinTheirLimits) {
  struct Caso {
    const char* seccion;
    const char* clave;
    const char* texto;
    Campo campo;
    double esperado;
  };
  const Campo zoom = [](auto& c) { return c.Pantalla.Zoom; };
  const Campo canal = [](auto& c) { return c.Pantalla.CanalAlpha; };
  const Campo sonido = [](auto& c) { return c.Volumen.Sonido; };
  const Campo musica = [](auto& c) { return c.Volumen.Musica; };
  const Campo intervalo = [](auto& c) { return c.General.Intervalo; };
  const Campo puerto = [](auto& c) { return c.Conexiones.Puerto; };
  const Campo vidas = [](auto& c) { return c.Trucos.NumVidas; };
  // Puerto keeps its low 16 bits: 70000 becomes 70000 - 65536 = 4464, and -1 becomes 65535.
  // NumVidas stays within 1..249.
  const Caso casos[] = {
      {"Pantalla", "Zoom", "7", zoom, 2},
      {"Pantalla", "Zoom", "-3", zoom, 0},
      {"Pantalla", "Zoom", "1", zoom, 1},
      {"Pantalla", "Zoom", "dos", zoom, 0},  // not a number: the default
      {"Pantalla", "CanalAlpha", "5", canal, 1},
      {"Pantalla", "CanalAlpha", "-1", canal, 0},
      {"Volumen", "Sonido", "150", sonido, 100},
      {"Volumen", "Sonido", "-5", sonido, 0},
      {"Volumen", "Sonido", "0x40", sonido, 64},
      {"Volumen", "Musica", "101", musica, 100},
      {"Volumen", "Musica", "0", musica, 0},
      {"Configuracion", "Intervalo", "80", intervalo, 50},
      {"Configuracion", "Intervalo", "-5", intervalo, 0},
      {"Configuracion", "Intervalo", "50", intervalo, 50},
      {"Configuracion", "Intervalo", "", intervalo, 15},
      {"Conexiones", "Puerto", "70000", puerto, 70000 - 65536},  // keeps its low 16 bits
      {"Conexiones", "Puerto", "-1", puerto, 65535},
      // Life travels in one byte of the session's messages.
      {"Trucos", "NumVidas", "500", vidas, 249},
      {"Trucos", "NumVidas", "249", vidas, 249},
      {"Trucos", "NumVidas", "0", vidas, 1},
  };
  for (const auto& c : casos) {
    // A fresh folder per case keeps one case's file from leaking into the next.
    test::TempFolder carpeta;
    const std::string ruta = carpeta.Write(
        kMainIniName, "[" + std::string(c.seccion) + "]\r\n" + c.clave + "=" + c.texto + "\r\n");
    const IniFile ini(ruta);
    Configuracion config;
    config.Leer(ini, true);
    EXPECT_EQ(c.campo(config), c.esperado) << c.seccion << "/" << c.clave << "=" << c.texto;
  }
}

// An unset Panoramico follows whether the display offers the mode. Panoramico=1 still gives off
// when the mode is missing, and Panoramico=0 stays off even when it is offered.
TEST(Configuracion, WideModeOnlyWhenTheDisplayOffersIt) {
  struct Caso {
    const char* contenido;
    bool hayModo;
    bool esperado;
  };
  const Caso casos[] = {
      {"", true, true},
      {"", false, false},
      {"[Pantalla]\r\nPanoramico=1\r\n", false, false},
      {"[Pantalla]\r\nPanoramico=1\r\n", true, true},
      {"[Pantalla]\r\nPanoramico=0\r\n", true, false},
  };
  for (const auto& c : casos) {
    test::TempFolder carpeta;
    IniFile ini(carpeta.Write(kMainIniName, c.contenido));
    Configuracion config;
    config.Leer(ini, c.hayModo);
    EXPECT_EQ(config.Pantalla.Panoramico, c.esperado) << c.contenido << c.hayModo;
    // The exit write records the mode that actually ran.
    config.Write(ini);
    EXPECT_EQ(ini.ReadString("Pantalla", "Panoramico", "?"), c.esperado ? "1" : "0");
  }
}

// With no file and the wide mode off, Write produces exactly these sections and keys. Nothing
// comes from Trucos, Fonts or Perfil, and only Puerto and ASincrono come from Conexiones.
TEST(Configuracion, ExitWritesOnlyItsKeys) {
  test::TempFolder carpeta;
  IniFile ini(carpeta / kMainIniName);
  Configuracion config;
  config.Leer(ini, false);
  config.Write(ini);

  std::map<std::string, std::vector<std::string>> escrito;
  for (const auto& seccion : ini.ReadSections()) escrito[seccion] = ini.ReadSection(seccion);
  const std::vector<std::string> atajos(kHotkeyNames.begin(), kHotkeyNames.end());
  const std::map<std::string, std::vector<std::string>> esperado = {
      {"Pantalla",
       {"PantallaCompleta", "VerFrames", "VerMarcadores", "Transparencias", "VTransparentes",
        "CanalAlpha", "Panoramico", "Zoom", "AceleracionHardware", "do3D", "doSelectDriver",
        "doAllowReboot", "doWaitVBlank", "doAllowPalette256", "doRetainedMode", "doZBuffer"}},
      {"Volumen", {"MusicaOn", "SonidosOn", "Sonido", "Musica"}},
      {"Teclas", atajos},
      {"Joystick", atajos},
      {"Conexiones", {"Puerto", "ASincrono"}},
      {"Configuracion", {"Prioridad", "Skin", "TipoColision", "Idioma"}},
      {"Version", {"Version", "SubVersion"}},
  };
  EXPECT_EQ(escrito, esperado);
  // The version written is 0.14 with subversion A, whatever the file held before.
  EXPECT_EQ(ini.ReadString("Version", "Version", ""), "0.14");
  EXPECT_EQ(ini.ReadString("Version", "SubVersion", ""), "A");
  // The default language name starts with a capital letter but is written lower-cased.
  EXPECT_EQ(ini.ReadString("Configuracion", "Idioma", ""), "espa\xF1ol");
}

// The file mixes a lower-case section and an upper-case key, has an older version and holds a
// section Configuracion does not know. All of this must come through Leer and Guardar without
// loss.
TEST(Configuracion, RoundTripKeepsWhatIsNotWrittenAtExit) {
  test::TempFolder carpeta;
  const std::string ruta = carpeta.Write(
      kMainIniName,
      "[pantalla]\r\nZOOM=1\r\nVerFrames=1\r\n"
      "[Conexiones]\r\nTiempoTramas=40\r\nURL=http://example.test/vespermoor/online/\r\n"
      "IP=10.0.0.7\r\nPuerto=7000\r\nUltimaConexion=46000\r\n"
      "[Configuracion]\r\nIntervalo=30\r\nIdioma=Ingl\xC9S\r\nUltMsg=hola\r\n"
      "[Trucos]\r\nInvulnerable=1\r\n"
      "[Fonts]\r\nAlfabetoLetras=   ABC  \r\n"
      "[Perfil]\r\nNombre=Ana\r\n"
      "[Version]\r\nVersion=0.12\r\n"
      "[Otra]\r\nClave=valor\r\n");
  std::string original;
  {
    IniFile ini(ruta);
    original = ini.Texto();
    Configuracion config;
    config.Leer(ini, true);
    EXPECT_EQ(config.Pantalla.Zoom, 1);
    EXPECT_TRUE(config.Pantalla.VerFrames);
    EXPECT_EQ(config.Conexiones.TiempoTramas, 40);
    EXPECT_EQ(config.Conexiones.URL, "http://example.test/vespermoor/online/");
    EXPECT_EQ(config.Conexiones.UltimaConexion, 46000);
    // The surrounding blanks of the alphabet value are trimmed, so "   ABC  " reads as "ABC".
    EXPECT_EQ(config.Fonts.AlfabetoLetras, "ABC");
    EXPECT_TRUE(config.Trucos.Invulnerable);
    // A file from version 0.12 still counts as a first start. After Guardar, a fresh read no
    // longer does.
    EXPECT_TRUE(config.FirstStart());

    // Running values change; only the ones written at exit reach the file.
    config.Pantalla.Zoom = 2;
    config.Pantalla.PantallaCompleta = false;
    config.Volumen.Sonido = 60;
    config.Teclas[kHotkeyExit] = 81;
    config.Joystick[kHotkeyPause] = 0;
    config.Conexiones.Puerto = 7100;
    config.Conexiones.TiempoTramas = 90;
    config.Conexiones.IP = "10.0.0.8";
    config.General.Intervalo = 45;
    config.General.Skin = "Noche";
    config.Trucos.NumVidas = 99;
    // Among the values changed above, only exit keys such as Zoom, PantallaCompleta, Sonido, the
    // hotkeys, Puerto and Skin reach the file. TiempoTramas, IP, Intervalo and NumVidas do not.
    ASSERT_TRUE(config.Guardar(ini));
  }

  IniFile ini(ruta);
  const std::string texto = ini.Texto();
  // The existing [pantalla] section and ZOOM key keep their spelling, and only the value changes.
  EXPECT_NE(texto.find("[pantalla]\r\nZOOM=2\r\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("[Otra]\r\nClave=valor\r\n"), std::string::npos) << texto;
  EXPECT_EQ(ini.ReadString("Conexiones", "TiempoTramas", ""), "40");
  EXPECT_EQ(ini.ReadString("Conexiones", "IP", ""), "10.0.0.7");
  EXPECT_EQ(ini.ReadString("Configuracion", "Intervalo", ""), "30");
  EXPECT_EQ(ini.ReadString("Configuracion", "UltMsg", ""), "hola");
  // The Idioma value read from the file is written back lower-cased.
  EXPECT_EQ(ini.ReadString("Configuracion", "Idioma", ""), "ingl\xE9s");
  EXPECT_FALSE(ini.ValueExists("Trucos", "NumVidas"));
  EXPECT_EQ(ini.ReadString("Perfil", "Nombre", ""), "Ana");

  Configuracion leida;
  leida.Leer(ini, true);
  EXPECT_FALSE(leida.FirstStart());
  EXPECT_EQ(leida.Pantalla.Zoom, 2);
  EXPECT_FALSE(leida.Pantalla.PantallaCompleta);
  EXPECT_TRUE(leida.Pantalla.VerFrames);
  EXPECT_EQ(leida.Volumen.Sonido, 60);
  EXPECT_EQ(leida.Teclas[kHotkeyExit], 81);
  EXPECT_EQ(leida.Joystick[kHotkeyPause], 0);
  EXPECT_EQ(leida.Conexiones.Puerto, 7100);
  EXPECT_EQ(leida.Conexiones.TiempoTramas, 40);
  EXPECT_EQ(leida.General.Intervalo, 30);
  EXPECT_EQ(leida.General.Skin, "Noche");
  // NumVidas was never stored, so a new read gives the default 25 rather than the 99 set in
  // memory.
  EXPECT_EQ(leida.Trucos.NumVidas, 25);
  EXPECT_TRUE(leida.Trucos.Invulnerable);
}

// CreateDataFolders makes the game folder together with its missing parents, and content already
// inside stays as it was.
TEST(Configuracion, DataFoldersAreCreatedWithTheirParents) {
  test::TempFolder carpeta;
  const std::string juego = carpeta / "uno/juego";
  carpeta.Write("uno/juego/Mapas/Tutorial/Config.ini", "x");
  CreateDataFolders(juego);
  for (const char* nombre : kDataFolders) {
    EXPECT_TRUE(std::filesystem::is_directory(juego + "/" + nombre)) << nombre;
  }
  EXPECT_EQ(test::TempFolder::Read(juego + "/Mapas/Tutorial/Config.ini"), "x");
  // Running again over existing folders changes nothing.
  CreateDataFolders(juego + "/");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(juego),
                          std::filesystem::directory_iterator()),
            static_cast<long>(kDataFolders.size()));
}

}  // namespace
}  // namespace vm
