#include "qt/Keys.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

#include <xcb/xcb.h>

namespace quelvar {

namespace {

// A key by the key it is on the keyboard, whatever the modifiers make of it.
quint32 keyOf(const QKeyEvent* e) { return e->nativeScanCode() ? e->nativeScanCode() : quint32(e->key()); }

bool isModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == 0 ||
           key == Qt::Key_unknown;
}

// Whether a release is the key really coming up. On X the server is asked:
// while a key repeats it stays down in the server's key map. Elsewhere the
// window system marks its repeats itself.
bool reallyUp(const QKeyEvent* e) {
    if (e->isAutoRepeat()) return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const quint32 code = e->nativeScanCode();
    if (!x11 || code == 0 || code > 255) return true;
    xcb_connection_t* c = x11->connection();
    xcb_query_keymap_reply_t* map = xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr);
    if (!map) return true;
    const bool down = (map->keys[code / 8] >> (code % 8)) & 1;
    std::free(map);
    return !down;
}

} // namespace

HeldKeys::HeldKeys() : QObject(qGuiApp) {
    // A dialog that comes up over a held key does not take it.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
        for (Hold& h : holds_)
            if (h.window != now) h.spoiled = true;
    });
}

void HeldKeys::install() {
    static HeldKeys* installed = nullptr;
    if (installed) return;
    installed = new HeldKeys;
    qGuiApp->installEventFilter(installed);
}

std::vector<HeldKeys::Hold>::iterator HeldKeys::find(const QKeyEvent* e) {
    const quint32 id = keyOf(e);
    return std::find_if(holds_.begin(), holds_.end(), [id](const Hold& h) { return h.id == id; });
}

// Key events are taken as the window system hands them to a window, once
// each; the window then passes them to its focus widget.
bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!watched->isWindowType() ||
        (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride))
        return false;
    auto* e = static_cast<QKeyEvent*>(event);
    if (isModifier(e->key())) return false;
    if (type == QEvent::KeyRelease) return release(watched, e);
    if (type == QEvent::KeyPress) return press(watched, e);
    const auto hold = find(e);
    if (hold == holds_.end() || !repeats(*hold, e)) return false;
    e->accept(); // the window takes the repeat as a key: no shortcut runs
    return true;
}

// The server's repeat comes as a release and a press at one time; Qt marks
// those it recognises.
bool HeldKeys::repeats(const Hold& hold, const QKeyEvent* e) {
    return e->isAutoRepeat() || e->timestamp() == hold.repeatedAt;
}

bool HeldKeys::press(QObject* window, QKeyEvent* e) {
    const auto hold = find(e);
    // A key that goes down anew: also after a release that went to another
    // program, or after the server's repeat if the key is not held after all.
    if (hold == holds_.end() || !repeats(*hold, e)) {
        if (hold != holds_.end()) holds_.erase(hold);
        holds_.push_back({keyOf(e), window, 0, false});
        return false;
    }
    if (hold->spoiled || hold->window != window) {
        hold->spoiled = true;
        return true;
    }
    if (e->isAutoRepeat()) return false;
    // The server's repeat came as a fresh press: it goes on as what it is.
    QKeyEvent marked(e->type(), e->key(), e->modifiers(), e->nativeScanCode(), e->nativeVirtualKey(),
                     e->nativeModifiers(), e->text(), true, e->count());
    marked.setTimestamp(e->timestamp());
    QCoreApplication::sendEvent(window, &marked);
    e->setAccepted(marked.isAccepted());
    return true;
}

bool HeldKeys::release(QObject* window, QKeyEvent* e) {
    const auto hold = find(e);
    if (hold == holds_.end()) return false;
    if (!reallyUp(e)) {
        hold->repeatedAt = e->timestamp();
        return true;
    }
    const bool mine = !hold->spoiled && hold->window == window;
    holds_.erase(hold);
    return !mine;
}

} // namespace quelvar
