// The built-in Spanish texts and the design captions of the translated windows, byte for byte as
// the game shows them when no language file says otherwise (Western code page bytes).
#include <algorithm>

#include "game/Language.h"

namespace vm {
namespace {

// Stored form: "|" for a line break, "@" at the end.
const BuiltinText kTextos[] = {
    {"b1", "aceptar@"},
    {"b2", "cancelar@"},
    {"b3", "si@"},
    {"b4", "no@"},
    {"b5", "reintentar@"},
    {"b6", "salir@"},
    {"b7", "ayuda@"},
    {"b8", "privado@"},
    {"b9", "reiniciar@"},
    {"b10", "chat@"},
    {"b11", "jugar@"},
    {"b12", "fase@"},
    {"m1", "no se encuentra el fichero @"},
    {"m2", "debe especificar el nombre de usuario.@"},
    {"m3",
     "debe especificar la contrase\xF1"
     "a anterior.@"},
    {"m4",
     "debe especificar la nueva contrase\xF1"
     "a.@"},
    {"m5",
     "las contrase\xF1"
     "as no coinciden.@"},
    {"m6", "es preciso indicar el nombre del jugador.@"},
    {"m7", "cargando lenguaje...@"},
    {"m8", "error al eliminar los eventos de creaci\xF3n de enemigos de la fase.@"},
    {"m9", "error al eliminar los eventos de la fase.@"},
    {"m10", "error al cargar los eventos de la fase.@"},
    {"m11", "error al ordenar los eventos de los enemigos de la fase.@"},
    {"m12", "error al ordenar los eventos de la fase.@"},
    {"m13",
     "esta fase est\xE1 hecha con una versi\xF3n anterior no compatible.|descarga la nueva "
     "versi\xF3n de esta fase.@"},
    {"m14",
     "esta fase est\xE1 hecha con una versi\xF3n m\xE1s nueva.|descarga la nueva versi\xF3n del "
     "juego.@"},
    {"m15", "esta fase est\xE1 manipulada.@"},
    {"m16", "error al leer el fichero de configuraci\xF3n de la fase.@"},
    {"m17", "error al cargar los enemigos de la fase.@"},
    {"m18", "error al cargar la m\xFAsica:@"},
    {"m19",
     "error al cargar los gr\xE1"
     "ficos de la fase.@"},
    {"m20", "error al cargar los fondos de la fase.@"},
    {"m21", "error al abrir el fichero de la fase.@"},
    {"m22", "error al cargar el decorado de la fase.@"},
    {"m23", "error al ordenar los objetos de la fase.@"},
    {"m24", "\xBF desea salir del juego ?@"},
    {"m25", "error al entrar un jugador.@"},
    {"m26a", "la version del juego no coincide.|el servidor tiene la version @"},
    {"m26b", " y esta version es la @"},
    {"m27",
     "hay jugadores que no tiene esta fase y no pueden jugar ella.|\xBF jugar de todas formas "
     "dejando algunos jugadores fuera ?@"},
    {"m28",
     "todav\xED"
     "a hay jugadores pas\xE1ndose la fase.|\xBF desea cerrar la sesi\xF3n ?@"},
    {"m29", "la fase seleccionada ya la ha superado.@"},
    {"m30", "a\xFAn no tiene suficiente nivel para elegir esta fase.@"},
    {"m31",
     "todav\xED"
     "a hay jugadores pas\xE1ndose la fase.|\xBF desea cambiar la fase a todos los jugadores ?@"},
    {"m32", "error al cargar la fase.@"},
    {"m33", "es preciso indicar una direccion IP a la que unirse.@"},
    {"m34", "error al crear la sesi\xF3n.@"},
    {"m35", "no se puede conectar a la partida o ya no existe.@"},
    {"m36", "\xBF quiere abandonar la partida ?@"},
    {"m37", "no hay ning\xFAn jugador con el nombre @"},
    {"m38",
     "el servidor de las partidas no responde. intentelo mas tarde.||la partida se ha creado pero "
     "no esta visible en internet.|indique su direccion IP a los jugadores.@"},
    {"m39", "no se puede publicar la partida en internet.@"},
    {"m40", "desactivado el chat.@"},
    {"m41", "activado el chat.@"},
    {"m42a", "el jugador @"},
    {"m42b", " se ha unido a la sesi\xF3n.@"},
    {"m42c", " ha dejado la sesi\xF3n.@"},
    {"m42e", " no tiene la fase@"},
    {"m42f", " tiene la fase@"},
    {"m42g", "manipulada.@"},
    {"m42h", " ha caido de la partida.@"},
    {"m42i", " ha sido desconectado por problemas.@"},
    {"m42j", " ha sido expulsado la partida@"},
    {"m42k", " ha muerto.@"},
    {"m42l", "el equipo @"},
    {"m43", "la sesi\xF3n se ha cerrado.@"},
    {"m44", "la sesi\xF3n se ha perdido.@"},
    {"m45", "DESCONOCIDO@"},
    {"m46", "todos han acabado, resumen de partida.@"},
    {"m48", "seleccione una fase primero.@"},
    {"m49", "la fase seleccionada ya la han superado.@"},
    {"m50", "a\xFAn no tienen suficiente nivel para elegir esta fase.@"},
    {"m51", "ya ha acabado su partida en esta fase.|espere que acaben el resto de jugadores.@"},
    {"m52", "no tiene la fase que ha seleccionado el servidor.@"},
    {"m53", "espera a que el servidor inicie la partida.@"},
    {"m54", "cargando la fase @"},
    {"m55", "capturando pantalla...@"},
    {"m56", "creando la  sesi\xF3n...@"},
    {"m57", "uniendonos a la sesi\xF3n...@"},
    {"m58", "esperando respuesta de los jugadores que est\xE1n en la partida...@"},
    {"m59", "cerrando...@"},
    {"m60", "borrando la partida de internet...@"},
    {"m61", "publicando la partida en internet...@"},
    {"m62", "preparando la descarga...@"},
    {"m63", "OFFLINE@"},
    {"m64", "UNIRSE ONLINE@"},
    {"m65", "CREAR ONLINE@"},
    {"m66", "RECORDS@"},
    {"m67", "OPCIONES@"},
    {"m68", "SALIR@"},
    {"m69", "el nombre del jugador no puede contener espacios.@"},
    {"m70",
     "la contrase\xF1"
     "a no puede contener espacios.@"},
    {"m71", "buscando partidas en internet...@"},
    {"m72", "no se puede acceder al servidor de las partidas.@"},
    {"m73", "no hay partidas creadas.@"},
    {"m74", "una de las partidas encontradas es erronea.@"},
    {"m75",
     "cambiando la contrase\xF1"
     "a...@"},
    {"m76", "no se puede acceder al servidor, int\xE9ntelo m\xE1s tarde.@"},
    {"m77",
     "error al cambiar la contrase\xF1"
     "a.@"},
    {"m78",
     "la contrase\xF1"
     "a se ha cambiado correctamente.@"},
    {"m79",
     "el nombre de usuario o contrase\xF1"
     "a no es v\xE1lido.@"},
    {"m80", "debe especificar todos los datos.@"},
    {"m81", "error desconocido.@"},
    {"m82",
     "comunicaci\xF3n con la web deshabilitada temporalmente.|se puede seguir jugando online "
     "especificando la IP del servidor.@"},
    {"m83", "la versi\xF3n del juego es antigua.|\xBF descargar la versi\xF3n nueva ?.@"},
    {"m84", "no existe el nombre de usuario especificado.|\xBF desea registrarse ahora ?@"},
    {"m85",
     "la contrase\xF1"
     "a del jugador no es correcta@"},
    {"m86", "error al subir la puntuaci\xF3n a la web@"},
    {"m87", "la puntuaci\xF3n se ha manipulado@"},
    {"m88", "la fase se ha manipulado@"},
    {"m89", "no existe la fase en la web@"},
    {"m90", "la versi\xF3n de la fase es antigua|\xBF descargar la nueva versi\xF3n de la fase ?@"},
    {"m91", "MISI\xD3N COMPLETADA@"},
    {"m92", "MISI\xD3N FALLADA@"},
    {"m93", "MISI\xD3N ABORTADA@"},
    {"m94", "\xBF quiere salir o reiniciar la partida ?@"},
    {"m95", "reiniciando la partida...@"},
    {"m96", "la puntuaci\xF3n no se ha subido a la web por usar cheats@"},
    {"m97", "para seleccionar un jugador pulse las teclas de funcion de F1 a F8@"},
    {"m98", "NIVEL@"},
    {"m99", "error al inicializar el sonido @"},
    {"m100", "error al cargar el sonido: @"},
    {"m101",
     "error al cargar el gr\xE1"
     "fico: @"},
    {"m102", "la partida ha sido cerrada por el servidor@"},
    {"m103", "comprobando si la partida es accesible desde internet.@"},
    {"m104",
     "la partida no es accesible desde Internet.|revise que tenga el puerto %d TCP del router "
     "abierto|y cree una excepci\xF3n en el cortafuegos para el juego.@"},
    {"m105",
     "est\xE1 intentando entrar un jugador con el nombre %d | pero ese nombre ya existe en la "
     "partida.@"},
    {"m106", "en la partida ya hay un jugador con el nombre %d.@"},
    {"m107", "no quedan perfiles libres|creelos en la pantalla de opciones.@"},
    {"m108", "el mapa cargado no es de este juego.@"},
    {"m109", "pulse ESC para cambiar de mapa.@"},
    {"m110", "intenta entrar el jugador %d con el mismo personaje@"},
};

// Each entry gives the window's section, a key, the name of the control inside that window, and
// the caption it shows when no language file says otherwise. Unlike the texts above, captions
// carry no "@" ending and no "|" breaks. Keys restart in every window: b1 and l1 appear in several
// sections, and sb_Cancelar names a control in three windows. So a key means something only
// together with its section, which is what TitlesOfWindow filters on. A caption is split wherever
// a hex escape is followed by a letter that is a hex digit, as in "contrase\xF1" "a". Without the
// split, C++ would read the letter into the escape and produce a different byte.
const WindowTitle kTitulos[] = {
    {"Opciones", "l1", "l_Online", "informaci\xF3n online"},
    {"Opciones", "l3", "l_Usuario", "usuario"},
    {"Opciones", "l4", "l_Contrasenya",
     "contrase\xF1"
     "a"},
    {"Opciones", "l5", "l_Recordar",
     "recordar contrase\xF1"
     "a"},
    {"Opciones", "l6", "l_Nueva", "nueva cont."},
    {"Opciones", "l7", "l_Confirmar", "confirmar"},
    {"Opciones", "l8", "l_Opciones", "opciones"},
    {"Opciones", "l9", "l_Subir", "subir records de offline"},
    {"Opciones", "l10", "l_Pais", "pais"},
    {"Opciones", "l11", "l_Lenguaje", "lenguaje"},
    {"Opciones", "l12", "l_Controles", "controles"},
    {"Opciones", "l13", "l_Joystick", "joystick id"},
    {"Opciones", "l14", "l_Arriba", "arriba"},
    {"Opciones", "l15", "l_Abajo", "abajo"},
    {"Opciones", "l16", "l_Izquierda", "izquierda"},
    {"Opciones", "l17", "l_Derecha", "derecha"},
    {"Opciones", "l18", "l_Arma", "arma"},
    {"Opciones", "l19", "l_Salto", "salto"},
    {"Opciones", "l20", "l_SubArma", "subarma"},
    {"Opciones", "l21", "l_Musica", "musica"},
    {"Opciones", "l22", "l_Sonidos", "volumen sonidos"},
    {"Opciones", "l23", "l_Invertir", "invertir direc."},
    {"Opciones", "l24", "l_Puerto", "puerto TCP"},
    {"Opciones", "l25", "l_do3d", "aceleraci\xF3n hardware"},
    {"Opciones", "l26", "l_Alpha", "efectos de luces"},
    {"Opciones", "l27", "l_Transparencias", "objetos  transparentes"},
    {"Opciones", "l28", "l_Prioridad", "alta prioridad"},
    {"Opciones", "l29", "l_VTransparentes", "ventanas transparentes"},
    {"Opciones", "l30", "l_Panoramico", "panor\xE1mico 16:9"},
    {"Opciones", "l31", "l_Teclado", "teclado"},
    {"Opciones", "b1", "sb_Guardar", "guardar"},
    {"Opciones", "b2", "sb_Cancelar", "cancelar"},
    {"Opciones", "b3", "sb_Cambiar",
     "cambiar contrase\xF1"
     "a"},
    {"Opciones", "b4", "sb_Registrarse", "click aqu\xED para registrarse"},
    // Not in older language files: they keep the Spanish caption.
    {"Opciones", "b5", "sb_Nuevo", "nuevo"},
    {"Conectarse", "l1", "l_titulo", "informaci\xF3n online"},
    {"Conectarse", "l2", "l_nombre", "usuario"},
    {"Conectarse", "l3", "l_clave",
     "contrase\xF1"
     "a"},
    {"Conectarse", "l4", "l_recordar",
     "recordar contrase\xF1"
     "a"},
    {"Conectarse", "l5", "l_registrarse", "click aqu\xED para registrarse"},
    {"Conectarse", "b1", "sb_Conectar", "conectarse"},
    {"Conectarse", "b2", "sb_Cancelar", "cancelar"},
    {"PartidasOnline", "l1", "l_tfase", "fase"},
    {"PartidasOnline", "l2", "l_tnivel", "nivel"},
    {"PartidasOnline", "l3", "l_tservidor", "servidor"},
    {"PartidasOnline", "l4", "l_tsesion", "sesi\xF3n"},
    {"PartidasOnline", "l5", "l_tjugadores", "jugadores"},
    {"PartidasOnline", "l6", "l_Directo", "conexi\xF3n directa:"},
    {"PartidasOnline", "l7", "l_Ip", "IP"},
    {"PartidasOnline", "l8", "l_Puerto", "Puerto"},
    {"PartidasOnline", "b1", "sb_Unirse", "unirse"},
    {"PartidasOnline", "b2", "sb_Buscar", "buscar"},
    {"PartidasOnline", "b3", "sb_Cancelar", "cancelar"},
    {"ElegirMapa", "l1", "l_titulo", "seleccionar fase"},
    {"ElegirMapa", "l2", "l_LNombre", "nombre:"},
    {"ElegirMapa", "l3", "l_LAutor", "autor:"},
    {"ElegirMapa", "l4", "l_LObservaciones", "observaciones:"},
    {"ElegirMapa", "l5", "l_LNivel", "nivel:"},
    {"ElegirMapa", "l6", "l_LVersion", "version:"},
    {"ElegirMapa", "l7", "l_LFecha", "actualizado:"},
    {"ElegirMapa", "b1", "sb_Salir", "salir"},
    {"ElegirMapa", "b2", "sb_CambiarMapa", "cargar mapa"},
    {"ElegirMapa", "b3", "sb_Continuar", "continuar"},
};

}  // namespace

// The span views the static array directly, in table order, and nothing is copied. The array has
// static storage duration, so the span stays valid for the whole program.
std::span<const BuiltinText> BuiltinTexts() { return kTextos; }

// As with the texts: a view over the static table, valid for the program's lifetime.
std::span<const WindowTitle> WindowTitles() { return kTitulos; }

// Returns copies of every entry whose section equals `seccion` byte for byte, case included,
// keeping the table order. A section that is not in the table gives an empty vector. For example,
// "Conectarse" yields 7 entries (l1 to l5, then b1 and b2) and "ElegirMapa" yields 10.
std::vector<WindowTitle> TitlesOfWindow(std::string_view seccion) {
  std::vector<WindowTitle> titulos;
  // The whole table is scanned, so the result does not depend on one window's entries being next
  // to each other.
  std::copy_if(std::begin(kTitulos), std::end(kTitulos), std::back_inserter(titulos),
               [&](const WindowTitle& t) { return seccion == t.Seccion; });
  return titulos;
}

}  // namespace vm
