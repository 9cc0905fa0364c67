#pragma once

#include <sys/resource.h>

#include <csignal>

namespace hexwright::testing {

// While it lives, the process may not make a file longer than the limit: the
// real file system then fails the writes after that many bytes, as a full
// disk does, without the right to mount a small one.
class CFileSizeLimit {
public:
    explicit CFileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~CFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace hexwright::testing
