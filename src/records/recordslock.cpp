#include "records/recordslock.h"

#include <cerrno>
#include <chrono>
#include <sys/file.h>
#include <thread>

namespace {

// How long a game waits for another game that is writing, and how often it looks.
constexpr std::chrono::milliseconds HolderWait{1000};
constexpr std::chrono::milliseconds Step{10};

} // namespace

RecordsLock::RecordsLock(int folder) : m_folder(folder)
{
    if (folder < 0)
        return;
    for (auto waited = std::chrono::milliseconds::zero();; waited += Step) {
        if (flock(folder, LOCK_EX | LOCK_NB) == 0) {
            m_way = Way::Held;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return;
        if (waited >= HolderWait) {
            m_way = Way::PastHolder;
            return;
        }
        std::this_thread::sleep_for(Step);
    }
}

RecordsLock::~RecordsLock()
{
    if (m_way == Way::Held)
        flock(m_folder, LOCK_UN);
}
