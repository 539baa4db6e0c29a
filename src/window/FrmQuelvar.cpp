/*
 * Builds the main window: it wires the subsystems that run its handlers, gives each menu item its
 * caption, shortcut and starting state, and gives the timers their intervals. One static menu tree
 * drives both dispatch and enabling: menuClick asks activo, which walks the tree taking the last
 * top-level entry as the parent, before it runs the entry's action. The timer table is shared with
 * whatever drives the timers, which finds each control and tick handler by number. Form_Load
 * returns false when another instance runs, before any ticket state is set.
 */
#include "window/FrmQuelvar.h"

#include "base/Textos.h"
#include "window/FrmBorrar.h"

#include <filesystem>

namespace quelvar {

namespace {
// Intervals for the table below: the blink value for Timer1, the stars value for Timer4, and the
// sweep value for Timers 2, 3, 5 and 6.
constexpr int IntervaloParpadeo = 250;
constexpr int IntervaloBarrido = 10;
constexpr int IntervaloEstrellas = 250;

// ItemMenu's fields in order: caption, enabled, checked, shortcut, and false for not a separator.
ItemMenu itemMenu(const char* caption, const char* atajo = "", bool enabled = true, bool checked = false) {
    return ItemMenu{caption, enabled, checked, atajo, false};
}
ItemMenu separador() { return ItemMenu{"", true, false, "", true}; }
} // namespace

// Each title and item with the character of its mnemonic, none repeated
// within a menu bar or a menu.
const std::vector<FrmQuelvar::EntradaMenu>& FrmQuelvar::arbolMenu() {
    // Built on first call. Each item must follow its own title, and the first entry must be a
    // title, because activo takes an item's parent from the last principal entry before it.
    static const std::vector<EntradaMenu> arbol = {
        {Menu::mnuArchivo, &FrmQuelvar::mnuArchivo, true, 0},
        {Menu::mnuAbrir, &FrmQuelvar::mnuAbrir, false, 0, &FrmQuelvar::mnuAbrir_Click},
        {Menu::mnuGuardar, &FrmQuelvar::mnuGuardar, false, 0, &FrmQuelvar::mnuGuardar_Click},
        {Menu::mnuGuardarComo, &FrmQuelvar::mnuGuardarComo, false, 16, &FrmQuelvar::mnuGuardarComo_Click},
        {Menu::mnuCerrar, &FrmQuelvar::mnuCerrar, false, 1, &FrmQuelvar::mnuCerrar_Click},
        {Menu::sep1, &FrmQuelvar::sep1, false},
        {Menu::mnuSalir, &FrmQuelvar::mnuSalir, false, 0, &FrmQuelvar::mnuSalir_Click},
        {Menu::mnuApuesta, &FrmQuelvar::mnuApuesta, true, 1},
        {Menu::mnuApSen, &FrmQuelvar::mnuApSen, false, 9, &FrmQuelvar::mnuApSen_Click},
        {Menu::mnuApMul, &FrmQuelvar::mnuApMul, false, 8, &FrmQuelvar::mnuApMul_Click},
        {Menu::msep3, &FrmQuelvar::msep3, false},
        {Menu::mnuApAleatoria, &FrmQuelvar::mnuApAleatoria, false, 9, &FrmQuelvar::mnuApAleatoria_Click},
        {Menu::mnuApManual, &FrmQuelvar::mnuApManual, false, 10, &FrmQuelvar::mnuApManual_Click},
        {Menu::sep2, &FrmQuelvar::sep2, false},
        {Menu::mnuBorrar, &FrmQuelvar::mnuBorrar, false, 0, &FrmQuelvar::mnuBorrar_Click},
        {Menu::mnuImprimir, &FrmQuelvar::mnuImprimir, true, 0},
        {Menu::mnuImpBoleto, &FrmQuelvar::mnuImpBoleto, false, 9},
        {Menu::mnuAyuda, &FrmQuelvar::mnuAyuda, true, 2},
        {Menu::mnuAcercaDe, &FrmQuelvar::mnuAcercaDe, false, 1, &FrmQuelvar::mnuAcercaDe_Click},
    };
    return arbol;
}

// Each number from 1 to 6 appears once. The constructor gives it to the control, and readers of
// the table index timers by it.
const std::array<FrmQuelvar::EntradaTemporizador, FrmQuelvar::Temporizadores>& FrmQuelvar::temporizadores() {
    static const std::array<EntradaTemporizador, Temporizadores> tabla = {{
        {1, &FrmQuelvar::Timer1, &FrmQuelvar::Timer1_Timer, IntervaloParpadeo},
        {2, &FrmQuelvar::Timer2, &FrmQuelvar::Timer2_Timer, IntervaloBarrido},
        {3, &FrmQuelvar::Timer3, &FrmQuelvar::Timer3_Timer, IntervaloBarrido},
        {4, &FrmQuelvar::Timer4, &FrmQuelvar::Timer4_Timer, IntervaloEstrellas},
        {5, &FrmQuelvar::Timer5, &FrmQuelvar::Timer5_Timer, IntervaloBarrido},
        {6, &FrmQuelvar::Timer6, &FrmQuelvar::Timer6_Timer, IntervaloBarrido},
    }};
    return tabla;
}

// Members are built in declaration order, which matches this list, so each subsystem only receives
// ones already built. *this can serve as the controls because the ControlesQuelvar base is built
// before any member.
FrmQuelvar::FrmQuelvar(Module1& modulo, Desktop& desk, RelevoVentana& ventana, Azar& azar)
    : m(modulo), desktop(desk), ventana_(ventana), grupos_(modulo, *this, ventana), fin_(modulo, *this),
      tableros_(modulo, *this, fin_), seleccion_(modulo, *this, grupos_, desk), lector_(modulo, *this, tableros_),
      comandos_(modulo, *this, grupos_, tableros_, lector_, desk, ventana),
      modos_(modulo, *this, tableros_, grupos_, comandos_, desk),
      sorteo_(modulo, *this, tableros_, fin_, grupos_, desk, azar), barra_(*this, *this),
      frmBorrar_(modulo, *this, tableros_, fin_, ventana) {
    // Save, save as, close, delete and print ticket start disabled; single bets and random play
    // start checked.
    mnuArchivo = itemMenu(textos::Archivo);
    mnuAbrir = itemMenu(textos::AbrirApuesta, "Ctrl+A");
    mnuGuardar = itemMenu(textos::GuardarApuesta, "Ctrl+G", false);
    mnuGuardarComo = itemMenu(textos::GuardarApuestaComo, "Ctrl+C", false);
    mnuCerrar = itemMenu(textos::Cerrar, "Ctrl+E", false);
    sep1 = separador();
    mnuSalir = itemMenu(textos::Salir, "Ctrl+S");
    mnuApuesta = itemMenu(textos::ApuestasMenu);
    mnuApSen = itemMenu(textos::ApuestasSencillas, "F5", true, true);
    mnuApMul = itemMenu(textos::ApuestaMultiple, "F6");
    msep3 = separador();
    mnuApAleatoria = itemMenu(textos::ApuestaAleatoria, "", true, true);
    mnuApManual = itemMenu(textos::ApuestaManual);
    sep2 = separador();
    mnuBorrar = itemMenu(textos::BorrarApuestas, "Ctrl+X", false);
    mnuImprimir = itemMenu(textos::Imprimir);
    mnuImpBoleto = itemMenu(textos::ImprimirBoleto, "", false);
    mnuAyuda = itemMenu(textos::Ayuda);
    mnuAcercaDe = itemMenu(textos::AcercaDe);
    // Each timer starts stopped, with its interval, its number and the relay.
    for (const EntradaTemporizador& t : temporizadores())
        this->*t.control = Temporizador{t.intervalo, false, t.numero, &ventana};
}

ItemMenu& FrmQuelvar::item(Menu id) {
    for (const auto& e : arbolMenu())
        if (e.id == id) return this->*e.item;
    return mnuArchivo; // unreachable: every id is in the tree
}

bool FrmQuelvar::activo(Menu id) const {
    const EntradaMenu* padre = nullptr;
    for (const auto& e : arbolMenu()) {
        if (e.principal) padre = &e;
        if (e.id != id) continue;
        const ItemMenu& it = this->*e.item;
        if (it.separador || !it.Enabled) return false;
        // padre is never null here because the tree opens with a title. Example: mnuAbrir is
        // active only while mnuArchivo is enabled too.
        return e.principal || (this->*padre->item).Enabled;
    }
    return false;
}

void FrmQuelvar::menuClick(Menu id) {
    // A click or shortcut on a disabled item, or on one under a disabled menu, does nothing.
    if (!activo(id)) return;
    for (const auto& e : arbolMenu())
        if (e.id == id && e.accion) (this->*e.accion)();
}

bool FrmQuelvar::Form_Load() {
    const std::optional<std::string> argumento = desktop.startFile();
    if (argumento) {
        std::error_code sinCarpeta;
        // The error_code form returns an empty path instead of throwing when the working folder
        // cannot be read.
        archivoInicial_ = archivoDeArgumento(*argumento, std::filesystem::current_path(sinCarpeta).native());
    }
    if (desktop.anotherInstanceRunning()) {
        // A file to open goes to the window already open, which shows it.
        if (archivoInicial_)
            comandos_.entregar(*archivoInicial_);
        else
            desktop.messageBox(textos::OtraInstancia, MsgButtons::Ok, MsgIcon::Information, textos::Titulo);
        return false;
    }
    // Fresh ticket: bet 1 is current, nothing is modified, and there is room for numbers and
    // stars.
    m.HayLugarNumero = true;
    m.HayLugarEstrella = true;
    m.ApuestaActual = 1;
    m.Modificado = false;
    m.FaltanEstrellas = false;
    grupos_.liberarVentana();
    Caption = std::string(textos::Titulo) + textos::SufijoInicio;
    return true;
}

void FrmQuelvar::mnuBorrar_Click() {
    // Loaded before it is shown, so the dialog opens with its content already set.
    frmBorrar_.Form_Load();
    desktop.showModal(Formulario::Borrar);
}

void FrmQuelvar::mnuAcercaDe_Click() { desktop.showModal(Formulario::AcercaDe); }

} // namespace quelvar
