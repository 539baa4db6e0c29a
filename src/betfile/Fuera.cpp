/*
 * Turns a command-line argument, either a plain path or a file: URI, into an absolute path or an
 * error, and reads the zero-terminated path a later start sends. archivoDeArgumento spots the
 * scheme case-insensitively, desdeUri checks the host and decodes escapes, and then the path is
 * made absolute against carpeta and its length is checked.
 */
#include "betfile/Fuera.h"

#include "base/Utf8.h"
#include "betfile/Comandos.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace quelvar {

namespace {

constexpr std::string_view Esquema = "file:";

bool empiezaSinMayusculas(std::string_view s, std::string_view prefijo) {
    // The size test comes first so that std::equal never reads past the end of s.
    return s.size() >= prefijo.size() && std::equal(prefijo.begin(), prefijo.end(), s.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Gives the digit's value, or -1 for anything that is not hexadecimal.
int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

ArchivoDeFuera fallo(const errores::Error& e) {
    ArchivoDeFuera a;
    a.error = e;
    return a;
}

// A file: URI: an empty host or localhost, then an absolute path whose
// escapes are decoded. A slash or a zero byte can lie in no name.
ArchivoDeFuera desdeUri(std::string_view uri) {
    std::string_view resto = uri.substr(Esquema.size());
    if (resto.substr(0, 2) == "//") {
        resto.remove_prefix(2);
        const std::size_t barra = resto.find('/');
        const std::string_view equipo = resto.substr(0, barra);
        // Only an exact nine-character match counts, so "LOCALHOST" is accepted but "localhost.x"
        // is not.
        const bool local = equipo.empty() || (equipo.size() == 9 && empiezaSinMayusculas(equipo, "localhost"));
        if (!local) return fallo(errores::OtroEquipo);
        // With no slash after the host the path is left empty, and the next check rejects it.
        resto = barra == std::string_view::npos ? std::string_view() : resto.substr(barra);
    }
    if (resto.empty() || resto[0] != '/' || resto.find_first_of("?#") != std::string_view::npos)
        return fallo(errores::DireccionNoValida);
    std::string ruta;
    for (std::size_t i = 0; i < resto.size(); ++i) {
        if (resto[i] != '%') {
            ruta += resto[i];
            continue;
        }
        // The check needs two characters after '%': a trailing "%4" gives -1 and is rejected,
        // while "%41" decodes to 65, 'A'.
        const int alto = i + 2 < resto.size() ? hex(resto[i + 1]) : -1;
        const int bajo = alto >= 0 ? hex(resto[i + 2]) : -1;
        if (bajo < 0) return fallo(errores::DireccionNoValida);
        const char c = char(alto * 16 + bajo);
        if (c == '/') return fallo(errores::BarraEnNombre);
        if (c == '\0') return fallo(errores::NuloEnNombre);
        ruta += c;
        i += 2;
    }
    return ArchivoDeFuera(ruta);
}

} // namespace

ArchivoDeFuera archivoDeArgumento(const std::string& argumento, const std::string& carpeta) {
    ArchivoDeFuera a = empiezaSinMayusculas(argumento, Esquema) ? desdeUri(argumento) : ArchivoDeFuera(argumento);
    if (!a.valido()) return a;
    if (a.ruta.empty() || a.ruta.find('\0') != std::string::npos) return fallo(errores::DireccionNoValida);
    if (a.ruta[0] != '/') {
        if (carpeta.empty()) return fallo(errores::NoEncontrado);
        // For example, "a.qlv" with carpeta "/home/u" becomes "/home/u/a.qlv".
        a.ruta = carpeta + (carpeta.back() == '/' ? "" : "/") + a.ruta;
    }
    // The limit counts UTF-8 characters, not bytes.
    if (utf8::length(a.ruta) > ComandosArchivo::RutaMaxima) return fallo(errores::NombreLargo);
    return a;
}

namespace entrega {

// 4 × 254 + 1 = 1017 bytes, the extra byte being the terminating zero.
std::size_t bytesMaximos() { return 4 * ComandosArchivo::RutaMaxima + 1; }

Lectura leer(const std::string& llegado, std::string& ruta) {
    const std::size_t fin = llegado.find('\0');
    // With no zero yet, fewer than 1017 bytes means more may still come; 1017 or more can never
    // become a valid message.
    if (fin == std::string::npos) return llegado.size() < bytesMaximos() ? Lectura::Falta : Lectura::Invalida;
    ruta = llegado.substr(0, fin);
    return ruta.empty() || utf8::length(ruta) > ComandosArchivo::RutaMaxima ? Lectura::Invalida : Lectura::Completa;
}

} // namespace entrega

} // namespace quelvar
