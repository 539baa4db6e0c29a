#include "qt/SingleInstance.h"

#include "betfile/Fuera.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace quelvar {

namespace {

// Each call has this long to send its path and confirm; calls open at once
// are bounded only so that file descriptors never run out.
constexpr int CallDeadlineMs = 1000;
constexpr std::size_t MaxCalls = 64;
// How long a later start waits for the holder: to listen, or to answer.
constexpr auto HandOverDeadline = std::chrono::milliseconds(3000);
constexpr auto HandOverPause = std::chrono::milliseconds(50);

constexpr const char* LockName = "quelvar.lock";
constexpr const char* SocketName = "quelvar.socket";

// The user's runtime folder, when it is truly the user's own: an absolute
// path to a folder that the user owns and nobody else may enter.
std::optional<std::string> ownFolder() {
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    if (!dir || dir[0] != '/') return std::nullopt;
    struct stat info {};
    if (::stat(dir, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        return std::nullopt;
    return std::string(dir);
}

struct Address {
    sockaddr_un address{};
    socklen_t length = 0;
    bool valid = false;
    explicit Address(const std::string& folder) {
        const std::string path = folder + "/" + SocketName;
        if (path.size() >= sizeof address.sun_path) return;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
        valid = true;
    }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address); }
};

bool sameUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// The lock file, opened and checked to be the user's own; -1 when not.
int openLock(const std::string& path) {
    const int lock = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock < 0) return -1;
    struct stat info {};
    if (::fstat(lock, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()) {
        ::close(lock);
        return -1;
    }
    return lock;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// One try at handing a path over: the holder's word, or nothing when it was
// not listening or hung up before it said anything.
std::optional<Entrega> tryHandOver(const Address& where, const std::string& message,
                                   std::chrono::steady_clock::time_point end) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return Entrega::SinRespuesta;
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - std::chrono::steady_clock::now());
    const long us = std::max<long>(1000, long(left.count()));
    const timeval wait{us / 1000000, us % 1000000};
    ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::optional<Entrega> result;
    if (::connect(s, where.get(), where.length) == 0) {
        std::size_t sent = 0;
        while (sameUser(s) && sent < message.size()) {
            const ssize_t n = ::send(s, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += std::size_t(n);
        }
        char said = 0;
        const ssize_t heard = sent == message.size() ? ::recv(s, &said, 1, 0) : 0;
        if (heard < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            result = Entrega::SinRespuesta; // it listens, but does not answer in time
        else if (heard == 1 && said != entrega::Tomado)
            result = Entrega::Rechazada;
        else if (heard == 1 && ::send(s, &entrega::Confirmado, 1, MSG_NOSIGNAL) == 1)
            result = Entrega::Tomada;
    }
    ::close(s);
    return result;
}

} // namespace

// A later start on the line, until its path has come and, once told there
// is room, it has confirmed.
struct SingleInstance::Call {
    int fd = -1;
    std::string bytes;
    std::string path; // once answered
    std::unique_ptr<QSocketNotifier> notifier;
    QTimer deadline;
};

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance() {
    for (auto& call : calls_)
        if (call->fd >= 0) ::close(call->fd);
    if (socket_ >= 0) ::close(socket_);
    if (lock_ >= 0) ::close(lock_);
}

bool SingleInstance::anotherRunning() {
    // No folder of the user's own: no lock can be made, and one window is
    // better than none.
    const std::optional<std::string> folder = ownFolder();
    if (!folder) return false;
    const int lock = openLock(*folder + "/" + LockName);
    if (lock < 0) return false;
    // Taking the lock and knowing it was free are one step; the kernel lets
    // it go with the process.
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(lock);
        return err == EWOULDBLOCK;
    }
    lock_ = lock;
    folder_ = *folder;
    // Still the holder if it cannot listen: later starts show the message.
    if (!listen()) return false;
    watcher_ = std::make_unique<QFileSystemWatcher>(QStringList{QFile::decodeName(folder_.c_str())});
    connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, this, &SingleInstance::keepNames);
    return false;
}

// Whatever socket lies under the name now belongs to a holder that is gone,
// or to nobody: this holder's own takes its place.
bool SingleInstance::listen() {
    const Address where(folder_);
    if (!where.valid) return false;
    ::unlink(where.address.sun_path);
    const int own = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    struct stat info {};
    if (own < 0 || ::bind(own, where.get(), where.length) != 0 || ::listen(own, SOMAXCONN) != 0 ||
        ::stat(where.address.sun_path, &info) != 0) {
        if (own >= 0) ::close(own);
        return false;
    }
    if (socket_ >= 0) ::close(socket_);
    socket_ = own;
    socketDevice_ = info.st_dev;
    socketInode_ = info.st_ino;
    notifier_ = std::make_unique<QSocketNotifier>(own, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &SingleInstance::accept);
    return true;
}

// Something changed in the runtime folder: the lock file and the socket
// must still be this holder's, or later starts would find neither.
void SingleInstance::keepNames() {
    const std::string lockPath = folder_ + "/" + LockName;
    struct stat held {
    }, named{};
    if (::fstat(lock_, &held) == 0 && (::stat(lockPath.c_str(), &named) != 0 || !sameFile(held, named))) {
        const int lock = openLock(lockPath);
        if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
            if (lock >= 0) ::close(lock);
            return; // another start holds the name now: it is the holder
        }
        ::close(lock_);
        lock_ = lock;
    }
    const Address where(folder_);
    if (!where.valid ||
        (::stat(where.address.sun_path, &named) == 0 && named.st_dev == socketDevice_ && named.st_ino == socketInode_))
        return;
    listen();
}

Entrega SingleInstance::handOver(const std::string& path) const {
    std::string checked;
    const std::string message = entrega::mensaje(path);
    if (entrega::leer(message, checked) != entrega::Lectura::Completa || checked != path) return Entrega::Rechazada;
    const std::optional<std::string> folder = ownFolder();
    const Address where(folder.value_or(std::string()));
    if (!folder || !where.valid) return Entrega::SinRespuesta;
    // The holder may have taken the lock and not be listening yet, or be
    // putting its socket back, or have hung up on a call it had no time
    // for: try again until the time is up.
    const auto end = std::chrono::steady_clock::now() + HandOverDeadline;
    for (;;) {
        if (const std::optional<Entrega> said = tryHandOver(where, message, end)) return *said;
        if (std::chrono::steady_clock::now() + HandOverPause > end) return Entrega::SinRespuesta;
        std::this_thread::sleep_for(HandOverPause);
    }
}

void SingleInstance::accept() {
    const int c = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (c < 0) return;
    // Only this user's own starts; past the bound a call is hung up on, and
    // a real start tries again.
    if (!sameUser(c) || calls_.size() >= MaxCalls) {
        ::close(c);
        return;
    }
    auto call = std::make_unique<Call>();
    Call* raw = call.get();
    call->fd = c;
    call->notifier = std::make_unique<QSocketNotifier>(c, QSocketNotifier::Read);
    connect(call->notifier.get(), &QSocketNotifier::activated, this, [this, raw] { read(raw); });
    call->deadline.setSingleShot(true);
    // What has come by then still counts: the holder may have been stopped.
    connect(&call->deadline, &QTimer::timeout, this, [this, raw] {
        read(raw);
        drop(raw);
    });
    call->deadline.start(CallDeadlineMs);
    calls_.push_back(std::move(call));
}

std::size_t SingleInstance::awaitingConfirmation() const {
    return std::size_t(
        std::count_if(calls_.begin(), calls_.end(), [](const auto& c) { return c->fd >= 0 && !c->path.empty(); }));
}

void SingleInstance::read(Call* call) {
    if (call->fd < 0) return;
    char buffer[1024];
    for (;;) {
        const ssize_t n = ::read(call->fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return; // more to come
        if (n <= 0) break;                                        // hung up
        if (!call->path.empty()) {
            // Told there was room, the start still waits: the file is taken.
            if (buffer[0] == entrega::Confirmado && receive_) receive_(call->path);
            break;
        }
        call->bytes.append(buffer, std::size_t(n));
        std::string path;
        const entrega::Lectura read = entrega::leer(call->bytes, path);
        if (read == entrega::Lectura::Falta) continue;
        if (read == entrega::Lectura::Invalida) break; // no start sends that
        const bool room = receive_ && room_ && awaitingConfirmation() < room_();
        if (::send(call->fd, room ? &entrega::Tomado : &entrega::Rechazado, 1, MSG_NOSIGNAL) != 1 || !room) break;
        call->path = path;
    }
    drop(call);
}

// The call ends now; its notifier and timer go once the signal that ended
// it has returned.
void SingleInstance::drop(Call* call) {
    if (call->fd < 0) return;
    call->notifier->setEnabled(false);
    call->deadline.stop();
    ::close(call->fd);
    call->fd = -1;
    QMetaObject::invokeMethod(
        this,
        [this, call] {
            calls_.erase(std::find_if(calls_.begin(), calls_.end(), [call](const auto& c) { return c.get() == call; }));
        },
        Qt::QueuedConnection);
}

} // namespace quelvar
