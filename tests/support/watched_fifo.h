// A FIFO for the tests of files that must never be opened: whoever opens it for reading is noticed,
// and let go at once by a writer that opens and closes it, so that a read that would block for good
// ends instead and the test fails rather than hangs.
#pragma once

#include <atomic>
#include <string>
#include <thread>

class WatchedFifo {
public:
    // Makes a FIFO at path and watches it until the object goes, with the FIFO.
    explicit WatchedFifo(const std::string &path);
    ~WatchedFifo();
    WatchedFifo(const WatchedFifo &) = delete;
    WatchedFifo &operator=(const WatchedFifo &) = delete;

    // Whether anything opened the FIFO for reading since it was made.
    bool opened() const { return opened_; }

private:
    void watch();

    std::string path_;
    std::atomic<bool> opened_{false};
    std::atomic<bool> done_{false};
    std::thread watcher_;
};
