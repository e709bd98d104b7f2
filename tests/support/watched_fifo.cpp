#include "support/watched_fifo.h"

#include <chrono>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

WatchedFifo::WatchedFifo(const std::string &path) : path_(path)
{
    if (mkfifo(path.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make the FIFO " + path);
    watcher_ = std::thread(&WatchedFifo::watch, this);
}

WatchedFifo::~WatchedFifo()
{
    done_ = true;
    watcher_.join();
    unlink(path_.c_str());
}

void WatchedFifo::watch()
{
    while (!done_) {
        // Opening for writing without blocking succeeds only while a reader has the FIFO open or is
        // waiting in its opening; closing it again gives that reader an end of file.
        const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            opened_ = true;
            close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
