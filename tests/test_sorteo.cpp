// The random draw in virtual time: the sweep, the number and star draws, the
// lock and its releases, simple and multiple bets.

#include "TestSupport.h"
#include "VirtualClock.h"

#include <QRegularExpression>

#include <set>

using namespace quelvar;
using namespace quelvar::test;
using Menu = FrmQuelvar::Menu;

namespace {

int count(const FrmQuelvar& f, int board, bool (Celda::*look)() const, bool stars = false) {
    int n = 0;
    if (stars) {
        for (int k = 1; k <= EstrellasPorTablero; ++k)
            n += (f.tablero[board].lblEstrella[k].*look)();
    } else {
        for (int k = 1; k <= NumerosPorTablero; ++k)
            n += (f.tablero[board].lblNral[k].*look)();
    }
    return n;
}

// Every number in the row is in range, distinct, and shown selected.
void verifyNumbers(const FrmQuelvar& f, const Slot* row, int n, int board) {
    // The row is read from index 1 to n. A repeated value fails the `insert(...).second` check,
    // because the set keeps only the first copy.
    std::set<int> seen;
    for (int s = 1; s <= n; ++s) {
        QVERIFY(!row[s].isFree());
        const int v = std::stoi(row[s].str());
        QVERIFY(v >= 1 && v <= NumerosPorTablero);
        QVERIFY(seen.insert(v).second);
        QVERIFY(f.tablero[board].lblNral[v].seleccionada());
    }
    // Comparing the selected total with n means that no cell outside the row is left selected, and
    // the next check means no sweep light survives the draw.
    QCOMPARE(count(f, board, &Celda::seleccionada), n);
    QCOMPARE(count(f, board, &Celda::iluminada), 0);
}

// Bet `bet` must hold two filled, different stars in the range 1..EstrellasPorTablero, each
// selected on board `board`, and no other star cell may be selected.
void verifyStars(const FrmQuelvar& f, const Module1& m, int board, int bet) {
    QVERIFY(!m.Estrellas[bet][1].isFree() && !m.Estrellas[bet][2].isFree());
    QVERIFY(!(m.Estrellas[bet][1] == m.Estrellas[bet][2]));
    for (int s = 1; s <= 2; ++s) {
        const int v = std::stoi(m.Estrellas[bet][s].str());
        QVERIFY(v >= 1 && v <= EstrellasPorTablero);
        QVERIFY(f.tablero[board].lblEstrella[v].seleccionada());
    }
    QCOMPARE(count(f, board, &Celda::seleccionada, true), 2);
}

// Timer1 is left out on purpose, because it also runs without any draw (see the size prompt test).
// The tests that need it check it on its own.
bool timersIdle(const FrmQuelvar& f) {
    return !f.Timer2.Enabled && !f.Timer3.Enabled && !f.Timer4.Enabled && !f.Timer5.Enabled && !f.Timer6.Enabled;
}

} // namespace

class TestSorteo : public QObject {
    Q_OBJECT
private slots:
    // Runs the same test twice: once with the clock firing the draw tick first, and once with an
    // extra sweep tick slipped in first.
    void onePressFillsOneBet_data() {
        QTest::addColumn<bool>("sweepFirst");
        QTest::newRow("draw tick first") << false;
        QTest::newRow("extra sweep tick first") << true;
    }
    void onePressFillsOneBet() {
        QFETCH(bool, sweepFirst);
        Started s;
        VirtualClock clock(s.f);
        clock.sweepFirst = sweepFirst;
        // Records the focus requests before the press, so the test can later show that the end of
        // the draw asks for focus again.
        const int focus = s.focusRequests();
        s.f.cmdApuesta_Click();
        QVERIFY(s.lockedAsBefore());
        QVERIFY(s.m.LlenandoNumeros && s.m.LlenandoEstrellas);
        // The sweep starts on cell 1 of board 1 right at the press, before any tick.
        QVERIFY(s.f.tablero[1].lblNral[1].iluminada());
        QVERIFY(s.m.Modificado);
        int mostLit = 0;
        clock.runChecking([&] {
            mostLit = std::max(mostLit, count(s.f, 1, &Celda::iluminada));
            // Only board 1 moves.
            QCOMPARE(count(s.f, 2, &Celda::iluminada), 0);
        });
        // The extra tick leaves two cells lit until the draw clears them.
        QCOMPARE(mostLit, sweepFirst ? 2 : 1);
        // Five number draws of 510 ms each plus four star ticks of 250 ms each: 2550 + 1000 = 3550
        // ms of virtual time.
        QCOMPARE(clock.now, 5 * 510L + 4 * 250L);

        // `data()` passes the row in its 1-based form, so slot k of bet 1 is `row[k]`.
        verifyNumbers(s.f, s.m.Numeros[1].data(), NumerosPorApuesta, 1);
        for (int k = 1; k <= NumerosPorApuesta; ++k)
            QCOMPARE(s.m.Numeros[1][k].kind(), Slot::Kind::Number);
        verifyStars(s.f, s.m, 1, 1);
        // Only bet 1 is drawn; the first slot of bet 2 stays free.
        QVERIFY(s.m.Numeros[2][1].isFree());
        QVERIFY(s.released());
        QVERIFY(!s.m.LlenandoNumeros && !s.m.LlenandoEstrellas);
        QVERIFY(s.focusRequests() > focus);
        QVERIFY(timersIdle(s.f));
        QCOMPARE(s.m.CeldaSorteo, 0);
        QCOMPARE(s.m.PasoEstrellas, 0);
        QVERIFY(s.f.mnuGuardar.Enabled);
        QCOMPARE(q(s.f.Caption), QStringLiteral("Quelvar - ''Nueva apuesta''"));
        // No message box is shown at any point of an ordinary draw.
        QVERIFY(s.desk.boxes.empty());
        // A screen reader hears the bet drawn, in order, with the button,
        // while the bet stays as drawn.
        const QString said = q(s.f.descripcionBoton());
        const QRegularExpressionMatch heard =
            QRegularExpression("^Apuesta 1: (\\d+), (\\d+), (\\d+), (\\d+), (\\d+); estrellas (\\d) y (\\d)\\. Sortea ")
                .match(said);
        QVERIFY2(heard.hasMatch(), qPrintable(said));
        // Each of the five heard numbers must be selected on board 1 and smaller than the next
        // one, so the announcement lists the bet in ascending order.
        for (int i = 1; i <= 5; ++i)
            QVERIFY(s.f.tablero[1].lblNral[heard.captured(i).toInt()].seleccionada() &&
                    (i == 5 || heard.captured(i).toInt() < heard.captured(i + 1).toInt()));
        // Switches to manual mode and then deselects the first drawn number, which changes the
        // bet.
        s.manual();
        s.f.lblNral_Click(heard.captured(1).toInt());
        // Once the bet changes, the description loses its bet summary. What is left must equal the
        // text after the first ". " of the old description, which is the button part.
        QCOMPARE(said.section(". ", 1), q(s.f.descripcionBoton()));
    }

    // Numbers 7 and 12 are chosen by hand before the random draw. They must stay selected on every
    // tick, so the sweep passes over them without lighting or clearing them.
    void theSweepSkipsChosenCellsAndNeverDrawsThem() {
        Started s;
        s.manual();
        s.f.lblNral_Click(7);
        s.f.lblNral_Click(12);
        s.f.mnuApAleatoria_Click();
        VirtualClock clock(s.f);
        s.f.cmdApuesta_Click();
        clock.runChecking([&] {
            QVERIFY(s.f.tablero[1].lblNral[7].seleccionada());
            QVERIFY(s.f.tablero[1].lblNral[12].seleccionada());
        });
        verifyNumbers(s.f, s.m.Numeros[1].data(), NumerosPorApuesta, 1);
        // Hand-chosen numbers keep the first slots of the bet; only the remaining three are drawn.
        QCOMPARE(q(s.m.Numeros[1][1].str()), QStringLiteral("7"));
        QCOMPARE(q(s.m.Numeros[1][2].str()), QStringLiteral("12"));
    }

    // The scripted numbers are drawn out of 50: 7, 12, 7, 33, 12, 33, 7, 41, 25. Values already
    // chosen or already drawn are rejected, so only 33, 41 and 25 are taken. The stars are drawn
    // out of 9: 3, 3, 5 gives 3 and then 5.
    void handChosenNumbersAreNotDrawnAgain() {
        Started s;
        s.manual();
        s.f.lblNral_Click(7);
        s.f.lblNral_Click(12);
        s.f.mnuApAleatoria_Click();
        ScriptedAzar azar;
        for (int v : {7, 12, 7, 33, 12, 33, 7, 41, 25})
            azar.values.push_back(ScriptedAzar::for_(v, 50));
        for (int v : {3, 3, 5})
            azar.values.push_back(ScriptedAzar::for_(v, 9));
        s.f.usarAzar(azar);
        VirtualClock clock(s.f);
        s.f.cmdApuesta_Click();
        clock.runUntilIdle();
        // The section before the first ';' is bet 1. It lists the hand-chosen 7 and 12, then the
        // drawn 33, 41 and 25, then the stars 3 and 5.
        QCOMPARE(dumpSlots(s.f, s.m).section(';', 0, 0), QStringLiteral("S:7,12,33,41,25/3,5"));
        // Hand-chosen slots hold Text and drawn slots hold Number, so the kind records where each
        // value came from.
        QCOMPARE(s.m.Numeros[1][1].kind(), Slot::Kind::Text);
        QCOMPARE(s.m.Numeros[1][3].kind(), Slot::Kind::Number);
        // 9 number values plus 3 star values make 12, so every rejected value still used up one
        // draw.
        QCOMPARE(azar.used, std::size_t(12)); // every scripted value, in order
    }

    // Bet 1 is complete, with five numbers and both stars. Bet 2 has five numbers and no stars.
    // The press must go to bet 2 and draw only its stars.
    void lowerBetMissingOnlyStarsComesFirst() {
        Started s;
        s.manual();
        for (int k = 1; k <= 5; ++k)
            s.f.lblNral_Click(k);
        s.f.lblEstrella_Click(1);
        s.f.lblEstrella_Click(2);
        for (int k = 11; k <= 15; ++k)
            s.f.lblNral2_Click(k);
        s.f.mnuApAleatoria_Click();
        // Clears the change flag, so the check at the end shows that the drawn stars alone set it
        // again.
        s.m.Modificado = false;
        VirtualClock clock(s.f);
        s.f.cmdApuesta_Click();
        // The press skips the number phase: bet 2 becomes current and the star timer is already
        // running.
        QCOMPARE(s.m.ApuestaActual, 2);
        QVERIFY(s.f.Timer4.Enabled);
        QVERIFY(s.lockedAsBefore());
        clock.runUntilIdle();
        // Only the four star ticks of 250 ms pass; no 510 ms number draw happens.
        QCOMPARE(clock.now, 4 * 250L);
        verifyStars(s.f, s.m, 2, 2);
        QVERIFY(s.m.Numeros[3][1].isFree());
        QVERIFY(s.released());
        // Drawn stars are a change to save.
        QVERIFY(s.m.Modificado);
    }

    // Bet 1 has five numbers and the hand-chosen star 7. The scripted star draws 7 and 7 are
    // rejected, so 2 becomes the second star.
    void betMissingOneStarGetsItBeforeTheNextBet() {
        Started s;
        s.manual();
        for (int k = 1; k <= 5; ++k)
            s.f.lblNral_Click(k);
        s.f.lblEstrella_Click(7);
        s.f.mnuApAleatoria_Click();
        ScriptedAzar azar;
        azar.values = {ScriptedAzar::for_(7, 9), ScriptedAzar::for_(7, 9), ScriptedAzar::for_(2, 9)};
        s.f.usarAzar(azar);
        VirtualClock clock(s.f);
        s.f.cmdApuesta_Click();
        // All nine blink, the chosen one too.
        clock.step();
        // The first star tick selects all nine stars, the hand-chosen one included, and the next
        // tick clears all nine.
        QCOMPARE(count(s.f, 1, &Celda::seleccionada, true), 9);
        clock.step();
        QCOMPARE(count(s.f, 1, &Celda::seleccionada, true), 0);
        clock.runUntilIdle();
        QCOMPARE(q(s.m.Estrellas[1][1].str()), QStringLiteral("7"));
        QCOMPARE(q(s.m.Estrellas[1][2].str()), QStringLiteral("2"));
        // At the end only the five hand numbers and the stars 2 and 7 are selected, and bet 2 is
        // not started.
        QCOMPARE(dumpCells(s.f), QStringLiteral("1.1 1.2 1.3 1.4 1.5 1*2 1*7"));
        QVERIFY(s.m.Numeros[2][1].isFree());
    }

    // Both stars are chosen by hand, so only the five numbers are drawn.
    void handChosenStarsReleaseAtTheLastNumber() {
        Started s;
        s.manual();
        s.f.lblEstrella_Click(3);
        s.f.lblEstrella_Click(4);
        s.f.mnuApAleatoria_Click();
        VirtualClock clock(s.f);
        s.f.cmdApuesta_Click();
        const int focus = s.focusRequests();
        // Steps until the number phase ends; a false `step()` would mean the clock ran out of
        // timers before that.
        while (s.m.LlenandoNumeros)
            QVERIFY(clock.step());
        // The lock is released right after the fifth number (5 × 510 = 2550 ms), even though the
        // star timer is still enabled.
        QCOMPARE(clock.now, 5 * 510L);
        QVERIFY(s.released());
        QVERIFY(s.focusRequests() > focus);
        QVERIFY(s.f.Timer4.Enabled);
        // With both stars already chosen, the star step ends on its first tick and selects nothing
        // new.
        QCOMPARE(clock.runUntilIdle(), 1); // stops at its first tick
        QCOMPARE(dumpCells(s.f).count('*'), 2);
    }

    // Every bet is filled by hand, so the press finds nothing to draw. It only disables the
    // button, leaves the menus usable and does not mark the ticket as changed.
    void fullTicketDisablesTheButton() {
        Started s;
        s.manual();
        for (int b = 1; b <= Apuestas; ++b) {
            for (int k = 1; k <= 5; ++k)
                s.f.clickNumero(b, k);
            s.f.clickEstrella(b, 1);
            s.f.clickEstrella(b, 2);
        }
        s.f.mnuApAleatoria_Click();
        s.m.Modificado = false;
        s.f.cmdApuesta_Click();
        QVERIFY(!s.f.cmdApuesta.Enabled);
        QVERIFY(s.f.BarraActiva && s.f.mnuArchivo.Enabled && s.f.mnuAyuda.Enabled);
        QVERIFY(!s.m.LlenandoNumeros && !s.m.LlenandoEstrellas);
        QVERIFY(!s.m.Modificado);
        QVERIFY(timersIdle(s.f));
    }

    // Clicks on cells and the menu commands sent during the draw must all be ignored.
    void theLockIgnoresTheUser() {
        Started s;
        VirtualClock clock(s.f);
        s.f.cmdApuesta_Click();
        for (int i = 0; i < 120; ++i)
            clock.step(); // into the second number
        // A snapshot of all slots, compared after the clicks, shows that none of the clicks
        // changed the bets.
        const QString before = dumpSlots(s.f, s.m);
        s.f.lblNral_Click(44);
        s.f.lblEstrella_Click(4);
        s.f.lblNral2_Click(9);
        for (const auto& e : FrmQuelvar::arbolMenu())
            QVERIFY(!s.f.activo(e.id));
        s.f.menuClick(Menu::mnuApMul);
        s.f.menuClick(Menu::mnuApManual);
        QVERIFY(!s.f.BarraActiva);
        QVERIFY(!s.f.cmdApuesta.Enabled);
        QCOMPARE(dumpSlots(s.f, s.m), before);
        // The mode checks stay as they were, so the two menu clicks during the lock changed
        // nothing.
        QVERIFY(s.f.mnuApSen.Checked && s.f.mnuApAleatoria.Checked);
        QVERIFY(s.desk.boxes.empty());
        clock.runUntilIdle();
        // Once the draw runs out, the lock is released as usual.
        QVERIFY(s.released());
    }

    // One row for each multiple size from 6 to 10.
    void multipleBetsOfEverySize_data() {
        QTest::addColumn<int>("size");
        for (int k = 6; k <= 10; ++k)
            QTest::newRow(qPrintable(QString::number(k))) << k;
    }
    void multipleBetsOfEverySize() {
        QFETCH(int, size);
        Started s;
        s.f.mnuApMul_Click();
        QVERIFY(s.f.mnuApMul.Checked);
        QCOMPARE(q(s.f.cmdApuesta.Caption), QStringLiteral("APUESTA MULTIPLE"));
        s.f.lblApmul_Click(size);
        QVERIFY(s.f.cmdApuesta.Enabled);
        VirtualClock clock(s.f);
        s.f.cmdApuesta_Click();
        QVERIFY(s.lockedAsBefore());
        clock.runUntilIdle();
        // Each drawn number costs 510 ms and the stars 4 × 250 ms; for size 8 that is 4080 + 1000
        // = 5080 ms.
        QCOMPARE(clock.now, size * 510L + 4 * 250L);
        verifyNumbers(s.f, s.m.NumerosMultiple.data(), size, 1);
        verifyStars(s.f, s.m, 1, 1);
        // A multiple bet uses board 1 only; no number is selected on any other board.
        for (int b = 2; b <= Apuestas; ++b)
            QCOMPARE(count(s.f, b, &Celda::seleccionada), 0);
        QVERIFY(!s.f.cmdApuesta.Enabled);
        // The button stays disabled: the keyboard goes to the board, named
        // with what was drawn.
        QCOMPARE(s.desk.contar(Pedido::Tipo::FocoTablero), 1);
        QVERIFY(q(s.f.tableros().resumen(1)).startsWith(QStringLiteral("Apuesta múltiple: ")));
        QVERIFY(s.f.BarraActiva && s.f.mnuArchivo.Enabled && s.f.mnuApuesta.Enabled);
        QVERIFY(!s.m.LlenandoNumeros && !s.m.LlenandoEstrellas);
        QVERIFY(timersIdle(s.f));
        QVERIFY(s.m.Modificado);
    }

    // Eight numbers with 5, 25 and 45 chosen by hand. The scripted 5, 25, 45 and a second 5 are
    // all rejected before 6 to 10 are taken.
    void multipleKeepsHandChosenNumbers() {
        Started s;
        s.multipleByHand(8);
        for (int k : {5, 25, 45})
            s.f.lblNral_Click(k);
        s.f.mnuApAleatoria_Click();
        ScriptedAzar azar;
        for (int v : {5, 25, 45, 5, 6, 7, 8, 9, 10})
            azar.values.push_back(ScriptedAzar::for_(v, 50));
        s.f.usarAzar(azar);
        VirtualClock clock(s.f);
        s.f.cmdApuesta_Click();
        clock.runUntilIdle();
        // The hand numbers come first, then the five drawn numbers, and the two trailing empty
        // fields are unused slots.
        QCOMPARE(dumpSlots(s.f, s.m).section('/', 0, 0), QStringLiteral("M8:5,25,45,6,7,8,9,10,,"));
        verifyNumbers(s.f, s.m.NumerosMultiple.data(), 8, 1);
    }

    // All six numbers of a size-6 multiple are chosen by hand, and the test enables the button
    // directly so that the press reaches the handler.
    void completeMultipleOnlyDrawsStarsWithoutLock() {
        Started s;
        s.multipleByHand(6);
        for (int k = 1; k <= 6; ++k)
            s.f.lblNral_Click(k);
        s.f.cmdApuesta.Enabled = true;
        VirtualClock clock(s.f);
        s.f.cmdApuesta_Click();
        // Only the star timer starts; the number sweep (Timer5) does not run, and no lock is
        // taken, since the toolbar stays active.
        QVERIFY(s.f.Timer4.Enabled);
        QVERIFY(!s.f.Timer5.Enabled);
        QVERIFY(!s.m.LlenandoNumeros);
        QVERIFY(s.f.BarraActiva);
        clock.runUntilIdle();
        // Four star ticks: 4 × 250 = 1000 ms.
        QCOMPARE(clock.now, 1000L);
        verifyStars(s.f, s.m, 1, 1);
        QVERIFY(!s.f.cmdApuesta.Enabled);
        QVERIFY(s.f.BarraActiva);
    }

    // Stars 1 and 9 are chosen by hand. Once the number timers stop, the lock is off and the
    // button is disabled before the star step takes its single tick.
    void multipleWithStarsChosenReleasesCellsAtOnce() {
        Started s;
        s.multipleByHand(6);
        s.f.lblEstrella_Click(1);
        s.f.lblEstrella_Click(9);
        s.f.mnuApAleatoria_Click();
        s.f.cmdApuesta.Enabled = true;
        VirtualClock clock(s.f);
        s.f.cmdApuesta_Click();
        while (s.f.Timer5.Enabled || s.f.Timer6.Enabled)
            QVERIFY(clock.step());
        QVERIFY(!s.m.LlenandoNumeros && !s.m.LlenandoEstrellas);
        QVERIFY(!s.f.cmdApuesta.Enabled);
        QVERIFY(s.f.BarraActiva);
        QCOMPARE(clock.runUntilIdle(), 1);
        QCOMPARE(dumpCells(s.f).count('*'), 2);
    }

    // Pressing without a multiple size shows an information box and starts the Timer1 blink, but
    // draws nothing.
    void multipleWithoutSizeAsksForIt() {
        Started s;
        s.f.mnuApMul_Click();
        s.f.cmdApuesta.Enabled = true;
        s.desk.answer(MsgAnswer::Ok);
        s.f.cmdApuesta_Click();
        QCOMPARE_BOX(s.desk.boxes[0],
                     "Debe seleccionar la cantidad de números \n\nque desea jugar en esta apuesta múltiple.",
                     MsgButtons::Ok, MsgIcon::Information);
        QVERIFY(s.f.Timer1.Enabled);
        QVERIFY(!s.m.LlenandoNumeros);
        QVERIFY(s.f.BarraActiva);
        VirtualClock clock(s.f);
        // The run stops after six ticks, all of them belonging to the blink.
        QCOMPARE(clock.runUntilIdle(), 6); // the blink, and nothing drawn
        QVERIFY(s.m.NumerosMultiple[1].isFree());
    }

    // Clicking the selected size again clears it to 0 in the middle of a running sweep. The draw
    // must then stop by itself, with no box shown and no cell left lit.
    void droppingTheSizeMidDrawEndsIt() {
        Started s;
        s.f.mnuApMul_Click();
        s.f.lblApmul_Click(10);
        VirtualClock clock(s.f);
        s.f.cmdApuesta_Click();
        for (int i = 0; i < 200; ++i)
            clock.step(); // a few numbers in
        QVERIFY(s.f.Timer5.Enabled);
        s.f.lblApmul_Click(10); // the chooser is not locked
        QCOMPARE(s.m.CantidadMultiple, 0);
        clock.runUntilIdle(1000);
        QVERIFY(timersIdle(s.f));
        QVERIFY(s.desk.boxes.empty());
        QVERIFY(!s.m.LlenandoNumeros);
        QVERIFY(s.released());
        QCOMPARE(count(s.f, 1, &Celda::iluminada), 0);
    }

    // User events and ticks around a multiple draw. Every event goes the way
    // the window delivers it: menu commands only while enabled, the button
    // only while enabled. Each tick is checked: the position stays on the
    // board and a running number draw keeps its lock.
    void eventsAroundADraw_data() {
        // Each event is a space-separated token, and tokens such as `size`, `ticks` and `at` take
        // the next token as their integer argument.
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("numbers"); // filled multiple slots at the end
        QTest::addColumn<int>("stars");   // filled stars of bet 1 at the end
        QTest::addColumn<bool>("button");
        // Splits the event string on single spaces, so the names must not contain doubled spaces.
        auto row = [](const char* name, const char* events, int numbers, int stars, bool button) {
            QTest::newRow(name) << QString::fromLatin1(events).split(' ') << numbers << stars << button;
        };
        // Size 10 is drawn up to 8 numbers, and then size 6 is chosen. The Yes queued before must
        // be used up by then, because the test ends by requiring no answers left, and the bet ends
        // with 6 numbers.
        row("smaller size already full ends the sweep", "F6 size 10 press drawn 8 ticks 20 yes size 6", 6, 2, false);
        row("size of what is drawn ends the sweep", "F6 size 10 press drawn 8 ticks 20 size 8", 8, 2, false);
        row("a size change keeps the lock", "F6 size 9 press ticks 10 size 8 locked", 8, 2, false);
        // After a size change, the second press finds the button disabled and is skipped, so
        // nothing is drawn and the button ends enabled.
        row("no second press after a size change", "F6 size 6 press size 8 press size 8 tick", 0, 0, true);
        row("the position stays on the board", "F6 size 10 press at 50 size 9 press", 9, 2, false);
        row("no old sweep in a new simple draw", "F6 manual size 6 press ticks 5 size 7 F5 press ticks 3", 7, 2, false);
        row("stars completed by hand in a white phase",
            "F6 manual size 6 num 1 num 2 num 3 num 4 num 5 num 6 star 7 "
            "press tick tick star 4",
            6, 2, true);
        // No mode is chosen first, so the two presses draw simple bets. The opened file then gives
        // a 6-number multiple, whose stars the last press draws into bet 1.
        row("the multiple bet's stars go to bet 1", "press idle press idle open press", 6, 2, false);
        // Time passing inside a dialog, and a simple bet's star step that
        // must stay with the bet it started on.
        row("stars drawn while the open dialog is up: asked again, kept",
            "F6 manual size 6 num 1 num 2 num 3 num 4 num 5 num 6 save random press wait 1100 cancel openfile", 6, 2,
            false);
        // Answering No instead of Cancel drops the drawn stars, so bet 1 ends with none and the
        // button stays enabled.
        row("stars drawn while the open dialog is up: asked again, dropped",
            "F6 manual size 6 num 1 num 2 num 3 num 4 num 5 num 6 save random press wait 1100 no openfile", 6, 0, true);
        row("deleting the bet ends its star step", "manual star 3 star 4 random press bet1 5 delete", 0, 0, true);
        // The press after the two unpicks must end the pending star step before its sweep begins,
        // leaving bet 1 with 2 stars and no numbers.
        row("a press ends a star step before its sweep",
            "manual star 3 star 4 random press bet1 5 manual star 3 unpick unpick press", 0, 2, true);
        row("the star step stays on its bet", "manual star 3 star 4 random press bet1 5 manual star 3 tick num2 5", 0,
            2, true);
    }
    // Replays the event list of the row, checks every tick as it goes, lets the draw finish, and
    // then compares the end state with the expected counts.
    void eventsAroundADraw() {
        QFETCH(QStringList, events);
        QFETCH(int, numbers);
        QFETCH(int, stars);
        QFETCH(bool, button);
        Started s;
        // The stored file that `open` and `openfile` load: a first line of 6, the numbers 1 to 6
        // and two empty lines.
        s.desk.files["/m6.qlv"] = "6\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n\r\n\r\n";
        VirtualClock clock(s.f);
        // Time spent inside a dialog runs the virtual clock, so timers can fire while a dialog is
        // up, as the `wait` rows need.
        s.desk.passTime = [&](long ms) { clock.runFor(ms); };
        auto checkTick = [&] {
            // The draw position must stay within 0..51 on every tick; at the end it must be back
            // at 0.
            QVERIFY(s.m.CeldaSorteo >= 0 && s.m.CeldaSorteo <= 51);
            const bool numbersRunning =
                s.f.Timer2.Enabled || s.f.Timer3.Enabled || s.f.Timer5.Enabled || s.f.Timer6.Enabled;
            // While any number timer runs, the draw must hold its lock: the filling flag set and
            // the button disabled.
            if (numbersRunning) QVERIFY(s.m.LlenandoNumeros && !s.f.cmdApuesta.Enabled);
        };
        auto tick = [&] {
            QVERIFY(clock.step());
            checkTick();
        };
        // Counts the filled multiple slots from 1 to MaximoMultiple.
        auto filled = [&] {
            int n = 0;
            for (int i = 1; i <= MaximoMultiple; ++i)
                n += !s.m.NumerosMultiple[i].isFree();
            return n;
        };
        for (int i = 0; i < events.size(); ++i) {
            const QString e = events[i];
            // Moves `i` onto the next token and reads it as an integer, so the main loop never
            // treats that argument as an event.
            auto arg = [&] { return events[++i].toInt(); };
            if (e == "F5") {
                s.f.menuClick(Menu::mnuApSen);
            } else if (e == "F6") {
                s.f.menuClick(Menu::mnuApMul);
            } else if (e == "manual") {
                s.f.menuClick(Menu::mnuApManual);
            } else if (e == "size") {
                s.f.lblApmul_Click(arg());
            } else if (e == "num") {
                s.f.clickNumero(1, arg());
            } else if (e == "star") {
                s.f.clickEstrella(1, arg());
            } else if (e == "press") {
                // Presses only while the button is enabled, the way the window delivers a click.
                if (s.f.cmdApuesta.Enabled) s.f.cmdApuesta_Click();
            } else if (e == "yes") {
                s.desk.answer(MsgAnswer::Yes);
            } else if (e == "open") {
                s.desk.answer(MsgAnswer::No); // the drawn bets are not saved
                s.desk.choose("/m6.qlv");
                s.f.menuClick(Menu::mnuAbrir);
            } else if (e == "random") {
                s.f.menuClick(Menu::mnuApAleatoria);
            } else if (e == "save") {
                s.desk.choose("/s.qlv");
                s.f.menuClick(Menu::mnuGuardar);
            } else if (e == "wait") {
                // Queues the milliseconds to spend inside the next dialog; `passTime` then runs
                // the clock for that long.
                s.desk.timeInside.push_back(arg()); // inside the next dialog
            } else if (e == "cancel") {
                s.desk.answer(MsgAnswer::Cancel);
            } else if (e == "no") {
                s.desk.answer(MsgAnswer::No);
            } else if (e == "openfile") {
                s.desk.choose("/m6.qlv");
                s.f.menuClick(Menu::mnuAbrir);
            } else if (e == "delete") {
                // When the delete dialog is shown, it is activated and confirmed at once.
                s.desk.onShow = [&](Formulario) {
                    s.prog.frmBorrar.Form_Activate();
                    s.prog.frmBorrar.cmdAceptar_Click();
                };
                s.f.menuClick(Menu::mnuBorrar);
            } else if (e == "num2") {
                s.f.clickNumero(2, arg());
            } else if (e == "unpick") { // the first chosen number of board 1
                // Finds the first selected number of board 1. If none is selected, the scan stops
                // at the last cell and clicks that one.
                int k = 1;
                while (k < NumerosPorTablero && !s.f.tablero[1].lblNral[k].seleccionada())
                    ++k;
                s.f.clickNumero(1, k);
            } else if (e == "bet1") {
                const int n = arg();
                auto drawn = [&] {
                    int c = 0;
                    for (int i = 1; i <= NumerosPorApuesta; ++i)
                        c += !s.m.Numeros[1][i].isFree();
                    return c;
                };
                // QVERIFY inside `tick` returns only from the lambda, so the loop also checks for
                // a failed test to avoid spinning forever.
                while (drawn() < n && !QTest::currentTestFailed())
                    tick();
            } else if (e == "tick") {
                tick();
            } else if (e == "ticks") {
                for (int n = arg(); n > 0 && !QTest::currentTestFailed(); --n)
                    tick();
            } else if (e == "drawn") {
                const int n = arg();
                while (filled() < n && !QTest::currentTestFailed())
                    tick();
            } else if (e == "at") {
                const int cell = arg();
                while (s.m.CeldaSorteo != cell && !QTest::currentTestFailed())
                    tick();
            } else if (e == "idle") {
                // A result below the 20000-tick cap means the clock ran out of work rather than
                // hitting the cap.
                QVERIFY(clock.runChecking(checkTick, 20000) < 20000);
            } else if (e == "locked") {
                QVERIFY(s.lockedAsBefore());
            } else {
                QFAIL(qPrintable("unknown event " + e));
            }
            clock.sync();
        }
        QVERIFY2(clock.runChecking(checkTick, 20000) < 20000, "the draw never ends");
        QVERIFY(timersIdle(s.f) && !s.f.Timer1.Enabled);
        QVERIFY(!s.m.LlenandoNumeros && !s.m.LlenandoEstrellas);
        QCOMPARE(s.m.CeldaSorteo, 0);
        QCOMPARE(s.m.PasoEstrellas, 0);
        // An empty string means every cell's look agrees with the slots.
        QCOMPARE(looksAgainstSlots(s.f, s.m), QString());
        QCOMPARE(filled(), numbers);
        QCOMPARE(int(!s.m.Estrellas[1][1].isFree()) + int(!s.m.Estrellas[1][2].isFree()), stars);
        QCOMPARE(s.f.cmdApuesta.Enabled, button);
        QVERIFY(s.f.BarraActiva && s.f.mnuArchivo.Enabled);
        // Every answer queued for a dialog must have been used by some dialog.
        QVERIFY(s.desk.answers.empty());
    }

    // 100 000 bets from the clock-seeded source: every number and star comes
    // up about equally often, and no bet repeats one.
    void drawsAreUniform() {
        Started s;
        std::uint64_t tick = 0;
        // The clock value changes only on every third reading, so the source has to produce fresh
        // values even from repeated readings.
        AzarReloj azar([&tick] { return (tick++) / 3; }); // the clock repeats its readings
        s.f.usarAzar(azar);
        // Sized one past the largest number and star, so that the values can be used as 1-based
        // indexes.
        std::array<long, 51> numbers{};
        std::array<long, 10> stars{};
        constexpr int Bets = 100000;
        for (int bet = 0; bet < Bets; ++bet) {
            // Clears the boards before each bet, so each press starts again on bet 1.
            s.f.LimpiarTableros();
            s.f.cmdApuesta_Click(); // starts the sweep of bet 1
            // Calls the timer handlers directly instead of stepping the clock: five number draws
            // and then four star steps fill the bet.
            for (int n = 0; n < NumerosPorApuesta; ++n)
                s.f.Timer3_Timer();
            for (int p = 0; p < 4; ++p)
                s.f.Timer4_Timer();
            std::set<int> seen;
            for (int k = 1; k <= NumerosPorApuesta; ++k) {
                const int v = std::stoi(s.m.Numeros[1][k].str());
                if (!seen.insert(v).second) QFAIL("a number repeated in a bet");
                ++numbers[v];
            }
            const int a = std::stoi(s.m.Estrellas[1][1].str());
            const int b = std::stoi(s.m.Estrellas[1][2].str());
            if (a == b) QFAIL("a star repeated in a bet");
            ++stars[a];
            ++stars[b];
        }
        // Sums (observed − expected)² / expected over cells 1..cells. For the numbers, the
        // expected count per cell is 5 × 100000 / 50 = 10000.
        auto chi2 = [](const auto& counts, int cells, double total) {
            const double expected = total / cells;
            double sum = 0;
            for (int k = 1; k <= cells; ++k)
                sum += (counts[k] - expected) * (counts[k] - expected) / expected;
            return sum;
        };
        const double numbersChi2 = chi2(numbers, 50, 5.0 * Bets);
        // Each bet draws two stars, so 200000 stars spread over 9 cells gives about 22222 per
        // star.
        const double starsChi2 = chi2(stars, 9, 2.0 * Bets);
        qInfo("chi-square: numbers %.1f (df 49), stars %.1f (df 8)", numbersChi2, starsChi2);
        QVERIFY2(numbersChi2 < 85.35, "numbers fail the chi-square test at p = 0.001"); // df 49
        QVERIFY2(starsChi2 < 26.12, "stars fail the chi-square test at p = 0.001");     // df 8
    }

    void theSourceMovesOnWithinOneClockReading() {
        // With a clock that never changes, 1000 draws must still stay in [0, 1) and almost all be
        // distinct.
        AzarReloj azar([] { return std::uint64_t(42); });
        std::set<float> values;
        for (int i = 0; i < 1000; ++i) {
            const float r = azar.siguiente();
            QVERIFY(r >= 0.0f && r < 1.0f);
            values.insert(r);
        }
        QVERIFY(values.size() > 990);
        ScriptedAzar edges;
        // 0.99999994f is the largest float below 1. Together with 0 it checks that `sortear` maps
        // the two ends of the range onto 1 and onto the top value, for both 50 and 9.
        edges.values = {0.0f, 0.99999994f, 0.0f, 0.99999994f};
        QCOMPARE(sortear(edges, 50), 1);
        QCOMPARE(sortear(edges, 50), 50);
        QCOMPARE(sortear(edges, 9), 1);
        QCOMPARE(sortear(edges, 9), 9);
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestSorteo)
#include "test_sorteo.moc"
