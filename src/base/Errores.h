/*
 * Names each error the program reports by its numeric code and the text shown after it in the
 * error box. Callers such as the file commands and the parsing of outside paths pass both fields
 * on together.
 */
#pragma once

namespace quelvar::errores {

// Error codes and descriptions of the error report ("Error: code description").
struct Error {
    // None of these codes is 0, which ArchivoDeFuera reads as meaning there is no error.
    int code;
    const char* description;
};

constexpr Error ArgumentoNoValido{5, "Llamada a procedimiento o argumento no válidos"};
constexpr Error Desbordamiento{6, "Desbordamiento"};
constexpr Error DemasiadoGrande{7, "El archivo es demasiado grande para ser una apuesta de Quelvar"};
constexpr Error Subindice{9, "Subíndice fuera del intervalo"};
// Code 52 is shared by four entries, so only the description tells them apart.
constexpr Error NombreLargo{52, "El nombre del archivo es demasiado largo (más de 254 caracteres)"};
constexpr Error NoEncontrado{53, "No se ha encontrado el archivo"};
// Addresses of files that file managers give.
constexpr Error BarraEnNombre{52,
                              "Nombre de archivo incorrecto: la dirección lleva una barra (%2F) dentro de un nombre"};
constexpr Error NuloEnNombre{52, "Nombre de archivo incorrecto: la dirección lleva un carácter nulo (%00)"};
constexpr Error DireccionNoValida{52, "Nombre de archivo incorrecto: la dirección no es válida"};
constexpr Error OtroEquipo{76, "No se ha encontrado la ruta de acceso: el archivo está en otro equipo"};
constexpr Error ErrorES{57, "Error de E/S en el dispositivo"};
constexpr Error DiscoLleno{61, "Disco lleno"};
constexpr Error FinDeArchivo{62, "La entrada se ha pasado del final del archivo"};
constexpr Error PermisoDenegado{70, "Permiso denegado"};
constexpr Error AccesoRuta{75, "Error de acceso a la ruta o el archivo"};

} // namespace quelvar::errores
