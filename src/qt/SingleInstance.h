#pragma once

#include "base/Desktop.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QFileSystemWatcher;
class QSocketNotifier;

namespace quelvar {

// One instance a user. The lock lies in the user's runtime folder, which
// belongs to the user alone (owner checked, mode 0700), so no other user can
// take it first or stand in for it: the first start holds a lock file
// (flock, freed by the kernel with the process however it ends) and then
// listens on a socket beside it. A later start finds the lock held and may
// hand a file's path over the socket; the holder takes it only from a
// process of its own user, and opens it only once that start, told there is
// room, has confirmed that it still waits: a start that gave up is never
// followed. The holder keeps both names its own: if the socket or the lock
// file is removed or replaced, it puts its own back.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    SingleInstance();
    ~SingleInstance() override;

    // True when another instance of this user holds the lock; otherwise
    // this one takes it, if it can. Without a runtime folder of the user's
    // own there is no lock, and every start runs.
    bool anotherRunning();
    // Gives a path to the holder; what came of it within a few seconds.
    Entrega handOver(const std::string& path) const;
    // Where the paths handed to this holder go, and how many more the
    // receiver has room for.
    void setReceiver(std::function<std::size_t()> room, std::function<void(const std::string&)> receive) {
        room_ = std::move(room);
        receive_ = std::move(receive);
    }

private:
    struct Call;
    bool listen();
    void keepNames();
    void accept();
    void read(Call* call);
    void drop(Call* call);
    std::size_t awaitingConfirmation() const;

    std::string folder_;
    int lock_ = -1;
    int socket_ = -1;
    dev_t socketDevice_ = 0;
    ino_t socketInode_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QFileSystemWatcher> watcher_;
    std::vector<std::unique_ptr<Call>> calls_;
    std::function<std::size_t()> room_;
    std::function<void(const std::string&)> receive_;
};

} // namespace quelvar
