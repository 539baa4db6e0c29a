#pragma once

#include "base/Errores.h"

#include <string>

namespace quelvar {

// A bet file named from outside the window: by the command line, as a file
// manager gives it, or by a later start that hands it over.
struct ArchivoDeFuera {
    ArchivoDeFuera(std::string r = {}) : ruta(std::move(r)) {}
    ArchivoDeFuera(const char* r) : ruta(r) {}
    std::string ruta;            // a whole path, as the bytes the kernel takes
    errores::Error error{0, ""}; // why no file can be opened for it; code 0 when one can
    bool valido() const { return error.code == 0; }
};

// A path or a file: URI. The URI's bytes are decoded as they stand (a name
// need not be UTF-8); a relative path is put after `carpeta` without
// folding "..", so that it names the file the kernel opens.
ArchivoDeFuera archivoDeArgumento(const std::string& argumento, const std::string& carpeta);

// What a later start and the window running say to each other over the
// lock's socket: the start sends the path and a zero byte; the window
// answers whether it has room; the start, if it is still waiting, confirms,
// and only then is the file the window's to open.
namespace entrega {
constexpr char Tomado = '1';
constexpr char Rechazado = '0';
constexpr char Confirmado = '1';
// The longest message a path may make: four bytes a character at most.
std::size_t bytesMaximos();
inline std::string mensaje(const std::string& ruta) { return ruta + '\0'; }
enum class Lectura { Falta, Completa, Invalida };
// What has come so far: a whole path (put in `ruta`), more to come, or no
// path the open command takes.
Lectura leer(const std::string& llegado, std::string& ruta);
} // namespace entrega

} // namespace quelvar
