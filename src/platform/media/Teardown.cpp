// Taking finished pipelines down off the user-interface thread, with a time limit.
//
// Setting a pipeline to NULL waits for its streaming threads and for every element to let go
// of its device, and an element may never come back (a sound server that stopped answering).
// So no single thread takes every pipeline down: a worker takes one pipeline at a time, and
// while any worker is busy another one waits beside it, takes the next pipeline at once and
// watches the busy ones' clocks. A pipeline still not at NULL when its time is up is given
// up; its worker stays with it and ends if it ever comes back.
#include "Teardown.h"

#include "MediaLog.h"

#include <gst/gst.h>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

namespace zetron::media {

namespace {

using Clock = std::chrono::steady_clock;

struct Retired {
    GstElement* pipeline = nullptr;
    QString file;
};

class Teardown {
public:
    void take(Retired retired)
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(retired));
        if (m_idle == 0)
            startWorker();
        m_wake.notify_one();
    }

    void drain()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            giveUpOverdue();
            const bool busy = std::any_of(m_running.begin(), m_running.end(), [](const Job* job) { return !job->givenUp; });
            if (m_queue.empty() && !busy)
                return;
            const std::optional<Clock::time_point> deadline = nextDeadline();
            if (deadline)
                m_settled.wait_until(lock, *deadline);
            else
                m_settled.wait(lock);
        }
    }

    int givenUp()
    {
        std::lock_guard lock(m_mutex);
        return m_givenUp;
    }

private:
    struct Job {
        Retired retired;
        Clock::time_point started;
        bool givenUp = false;
    };

    // Workers waiting for work beyond this many end: enough that one always waits while
    // another works, without a thread made and ended for every page turn.
    static constexpr int kSpareWorkers = 2;

    void startWorker()
    {
        ++m_idle; // counted as waiting from now, so two calls never start two for one need
        std::thread([this] { work(); }).detach();
    }

    void work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            while (m_queue.empty()) {
                if (const std::optional<Clock::time_point> deadline = nextDeadline()) {
                    m_wake.wait_until(lock, *deadline);
                    giveUpOverdue();
                } else if (m_idle > kSpareWorkers) {
                    --m_idle;
                    return;
                } else {
                    m_wake.wait(lock);
                }
            }
            --m_idle;
            Job job{m_queue.front(), Clock::now()};
            m_queue.pop_front();
            m_running.push_back(&job);
            m_settled.notify_all(); // drain() now has a clock to watch
            // Someone stays to take the next pipeline and to watch this one's clock.
            if (m_idle == 0)
                startWorker();

            lock.unlock();
            gst_element_set_state(job.retired.pipeline, GST_STATE_NULL);
            gst_object_unref(job.retired.pipeline);
            lock.lock();

            m_running.remove(&job);
            if (m_queue.empty() && m_running.empty()) {
                // Without the lock: a page turn handing the next pipeline over never waits.
                lock.unlock();
                returnFreedMemory();
                lock.lock();
            }
            if (job.givenUp)
                qCWarning(lcMedia).noquote() << "the pipeline of" << job.retired.file
                                             << "given up at teardown has stopped after all";
            ++m_idle;
            m_settled.notify_all();
        }
    }

    // A pipeline's decoders, queues and frames are freed on many threads, into holes of the
    // allocator's heaps that it keeps for reuse; a burst of pipelines alive at once (page
    // turns faster than a busy machine takes films down) left the heaps at their high-water
    // mark for good. Once nothing is being taken down, the whole free pages go back.
    static void returnFreedMemory()
    {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }

    // The earliest time at which a running pipeline that has not been given up runs out.
    std::optional<Clock::time_point> nextDeadline() const
    {
        std::optional<Clock::time_point> earliest;
        for (const Job* job : m_running) {
            if (!job->givenUp && (!earliest || job->started + kTeardownLimit < *earliest))
                earliest = job->started + kTeardownLimit;
        }
        return earliest;
    }

    void giveUpOverdue()
    {
        const Clock::time_point now = Clock::now();
        for (Job* job : m_running) {
            if (job->givenUp || now < job->started + kTeardownLimit)
                continue;
            job->givenUp = true;
            ++m_givenUp;
            qCWarning(lcMedia).noquote() << "the pipeline of" << job->retired.file << "did not stop within"
                                         << kTeardownLimit.count() << "ms; given up and left as it is";
            m_settled.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;    // workers: a pipeline to take down, or a clock to watch
    std::condition_variable m_settled; // drain(): a pipeline released or given up
    std::deque<Retired> m_queue;
    std::list<Job*> m_running;
    int m_idle = 0;
    int m_givenUp = 0;
};

// Never deleted: a worker given up may still be inside GStreamer when the program ends.
Teardown& teardown()
{
    static Teardown* instance = new Teardown;
    return *instance;
}

} // namespace

void retire(GstElement* pipeline, const QString& file)
{
    if (pipeline)
        teardown().take({pipeline, file});
}

void drainRetired()
{
    teardown().drain();
}

int pipelinesGivenUp()
{
    return teardown().givenUp();
}

} // namespace zetron::media
