// Start-up, the menu tree and the control groups.

#include "TestSupport.h"

using namespace quelvar;
using namespace quelvar::test;
using Menu = FrmQuelvar::Menu;

// Qt test suite for the model alone: each slot builds its own fixture (Started, or FakeDesktop
// with Programa) and checks start-up state, the second-instance exit, the menu table, item
// usability under the window lock, focus requests and timer starts.
class TestInicio : public QObject {
    Q_OBJECT
private slots:
    // A fresh Started fixture is the normal start-up; everything below is the state a new,
    // unmodified ticket must have before any input.
    void startUp() {
        Started s;
        QCOMPARE(q(s.f.Caption), QStringLiteral("Quelvar - ''Nueva apuesta''"));
        QVERIFY(s.desk.boxes.empty());
        QVERIFY(s.m.HayLugarNumero && s.m.HayLugarEstrella);
        QCOMPARE(s.m.ApuestaActual, 1);
        QVERIFY(!s.m.Modificado);
        QVERIFY(s.released());
        QCOMPARE(q(s.f.cmdApuesta.Caption), QStringLiteral("APUESTAS SENCILLAS"));
        // Each board has NumerosPorTablero cells but a bet holds only NumerosPorApuesta values, so
        // cell k wraps onto a model slot; with a bet of 5, cell 7 checks slot (6 % 5) + 1 = 2.
        for (int b = 1; b <= Apuestas; ++b) {
            for (int k = 1; k <= NumerosPorTablero; ++k) {
                QCOMPARE(s.f.tablero[b].lblNral[k].BackColor, 0xFFFFFFu);
                QCOMPARE(s.f.tablero[b].lblNral[k].ForeColor, 0xFF8080u);
                QVERIFY(s.m.Numeros[b][(k - 1) % NumerosPorApuesta + 1].isFree());
            }
        }
        // Each timer entry names its control through a pointer to member of the form; none runs at
        // start, and timers 1 and 4 tick every 250 while the rest tick every 10.
        for (const auto& t : FrmQuelvar::temporizadores()) {
            QVERIFY(!(s.f.*t.control).Enabled);
            QCOMPARE((s.f.*t.control).Interval, (t.numero == 1 || t.numero == 4) ? 250 : 10);
        }
    }

    // A second start ends at once: with a file that the running instance
    // takes, silently; with one it did not take, saying so with its path;
    // with an address that names no file here, saying why; otherwise with
    // the message.
    void secondInstance_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("title");
        const QString jueves = QStringLiteral("/home/ana/jueves.qlv");
        // With no argument nothing is handed over, so the answer column is unused here.
        QTest::newRow("no file") << QString() << 0 << "Ya se esta ejecutando una instancia de Quelvar"
                                 << "Quelvar";
        QTest::newRow("a file, taken") << jueves << int(Entrega::Tomada) << QString() << QString();
        QTest::newRow("a file, refused") << jueves << int(Entrega::Rechazada)
                                         << "Quelvar ya se está ejecutando y no ha aceptado el archivo\n\n" + jueves
                                         << "Quelvar";
        QTest::newRow("a file, no answer")
            << jueves << int(Entrega::SinRespuesta)
            << "Quelvar ya se está ejecutando, pero no responde: no se ha abierto el archivo\n\n" + jueves << "Quelvar";
        // A file URL naming a host does not start with '/', so no hand-over is counted for it; the
        // message carries the opening handler's name as its title instead.
        QTest::newRow("another machine's file")
            << "file://otro" + jueves << int(Entrega::Tomada)
            << "Error: 76 No se ha encontrado la ruta de acceso: el archivo está en otro equipo"
            << "mnuAbrir_Click";
    }
    // The desktop is set up before Programa is built, because Form_Load reads it to find the other
    // instance.
    void secondInstance() {
        QFETCH(QString, argument);
        QFETCH(int, answer);
        QFETCH(QString, said);
        QFETCH(QString, title);
        FakeDesktop desk;
        desk.otherInstance = true;
        if (!argument.isEmpty()) desk.startedWith = argument.toStdString();
        desk.handOverAnswer = Entrega(answer);
        // An Ok is queued only when a box is expected, so the single message box finds its answer.
        if (!said.isEmpty()) desk.answer(MsgAnswer::Ok);
        Programa prog(desk);
        // Form_Load returning false means start-up stopped at the instance check.
        QVERIFY(!prog.frmQuelvar.Form_Load());
        // Only a local absolute path reaches the running instance, and exactly once.
        QCOMPARE(desk.handedOver.size(), std::size_t(argument.startsWith('/') ? 1 : 0));
        QCOMPARE(desk.boxes.size(), std::size_t(said.isEmpty() ? 0 : 1));
        if (!said.isEmpty()) {
            QCOMPARE(q(desk.boxes[0].text), said);
            QCOMPARE(q(desk.boxes[0].title), title);
        }
        // Nothing else of the start-up ran.
        QCOMPARE(q(prog.frmQuelvar.Caption), QStringLiteral("Quelvar"));
        // A normal start sets the current bet to 1, so 0 proves the rest of the initialisation
        // never ran.
        QCOMPARE(prog.modulo.ApuestaActual, 0);
    }

    void menuTree_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("shortcut");
        // The row name doubles as the test tag; the enum is carried as int because the data
        // columns hold plain types.
        auto row = [](Menu id, const char* name, const char* caption, bool en, bool ch, const char* sc) {
            QTest::newRow(name) << int(id) << QString::fromUtf8(caption) << en << ch << QString::fromUtf8(sc);
        };
        row(Menu::mnuArchivo, "mnuArchivo", "Archivo", true, false, "");
        row(Menu::mnuAbrir, "mnuAbrir", "Abrir apuesta", true, false, "Ctrl+A");
        row(Menu::mnuGuardar, "mnuGuardar", "Guardar apuesta", false, false, "Ctrl+G");
        row(Menu::mnuGuardarComo, "mnuGuardarComo", "Guardar apuesta como", false, false, "Ctrl+C");
        row(Menu::mnuCerrar, "mnuCerrar", "Cerrar", false, false, "Ctrl+E");
        row(Menu::sep1, "sep1", "", true, false, "");
        row(Menu::mnuSalir, "mnuSalir", "Salir", true, false, "Ctrl+S");
        row(Menu::mnuApuesta, "mnuApuesta", "Apuestas", true, false, "");
        row(Menu::mnuApSen, "mnuApSen", "Apuestas sencillas", true, true, "F5");
        row(Menu::mnuApMul, "mnuApMul", "Apuesta múltiple", true, false, "F6");
        row(Menu::msep3, "msep3", "", true, false, "");
        row(Menu::mnuApAleatoria, "mnuApAleatoria", "Apuesta aleatoria", true, true, "");
        row(Menu::mnuApManual, "mnuApManual", "Apuesta manual", true, false, "");
        row(Menu::sep2, "sep2", "", true, false, "");
        row(Menu::mnuBorrar, "mnuBorrar", "Borrar apuestas", false, false, "Ctrl+X");
        row(Menu::mnuImprimir, "mnuImprimir", "Imprimir", true, false, "");
        row(Menu::mnuImpBoleto, "mnuImpBoleto", "Imprimir boleto", false, false, "");
        row(Menu::mnuAyuda, "mnuAyuda", "Ayuda", true, false, "");
        row(Menu::mnuAcercaDe, "mnuAcercaDe", "Acerca de...", true, false, "");
    }
    void menuTree() {
        QFETCH(int, id);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        QFETCH(bool, checked);
        QFETCH(QString, shortcut);
        Started s;
        const ItemMenu& it = s.f.item(Menu(id));
        QCOMPARE(q(it.Caption), caption);
        QCOMPARE(it.Enabled, enabled);
        QCOMPARE(it.Checked, checked);
        QCOMPARE(q(it.Shortcut), shortcut);
        // An empty caption marks a separator, and no other item has one.
        QCOMPARE(it.separador, caption.isEmpty());
        // The tree lists the item exactly once, in the order of the table.
        const auto& tree = FrmQuelvar::arbolMenu();
        // The table has 19 entries, one per data row, and indexing it by id gives back that id, so
        // each enum value is its item's position in the table.
        QCOMPARE(int(tree.size()), 19);
        QCOMPARE(int(tree[std::size_t(id)].id), id);
    }

    void itemsActOnlyWhenUsable() {
        Started s;
        QVERIFY(s.f.activo(Menu::mnuAbrir));
        QVERIFY(!s.f.activo(Menu::mnuGuardar));
        QVERIFY(!s.f.activo(Menu::mnuImpBoleto));
        QVERIFY(!s.f.activo(Menu::sep1));
        // Manual mode lets a cell click change the bet directly, which is what enables the save
        // and delete items.
        s.manual();
        s.f.lblNral_Click(1); // a change marks the ticket
        QVERIFY(s.m.Modificado);
        for (Menu id : {Menu::mnuGuardar, Menu::mnuGuardarComo, Menu::mnuCerrar, Menu::mnuBorrar})
            QVERIFY(s.f.activo(id));
        // The window lock kills every item through its top-level menu.
        s.lock();
        QVERIFY(s.lockedAsBefore());
        for (const auto& e : FrmQuelvar::arbolMenu())
            QVERIFY(!s.f.activo(e.id));
        QVERIFY(s.f.mnuGuardar.Enabled); // the item keeps its own state
        s.f.Form_Load();                 // the window release, and nothing of the button
        QVERIFY(s.f.BarraActiva);
        QVERIFY(!s.f.cmdApuesta.Enabled); // the release leaves the button to its caller
        QVERIFY(s.f.activo(Menu::mnuGuardar));
    }

    void focusOnlyOnAnEnabledButton() {
        Started s;
        // The multiple-bet command asks for the focus whatever the button's
        // state; only an enabled button can take it.
        const int before = s.focusRequests();
        s.f.cmdApuesta.Enabled = false;
        s.f.mnuApMul_Click();
        QCOMPARE(s.focusRequests(), before);
        // A second fixture keeps the disabled-button attempt from affecting this one; both start
        // from the same request count, so before serves for either.
        Started t;
        t.f.cmdApuesta.Enabled = true;
        t.f.mnuApMul_Click();
        QCOMPARE(t.focusRequests(), before + 1);
    }

    void timersCountTheirStarts() {
        Grabadora window;
        // A timer with interval 10, starting disabled, numbered 4, reporting its starts to the
        // recorder window.
        Temporizador t{10, false, 4, &window};
        t.habilitar(true);
        t.habilitar(true); // already running: no new interval
        // Enabling a running timer does not restart it, so two enables record only one start.
        QCOMPARE(window.arranques(4), 1);
        t.habilitar(false);
        // A disable followed by an enable counts as a new start, bringing the count for timer 4 to
        // 2.
        t.habilitar(true);
        QCOMPARE(window.arranques(4), 2);
    }
};

// No QApplication is built, since these slots touch only the model and the fake desktop, never a
// widget.
QTEST_APPLESS_MAIN(TestInicio)
#include "test_inicio.moc"
