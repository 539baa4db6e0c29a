#pragma once

#include <QKeyEvent>
#include <QObject>

#include <vector>

namespace quelvar {

// Space, Return or keypad Enter with no modifier: what presses a cell, a
// link or the button from the keyboard.
inline bool isPressKey(const QKeyEvent* e) {
    const bool key = e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    return key && (e->modifiers() & ~Qt::KeypadModifier) == 0;
}

// A press by the keyboard acts when the key is let go, as a mouse button
// does: a held key presses once, and its repeats never reach a dialog that
// the press opened. A release whose press went elsewhere (to a dialog that
// has closed since) presses nothing, and Escape cancels a press, as it
// does on Qt's own buttons.
class KeyPress {
public:
    // The key went down; true when it is a press key, which is then taken.
    bool down(const QKeyEvent* e) {
        if (e->key() == Qt::Key_Escape) forget();
        if (!isPressKey(e)) return false;
        if (!e->isAutoRepeat()) held_ = e->key();
        return true;
    }
    // The key came up; true when this ends a press begun here.
    bool up(const QKeyEvent* e) {
        if (!isPressKey(e) || e->isAutoRepeat() || e->key() != held_) return false;
        held_ = 0;
        return true;
    }
    // The focus went away: a release that comes later is not this press's.
    void forget() { held_ = 0; }

private:
    int held_ = 0;
};

// Every key the application is sent, before any window sees it: a held key
// goes down once and comes up once, when it is really let go, whatever the
// window system sends meanwhile. An X server sends a held key's repeats as
// pairs of a release and a press, which Qt does not always recognise; the
// server's own key map says whether the key is still down. A key held while
// another window took the keyboard (a question that something else opened)
// reaches neither window again: its repeats and its release are dropped, so
// that only a fresh press answers that window. Its repeats run no shortcut.
class HeldKeys : public QObject {
public:
    // Watches the application's keys from now on; once is enough.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HeldKeys();
    struct Hold {
        quint32 id; // scan code, or key where there is none
        const QObject* window;
        ulong repeatedAt; // when the window system last sent a repeat as a release
        bool spoiled;     // the keyboard went to another window meanwhile
    };
    std::vector<Hold>::iterator find(const QKeyEvent* e);
    static bool repeats(const Hold& hold, const QKeyEvent* e);
    bool press(QObject* window, QKeyEvent* e);
    bool release(QObject* window, QKeyEvent* e);
    std::vector<Hold> holds_;
};

} // namespace quelvar
